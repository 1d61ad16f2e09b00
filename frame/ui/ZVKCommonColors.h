#pragma once

#include "engine/math/Color32.h"

namespace account {

// Colours shared by the form fields.
class ZVKCommonColors {
public:
    ZVKCommonColors() = delete;

    // The colour of a field in the Error style.
    static constexpr engine::Color32 Salmon{255, 122, 118, 255};
};

} // namespace account
