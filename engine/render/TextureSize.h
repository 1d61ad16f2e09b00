#pragma once
// The size rule every texture shares: both sides 1..kMaxSide.
//
//   engine::TextureSize::Check("Texture2D", a_width, a_height);   // throws std::invalid_argument
//
// Stateless; any thread.

namespace engine {

class TextureSize {
public:
    static constexpr int kMaxSide = 8192;

    // Throws std::invalid_argument naming the owner and the size when a side is outside 1..kMaxSide.
    static void Check(const char* a_owner, int a_width, int a_height);
};

} // namespace engine
