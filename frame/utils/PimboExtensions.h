#pragma once

#include "engine/math/Color.h"

namespace frame {

class PimboExtensions {
public:
    PimboExtensions() = delete;

    // The colour with its alpha replaced; the value is taken as it is, without clamping.
    [[nodiscard]] static constexpr engine::Color SetAlpha(engine::Color a_baseColor, float a_alpha) noexcept {
        a_baseColor.a = a_alpha;
        return a_baseColor;
    }
};

} // namespace frame
