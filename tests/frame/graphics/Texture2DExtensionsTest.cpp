/*
 * Checks the Texture2DExtensions helpers that scale, crop, copy, clone and encode textures, and
 * the one that takes a texture out of a sprite. Tests write a texture as rows of red values with
 * RedTexture, run a helper and read the result with RedRows. Both list the top row first while the
 * texture counts y from the bottom, so they flip the rows on the way in and out. Expected rows can
 * thus be read as a picture, though Crop and sprite rectangles still count from the bottom left.
 */
#include "frame/graphics/Texture2DExtensions.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "backend/media/Resource.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

namespace frame {
namespace {

using engine::Color32;
using engine::Texture2D;

// Textures given as rows of red values, top row first as one reads them; green and blue stay 0 and alpha 255.
[[nodiscard]] std::shared_ptr<Texture2D> RedTexture(const std::vector<std::vector<std::uint8_t>>& a_rowsTopDown,
                                                    engine::TextureFormat a_format = engine::TextureFormat::RGBA32) {
    // Needs at least one row, and each row as long as the first, which sets the width.
    const int height = static_cast<int>(a_rowsTopDown.size());
    const int width = static_cast<int>(a_rowsTopDown.front().size());
    auto texture = std::make_shared<Texture2D>(width, height, a_format);
    // Row 0 goes to y = height - 1: in a texture of three rows, row 0 lands on y = 2 and row 2 on
    // y = 0.
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
            texture->SetPixel(
                x, height - 1 - row,
                Color32{a_rowsTopDown[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)], 0, 0, 255}
                    .ToColor());
    // Hands the pixels to the renderer, which CopyTexture reads from.
    texture->Apply();
    return texture;
}

[[nodiscard]] std::vector<std::vector<std::uint8_t>> RedRows(const Texture2D& a_texture) {
    std::vector<std::vector<std::uint8_t>> rows;
    // Laid out row by row from the bottom, so pixel (x, y) is at y × width + x.
    const std::vector<Color32> pixels = a_texture.GetPixels32();
    for (int y = a_texture.Height() - 1; y >= 0; --y) {
        std::vector<std::uint8_t>& row = rows.emplace_back();
        for (int x = 0; x < a_texture.Width(); ++x)
            row.push_back(pixels[static_cast<std::size_t>(y * a_texture.Width() + x)].r);
    }
    return rows;
}

using Rows = std::vector<std::vector<std::uint8_t>>;

TEST(Texture2DExtensionsTest, ScaleSamplesTheSourceBilinearlyAtTheTargetPixelFractions) {
    const auto source = RedTexture({{0, 100, 200, 240}}, engine::TextureFormat::RGB24);
    // Matters for the first pixel of the enlarged texture: with repeat it would blend with the
    // last texel, (0 + 240) / 2 = 120, instead of giving 0.
    source->SetWrapMode(engine::TextureWrapMode::Clamp);

    const auto half = Texture2DExtensions::Scale(*source, 2, 1);
    const auto twice = Texture2DExtensions::Scale(*source, 8, 1);

    // x / width lands on 0 and 0.5 of the source: its first texel, and midway between its 2nd and 3rd.
    EXPECT_EQ(RedRows(*half), (Rows{{0, 150}}));
    // Texel centres lie at half positions, so pixel x samples at x / 8 × 4 - 0.5. Pixel 2 gives
    // 0.5, midway between 0 and 100, hence 50; pixel 6 gives 2.5, midway between 200 and 240,
    // hence 220. Pixel 0 gives -0.5 and is clamped to the first texel.
    EXPECT_EQ(RedRows(*twice), (Rows{{0, 0, 50, 100, 150, 200, 220, 240}}));
    EXPECT_EQ(half->Format(), engine::TextureFormat::RGB24);
    EXPECT_EQ(half->MipChain(), engine::TextureMipChain::Without);
    EXPECT_EQ(RedRows(*source), (Rows{{0, 100, 200, 240}}));
}

TEST(Texture2DExtensionsTest, CropTakesTheBlockFromTheBottomLeftOrigin) {
    const auto source = RedTexture({{10, 11, 12}, //
                                    {20, 21, 22}, //
                                    {30, 31, 32}});

    // From x = 1 and y = 0, two by two: the last two columns of the two lowest rows.
    const auto block = Texture2DExtensions::Crop(*source, 1, 0, 2, 2);

    EXPECT_EQ(RedRows(*block), (Rows{{21, 22}, {31, 32}}));
    // Starting at 2, a size of 2 ends at 4, beyond the 3 pixels of the source; the block is
    // refused and not cut down.
    EXPECT_THROW(static_cast<void>(Texture2DExtensions::Crop(*source, 2, 2, 2, 2)), std::out_of_range);
}

TEST(Texture2DExtensionsTest, CopyTextureCopiesWhatTheRendererShowsAndRestoresTheActiveRenderTexture) {
    const auto source = RedTexture({{1, 2}, {3, 4}});
    // This is the bottom left pixel, the 3. The copy must still show 3, where a copy of the CPU
    // pixels would show 255.
    source->SetPixel(0, 0, engine::Color::White()); // changed on the CPU only, never applied
    engine::RenderTexture active(4, 4, 0);
    engine::RenderTexture::SetActive(&active);

    const auto copy = Texture2DExtensions::CopyTexture(*source);

    EXPECT_NE(copy, source);
    EXPECT_EQ(RedRows(*copy), (Rows{{1, 2}, {3, 4}}));
    EXPECT_EQ(engine::RenderTexture::Active(), &active);
    // The render texture is local to this test, so the global pointer to it is cleared before it
    // is destroyed.
    engine::RenderTexture::SetActive(nullptr);
}

TEST(Texture2DExtensionsTest, CloneKeepsSizeAndFormatTakesTheMipChainAskedAndCanBeReadAtOnce) {
    const auto source = RedTexture({{5, 6, 7}}, engine::TextureFormat::RGB24);

    const auto clone = Texture2DExtensions::Clone(*source, engine::TextureMipChain::With);

    EXPECT_EQ(clone->Format(), engine::TextureFormat::RGB24);
    EXPECT_EQ(clone->MipChain(), engine::TextureMipChain::With);
    // Read without a call to Apply or any other step after cloning.
    EXPECT_EQ(RedRows(*clone), (Rows{{5, 6, 7}}));
    // Writing to the clone shows that the two textures share no pixels.
    clone->SetPixel(0, 0, engine::Color::Black());
    EXPECT_EQ(RedRows(*source), (Rows{{5, 6, 7}}));
}

TEST(Texture2DExtensionsTest, ASpriteCoveringItsWholeTextureGivesThatVeryTexture) {
    const auto texture = RedTexture({{1, 2}, {3, 4}});
    const auto sprite = engine::Sprite::Create(texture, engine::Rect{0, 0, 2, 2}, {0.5f, 0.5f});

    EXPECT_EQ(Texture2DExtensions::textureFromSprite(*sprite), texture);
}

TEST(Texture2DExtensionsTest, ASpriteAsWideAsItsTextureButNotAsTallGetsItsOwnPixels) {
    const auto texture = RedTexture({{1, 2}, //
                                     {3, 4}, //
                                     {5, 6}});
    // Starts at y = 1 and is 2 high, so it leaves out the bottom row {5, 6}. Its width equals that
    // of the texture, so a test of the width alone would wrongly return the whole texture.
    const auto strip = engine::Sprite::Create(texture, engine::Rect{0, 1, 2, 2}, {0.5f, 0.5f});

    const auto own = Texture2DExtensions::textureFromSprite(*strip);

    ASSERT_NE(own, texture);
    EXPECT_EQ(RedRows(*own), (Rows{{1, 2}, {3, 4}}));
}

TEST(Texture2DExtensionsTest, ToResourceWrapsAJpegUnderTheKey) {
    // One even colour, and only the size is compared after decoding, since JPEG does not keep
    // pixel values exactly.
    const auto texture = RedTexture({{200, 200}, {200, 200}});

    const backend::Resource resource = Texture2DExtensions::ToResource(*texture, "profile");

    EXPECT_EQ(resource.Key(), "profile");
    // Guards the indexing below, as a shorter result would be read out of bounds.
    ASSERT_GE(resource.Binary().size(), 3u);
    EXPECT_EQ(resource.Binary()[0], 0xFF); // the JPEG start-of-image marker
    EXPECT_EQ(resource.Binary()[1], 0xD8);
    const auto decoded = resource.ToTexture2D();
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Width(), 2);
}

} // namespace
} // namespace frame
