/*
 * Converts between screen points and rectangles by way of a ray and the rectangle's plane. A
 * screen point becomes a ray, the ray's hit on the plane a world point, and that a local point
 * which can be tested against the resolved rectangle; a miss travels back as an empty optional.
 * The reverse way projects the world corners and takes their bounds.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// An overlay graphic moved further forward than this lies behind the ray's start and is not met.
constexpr float kRayStartInFront = 100.0f;

} // namespace

Ray RectTransformUtility::ScreenPointToRay(Vector2 a_screenPoint, const Camera* a_camera) {
    if (a_camera != nullptr) return a_camera->ScreenPointToRay({a_screenPoint.x, a_screenPoint.y, 0.0f});
    return Ray{{a_screenPoint.x, a_screenPoint.y, -kRayStartInFront}, Vector3::Forward()};
}

Vector2 RectTransformUtility::WorldToScreenPoint(Vector3 a_worldPoint, const Camera* a_camera) {
    if (a_camera == nullptr) return {a_worldPoint.x, a_worldPoint.y};
    const Vector3 screen = a_camera->WorldToScreenPoint(a_worldPoint);
    return {screen.x, screen.y};
}

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& a_rect,
                                                                                Vector2 a_screenPoint,
                                                                                const Camera* a_camera) {
    const Ray ray = ScreenPointToRay(a_screenPoint, a_camera);
    // The plane passes through the pivot, and its normal points back towards the viewer when the
    // rectangle is unrotated.
    const Plane plane{a_rect.Rotation() * Vector3::Back(), a_rect.Position()};
    float distance = 0.0f;
    if (!plane.Raycast(ray, distance)) return std::nullopt;
    return ray.GetPoint(distance);
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& a_rect,
                                                                                Vector2 a_screenPoint,
                                                                                const Camera* a_camera) {
    const std::optional<Vector3> world = ScreenPointToWorldPointInRectangle(a_rect, a_screenPoint, a_camera);
    if (!world) return std::nullopt;
    const Vector3 local = a_rect.InverseTransformPoint(*world);
    return Vector2{local.x, local.y};
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& a_rect, Vector2 a_screenPoint,
                                                        const Camera* a_camera) {
    // A rectangle scaled flat (a panel folded to a scale of 0) covers nothing; mapping a point into it
    // would divide by that zero scale.
    const RectTransform::Corners corners = a_rect.GetWorldCorners();
    // The cross product of the left and bottom edges has the rectangle's area as its length, so it
    // is zero as soon as either edge has none.
    if (Vector3::Cross(corners[1] - corners[0], corners[3] - corners[0]).SqrMagnitude() == 0.0f) return false;
    const std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(a_rect, a_screenPoint, a_camera);
    return local && a_rect.GetRect().Contains(*local);
}

Rect RectTransformUtility::ScreenRectangle(const RectTransform& a_rect, const Camera* a_camera) {
    const RectTransform::Corners corners = a_rect.GetWorldCorners();
    // Both bounds start from a real corner; starting from zero would stretch the area to the
    // screen's origin.
    Vector2 low = WorldToScreenPoint(corners[0], a_camera);
    Vector2 high = low;
    for (const Vector3& corner : corners) {
        const Vector2 screen = WorldToScreenPoint(corner, a_camera);
        low = Vector2::Min(low, screen);
        high = Vector2::Max(high, screen);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

} // namespace engine::ui
