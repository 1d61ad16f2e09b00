#include "engine/ui/RectTransformUtility.h"


#include "engine/math/Plane.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

constexpr float kRayStartInFront = 100.0f;

} // namespace

Ray RectTransformUtility::ScreenPointToRay(Vector2 a_screenPoint) {
    return Ray{{a_screenPoint.x, a_screenPoint.y, -kRayStartInFront}, Vector3::Forward()};
}

Vector2 RectTransformUtility::WorldToScreenPoint(Vector3 a_worldPoint) { return {a_worldPoint.x, a_worldPoint.y}; }

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& a_rect,
                                                                                Vector2 a_screenPoint) {
    const Ray ray = ScreenPointToRay(a_screenPoint);
    const Plane plane{a_rect.Rotation() * Vector3::Back(), a_rect.Position()};
    float distance = 0.0f;
    if (!plane.Raycast(ray, distance)) return std::nullopt;
    return ray.GetPoint(distance);
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& a_rect,
                                                                                Vector2 a_screenPoint) {
    const std::optional<Vector3> world = ScreenPointToWorldPointInRectangle(a_rect, a_screenPoint);
    if (!world) return std::nullopt;
    const Vector3 local = a_rect.InverseTransformPoint(*world);
    return Vector2{local.x, local.y};
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& a_rect, Vector2 a_screenPoint) {
    const std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(a_rect, a_screenPoint);
    return local && a_rect.GetRect().Contains(*local);
}

Rect RectTransformUtility::ScreenRectangle(const RectTransform& a_rect) {
    const RectTransform::Corners corners = a_rect.GetWorldCorners();
    Vector2 low = WorldToScreenPoint(corners[0]);
    Vector2 high = low;
    for (const Vector3& corner : corners) {
        const Vector2 screen = WorldToScreenPoint(corner);
        low = Vector2::Min(low, screen);
        high = Vector2::Max(high, screen);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

} // namespace engine::ui
