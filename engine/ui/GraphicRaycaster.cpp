#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

struct GraphicRaycaster::Walk {
    const Canvas& m_canvas;
    const Canvas& m_batchRoot;
    Vector2 m_point;
    std::vector<RaycastResult>& m_results;
    int m_sortOrderPriority;
    int m_depth{};
};

Canvas* GraphicRaycaster::GetCanvas() const {
    auto* canvas = Object().GetComponent<Canvas>();
    return canvas != nullptr && canvas->IsActive() ? canvas : nullptr;
}

void GraphicRaycaster::Raycast(Vector2 a_screenPoint, Vector2 a_screenSize, std::vector<RaycastResult>& a_results) const {
    const Canvas* canvas = GetCanvas();
    if (!IsActive() || canvas == nullptr || !canvas->IsScreenOverlay()) return;
    if (a_screenPoint.x < 0.0f || a_screenPoint.y < 0.0f || a_screenPoint.x > a_screenSize.x || a_screenPoint.y > a_screenSize.y)
        return;
    // The drawing batch: up to the first canvas that sorts on its own.
    const Canvas* batchRoot = canvas;
    while (!batchRoot->OverrideSorting())
        if (const Canvas* parent = batchRoot->ParentCanvas()) batchRoot = parent;
        else break;
    Walk walk{*canvas, *batchRoot, a_screenPoint, a_results, canvas->EffectiveSortingOrder()};
    Visit(batchRoot->Object(), batchRoot, walk);
}

void GraphicRaycaster::Visit(SceneObject& a_object, const Canvas* a_owner, Walk& a_walk) const {
    if (a_object.IsDestroyed() || !a_object.ActiveInHierarchy()) return;
    if (const auto* canvas = a_object.GetComponent<Canvas>(); canvas != nullptr && canvas->IsEnabled()) {
        if (canvas != &a_walk.m_batchRoot && canvas->OverrideSorting()) return;
        a_owner = canvas;
    }
    for (std::size_t index = 0; index < a_object.ComponentCount(); ++index) {
        const auto* graphic = dynamic_cast<const Graphic*>(&a_object.GetComponentAt(index));
        if (graphic == nullptr || graphic->IsDestroyed() || !graphic->IsActive()) continue;
        const int depth = a_walk.m_depth++;
        if (a_owner != &a_walk.m_canvas || !graphic->RaycastTarget()) continue;
        const RectTransform* rect = graphic->GetRectTransform();
        if (rect == nullptr || !RectTransformUtility::RectangleContainsScreenPoint(*rect, a_walk.m_point)) continue;
        // A graphic turned away from the screen shows its back and takes no clicks.
        if (m_ignoreReversedGraphics && Vector3::Dot(Vector3::Forward(), rect->Forward()) <= 0.0f) continue;
        if (!graphic->Raycast(a_walk.m_point)) continue;
        RaycastResult& hit = a_walk.m_results.emplace_back();
        hit.m_object = Ref<SceneObject>(a_object);
        hit.m_module = this;
        hit.m_index = static_cast<int>(a_walk.m_results.size()) - 1;
        hit.m_depth = depth;
        hit.m_sortingOrder = a_walk.m_canvas.EffectiveSortingOrder();
        hit.m_sortOrderPriority = a_walk.m_sortOrderPriority;
        hit.m_batchRoot = &a_walk.m_batchRoot.Object();
        hit.m_worldPosition = Vector3{a_walk.m_point.x, a_walk.m_point.y, rect->Position().z};
        hit.m_screenPosition = a_walk.m_point;
    }
    for (std::size_t index = 0; index < a_object.ChildCount(); ++index) Visit(a_object.GetChild(index), a_owner, a_walk);
}

void GraphicRaycaster::OnEnable() { UiSystem::Ensure(Object().GetScene()->GetRuntime()).Register(*this); }

void GraphicRaycaster::OnDisable() {
    if (UiSystem* system = UiSystem::Of(Object())) system->Unregister(*this);
}

} // namespace engine::ui
