#pragma once
// The base of the UI components: a component that hears when its rectangle changes size and when a
// canvas group above it changes, as layout, fitters and controls need.
//
//   class Badge : public CopyableComponent<Badge, UiBehaviour> {
//       void OnRectTransformDimensionsChange() override { Relayout(); }
//   };
//
// RectTransform calls OnRectTransformDimensionsChange on every UiBehaviour of its object when its
// resolved rectangle changes size; CanvasGroup calls OnCanvasGroupChanged on every UiBehaviour below it
// when its interactable or blocking flags change. Main thread only.

#include <utility>

#include "engine/core/Component.h"

namespace engine::ui {

class RectTransform;

class UiBehaviour : public Component {
public:
    // Enabled, on an object active in the hierarchy of a scene: the state in which UI reacts.
    [[nodiscard]] bool IsActive() const noexcept { return IsActiveAndEnabled(); }
    // The object's transform as a RectTransform, or null when the object has a plain one.
    [[nodiscard]] RectTransform* GetRectTransform() const;

    // Hooks, public so that the rect transform and the canvas group can reach them.
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnCanvasGroupChanged() {}

protected:
    UiBehaviour() = default;
    UiBehaviour(const UiBehaviour&) = default;

    // Stores a_value in a_field; true when that changed it, so that the caller knows to lay out again.
    template <typename T> [[nodiscard]] static bool Replace(T& a_field, T a_value) {
        if (a_field == a_value) return false;
        a_field = std::move(a_value);
        return true;
    }
};

} // namespace engine::ui
