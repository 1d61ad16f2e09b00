/*
 * Finds the layout root that a change belongs to and queues it with UiSystem, and carries out a
 * rebuild as recursive walks over the tree. The horizontal axis is calculated and placed in full
 * before the vertical one starts, so heights can depend on final widths. A shared depth counter is
 * raised for the length of a rebuild, and MarkLayoutForRebuild returns early while it is above
 * zero.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

template <typename Role> [[nodiscard]] bool HasActive(const SceneObject& a_object) {
    for (std::size_t index = 0; index < a_object.ComponentCount(); ++index) {
        Component& component = a_object.GetComponentAt(index);
        if (!component.IsDestroyed() && component.IsActiveAndEnabled() && ComponentCast<Role>(component) != nullptr)
            return true;
    }
    return false;
}

// Unlike HasActive this counts disabled components as well, which Calculate needs for groups that
// are switched off.
template <typename Role> [[nodiscard]] bool HasAny(const SceneObject& a_object) {
    for (std::size_t index = 0; index < a_object.ComponentCount(); ++index) {
        Component& component = a_object.GetComponentAt(index);
        if (!component.IsDestroyed() && ComponentCast<Role>(component) != nullptr) return true;
    }
    return false;
}

// Runs a_call on the object's active components of the given role, by index so that a call may add
// components without invalidating the walk.
template <typename Role, typename Call> void ForEachActive(const SceneObject& a_object, Call&& a_call) {
    for (std::size_t index = 0; index < a_object.ComponentCount(); ++index) {
        Component& component = a_object.GetComponentAt(index);
        if (component.IsDestroyed() || !component.IsActiveAndEnabled()) continue;
        if (auto* role = ComponentCast<Role>(component)) a_call(*role);
    }
}

// The children that take part in layout: those not being destroyed, with a RectTransform.
template <typename Call> void ForEachChildRect(const SceneObject& a_object, Call&& a_call) {
    for (std::size_t index = 0; index < a_object.ChildCount(); ++index) {
        const SceneObject& child = a_object.GetChild(index);
        if (child.IsDestroyed()) continue;
        if (auto* rect = ComponentCast<RectTransform>(child.GetTransform())) a_call(*rect);
    }
}

// Pairs each increment with a decrement on every way out of the rebuild. A counter rather than a
// flag keeps IsRebuilding true when a nested rebuild ends inside an outer one. Copying is deleted
// because a copy would decrement a second time.
class RebuildScope {
public:
    explicit RebuildScope(int& a_depth) : m_depth(a_depth) { ++m_depth; }
    ~RebuildScope() { --m_depth; }
    RebuildScope(const RebuildScope&) = delete;
    RebuildScope& operator=(const RebuildScope&) = delete;

private:
    int& m_depth;
};

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& a_root) {
    if (!a_root.HasObject()) return;
    const RebuildScope scope(s_rebuildDepth);
    Calculate(a_root, Pass::Horizontal);
    Control(a_root, Pass::Horizontal);
    Calculate(a_root, Pass::Vertical);
    Control(a_root, Pass::Vertical);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& a_rect) {
    if (IsRebuilding() || !a_rect.HasObject() || a_rect.IsDestroyed()) return;
    Scene* const scene = a_rect.Object().GetScene();
    if (scene == nullptr) return;
    RectTransform* root = &a_rect;
    // Climbs one parent at a time and stops at the first without a RectTransform or an active
    // group. For a label in a row group inside a column group the root is the column; if the row
    // had no active group, the label itself would stay the root.
    for (auto* parent = dynamic_cast<RectTransform*>(root->Parent()); parent != nullptr;
         parent = dynamic_cast<RectTransform*>(parent->Parent())) {
        if (!HasActive<ILayoutGroup>(parent->Object())) break;
        root = parent;
    }
    // No group above and no controller here means a rebuild would place nothing, so nothing is
    // queued.
    if (root == &a_rect && !HasActive<ILayoutController>(a_rect.Object())) return;
    UiSystem::Ensure(scene->GetRuntime()).MarkLayoutRoot(*root);
}

void LayoutRebuilder::Calculate(RectTransform& a_rect, Pass a_pass) {
    const SceneObject& object = a_rect.Object();
    // An object with neither an active element nor a group ends the walk, and its descendants are
    // not calculated. A disabled group still lets the walk through to its children.
    if (!HasActive<ILayoutElement>(object) && !HasAny<ILayoutGroup>(object)) return;
    // Children first: a parent's sizes are made of its children's.
    ForEachChildRect(object, [a_pass](RectTransform& a_child) { Calculate(a_child, a_pass); });
    ForEachActive<ILayoutElement>(object, [a_pass](ILayoutElement& a_element) {
        if (a_pass == Pass::Horizontal)
            a_element.CalculateLayoutInputHorizontal();
        else
            a_element.CalculateLayoutInputVertical();
    });
}

void LayoutRebuilder::Control(RectTransform& a_rect, Pass a_pass) {
    const SceneObject& object = a_rect.Object();
    // Placement stops at the first object without an active controller, so controllers deeper down
    // are not reached through it.
    if (!HasActive<ILayoutController>(object)) return;
    const auto place = [a_pass](ILayoutController& a_controller) {
        if (a_pass == Pass::Horizontal)
            a_controller.SetLayoutHorizontal();
        else
            a_controller.SetLayoutVertical();
    };
    // A fitter sizes its own rectangle before a group on the same object places children inside it.
    ForEachActive<ILayoutSelfController>(object, place);
    // Self controllers are layout controllers too, so the cast keeps them from being placed twice
    // in one pass.
    ForEachActive<ILayoutController>(object, [&place](ILayoutController& a_controller) {
        if (dynamic_cast<ILayoutSelfController*>(&a_controller) == nullptr) place(a_controller);
    });
    // Children come last, so that a nested group divides a rectangle its parent has already sized.
    ForEachChildRect(object, [a_pass](RectTransform& a_child) { Control(a_child, a_pass); });
}

} // namespace engine::ui
