/*
 * Tests a texture that keeps two sets of pixels: a working copy that the pixel setters and
 * ReadPixels change, and an applied copy that follows only when Apply runs or an image is loaded.
 * Rows run from the bottom up, so pixel (x, y) sits at index y * width + x, and much of the
 * checking relies on that layout. Colours go in as floats but are stored as bytes, with the format
 * deciding whether alpha is kept. Refused sizes, blocks and images must leave the texture
 * unchanged. Render textures serve as the source for pixel reads, either passed in directly or
 * through the static active pointer.
 */
#include "engine/render/Texture2D.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/math/Rect.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

// Every pixel different, alpha included, so that a swapped row or channel shows.
void Paint(Texture2D& a_texture) {
    // The byte casts do not wrap while x is at most 6 and y at most 4, which covers the textures
    // painted here. Pixel (4, 2), for example, is (160, 120, 120, 195).
    for (int y = 0; y < a_texture.Height(); ++y)
        for (int x = 0; x < a_texture.Width(); ++x)
            a_texture.SetPixel(x, y,
                               Color32(static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(60 * y),
                                       static_cast<std::uint8_t>(200 - 10 * x - 20 * y),
                                       static_cast<std::uint8_t>(255 - 30 * y))
                                   .ToColor());
}

// A colour written as floats and the bytes expected back, always listed as red, green, blue, alpha
// whatever the format's name says.
struct StoreCase {
    std::string_view m_name{};
    TextureFormat m_format{TextureFormat::RGBA32};
    Color m_written{};
    Color32 m_stored{};
};

class Texture2DStoreTest : public testing::TestWithParam<StoreCase> {};

TEST_P(Texture2DStoreTest, SetPixelStoresBytesByFormat) {
    const StoreCase& row = GetParam();
    Texture2D texture(3, 2, row.m_format);
    texture.SetPixel(2, 1, row.m_written);

    // Pixel (2, 1) in a texture 3 wide is at index 1 * 3 + 2 = 5.
    EXPECT_EQ(texture.GetPixels32()[5], row.m_stored);
    // Reading gives the stored byte as a float, not the value written: 0.5 comes back as 128 /
    // 255.
    EXPECT_EQ(texture.GetPixel(2, 1), row.m_stored.ToColor());
    EXPECT_EQ(texture.Format(), row.m_format);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Texture2DStoreTest,
    testing::Values(StoreCase{"Rgba32KeepsAlpha", TextureFormat::RGBA32, {1.0f, 0.5f, 0.0f, 0.25f}, {255, 128, 0, 64}},
                    StoreCase{"Argb32KeepsAlpha", TextureFormat::ARGB32, {1.0f, 0.5f, 0.0f, 0.25f}, {255, 128, 0, 64}},
                    StoreCase{"Rgb24ForcesOpaque", TextureFormat::RGB24, {1.0f, 0.5f, 0.0f, 0.25f}, {255, 128, 0, 255}},
                    StoreCase{
                        "ChannelsAreClamped", TextureFormat::RGBA32, {2.0f, -1.0f, 0.2f, 1.5f}, {255, 0, 51, 255}}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(Texture2DTest, NewTextureIsClearAndRgb24IsOpaque) {
    EXPECT_EQ(Texture2D(2, 2).GetPixels32(), std::vector<Color32>(4, Color32(0, 0, 0, 0)));
    EXPECT_EQ(Texture2D(2, 2, TextureFormat::RGB24).GetPixels32(), std::vector<Color32>(4, Color32(0, 0, 0, 255)));
}

TEST(Texture2DTest, ReadingOutsideWrapsOrClampsAndWritingOutsideIsIgnored) {
    Texture2D texture(3, 2);
    Paint(texture);
    const std::vector<Color32> before = texture.GetPixels32();

    // Wrapping is the default mode. In a texture 3 x 2, x = -1 wraps to 2, and (3, 2) wraps to (0,
    // 0).
    EXPECT_EQ(texture.GetPixel(-1, 0), texture.GetPixel(2, 0));
    EXPECT_EQ(texture.GetPixel(3, 2), texture.GetPixel(0, 0));
    texture.SetWrapMode(TextureWrapMode::Clamp);
    EXPECT_EQ(texture.GetPixel(-1, 0), texture.GetPixel(0, 0));
    // Clamping brings (7, 9) to the last column and row, (2, 1).
    EXPECT_EQ(texture.GetPixel(7, 9), texture.GetPixel(2, 1));

    // The texture is still in clamp mode here. If writes followed the wrap mode as reads do, these
    // would turn edge pixels white.
    for (const auto& [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}})
        texture.SetPixel(x, y, Color::White());
    EXPECT_EQ(texture.GetPixels32(), before);
}

TEST(Texture2DTest, BlocksRunRowByRowFromTheBottom) {
    Texture2D texture(4, 3);
    const std::vector<Color> block{Color::Red(), Color::Green(), Color::Blue(), Color::White()};
    // The colours fill (1, 1), (2, 1), (1, 2) and (2, 2) in that order: along x first, then up one
    // row.
    texture.SetPixels(1, 1, 2, 2, block);

    EXPECT_EQ(texture.GetPixel(1, 1), Color::Red());
    EXPECT_EQ(texture.GetPixel(2, 1), Color::Green());
    EXPECT_EQ(texture.GetPixel(1, 2), Color::Blue());
    EXPECT_EQ(texture.GetPixel(2, 2), Color::White());
    EXPECT_EQ(texture.GetPixels(1, 1, 2, 2), block);
    EXPECT_EQ(texture.GetPixel(0, 0), Color::Clear());
    EXPECT_EQ(texture.GetPixel(3, 2), Color::Clear());

    const std::vector<Color> whole = texture.GetPixels();
    ASSERT_EQ(whole.size(), 12u);
    EXPECT_EQ(whole[1 * 4 + 2], Color::Green());
    Texture2D copy(4, 3);
    copy.SetPixels(whole);
    // Passing the pixels through floats and then through bytes must change nothing, since each
    // stored byte converts to a float and back exactly.
    copy.SetPixels32(copy.GetPixels32());
    EXPECT_EQ(copy.GetPixels32(), texture.GetPixels32());
}

struct BlockCase {
    std::string_view m_name{};
    int m_x{0};
    int m_y{0};
    int m_width{0};
    int m_height{0};
};

class Texture2DBlockRangeTest : public testing::TestWithParam<BlockCase> {};

TEST_P(Texture2DBlockRangeTest, BlockOutsideTheTextureThrows) {
    const BlockCase& row = GetParam();
    Texture2D texture(4, 3);
    // No colours: the block is checked before their count.
    const std::vector<Color> colors;
    EXPECT_THROW((void)texture.GetPixels(row.m_x, row.m_y, row.m_width, row.m_height), std::out_of_range);
    EXPECT_THROW(texture.SetPixels(row.m_x, row.m_y, row.m_width, row.m_height, colors), std::out_of_range);
}

// The texture is 4 x 3, so 3 + 2 passes its width and 1 + 3 its height. In the last row x + width
// would overflow a 32-bit int and turn negative, so a range check that adds them first could let
// the block through.
INSTANTIATE_TEST_SUITE_P(Table, Texture2DBlockRangeTest,
                         testing::Values(BlockCase{"NegativeX", -1, 0, 2, 2}, BlockCase{"NegativeY", 0, -1, 2, 2},
                                         BlockCase{"TooWide", 3, 0, 2, 1}, BlockCase{"TooTall", 0, 1, 1, 3},
                                         BlockCase{"NegativeWidth", 2, 0, -1, 1},
                                         BlockCase{"HugeWidthDoesNotOverflow", 1, 0, 2147483647, 1}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

// Too many colours are refused just like too few: the 2 x 1 block needs 2, and the whole texture
// needs 4.
TEST(Texture2DTest, PixelCountsMustMatch) {
    Texture2D texture(2, 2);
    EXPECT_THROW(texture.SetPixels(0, 0, 2, 1, std::vector<Color>(3)), std::invalid_argument);
    EXPECT_THROW(texture.SetPixels(std::vector<Color>(5)), std::invalid_argument);
    EXPECT_THROW(texture.SetPixels32(std::vector<Color32>(3)), std::invalid_argument);
}

// On a 4 x 4 texture, a ramp: red grows with x and green with y, a third per texel.
void PaintRamp(Texture2D& a_texture) {
    // Thirds fall on whole bytes (0, 85, 170, 255), so storing the ramp loses nothing and the
    // expected samples can be exact fractions.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            a_texture.SetPixel(x, y, {x / 3.0f, y / 3.0f, 0.0f, 1.0f});
}

struct BilinearCase {
    std::string_view m_name{};
    TextureWrapMode m_mode{TextureWrapMode::Clamp};
    float m_u{0.0f};
    float m_v{0.0f};
    float m_red{0.0f};
    float m_green{0.0f};
};

class Texture2DBilinearTest : public testing::TestWithParam<BilinearCase> {};

TEST_P(Texture2DBilinearTest, SamplesBetweenTexelCentres) {
    const BilinearCase& row = GetParam();
    Texture2D texture(4, 4);
    texture.SetWrapMode(row.m_mode);
    PaintRamp(texture);
    // Texel centres lie at (i + 0.5) / 4, so u maps to texel position u * 4 - 0.5. For u = 0.25
    // that is 0.5, halfway between red 0 and red 1/3, which gives 1/6.
    const Color sample = texture.GetPixelBilinear(row.m_u, row.m_v);
    // The tolerance is under half a byte step, about 0.002, so the blend has to stay in floats:
    // 1/6 rounded to a byte, 43 / 255, would fail.
    EXPECT_NEAR(sample.r, row.m_red, 1e-3f);
    EXPECT_NEAR(sample.g, row.m_green, 1e-3f);
    EXPECT_NEAR(sample.a, 1.0f, 1e-6f);
}

constexpr float SIXTH = 1.0f / 6.0f;
// At u = 0 the position is -0.5, between texels -1 and 0. Clamping reads texel 0 twice and gives
// 0; repeating takes texel 3 for -1 and gives (1 + 0) / 2 = 0.5. At u = 1.25 the position is 4.5,
// which repeats to halfway between texels 0 and 1, again 1/6.
INSTANTIATE_TEST_SUITE_P(
    Table, Texture2DBilinearTest,
    testing::Values(BilinearCase{"ClampBottomLeftCorner", TextureWrapMode::Clamp, 0.0f, 0.0f, 0.0f, 0.0f},
                    BilinearCase{"ClampTopRightCorner", TextureWrapMode::Clamp, 1.0f, 1.0f, 1.0f, 1.0f},
                    BilinearCase{"ClampTopLeftCorner", TextureWrapMode::Clamp, 0.0f, 1.0f, 0.0f, 1.0f},
                    BilinearCase{"ClampCentre", TextureWrapMode::Clamp, 0.5f, 0.5f, 0.5f, 0.5f},
                    BilinearCase{"ClampTexelCentre", TextureWrapMode::Clamp, 0.125f, 0.375f, 0.0f, 1.0f / 3.0f},
                    BilinearCase{"ClampHalfwayBetweenTexels", TextureWrapMode::Clamp, 0.25f, 0.125f, SIXTH, 0.0f},
                    BilinearCase{"ClampBeyondTheEdge", TextureWrapMode::Clamp, 3.0f, -2.0f, 1.0f, 0.0f},
                    BilinearCase{"RepeatCornerBlendsOppositeEdges", TextureWrapMode::Repeat, 0.0f, 0.0f, 0.5f, 0.5f},
                    BilinearCase{"RepeatCentre", TextureWrapMode::Repeat, 0.5f, 0.5f, 0.5f, 0.5f},
                    BilinearCase{"RepeatWrapsPastOne", TextureWrapMode::Repeat, 1.25f, 0.125f, SIXTH, 0.0f},
                    BilinearCase{"NotANumberReadsAsZero", TextureWrapMode::Clamp, std::nanf(""), 0.0f, 0.0f, 0.0f}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(Texture2DTest, ApplyPublishesChangesToTheRenderersCopy) {
    Texture2D texture(2, 1);
    texture.SetPixel(0, 0, Color::Red());
    // The write has reached only the working copy; the applied one still holds the clear pixels
    // from construction.
    EXPECT_EQ(texture.AppliedPixels32()[0], Color32(0, 0, 0, 0));

    texture.Apply();
    EXPECT_EQ(texture.AppliedPixels32()[0], Color32(255, 0, 0, 255));
}

TEST(Texture2DTest, ApplyingABlockPublishesThatBlockAlone) {
    Texture2D texture(4, 3);
    texture.SetPixels(std::vector<Color>(12, Color::Red()));
    // The whole working copy is red, but only columns 1 and 2 of rows 1 and 2 are published:
    // indices 5, 6, 9 and 10.
    texture.Apply(1, 1, 2, 2);
    const std::span<const Color32> applied = texture.AppliedPixels32();
    const Color32 red(255, 0, 0, 255);
    const Color32 clear(0, 0, 0, 0);
    EXPECT_EQ(std::vector<Color32>(applied.begin(), applied.end()),
              (std::vector<Color32>{clear, clear, clear, clear, clear, red, red, clear, clear, red, red, clear}));
    EXPECT_THROW(texture.Apply(3, 0, 2, 1), std::out_of_range);
    EXPECT_THROW(texture.Apply(0, -1, 1, 1), std::out_of_range);
}

TEST(Texture2DTest, PngRoundTripIsExactAndFilesListTheTopRowFirst) {
    Texture2D texture(5, 3);
    Paint(texture);
    const std::vector<std::uint8_t> png = texture.EncodeToPNG();

    const DecodedImage file = DecodePng(png.data(), png.size());
    ASSERT_TRUE(file.m_image) << file.m_error;
    // Row 2 is the top of 3 rows, while the file's first pixel is its top left one. Green tells
    // the rows apart: it is 120 in the top row and 0 in the bottom one.
    const Color32 topLeft = texture.GetPixels32()[2 * 5];
    EXPECT_EQ(file.m_image->m_pixels[0], topLeft.r);
    EXPECT_EQ(file.m_image->m_pixels[1], topLeft.g);

    // Starts with another size and format to show that loading replaces both.
    Texture2D loaded(1, 1, TextureFormat::RGB24);
    ASSERT_TRUE(loaded.LoadImage(png));
    EXPECT_EQ(loaded.Width(), 5);
    EXPECT_EQ(loaded.Height(), 3);
    EXPECT_EQ(loaded.Format(), TextureFormat::RGBA32);
    EXPECT_EQ(loaded.GetPixels32(), texture.GetPixels32());
    // Loading publishes the pixels as well, with no call to Apply.
    EXPECT_EQ(std::vector<Color32>(loaded.AppliedPixels32().begin(), loaded.AppliedPixels32().end()),
              loaded.GetPixels32());
}

TEST(Texture2DTest, JpegRoundTripStaysCloseAndLoadsAsRgb24) {
    Texture2D texture(32, 16);
    // A smooth ramp suits lossy compression, so the error stays within the 12 byte steps allowed
    // per channel.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            texture.SetPixel(x, y, {x / 31.0f, y / 15.0f, 0.5f, 1.0f});

    Texture2D loaded(1, 1);
    ASSERT_TRUE(loaded.LoadImage(texture.EncodeToJPG(90)));
    EXPECT_EQ(loaded.Format(), TextureFormat::RGB24);
    // Stops the test on a wrong size, because the reads below would wrap around and compare
    // unrelated pixels.
    ASSERT_EQ(loaded.Width(), 32);
    ASSERT_EQ(loaded.Height(), 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            const Color expected = texture.GetPixel(x, y);
            const Color actual = loaded.GetPixel(x, y);
            EXPECT_NEAR(actual.r, expected.r, 12 / 255.0f) << x << ", " << y;
            EXPECT_NEAR(actual.g, expected.g, 12 / 255.0f) << x << ", " << y;
            EXPECT_NEAR(actual.b, expected.b, 12 / 255.0f) << x << ", " << y;
        }
}

TEST(Texture2DTest, UnreadableImageFailsAndLeavesTheTextureAsItWas) {
    Texture2D texture(3, 2, TextureFormat::ARGB32);
    Paint(texture);
    // Makes both copies equal, so that the checks below can compare each of them with the same
    // snapshot.
    texture.Apply();
    const std::vector<Color32> before = texture.GetPixels32();
    std::vector<std::uint8_t> truncated = texture.EncodeToPNG();
    truncated.resize(truncated.size() / 2);
    const std::string garbage = "<html>502 Bad Gateway</html>";

    // Starts after the setup, so the three entries counted below come from the three failed loads:
    // a cut-off file, text that is no image, and no bytes at all.
    LogCapture capture;
    EXPECT_FALSE(texture.LoadImage(truncated));
    EXPECT_FALSE(texture.LoadImage(std::vector<std::uint8_t>(garbage.begin(), garbage.end())));
    EXPECT_FALSE(texture.LoadImage({}));

    EXPECT_EQ(texture.Width(), 3);
    EXPECT_EQ(texture.Height(), 2);
    EXPECT_EQ(texture.Format(), TextureFormat::ARGB32);
    EXPECT_EQ(texture.GetPixels32(), before);
    EXPECT_EQ(std::vector<Color32>(texture.AppliedPixels32().begin(), texture.AppliedPixels32().end()), before);
    EXPECT_EQ(capture.Entries().size(), 3u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Texture2D::LoadImage"));
}

TEST(Texture2DTest, TryLoadImageAnswersTheReasonInsteadOfLoggingIt) {
    Texture2D texture(3, 2);
    Paint(texture);
    texture.Apply();
    const std::vector<Color32> before = texture.GetPixels32();
    std::vector<std::uint8_t> png = texture.EncodeToPNG();
    std::vector<std::uint8_t> truncated = png;
    truncated.resize(truncated.size() / 2);

    const LogCapture capture;
    Texture2D loaded(1, 1);
    EXPECT_FALSE(loaded.TryLoadImage(truncated).empty());
    // The failed attempt has not resized the texture.
    EXPECT_EQ(loaded.Width(), 1);
    // An empty string means success; a failure returns its reason as text.
    EXPECT_EQ(loaded.TryLoadImage(png), "");
    EXPECT_EQ(loaded.GetPixels32(), before);
    EXPECT_TRUE(capture.Entries().empty());
}

struct SizeCase {
    std::string_view m_name{};
    int m_width{1};
    int m_height{1};
};

class Texture2DSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(Texture2DSizeTest, SizeOutsideTheLimitsIsRefused) {
    const SizeCase& row = GetParam();
    EXPECT_THROW(Texture2D(row.m_width, row.m_height), std::invalid_argument);
    // Depth 24 is a valid value, so the size alone must cause the throw.
    EXPECT_THROW(RenderTexture(row.m_width, row.m_height, 24), std::invalid_argument);
    Texture2D texture(2, 2);
    EXPECT_THROW(texture.Reinitialize(row.m_width, row.m_height), std::invalid_argument);
    EXPECT_EQ(texture.Width(), 2);
    EXPECT_EQ(texture.GetPixels32().size(), 4u);
}

// The longest side allowed is 8192, so 8193 is the first size refused.
INSTANTIATE_TEST_SUITE_P(Table, Texture2DSizeTest,
                         testing::Values(SizeCase{"ZeroWidth", 0, 1}, SizeCase{"ZeroHeight", 1, 0},
                                         SizeCase{"Negative", -5, 5}, SizeCase{"TooWide", 8193, 1},
                                         SizeCase{"TooTall", 1, 8193}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(Texture2DTest, LargestSideIsAccepted) {
    const Texture2D texture(8192, 1);
    EXPECT_EQ(texture.Width(), 8192);
}

TEST(Texture2DTest, ReinitializeTakesTheNewSizeAndFormatAndClears) {
    Texture2D texture(2, 2, TextureFormat::RGBA32, TextureMipChain::With);
    Paint(texture);
    texture.Apply();

    texture.Reinitialize(3, 1, TextureFormat::RGB24);

    EXPECT_EQ(texture.Width(), 3);
    EXPECT_EQ(texture.Height(), 1);
    EXPECT_EQ(texture.Format(), TextureFormat::RGB24);
    // Reinitialize takes no mip chain argument here, and the setting from construction survives.
    EXPECT_EQ(texture.MipChain(), TextureMipChain::With);
    EXPECT_EQ(texture.GetPixels32(), std::vector<Color32>(3, Color32(0, 0, 0, 255)));
    // The applied copy takes the new size at once, without a call to Apply.
    EXPECT_EQ(texture.AppliedPixels32().size(), 3u);
}

// A 4 x 4 render texture whose pixel (x, y) is (x, y, 7, 100).
class Texture2DReadPixelsTest : public testing::Test {
protected:
    void SetUp() override {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                m_source.Pixels()[static_cast<std::size_t>(y * 4 + x)] =
                    Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 100);
    }
    // The active pointer is static and outlives the fixture. Clearing it here also covers a test
    // that ends early, and the last test below depends on finding none active.
    void TearDown() override { RenderTexture::SetActive(nullptr); }

    [[nodiscard]] static Color32 At(const Texture2D& a_texture, int a_x, int a_y) {
        return a_texture.GetPixels32()[static_cast<std::size_t>(a_y * a_texture.Width() + a_x)];
    }

    RenderTexture m_source{4, 4, 24};
    LogCapture m_log;
};

TEST_F(Texture2DReadPixelsTest, CopiesTheAreaToTheDestination) {
    Texture2D texture(3, 3);
    // The rectangle starts at source (1, 2) and the destination at (1, 0), so source (x, y) lands
    // at (x, y - 2).
    texture.ReadPixels(m_source, Rect(1, 2, 2, 2), 1, 0);

    EXPECT_EQ(At(texture, 1, 0), Color32(1, 2, 7, 100));
    EXPECT_EQ(At(texture, 2, 0), Color32(2, 2, 7, 100));
    EXPECT_EQ(At(texture, 1, 1), Color32(1, 3, 7, 100));
    EXPECT_EQ(At(texture, 0, 0), Color32(0, 0, 0, 0));
    EXPECT_EQ(texture.AppliedPixels32()[1], Color32(0, 0, 0, 0)); // not applied yet
    EXPECT_TRUE(m_log.Entries().empty());
}

TEST_F(Texture2DReadPixelsTest, ReadsTheActiveRenderTextureIntoRgb24AsOpaque) {
    Texture2D texture(4, 4, TextureFormat::RGB24);
    RenderTexture::SetActive(&m_source);
    texture.ReadPixels(Rect(0, 0, 4, 4), 0, 0);

    // The source alpha of 100 becomes 255, as with other writes to RGB24.
    EXPECT_EQ(At(texture, 3, 2), Color32(3, 2, 7, 255));
}

TEST_F(Texture2DReadPixelsTest, AreaBeyondEitherTextureIsClippedWithAWarning) {
    Texture2D texture(2, 2);
    // The area starts at source (3, -1), which pairs with destination (0, 0). Clipping does not
    // shift what remains: source (3, 0) still lands one row up, at (0, 1).
    texture.ReadPixels(m_source, Rect(3, -1, 4, 4), 0, 0);

    // Only source column 3, rows 0 and 1 exist: they land at destination column 0, rows 1 and 2 (the last dropped).
    EXPECT_EQ(At(texture, 0, 1), Color32(3, 0, 7, 100));
    // Its source row would be -1, so this pixel keeps its old value.
    EXPECT_EQ(At(texture, 0, 0), Color32(0, 0, 0, 0));
    EXPECT_EQ(At(texture, 1, 1), Color32(0, 0, 0, 0));
    EXPECT_TRUE(m_log.Contains(LogLevel::Warning, "Texture2D::ReadPixels"));
}

TEST_F(Texture2DReadPixelsTest, WithoutAnActiveRenderTextureNothingIsCopied) {
    Texture2D texture(2, 2);
    // Having no source is logged as an error rather than thrown, and the texture stays clear.
    texture.ReadPixels(Rect(0, 0, 2, 2), 0, 0);

    EXPECT_EQ(texture.GetPixels32(), std::vector<Color32>(4, Color32(0, 0, 0, 0)));
    EXPECT_TRUE(m_log.Contains(LogLevel::Error, "no render texture is active"));
}

} // namespace
} // namespace engine
