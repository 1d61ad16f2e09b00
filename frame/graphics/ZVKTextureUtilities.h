#pragma once

#include <array>

namespace frame {

// Whether a picture's size suits the texture compressions of the devices the game runs on.
//
//   if (!ZVKTextureUtilities::IsCompressible(photo.Width(), photo.Height())) photo = Scale(photo, 512, 512);
//
// Stateless; any thread.
class ZVKTextureUtilities {
public:
    ZVKTextureUtilities() = delete;

    // The square power-of-two sizes the compressions take.
    static constexpr std::array<int, 9> PotSizes{16, 32, 64, 128, 256, 512, 1024, 2048, 4096};

    // Both sides at most GetHighest().
    [[nodiscard]] static constexpr bool IsInsideLimits(int a_width, int a_height) {
        return a_width <= GetHighest() && a_height <= GetHighest();
    }
    // A square whose side is one of PotSizes.
    [[nodiscard]] static constexpr bool IsPOTCompressible(int a_width, int a_height) {
        if (a_width != a_height) return false;
        for (const int size : PotSizes)
            if (size == a_width) return true;
        return false;
    }
    // Both sides even and at least one a multiple of 4.
    [[nodiscard]] static constexpr bool IsNonPOTCompressible(int a_width, int a_height) {
        return a_width % 2 == 0 && a_height % 2 == 0 && (a_width % 4 == 0 || a_height % 4 == 0);
    }
    [[nodiscard]] static constexpr bool IsCompressible(int a_width, int a_height) {
        return IsInsideLimits(a_width, a_height) &&
               (IsPOTCompressible(a_width, a_height) || IsNonPOTCompressible(a_width, a_height));
    }
    // The largest side a compressible texture may have: the seventh of PotSizes.
    [[nodiscard]] static constexpr int GetHighest() { return PotSizes[kHighestIndex]; }

private:
    static constexpr std::size_t kHighestIndex = 6;
};

} // namespace frame
