/*
 * Turns a screen point into hits by walking the object tree depth first. Raycast settles what
 * holds for the whole cast (canvas, camera, batch root, ray) in one Walk, and Visit then recurses
 * from the batch root and appends to the caller's list. The walk starts at the batch root rather
 * than at the raycaster's own canvas so that depth numbers count the graphics of the whole drawing
 * batch, though hits come from the raycaster's own canvas alone.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

// State shared by the whole recursion of one cast. It refers to the canvases and to the caller's
// list, so it must not outlive the Raycast call that builds it; m_depth is the running count that
// Visit advances.
struct GraphicRaycaster::Walk {
    const Canvas& m_canvas;
    const Canvas& m_batchRoot;
    const Camera* m_camera;
    Ray m_ray;
    Vector2 m_point;
    std::vector<RaycastResult>& m_results;
    int m_sortOrderPriority;
    int m_depth{};
};

namespace {

// A graphic turned away from its viewer shows its back and takes no clicks.
[[nodiscard]] bool FacesViewer(const RectTransform& a_rect, const Camera* a_camera) {
    // Without a camera the view runs along world forward, so a rectangle turned by 90 degrees or
    // more about its vertical axis is refused.
    if (a_camera == nullptr) return Vector3::Dot(Vector3::Forward(), a_rect.Forward()) > 0.0f;
    const Transform& eye = a_camera->GetTransform();
    // With a camera the rectangle is judged along the line from the near plane to its position,
    // not along the camera's forward, so one off to the side is tested from where it is seen.
    const Vector3 nearPoint = eye.Position() + eye.Forward() * a_camera->NearClipPlane();
    return Vector3::Dot(a_rect.Position() - nearPoint, a_rect.Forward()) >= 0.0f;
}

[[nodiscard]] bool InViewport(Vector2 a_point, Vector2 a_screenSize, const Camera* a_camera) {
    // The point (540, 960) on a screen of 1080 by 1920 gives (0.5, 0.5). A camera replaces this
    // with its own viewport, which may cover just part of the screen.
    Vector2 viewport = Vector2::Scale(a_point, {1.0f / a_screenSize.x, 1.0f / a_screenSize.y});
    if (a_camera != nullptr) {
        const Vector3 projected = a_camera->ScreenToViewportPoint({a_point.x, a_point.y, 0.0f});
        viewport = {projected.x, projected.y};
    }
    return viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f;
}

} // namespace

Canvas* GraphicRaycaster::GetCanvas() const {
    auto* canvas = Object().GetComponent<Canvas>();
    return canvas != nullptr && canvas->IsActive() ? canvas : nullptr;
}

void GraphicRaycaster::Raycast(Vector2 a_screenPoint, Vector2 a_screenSize,
                               std::vector<RaycastResult>& a_results) const {
    const Canvas* canvas = GetCanvas();
    if (!IsActive() || canvas == nullptr) return;
    const Camera* camera = canvas->EventCamera();
    // A world canvas seen by no camera cannot be pointed at.
    if (camera == nullptr && !canvas->IsScreenOverlay()) return;
    if (!InViewport(a_screenPoint, a_screenSize, camera)) return;
    // The drawing batch: up to the first canvas that sorts on its own.
    const Canvas* batchRoot = canvas;
    // A canvas that overrides sorting ends the loop at once and is its own root; otherwise the
    // climb goes on until a parent overrides sorting or there is no parent left.
    while (!batchRoot->OverrideSorting())
        if (const Canvas* parent = batchRoot->ParentCanvas())
            batchRoot = parent;
        else
            break;
    const int sortOrderPriority = camera == nullptr ? canvas->EffectiveSortingOrder() : RaycastResult::kLowestPriority;
    Walk walk{
        *canvas,       *batchRoot, camera,           RectTransformUtility::ScreenPointToRay(a_screenPoint, camera),
        a_screenPoint, a_results,  sortOrderPriority};
    Visit(batchRoot->Object(), batchRoot, walk);
}

void GraphicRaycaster::Visit(SceneObject& a_object, const Canvas* a_owner, Walk& a_walk) const {
    if (a_object.IsDestroyed() || !a_object.ActiveInHierarchy()) return;
    if (const auto* canvas = a_object.GetComponent<Canvas>(); canvas != nullptr && canvas->IsEnabled()) {
        // This subtree is drawn in another batch, so it takes no depth numbers here. The root is
        // exempt because it may itself override sorting.
        if (canvas != &a_walk.m_batchRoot && canvas->OverrideSorting()) return;
        a_owner = canvas;
    }
    for (std::size_t index = 0; index < a_object.ComponentCount(); ++index) {
        const auto* graphic = ComponentCast<const Graphic>(a_object.GetComponentAt(index));
        if (graphic == nullptr || graphic->IsDestroyed() || !graphic->IsActive()) continue;
        // Counted before the ownership and hit tests, so graphics that cannot be hit still take a
        // place: if the second of three does not catch raycasts, the third still gets depth 2.
        const int depth = a_walk.m_depth++;
        if (a_owner != &a_walk.m_canvas || !graphic->RaycastTarget()) continue;
        const RectTransform* rect = graphic->GetRectTransform();
        if (rect == nullptr ||
            !RectTransformUtility::RectangleContainsScreenPoint(*rect, a_walk.m_point, a_walk.m_camera))
            continue;
        if (a_walk.m_camera != nullptr &&
            a_walk.m_camera->WorldToScreenPoint(rect->Position()).z > a_walk.m_camera->FarClipPlane())
            continue;
        if (m_ignoreReversedGraphics && !FacesViewer(*rect, a_walk.m_camera)) continue;
        float distance = 0.0f;
        if (a_walk.m_camera != nullptr) {
            const Vector3 normal = rect->Forward();
            // Where the ray meets the rectangle's plane: from z = -10 looking along +z at a
            // rectangle at z = 0, 10 / 1 = 10. A negative result puts the plane behind the ray's
            // origin.
            distance = Vector3::Dot(normal, rect->Position() - a_walk.m_ray.Origin()) /
                       Vector3::Dot(normal, a_walk.m_ray.Direction());
            if (distance < 0.0f) continue;
        }
        if (!graphic->Raycast(a_walk.m_point)) continue;
        // The reference holds until the list grows again, so the hit is filled in completely
        // before the children are visited.
        RaycastResult& hit = a_walk.m_results.emplace_back();
        hit.m_object = Ref<SceneObject>(a_object);
        hit.m_module = this;
        hit.m_hasCamera = a_walk.m_camera != nullptr;
        hit.m_cameraDepth = a_walk.m_camera != nullptr ? a_walk.m_camera->Depth() : 0.0f;
        hit.m_distance = distance;
        // Counts what the caller's list already held: after three earlier hits this one gets index
        // 3.
        hit.m_index = static_cast<int>(a_walk.m_results.size()) - 1;
        hit.m_depth = depth;
        hit.m_sortingOrder = a_walk.m_canvas.EffectiveSortingOrder();
        hit.m_sortOrderPriority = a_walk.m_sortOrderPriority;
        hit.m_batchRoot = &a_walk.m_batchRoot.Object();
        hit.m_worldPosition = a_walk.m_camera != nullptr
                                  ? a_walk.m_ray.GetPoint(distance)
                                  : Vector3{a_walk.m_point.x, a_walk.m_point.y, rect->Position().z};
        hit.m_screenPosition = a_walk.m_point;
    }
    // The owner is passed by value, so a canvas found in one child's subtree does not become the
    // owner for its siblings.
    for (std::size_t index = 0; index < a_object.ChildCount(); ++index)
        Visit(a_object.GetChild(index), a_owner, a_walk);
}

void GraphicRaycaster::OnEnable() {
    UiSystem::Ensure(Object().GetScene()->GetRuntime()).Register(*this);
}

void GraphicRaycaster::OnDisable() {
    if (UiSystem* system = UiSystem::Of(Object())) system->Unregister(*this);
}

} // namespace engine::ui
