/*
 * Converts points and rays between world, viewport and screen space for a perspective camera.
 * Viewport space is the hub: screen conversions only shift and scale by the pixel rectangle, while
 * world conversions apply the pose and the lens. The results come from the values the constructor
 * stored, so the calls need no order.
 */
#include "engine/render/CameraView.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

// The rotation is normalised once here, so the conversions can rotate and unrotate points without
// changing their lengths.
CameraView::CameraView(Vector3 a_position, Quaternion a_rotation, CameraLens a_lens, Rect a_pixelRect)
    : m_position(a_position), m_rotation(a_rotation.Normalized()), m_lens(a_lens), m_pixelRect(a_pixelRect) {}

// Clips the edges, not the origin and size, so the visible part stays in place: x from -0.25 to
// 0.5 on a screen 1000 wide gives pixels 0 to 500.
Rect CameraView::PixelRect(Rect a_normalizedRect, int a_screenWidth, int a_screenHeight) {
    const float xMin = Mathf::Clamp01(a_normalizedRect.XMin());
    const float yMin = Mathf::Clamp01(a_normalizedRect.YMin());
    const float xMax = Mathf::Clamp01(a_normalizedRect.XMax());
    const float yMax = Mathf::Clamp01(a_normalizedRect.YMax());
    const float width = static_cast<float>(a_screenWidth);
    const float height = static_cast<float>(a_screenHeight);
    // A rectangle with a negative size ends up empty here, since its far edge is raised to the
    // near one.
    return Rect::MinMaxRect(xMin * width, yMin * height, std::max(xMin, xMax) * width, std::max(yMin, yMax) * height);
}

// The inverse pose gives local coordinates with +Z ahead. The scale, applied last, flips z, so a
// point 6 units ahead gets z = -6.
Matrix4x4 CameraView::WorldToCameraMatrix() const {
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * Matrix4x4::TRS(m_position, m_rotation, Vector3::One()).Inverse();
}

Matrix4x4 CameraView::ProjectionMatrix() const {
    return Matrix4x4::Perspective(m_lens.m_fieldOfView, m_lens.m_aspect, m_lens.m_nearClipPlane, m_lens.m_farClipPlane);
}

// A 90 degree field of view gives tan(45°) = 1, so the view is 2 units high at distance 1.
float CameraView::HalfHeightAtUnitDepth() const {
    return std::tan(m_lens.m_fieldOfView * 0.5f * Mathf::Deg2Rad);
}

Vector3 CameraView::WorldToViewportPoint(Vector3 a_world) const {
    // The same result as the projection matrix and the divide by w, without their rounding.
    const Vector3 local = Quaternion::Inverse(m_rotation) * (a_world - m_position);
    // The view grows with distance: at 90 degrees, aspect 2 and local (2, 0, 4), the half sizes
    // are 4 and 8, so x is 0.5 + 0.5 * 2 / 8 = 0.625.
    const float halfHeight = HalfHeightAtUnitDepth() * local.z;
    const float halfWidth = halfHeight * m_lens.m_aspect;
    return {0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z};
}

Vector3 CameraView::ViewportToWorldPoint(Vector3 a_viewport) const {
    const float halfHeight = HalfHeightAtUnitDepth() * a_viewport.z;
    const float halfWidth = halfHeight * m_lens.m_aspect;
    // Undoes WorldToViewportPoint: 0..1 becomes -1..1, then is scaled by the half size at that
    // depth. A depth of 0 gives the camera's position for any x and y.
    const Vector3 local{(2.0f * a_viewport.x - 1.0f) * halfWidth, (2.0f * a_viewport.y - 1.0f) * halfHeight,
                        a_viewport.z};
    return m_position + m_rotation * local;
}

Vector3 CameraView::ViewportToScreenPoint(Vector3 a_viewport) const {
    return {m_pixelRect.x + a_viewport.x * m_pixelRect.width, m_pixelRect.y + a_viewport.y * m_pixelRect.height,
            a_viewport.z};
}

Vector3 CameraView::ScreenToViewportPoint(Vector3 a_screen) const {
    // An empty pixel rectangle has no inside to map to; its points read as the corner.
    const float u = m_pixelRect.width != 0.0f ? (a_screen.x - m_pixelRect.x) / m_pixelRect.width : 0.0f;
    const float v = m_pixelRect.height != 0.0f ? (a_screen.y - m_pixelRect.y) / m_pixelRect.height : 0.0f;
    return {u, v, a_screen.z};
}

Ray CameraView::ViewportPointToRay(Vector3 a_viewport) const {
    const Vector3 onNear = ViewportToWorldPoint({a_viewport.x, a_viewport.y, m_lens.m_nearClipPlane});
    // The direction is left at the length of the offset from the camera to the near-plane point.
    return Ray{onNear, onNear - m_position};
}

} // namespace engine
