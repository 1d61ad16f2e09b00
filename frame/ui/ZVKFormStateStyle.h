#pragma once

namespace account {

// The look of a form field: waiting, being edited or filled, and wrong. The account forms, the wallet's
// fields and the image fields share it.
enum class ZVKFormStateStyle {
    Idle = 0,
    Selected = 1,
    Error = 2,
};

} // namespace account
