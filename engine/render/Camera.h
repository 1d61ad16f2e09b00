#pragma once
// A perspective camera on a scene object: lens, viewport, what it draws (culling mask, clear flags,
// depth) and where (the screen, or a target render texture). Its maths come from CameraView, built
// from the object's transform at each call.
//
//   engine::Camera* camera = engine::Camera::Main();
//   const engine::Ray ray = camera->ScreenPointToRay({touch.x, touch.y, 0.0f});
//   const engine::Vector3 ahead = camera->ViewportToWorldPoint({0.5f, 0.5f, 6.0f});
//   camera->SetTargetTexture(capture.get());  camera->Render();       // clear colour + renderer boxes
//
// Main() is the first enabled camera, in enable order, on an object tagged "MainCamera" or named
// "Main Camera"; null when there is none. The aspect follows the pixel rectangle until SetAspect fixes
// it (ResetAspect goes back). The pixel rectangle comes from the target texture's size, or from
// RenderSurface without one. The target texture is an observer: whoever owns it clears it here before
// destroying it. Main thread only.

#include <span>

#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Layers.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/CameraView.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A template gives a lens as {"m_fieldOfView": …, "m_nearClipPlane": …, "m_farClipPlane": …}, each optional;
// the aspect follows the pixel rectangle and is not a template's to set.
template <> struct FieldKind<CameraLens> {
    static void Read(const Json& a_json, CameraLens& a_value, const JsonPath& a_path, FieldReadContext& a_context);
};

class Camera : public CopyableComponent<Camera> {
public:
    static constexpr auto SerializedFields() {
        return json::FieldList(json::Field("m_lens", &Camera::m_lens), json::Field("m_depth", &Camera::m_depth));
    }

    [[nodiscard]] static Camera* Main();
    // The enabled cameras, in the order they were enabled.
    [[nodiscard]] static std::span<Camera* const> AllCameras();

    // Lens.
    [[nodiscard]] float FieldOfView() const { return m_lens.m_fieldOfView; }
    void SetFieldOfView(float a_degrees) { m_lens.m_fieldOfView = a_degrees; }
    [[nodiscard]] float Aspect() const;
    void SetAspect(float a_aspect);
    void ResetAspect() { m_aspectFixed = false; }
    [[nodiscard]] float NearClipPlane() const { return m_lens.m_nearClipPlane; }
    void SetNearClipPlane(float a_distance) { m_lens.m_nearClipPlane = a_distance; }
    [[nodiscard]] float FarClipPlane() const { return m_lens.m_farClipPlane; }
    void SetFarClipPlane(float a_distance) { m_lens.m_farClipPlane = a_distance; }

    // Viewport: normalised, and in pixels of the screen or the target texture.
    [[nodiscard]] const Rect& NormalizedRect() const { return m_rect; }
    void SetNormalizedRect(Rect a_rect) { m_rect = a_rect; }
    [[nodiscard]] Rect PixelRect() const;
    [[nodiscard]] float PixelWidth() const { return PixelRect().width; }
    [[nodiscard]] float PixelHeight() const { return PixelRect().height; }

    // What and how it draws.
    [[nodiscard]] LayerMask CullingMask() const { return m_cullingMask; }
    void SetCullingMask(LayerMask a_mask) { m_cullingMask = a_mask; }
    [[nodiscard]] CameraClearFlags ClearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags a_flags) { m_clearFlags = a_flags; }
    [[nodiscard]] Color BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color a_color) { m_backgroundColor = a_color; }
    [[nodiscard]] float Depth() const { return m_depth; }
    void SetDepth(float a_depth) { m_depth = a_depth; }
    [[nodiscard]] RenderTexture* TargetTexture() const { return m_targetTexture; }
    void SetTargetTexture(RenderTexture* a_texture) { m_targetTexture = a_texture; }

    // Maths at the transform's current pose.
    [[nodiscard]] CameraView View() const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 a_world) const { return View().WorldToScreenPoint(a_world); }
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 a_screen) const { return View().ScreenToWorldPoint(a_screen); }
    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 a_world) const { return View().WorldToViewportPoint(a_world); }
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 a_viewport) const {
        return View().ViewportToWorldPoint(a_viewport);
    }
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 a_screen) const {
        return View().ScreenToViewportPoint(a_screen);
    }
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 a_viewport) const {
        return View().ViewportToScreenPoint(a_viewport);
    }
    [[nodiscard]] Ray ScreenPointToRay(Vector3 a_screen) const { return View().ScreenPointToRay(a_screen); }
    [[nodiscard]] Ray ViewportPointToRay(Vector3 a_viewport) const { return View().ViewportPointToRay(a_viewport); }
    [[nodiscard]] Frustum FrustumPlanes() const { return View().FrustumPlanes(); }

    // Draws into the target texture, when there is one, without pixels of any real scene: the clear
    // colour (for Skybox and SolidColor), then, far to near, each visible renderer's screen-space box
    // in its colour (see Renderer::DisplayColor). Deterministic, for tests and captures.
    void Render() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CameraLens m_lens{};
    bool m_aspectFixed{};
    Rect m_rect{0.0f, 0.0f, 1.0f, 1.0f};
    LayerMask m_cullingMask{LayerMask::Everything()};
    CameraClearFlags m_clearFlags{CameraClearFlags::Skybox};
    Color m_backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    float m_depth{};
    RenderTexture* m_targetTexture{};
};

} // namespace engine
