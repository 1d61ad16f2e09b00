#pragma once
// A perspective camera as pure maths: where it stands (position and rotation), its lens (vertical
// field of view, aspect, clip planes) and the pixel rectangle it draws into. The Camera component
// builds one from its transform and settings; tests and tools use it directly.
//
//   const engine::CameraView view{position, rotation, engine::CameraLens{60.0f, 1080.0f / 1920.0f}, {0, 0, 1080,
//   1920}}; const engine::Ray tap = view.ScreenPointToRay({540.0f, 960.0f, 0.0f});   // along the view direction const
//   engine::Vector3 ahead = view.ViewportToWorldPoint({0.5f, 0.5f, 6.0f}); // 6 units ahead
//
// Conventions, as the engine's cameras keep them: the camera looks along its local +Z; viewport
// coordinates are 0..1 from the bottom-left corner of the pixel rectangle; screen coordinates are
// pixels from the bottom-left corner of the screen; in every point the z is the distance along the
// view direction (positive in front). A point behind the camera projects mirrored, with negative z; a
// point on the camera's own plane (z = 0) projects to infinities. The object's scale plays no part.
// A plain copyable value; no thread rules.

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Frustum.h"

namespace engine {

struct CameraLens {
    float m_fieldOfView{60.0f}; // vertical, in degrees
    float m_aspect{1.0f};       // width over height
    float m_nearClipPlane{0.3f};
    float m_farClipPlane{1000.0f};
};

class CameraView {
public:
    CameraView(Vector3 a_position, Quaternion a_rotation, CameraLens a_lens, Rect a_pixelRect);

    // The pixel rectangle of a normalised viewport rectangle on a screen: the rectangle is clipped
    // to 0..1 first, as the engine does, so a viewport partly off screen keeps only its visible part.
    [[nodiscard]] static Rect PixelRect(Rect a_normalizedRect, int a_screenWidth, int a_screenHeight);

    [[nodiscard]] Vector3 Position() const { return m_position; }
    [[nodiscard]] Quaternion Rotation() const { return m_rotation; }
    [[nodiscard]] Vector3 Forward() const { return m_rotation * Vector3::Forward(); }
    [[nodiscard]] const CameraLens& Lens() const { return m_lens; }
    [[nodiscard]] const Rect& PixelRectangle() const { return m_pixelRect; }

    // Matrices (GL convention, see Matrix4x4): world to view space, which looks down −Z, and view to clip.
    [[nodiscard]] Matrix4x4 WorldToCameraMatrix() const;
    [[nodiscard]] Matrix4x4 ProjectionMatrix() const;

    // Conversions between world, viewport and screen points.
    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 a_world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 a_viewport) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 a_world) const {
        return ViewportToScreenPoint(WorldToViewportPoint(a_world));
    }
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 a_screen) const {
        return ViewportToWorldPoint(ScreenToViewportPoint(a_screen));
    }
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 a_viewport) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 a_screen) const;

    // Rays from the near plane through a point, along the line from the camera's position; the z of
    // the point is ignored.
    [[nodiscard]] Ray ViewportPointToRay(Vector3 a_viewport) const;
    [[nodiscard]] Ray ScreenPointToRay(Vector3 a_screen) const {
        return ViewportPointToRay(ScreenToViewportPoint(a_screen));
    }

    [[nodiscard]] Frustum FrustumPlanes() const {
        return Frustum::FromMatrix(ProjectionMatrix() * WorldToCameraMatrix());
    }

private:
    // Half the view's height and width at distance 1.
    [[nodiscard]] float HalfHeightAtUnitDepth() const;

    Vector3 m_position{};
    Quaternion m_rotation{};
    CameraLens m_lens{};
    Rect m_pixelRect{};
};

} // namespace engine
