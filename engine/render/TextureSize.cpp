/*
 * Returns quietly or throws, so code after the call can rely on both sides being in range.
 */
#include "engine/render/TextureSize.h"

#include <stdexcept>
#include <string>

namespace engine {

void TextureSize::Check(const char* a_owner, int a_width, int a_height) {
    // Both ends count: 8192 x 1 passes, while 0 x 5 and 8193 x 1 throw.
    if (a_width >= 1 && a_height >= 1 && a_width <= kMaxSide && a_height <= kMaxSide) return;
    throw std::invalid_argument(std::string(a_owner) + ": size " + std::to_string(a_width) + " x " +
                                std::to_string(a_height) + " is outside 1.." + std::to_string(kMaxSide) + " per side");
}

} // namespace engine
