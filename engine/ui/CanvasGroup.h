#pragma once
// A group setting for a UI subtree: its alpha, whether its controls are interactable and whether its
// graphics catch raycasts.
//
//   CanvasGroup& group = panel.AddComponent<CanvasGroup>();
//   group.SetAlpha(0.0f);  group.SetBlocksRaycasts(false);   // invisible and click-through
//   group.SetInteractable(false);                            // controls below read as disabled
//
// Groups combine down the tree: alphas multiply, and any group above that is not interactable or does
// not block raycasts makes the subtree so, up to a group that ignores its parent groups. A group with
// alpha 0 still blocks raycasts unless told not to. Changing interactable or the blocking flags tells
// the controls below at once. Main thread only.

#include "engine/core/Component.h"
#include "engine/json/FieldList.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class CanvasGroup : public CopyableComponent<CanvasGroup, UiBehaviour>, public ICanvasRaycastFilter {
public:
    CanvasGroup() = default;

    // Settings.
    [[nodiscard]] float Alpha() const noexcept { return m_alpha; }
    // Clamped to 0..1.
    void SetAlpha(float a_alpha);
    [[nodiscard]] bool Interactable() const noexcept { return m_interactable; }
    void SetInteractable(bool a_interactable);
    [[nodiscard]] bool BlocksRaycasts() const noexcept { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool a_blocks);
    [[nodiscard]] bool IgnoreParentGroups() const noexcept { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool a_ignore);

    [[nodiscard]] bool IsRaycastLocationValid(Vector2 /*a_screenPoint*/) const override { return m_blocksRaycasts; }

    // What the groups from a_object up allow, walking up to a group that ignores its parents.
    [[nodiscard]] static bool GroupsAllowInteraction(const SceneObject& a_object);
    // The product of the alphas of the groups from a_object up.
    [[nodiscard]] static float GroupAlpha(const SceneObject& a_object);

    static auto SerializedFields() {
        return json::FieldList(json::Field("m_alpha", &CanvasGroup::m_alpha),
                               json::Field("m_interactable", &CanvasGroup::m_interactable),
                               json::Field("m_blocksRaycasts", &CanvasGroup::m_blocksRaycasts),
                               json::Field("m_ignoreParentGroups", &CanvasGroup::m_ignoreParentGroups));
    }

protected:
    void OnEnable() override { NotifyChanged(); }
    void OnDisable() override { NotifyChanged(); }

private:
    void NotifyChanged() const;

    float m_alpha{1.0f};
    bool m_interactable{true};
    bool m_blocksRaycasts{true};
    bool m_ignoreParentGroups{};
};

} // namespace engine::ui
