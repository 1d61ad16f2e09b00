#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace tournament {

// A colour gradient as the result screens' templates give it: colour keys spread evenly from 0 to 1.
//
//   background.SetColor(ColorKeys::Evaluate(m_backgroundGradient, 0.25f));
//
// No keys give white, one key that colour everywhere. A plain function; any thread.
class ColorKeys {
public:
    ColorKeys() = delete;

    // The colour at a_t, clamped to [0, 1], blending the two keys around it.
    [[nodiscard]] static engine::Color Evaluate(const std::vector<engine::Color>& a_keys, float a_t);
};

} // namespace tournament
