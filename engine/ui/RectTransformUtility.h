#pragma once
// Conversions between screen points and UI rectangles.
//
//   if (RectTransformUtility::RectangleContainsScreenPoint(buttonRect, touch)) { … }
//   const std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(content, touch);
//   const Vector2 centre = RectTransformUtility::ScreenRectangle(buttonRect).Center();
//
// Screen points are pixels from the bottom-left corner of the screen. Pass the canvas's event camera
// (Canvas::EventCamera) for camera and world canvases, null for overlay ones, whose world space is the
// screen's pixels: there a screen point becomes a ray from 100 units in front of the screen straight
// into it. The ray is met with the rectangle's plane. Stateless; main thread only.

#include <optional>

#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class RectTransform;

class RectTransformUtility {
public:
    RectTransformUtility() = delete;

    [[nodiscard]] static Ray ScreenPointToRay(Vector2 a_screenPoint, const Camera* a_camera = nullptr);
    [[nodiscard]] static Vector2 WorldToScreenPoint(Vector3 a_worldPoint, const Camera* a_camera = nullptr);
    // The point of the rectangle's plane under a screen point; none when the plane is edge-on or behind.
    [[nodiscard]] static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& a_rect,
                                                                                   Vector2 a_screenPoint,
                                                                                   const Camera* a_camera = nullptr);
    // The same point in the rectangle's local space (relative to its pivot).
    [[nodiscard]] static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& a_rect,
                                                                                   Vector2 a_screenPoint,
                                                                                   const Camera* a_camera = nullptr);
    // Includes the left and bottom edges, excludes the right and top ones.
    [[nodiscard]] static bool RectangleContainsScreenPoint(const RectTransform& a_rect, Vector2 a_screenPoint,
                                                           const Camera* a_camera = nullptr);
    // The screen area the rectangle covers: the bounds of its four corners on the screen.
    [[nodiscard]] static Rect ScreenRectangle(const RectTransform& a_rect, const Camera* a_camera = nullptr);
};

} // namespace engine::ui
