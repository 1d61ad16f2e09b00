/*
 * Checks how DecodeBundle reads an asset bundle and which damaged or malformed files it refuses,
 * along with the names IsValidBundleName accepts. Input comes from two sources: test::HatBundle,
 * which supplies a built bundle for the round trip and for systematic damage, and FileWith, which
 * assembles bytes by hand so that a manifest can say things the other tests need to see refused.
 * The hand-made files go through OneAsset, WithByte and ManifestLength into a table of damage
 * cases, each paired with part of the error it must produce. Two loops then cut and flip a built
 * bundle byte by byte.
 */
#include "engine/assets/BundleFormat.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/BundleWriter.h"
#include "tests/engine/assets/BundleTestSupport.h"

namespace engine {
namespace {

using test::Bytes;

// A file with the given manifest text and payload bytes, and a header that can be altered.
std::vector<std::uint8_t> FileWith(std::string_view a_manifest, std::string_view a_payload = "",
                                   std::uint32_t a_version = BUNDLE_FORMAT_VERSION) {
    // The layout is signature, version, manifest length, manifest text, payload. Asset offsets in
    // the manifest count from the first payload byte, not from the start of the file.
    std::vector<std::uint8_t> file(BUNDLE_SIGNATURE.begin(), BUNDLE_SIGNATURE.end());
    const auto append = [&file](std::uint32_t a_value) {
        // Writes the low byte first whatever the host's byte order: 4096 (0x1000) becomes 00 10 00
        // 00.
        for (int shift = 0; shift < 32; shift += 8)
            file.push_back(static_cast<std::uint8_t>(a_value >> shift));
    };
    append(a_version);
    // The length always matches the manifest given here; ManifestLength overwrites it afterwards
    // to make it wrong.
    append(static_cast<std::uint32_t>(a_manifest.size()));
    file.insert(file.end(), a_manifest.begin(), a_manifest.end());
    file.insert(file.end(), a_payload.begin(), a_payload.end());
    return file;
}

// The entry is pasted in unescaped, so it must be a whole JSON object, braces included. That lets
// a case leave out keys or give values of the wrong type.
std::string OneAsset(std::string_view a_entry) {
    return R"({"bundle": "sb_c3_s2", "assets": [)" + std::string(a_entry) + "]}";
}

TEST(BundleFormatTest, DecodesWhatTheWriterBuilds) {
    const std::vector<std::uint8_t> file = test::HatBundle("sb_c3_s2").Build();
    const BundleDecodeResult decoded = DecodeBundle(file.data(), file.size());
    // Has to be an ASSERT, because the manifest is dereferenced below and a failed decode leaves
    // nothing there.
    ASSERT_TRUE(decoded.m_manifest) << decoded.m_error;
    EXPECT_TRUE(decoded.m_error.empty());
    const BundleManifest& manifest = *decoded.m_manifest;
    EXPECT_EQ(manifest.m_bundleName, "sb_c3_s2");
    // Stops the test on a wrong count, since the lines below index up to element 2.
    ASSERT_EQ(manifest.m_assets.size(), 3u);
    EXPECT_EQ(manifest.m_assets[0].m_name, "Hat");
    EXPECT_EQ(manifest.m_assets[0].m_kind, AssetKind::Template);
    EXPECT_EQ(manifest.m_assets[1].m_kind, AssetKind::Texture);
    // The extra parentheses keep the preprocessor from splitting the braced value into several
    // macro arguments at its commas.
    EXPECT_EQ(manifest.m_assets[1].m_sprite, (SpriteSettings{Rect(0, 0, 4, 2), Vector2{0.5f, 0.0f}, 4.0f}));
    EXPECT_EQ(manifest.m_assets[2].m_kind, AssetKind::Material);

    const BundleAssetEntry* material = manifest.Find("HatMaterial");
    ASSERT_NE(material, nullptr);
    // Payload takes the whole file rather than just the part after the manifest. The result is a
    // span that owns no bytes, so the file has to stay alive while it is read.
    const std::span<const std::uint8_t> payload = manifest.Payload(file, *material);
    EXPECT_EQ(std::string(payload.begin(), payload.end()), test::kHatMaterial);
    EXPECT_EQ(manifest.Find("Scarf"), nullptr);
}

// The payload is just the three letters "png", which shows that decoding a bundle doesn't require
// the texture bytes to be a real picture.
TEST(BundleFormatTest, GivesATextureWithoutSettingsTheWholePictureAsItsSprite) {
    const std::vector<std::uint8_t> file =
        FileWith(OneAsset(R"({"name": "Icon", "kind": "texture", "offset": 0, "size": 3})"), "png");
    const BundleDecodeResult decoded = DecodeBundle(file.data(), file.size());
    ASSERT_TRUE(decoded.m_manifest) << decoded.m_error;
    EXPECT_EQ(decoded.m_manifest->m_assets[0].m_sprite, SpriteSettings{});
    // Checked apart from the comparison above, so that a default which gained a rectangle of its
    // own would still fail here. An unset rectangle is what stands for the whole picture.
    EXPECT_FALSE(decoded.m_manifest->m_assets[0].m_sprite.m_rect);
}

TEST(BundleFormatTest, AcceptsAnEmptyBundleAndAnEmptyPayload) {
    const std::vector<std::uint8_t> empty = FileWith(R"({"bundle": "ab_c3_s2_i15", "assets": []})");
    EXPECT_TRUE(DecodeBundle(empty.data(), empty.size()).m_manifest);
    // With no payload, the asset's range starts and ends exactly at the end of the file, and that
    // still counts as inside it.
    const std::vector<std::uint8_t> zero =
        FileWith(OneAsset(R"({"name": "Nothing", "kind": "material", "offset": 0, "size": 0})"));
    EXPECT_TRUE(DecodeBundle(zero.data(), zero.size()).m_manifest);
}

// One damaged file and a fragment of the message expected for it. The name becomes part of the
// test's name, so it must be unique in the table and use only letters, digits and underscores.
struct DamageCase {
    std::string m_name;
    std::vector<std::uint8_t> m_file;
    std::string m_reason;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DamageCase. Without it, a failure would print the raw bytes of the struct.
void PrintTo(const DamageCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class BundleDamageTest : public testing::TestWithParam<DamageCase> {};

// Matching the reason as well as the refusal keeps a case from passing because some other check
// happened to reject the file first.
TEST_P(BundleDamageTest, IsRefusedWithItsReason) {
    const DamageCase& row = GetParam();
    const BundleDecodeResult decoded = DecodeBundle(row.m_file.data(), row.m_file.size());
    EXPECT_FALSE(decoded.m_manifest);
    EXPECT_NE(decoded.m_error.find(row.m_reason), std::string::npos) << decoded.m_error;
}

// Takes the file by value, so the shared kValid stays unchanged. The index isn't checked and must
// lie within the file.
std::vector<std::uint8_t> WithByte(std::vector<std::uint8_t> a_file, std::size_t a_index, std::uint8_t a_value) {
    a_file[a_index] = a_value;
    return a_file;
}

// The length field is at bytes 12 to 15, the last four of the 16-byte header. The manifest itself
// is 36 bytes, so any larger length claims text the file doesn't have.
std::vector<std::uint8_t> ManifestLength(std::uint32_t a_length) {
    std::vector<std::uint8_t> file = FileWith(R"({"bundle": "sb_c3_s2", "assets": []})");
    for (int shift = 0; shift < 32; shift += 8)
        file[12 + shift / 8] = static_cast<std::uint8_t>(a_length >> shift);
    return file;
}

// The payload "{}" is two bytes and the entry claims two, so a case built from this differs from a
// consistent file only by its own damage.
const std::vector<std::uint8_t> kValid =
    FileWith(OneAsset(R"({"name": "Hat", "kind": "template", "offset": 0, "size": 2})"), "{}");

// Some rows also fix the order of checks. A manifest length of 0xFFFFFFFF runs past the end too,
// yet must be reported as too large, and so must the asset size 4294967296. In
// OffsetAndSizeOverflow, 18446744073709551615 + 2 wraps to 1 in 64 bits, which would seem to fit
// the two payload bytes if the sum were compared directly. DuplicateName uses two different kinds,
// so the name alone makes the clash.
INSTANTIATE_TEST_SUITE_P(
    Table, BundleDamageTest,
    testing::Values(
        DamageCase{"Empty", {}, "fewer than a bundle's header"},
        DamageCase{"ShortHeader", std::vector<std::uint8_t>(kValid.begin(), kValid.begin() + 15),
                   "fewer than a bundle's header"},
        DamageCase{"WrongSignature", WithByte(kValid, 0, 'X'), "not an asset bundle"},
        DamageCase{"TextModeCopy", WithByte(kValid, 7, '\r'), "not an asset bundle"},
        DamageCase{"NewerVersion", FileWith(R"({"bundle": "sb_c3_s2", "assets": []})", "", 2), "format version 2"},
        DamageCase{"ManifestPastTheEnd", ManifestLength(4096), "ends inside its manifest"},
        DamageCase{"ManifestTooLarge", ManifestLength(0xFFFFFFFFu), "more than a manifest may have"},
        DamageCase{"ManifestNotJson", FileWith("{\"bundle\": "), "invalid JSON"},
        DamageCase{"ManifestNotAnObject", FileWith("[]"), "must be a JSON object"},
        DamageCase{"ManifestUnknownKey", FileWith(R"({"bundle": "sb_c3_s2", "assets": [], "crc": 1})"),
                   "unknown key \"crc\""},
        DamageCase{"NoBundleName", FileWith(R"({"assets": []})"), "has no \"bundle\""},
        DamageCase{"BundleNameWithPath", FileWith(R"({"bundle": "../sb_c3_s2", "assets": []})"), "invalid name"},
        DamageCase{"AssetsNotAList", FileWith(R"({"bundle": "sb_c3_s2", "assets": {}})"), "must be a list"},
        DamageCase{"AssetWithoutName", FileWith(OneAsset(R"({"kind": "template", "offset": 0, "size": 0})")),
                   "has no \"name\""},
        DamageCase{"AssetNameWithControl",
                   FileWith(OneAsset(R"({"name": "a\nb", "kind": "template", "offset": 0, "size": 0})")),
                   "invalid name"},
        DamageCase{"UnknownKind", FileWith(OneAsset(R"({"name": "Hat", "kind": "mesh", "offset": 0, "size": 0})")),
                   "unknown kind \"mesh\""},
        DamageCase{"NegativeOffset",
                   FileWith(OneAsset(R"({"name": "Hat", "kind": "template", "offset": -1, "size": 0})")),
                   "whole number"},
        DamageCase{"FractionalSize",
                   FileWith(OneAsset(R"({"name": "Hat", "kind": "template", "offset": 0, "size": 1.5})")),
                   "whole number"},
        DamageCase{"SizePastTheEnd",
                   FileWith(OneAsset(R"({"name": "Hat", "kind": "template", "offset": 0, "size": 3})"), "{}"),
                   "lies outside the file"},
        DamageCase{"OffsetPastTheEnd",
                   FileWith(OneAsset(R"({"name": "Hat", "kind": "template", "offset": 3, "size": 0})"), "{}"),
                   "lies outside the file"},
        DamageCase{
            "OffsetAndSizeOverflow",
            FileWith(OneAsset(R"({"name": "Hat", "kind": "template", "offset": 18446744073709551615, "size": 2})"),
                     "{}"),
            "lies outside the file"},
        DamageCase{"SizeAboveTheCap",
                   FileWith(OneAsset(R"({"name": "Hat", "kind": "template", "offset": 0, "size": 4294967296})")),
                   "more than an asset may have"},
        DamageCase{
            "DuplicateName",
            FileWith(R"({"bundle": "sb_c3_s2", "assets": [{"name": "Hat", "kind": "template", "offset": 0, "size": 1},
                                                              {"name": "Hat", "kind": "material", "offset": 1, "size": 1}]})",
                     "{}"),
            "lists the asset \"Hat\" twice"},
        DamageCase{"SpriteOnATemplate",
                   FileWith(OneAsset(R"({"name": "Hat", "kind": "template", "offset": 0, "size": 0, "sprite": {}})")),
                   "takes no \"sprite\""},
        DamageCase{
            "SpriteWithoutArea",
            FileWith(OneAsset(
                R"({"name": "Icon", "kind": "texture", "offset": 0, "size": 0, "sprite": {"rect": [0, 0, 0, 4]}})")),
            "positive size"},
        DamageCase{
            "SpriteWithHugeNumber",
            FileWith(OneAsset(
                R"({"name": "Icon", "kind": "texture", "offset": 0, "size": 0, "sprite": {"pivot": [1e300, 0]}})")),
            "finite number"},
        DamageCase{
            "SpriteWithoutScale",
            FileWith(OneAsset(
                R"({"name": "Icon", "kind": "texture", "offset": 0, "size": 0, "sprite": {"pixelsPerUnit": 0}})")),
            "must be above 0"}),
    [](const auto& a_info) { return a_info.param.m_name; });

TEST(BundleFormatTest, RefusesEveryTruncationOfAValidFile) {
    const std::vector<std::uint8_t> file = test::HatBundle("sb_c3_s2").Build();
    // Stops one byte short of the full size. The longest cuts keep header and manifest whole and
    // lose only payload, so they rely on the range check of the assets.
    for (std::size_t size = 0; size < file.size(); ++size) {
        // A copy of exactly that size, so that the sanitizer catches any read past it.
        const std::vector<std::uint8_t> cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(DecodeBundle(cut.data(), cut.size()).m_manifest) << "cut to " << size << " bytes";
    }
}

TEST(BundleFormatTest, SurvivesEveryByteOfTheHeaderAndManifestFlipped) {
    const std::vector<std::uint8_t> file = test::HatBundle("sb_c3_s2").Build();
    const BundleDecodeResult original = DecodeBundle(file.data(), file.size());
    ASSERT_TRUE(original.m_manifest);
    // Payload bytes are left out, as the loop ends where the payload starts.
    for (std::size_t index = 0; index < original.m_manifest->m_payloadStart; ++index) {
        std::vector<std::uint8_t> damaged = file;
        damaged[index] ^= 0xFF;
        const BundleDecodeResult decoded = DecodeBundle(damaged.data(), damaged.size());
        // Exactly one of the two must be present: a manifest with no error, or an error with no
        // manifest.
        EXPECT_NE(decoded.m_manifest.has_value(), !decoded.m_error.empty()) << "byte " << index;
        if (!decoded.m_manifest) continue;
        // A flipped byte need not make the file undecodable, so a manifest that still comes out
        // must keep each asset within the file.
        for (const BundleAssetEntry& entry : decoded.m_manifest->m_assets)
            EXPECT_LE(decoded.m_manifest->m_payloadStart + entry.m_offset + entry.m_size, damaged.size())
                << "byte " << index;
    }
}

struct NameCase {
    std::string m_name;
    std::string m_bundleName;
    bool m_valid;
};

void PrintTo(const NameCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class BundleNameTest : public testing::TestWithParam<NameCase> {};

// The name is judged as a string alone; no file is opened or looked up.
TEST_P(BundleNameTest, AcceptsOnlyPlainFileNames) {
    EXPECT_EQ(IsValidBundleName(GetParam().m_bundleName), GetParam().m_valid);
}

// The length limit is inclusive: MAX_NAME_BYTES characters pass and one more fails. A single dot
// inside a name is fine, while "sb..c3" is refused even without a slash. NulByte passes its length
// of 5 explicitly, because a string built from the literal alone would end at the zero and hold
// just "sb".
INSTANTIATE_TEST_SUITE_P(
    Table, BundleNameTest,
    testing::Values(NameCase{"SubcategoryBundle", "sb_c3_s2", true}, NameCase{"IconBundle", "tb_c2_icons", true},
                    NameCase{"NegativeIds", "sb_c-1_s-1", true}, NameCase{"WithDot", "geb_c2_s8_i1.v2", true},
                    NameCase{"Empty", "", false}, NameCase{"Dot", ".", false}, NameCase{"DotDot", "..", false},
                    NameCase{"ParentPath", "../sb_c3_s2", false}, NameCase{"InnerDotDot", "sb..c3", false},
                    NameCase{"Slash", "bundles/sb_c3_s2", false}, NameCase{"Absolute", "/etc/passwd", false},
                    NameCase{"Backslash", "..\\sb_c3_s2", false}, NameCase{"NewLine", "sb_c3\n", false},
                    NameCase{"NulByte", std::string("sb\0c3", 5), false},
                    NameCase{"TooLong", std::string(MAX_NAME_BYTES + 1, 'a'), false},
                    NameCase{"LongestAllowed", std::string(MAX_NAME_BYTES, 'a'), true}),
    [](const auto& a_info) { return a_info.param.m_name; });

} // namespace
} // namespace engine
