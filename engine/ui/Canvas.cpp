/*
 * Sizes and places root canvases on the screen or in front of a camera, and answers a nested
 * canvas's questions by walking up its enabled ancestors. Enabling registers the canvas with the
 * UI system and places it if it is a root. UpdateRootPlacement then compares a key of the
 * placement's inputs and results with the stored one, and calls Place when they differ or no key
 * can be made. Place settles the scale factor first, since the size and scale of the rectangle are
 * computed from it.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/CloneContext.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Canvas::SetRenderMode(RenderMode a_mode) {
    m_renderMode = a_mode;
    // An inactive root is left alone here, as OnEnable places it with the stored mode.
    if (IsActive() && IsRootCanvas()) UpdateRootPlacement(UiSystem::ScreenSize(), UiSystem::ScreenDpi());
}

void Canvas::SetWorldCamera(Camera* a_camera) {
    m_worldCamera = a_camera;
    if (IsActive() && IsRootCanvas()) UpdateRootPlacement(UiSystem::ScreenSize(), UiSystem::ScreenDpi());
}

float Canvas::ScaleFactor() const {
    return IsRootCanvas() ? m_scaleFactor : RootCanvas().m_scaleFactor;
}

// The factor takes effect at the next UpdateRootPlacement, whose key contains it. An active
// CanvasScaler replaces it whenever Place runs.
void Canvas::SetScaleFactor(float a_factor) {
    // The negated test also rejects NaN; the factor divides the canvas size later.
    if (!(a_factor > 0.0f)) throw std::invalid_argument("Canvas::SetScaleFactor needs a factor above 0");
    m_scaleFactor = a_factor;
}

float Canvas::ReferencePixelsPerUnit() const {
    return IsRootCanvas() ? m_referencePixelsPerUnit : RootCanvas().m_referencePixelsPerUnit;
}

Canvas* Canvas::ParentCanvas() const {
    if (!HasObject()) return nullptr;
    // Starts above this object and passes over disabled canvases, so a canvas whose ancestors are
    // all disabled counts as having no parent.
    for (const SceneObject* object = Object().Parent(); object != nullptr; object = object->Parent())
        if (auto* canvas = object->GetComponent<Canvas>(); canvas != nullptr && canvas->IsEnabled()) return canvas;
    return nullptr;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* parent = root->ParentCanvas())
        root = parent;
    return *root;
}

// Climbs to the nearest canvas that overrides sorting, itself included, or else to the root. A
// child with order 5 and no override under an overriding parent with order 10 gives 10.
int Canvas::EffectiveSortingOrder() const {
    const Canvas* canvas = this;
    while (!canvas->m_overrideSorting) {
        const Canvas* parent = canvas->ParentCanvas();
        if (parent == nullptr) break;
        canvas = parent;
    }
    return canvas->m_sortingOrder;
}

bool Canvas::IsScreenOverlay() const {
    const Canvas& root = RootCanvas();
    // A camera canvas without its camera is drawn as an overlay, as the engine does.
    return root.m_renderMode == RenderMode::ScreenSpaceOverlay ||
           (root.m_renderMode == RenderMode::ScreenSpaceCamera && root.m_worldCamera == nullptr);
}

// Null means that no camera is involved, which also covers a camera canvas without its camera. A
// world canvas falls back to the main camera instead.
const Camera* Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    switch (root.m_renderMode) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        return root.m_worldCamera.Get();
    case RenderMode::WorldSpace:
        return root.m_worldCamera != nullptr ? root.m_worldCamera.Get() : Camera::Main();
    }
    return nullptr;
}

void Canvas::ForceUpdateCanvases() {
    if (Runtime* runtime = Runtime::CurrentOrNull()) UiSystem::Ensure(*runtime).UpdateCanvases();
}

void Canvas::UpdateRootPlacement(Vector2 a_screenSize, float a_screenDpi) {
    const auto* scaler = Object().GetComponent<CanvasScaler>();
    const std::optional<PlacementKey> key = KeyOfPlacement(a_screenSize, a_screenDpi, scaler);
    // Without a key the canvas is placed on each call, since a change could go unnoticed.
    if (key && key == m_placed) return;
    Place(a_screenSize, a_screenDpi, scaler);
    // The key is taken again because Place changes values it holds, such as the scale factor,
    // anchors and size. Storing the earlier key would make the next call place the canvas once
    // more for nothing.
    m_placed = key ? KeyOfPlacement(a_screenSize, a_screenDpi, scaler) : std::nullopt;
}

std::optional<Canvas::PlacementKey> Canvas::KeyOfPlacement(Vector2 a_screenSize, float a_screenDpi,
                                                           const CanvasScaler* a_scaler) const {
    const auto* rect = ComponentCast<const RectTransform>(GetTransform());
    // The key holds local values, which do not show a parent's movement, so a canvas under a
    // parent gets no key.
    if (rect == nullptr || Object().Parent() != nullptr) return std::nullopt;
    // The camera's pose, field of view and pixel rectangle are not in the key, so a canvas that
    // follows a camera is placed anew each time.
    if (m_renderMode == RenderMode::ScreenSpaceCamera && m_worldCamera != nullptr) return std::nullopt;
    const Vector2 anchorMin = rect->AnchorMin();
    const Vector2 anchorMax = rect->AnchorMax();
    const Vector2 pivot = rect->Pivot();
    const Vector2 sizeDelta = rect->SizeDelta();
    const Vector3 position = rect->LocalPosition();
    const Quaternion rotation = rect->LocalRotation();
    const Vector3 scale = rect->LocalScale();
    PlacementKey key;
    key.m_values = {a_screenSize.x, a_screenSize.y, a_screenDpi, m_scaleFactor,  m_referencePixelsPerUnit,
                    anchorMin.x,    anchorMin.y,    anchorMax.x, anchorMax.y,    pivot.x,
                    pivot.y,        sizeDelta.x,    sizeDelta.y, position.x,     position.y,
                    position.z,     rotation.x,     rotation.y,  rotation.z,     rotation.w,
                    scale.x,        scale.y,        scale.z,     m_planeDistance};
    key.m_scalerStamp = a_scaler != nullptr ? a_scaler->SettingsStamp() : 0;
    key.m_scalerActive = a_scaler != nullptr && a_scaler->IsActive();
    key.m_renderMode = m_renderMode;
    return key;
}

void Canvas::Place(Vector2 a_screenSize, float a_screenDpi, const CanvasScaler* a_scaler) {
    // Runs before the world-space return, so a world canvas also gets its scaler's values although
    // its rectangle is left alone.
    if (a_scaler != nullptr && a_scaler->IsActive()) {
        const CanvasScaler::Scaling scaling = a_scaler->ScalingFor(a_screenSize, a_screenDpi);
        m_scaleFactor = scaling.m_scaleFactor;
        m_referencePixelsPerUnit = scaling.m_referencePixelsPerUnit;
    }
    if (m_renderMode == RenderMode::WorldSpace) return;
    RectTransform& rect = EnsureRectTransform(Object());
    // With both anchors at one point the size delta is the size itself, and the centred pivot
    // makes the position set below the canvas's middle.
    rect.SetAnchors(Vector2::Zero(), Vector2::Zero());
    rect.SetPivot({0.5f, 0.5f});
    if (const Camera* camera = m_worldCamera.Get(); camera != nullptr && m_renderMode == RenderMode::ScreenSpaceCamera)
        PlaceBeforeCamera(rect, *camera);
    else
        PlaceOnScreen(rect, a_screenSize);
}

// Size and scale cancel out to the screen's pixels: 1920 by 1080 at factor 2 gives 960 by 540
// units scaled by 2, centred at (960, 540).
void Canvas::PlaceOnScreen(RectTransform& a_rect, Vector2 a_screenSize) const {
    a_rect.SetSizeDelta(a_screenSize / m_scaleFactor);
    a_rect.SetLocalScale({m_scaleFactor, m_scaleFactor, m_scaleFactor});
    a_rect.SetRotation(Quaternion::Identity());
    a_rect.SetPosition({a_screenSize.x * 0.5f, a_screenSize.y * 0.5f, 0.0f});
}

// Scales the canvas to fill the view at the plane distance. With a 90 degree field of view and
// distance 100 the view is 200 high; at 1000 pixels and factor 2 the canvas is 500 units high,
// each 200 * 2 / 1000 = 0.4 long, which makes 200 again.
void Canvas::PlaceBeforeCamera(RectTransform& a_rect, const Camera& a_camera) const {
    const Rect pixels = a_camera.PixelRect();
    const Transform& eye = a_camera.GetTransform();
    // The view's height at the plane, spread over the canvas's height in units.
    const float viewHeight = 2.0f * m_planeDistance * std::tan(a_camera.FieldOfView() * 0.5f * Mathf::Deg2Rad);
    const float unitsPerCanvasUnit = viewHeight * m_scaleFactor / pixels.height;
    a_rect.SetSizeDelta(pixels.Size() / m_scaleFactor);
    a_rect.SetLocalScale({unitsPerCanvasUnit, unitsPerCanvasUnit, unitsPerCanvasUnit});
    a_rect.SetRotation(eye.Rotation());
    a_rect.SetPosition(eye.Position() + eye.Forward() * m_planeDistance);
}

void Canvas::OnCreate() {
    EnsureRectTransform(Object());
}

void Canvas::OnEnable() {
    UiSystem::Ensure(Object().GetScene()->GetRuntime()).Register(*this);
    if (IsRootCanvas()) UpdateRootPlacement(UiSystem::ScreenSize(), UiSystem::ScreenDpi());
}

void Canvas::OnDisable() {
    // Looks the system up and accepts that there may be none, in which case there is nothing to
    // unregister from.
    if (UiSystem* system = UiSystem::Of(Object())) system->Unregister(*this);
}

void Canvas::RemapReferences(const CloneContext& a_context) {
    a_context.Remap(m_worldCamera);
}

} // namespace engine::ui
