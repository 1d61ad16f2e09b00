/*
 * Combines the canvas groups on an object and its ancestors into one answer, and tells the
 * behaviours below a group when its flags change. Both static queries share one upward walk and
 * compute afresh from the groups' current fields, so no cached result can go stale. The flag
 * setters store the new value before they notify, so a handler that queries again already sees it.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"

namespace engine::ui {
namespace {

// Visits the enabled groups on a_object and above, object by object, until a visited object holds a
// group that ignores its parents.
template <typename Visit> void ForEachGroupUp(const SceneObject& a_object, Visit&& a_visit) {
    for (const SceneObject* object = &a_object; object != nullptr; object = object->Parent()) {
        bool stop = false;
        for (std::size_t index = 0; index < object->ComponentCount(); ++index) {
            auto* group = ComponentCast<const CanvasGroup>(object->GetComponentAt(index));
            if (group == nullptr || group->IsDestroyed() || !group->IsActive()) continue;
            a_visit(*group);
            // The walk stops only after the whole object is visited, so every enabled group beside
            // an ignoring one still counts. With alphas 0.5 here, 0.5 on an ignoring parent and
            // 0.8 above that, GroupAlpha gives 0.25.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) return;
    }
}

} // namespace

// Sends no notification, unlike the flag setters: GroupAlpha picks the new value up when next
// asked.
void CanvasGroup::SetAlpha(float a_alpha) {
    m_alpha = Mathf::Clamp01(a_alpha);
}

void CanvasGroup::SetInteractable(bool a_interactable) {
    if (m_interactable == a_interactable) return;
    m_interactable = a_interactable;
    NotifyChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool a_blocks) {
    if (m_blocksRaycasts == a_blocks) return;
    m_blocksRaycasts = a_blocks;
    NotifyChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool a_ignore) {
    if (m_ignoreParentGroups == a_ignore) return;
    m_ignoreParentGroups = a_ignore;
    NotifyChanged();
}

// An object with no enabled group on or above it is allowed.
bool CanvasGroup::GroupsAllowInteraction(const SceneObject& a_object) {
    bool allowed = true;
    ForEachGroupUp(a_object, [&allowed](const CanvasGroup& a_group) { allowed = allowed && a_group.m_interactable; });
    return allowed;
}

float CanvasGroup::GroupAlpha(const SceneObject& a_object) {
    float alpha = 1.0f;
    ForEachGroupUp(a_object, [&alpha](const CanvasGroup& a_group) { alpha *= a_group.m_alpha; });
    return alpha;
}

void CanvasGroup::NotifyChanged() const {
    // A group not yet on an object has no subtree to tell.
    if (!HasObject()) return;
    Object().VisitDepthFirst(IncludeInactive::No, [](const SceneObject& a_object) {
        for (std::size_t index = 0; index < a_object.ComponentCount(); ++index)
            if (auto* behaviour = ComponentCast<UiBehaviour>(a_object.GetComponentAt(index)))
                behaviour->OnCanvasGroupChanged();
        return true;
    });
}

} // namespace engine::ui
