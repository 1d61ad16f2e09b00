/*
 * Builds bundles in memory with BundleWriter and reads them back with DecodeBundle, so the writer
 * is held to the format the reader accepts. Names, order and payload bytes must survive the trip,
 * and equal input must give equal files. Bad names, duplicates and misplaced sprite settings must
 * throw while the bundle is being put together, before Build is called.
 */
#include "engine/assets/BundleWriter.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/assets/BundleTestSupport.h"

namespace engine {
namespace {

using test::Bytes;

TEST(BundleWriterTest, KeepsTheOrderAssetsWereAddedInAndWritesEachPayloadWhereTheManifestSays) {
    BundleWriter writer("tb_c3_icons");
    writer.Add("ta_c3_s2_i15_icon", AssetKind::Texture, test::StripesPng());
    writer.Add("Controller", AssetKind::AnimatorController, Bytes(R"({"name": "Pet"})"));
    writer.Add("Pop", AssetKind::AudioClip, Bytes(R"({"length": 0.5})"));
    const std::vector<std::uint8_t> file = writer.Build();

    const BundleDecodeResult decoded = DecodeBundle(file.data(), file.size());
    ASSERT_TRUE(decoded.m_manifest) << decoded.m_error;
    ASSERT_EQ(decoded.m_manifest->m_assets.size(), 3u);
    EXPECT_EQ(decoded.m_manifest->m_assets[0].m_name, "ta_c3_s2_i15_icon");
    EXPECT_EQ(decoded.m_manifest->m_assets[1].m_name, "Controller");
    EXPECT_EQ(decoded.m_manifest->m_assets[2].m_name, "Pop");
    // Payload takes the whole file and finds the asset's bytes through its manifest entry, so a
    // wrong offset or length shows up as different text here.
    const std::span<const std::uint8_t> clip = decoded.m_manifest->Payload(file, decoded.m_manifest->m_assets[2]);
    EXPECT_EQ(std::string(clip.begin(), clip.end()), R"({"length": 0.5})");
    const std::vector<std::uint8_t> png = test::StripesPng();
    const std::span<const std::uint8_t> icon = decoded.m_manifest->Payload(file, decoded.m_manifest->m_assets[0]);
    EXPECT_TRUE(std::equal(icon.begin(), icon.end(), png.begin(), png.end()));
}

TEST(BundleWriterTest, BuildsTheSameBytesFromTheSameAssets) {
    // Two separate writers are used, so output that depended on the time or on object addresses
    // would differ.
    EXPECT_EQ(test::HatBundle("sb_c3_s2").Build(), test::HatBundle("sb_c3_s2").Build());
}

TEST(BundleWriterTest, RefusesWhatTheReaderWouldRefuse) {
    EXPECT_THROW(BundleWriter("../sb_c3_s2"), std::invalid_argument);
    BundleWriter writer("sb_c3_s2");
    writer.Add("Hat", AssetKind::Template, Bytes("{}"));
    EXPECT_THROW(writer.Add("Hat", AssetKind::Material, Bytes("{}")), std::invalid_argument) << "names are unique";
    EXPECT_THROW(writer.Add("", AssetKind::Material, Bytes("{}")), std::invalid_argument);
    EXPECT_THROW(writer.Add("Scarf", AssetKind::Template, Bytes("{}"), SpriteSettings{}), std::invalid_argument)
        << "sprite settings belong to textures";
    // The count is still 1 after three throwing calls: a refused Add leaves nothing behind.
    EXPECT_EQ(writer.AssetCount(), 1u);
}

} // namespace
} // namespace engine
