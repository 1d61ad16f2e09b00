#include "engine/ui/Canvas.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Canvas::SetRenderMode(RenderMode a_mode) {
    m_renderMode = a_mode;
    if (!IsActive() || !IsRootCanvas()) return;
    if (const UiSystem* system = UiSystem::Of(Object())) UpdateRootPlacement(system->ScreenSize(), system->ScreenDpi());
}

float Canvas::ScaleFactor() const { return IsRootCanvas() ? m_scaleFactor : RootCanvas().m_scaleFactor; }

void Canvas::SetScaleFactor(float a_factor) {
    if (!(a_factor > 0.0f)) throw std::invalid_argument("Canvas::SetScaleFactor needs a factor above 0");
    m_scaleFactor = a_factor;
}

float Canvas::ReferencePixelsPerUnit() const {
    return IsRootCanvas() ? m_referencePixelsPerUnit : RootCanvas().m_referencePixelsPerUnit;
}

Canvas* Canvas::ParentCanvas() const {
    if (!HasObject()) return nullptr;
    for (const SceneObject* object = Object().Parent(); object != nullptr; object = object->Parent())
        if (auto* canvas = object->GetComponent<Canvas>(); canvas != nullptr && canvas->IsEnabled()) return canvas;
    return nullptr;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* parent = root->ParentCanvas()) root = parent;
    return *root;
}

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
    // A camera canvas without its camera is drawn as an overlay, as the engine does.
    return RootCanvas().m_renderMode != RenderMode::WorldSpace;
}

void Canvas::ForceUpdateCanvases() {
    if (Runtime* runtime = Runtime::CurrentOrNull()) UiSystem::Ensure(*runtime).UpdateCanvases();
}

void Canvas::UpdateRootPlacement(Vector2 a_screenSize, float a_screenDpi) {
    if (const auto* scaler = Object().GetComponent<CanvasScaler>(); scaler != nullptr && scaler->IsActive()) {
        const CanvasScaler::Scaling scaling = scaler->ScalingFor(a_screenSize, a_screenDpi);
        m_scaleFactor = scaling.m_scaleFactor;
        m_referencePixelsPerUnit = scaling.m_referencePixelsPerUnit;
    }
    if (m_renderMode == RenderMode::WorldSpace) return;
    RectTransform& rect = EnsureRectTransform(Object());
    rect.SetAnchors(Vector2::Zero(), Vector2::Zero());
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(a_screenSize / m_scaleFactor);
    rect.SetLocalScale({m_scaleFactor, m_scaleFactor, m_scaleFactor});
    rect.SetRotation(Quaternion::Identity());
    rect.SetPosition({a_screenSize.x * 0.5f, a_screenSize.y * 0.5f, 0.0f});
}

void Canvas::OnCreate() { EnsureRectTransform(Object()); }

void Canvas::OnEnable() {
    UiSystem& system = UiSystem::Ensure(Object().GetScene()->GetRuntime());
    system.Register(*this);
    if (IsRootCanvas()) UpdateRootPlacement(system.ScreenSize(), system.ScreenDpi());
}

void Canvas::OnDisable() {
    if (UiSystem* system = UiSystem::Of(Object())) system->Unregister(*this);
}

} // namespace engine::ui
