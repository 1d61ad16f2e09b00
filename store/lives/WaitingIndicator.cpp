/*
 * Switches a label's first child object on or off, and does nothing for an empty reference or a
 * childless label.
 */
#include "store/lives/WaitingIndicator.h"

#include "engine/core/SceneObject.h"

namespace store {

void ShowWaitingIndicator(const engine::Ref<engine::ui::Label>& a_label, bool a_shown) {
    const engine::ui::Label* label = a_label.Get();
    if (label == nullptr || label->Object().ChildCount() == 0) return;
    label->Object().GetChild(0).SetActive(a_shown);
}

} // namespace store
