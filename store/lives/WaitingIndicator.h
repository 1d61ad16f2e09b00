#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

namespace store {

// The lives counters carry their waiting indicator as the label's first child: shown while a count is
// being asked for, hidden once it is written. A label without children has none.
void ShowWaitingIndicator(const engine::Ref<engine::ui::Label>& a_label, bool a_shown);

} // namespace store
