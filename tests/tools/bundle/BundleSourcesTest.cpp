/*
 * Writes small source folders to a temporary place, has ReadBundleSources turn them into a bundle
 * writer, and checks the result by building the bytes and decoding them again. The folder's name
 * becomes the bundle's name, and files are sorted into kinds by their subfolder, with clips listed
 * in one JSON file. The refusal tests start from a complete, valid folder and add or replace one
 * file, so the error can come only from that file.
 */
#include "tools/bundle/BundleSources.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "tests/engine/assets/BundleTestSupport.h"
#include "tests/support/TemporaryFolder.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

class BundleSourcesTest : public testing::Test {
protected:
    // Made up front so that even a test that writes nothing has a folder to read.
    BundleSourcesTest() { fs::create_directories(m_bundle); }

    void Write(const std::string& a_file, const std::vector<std::uint8_t>& a_bytes) {
        const fs::path file = m_bundle / a_file;
        // Names such as "templates/broken.json" need their subfolder, and a stream does not create
        // folders itself.
        fs::create_directories(file.parent_path());
        // Binary mode keeps the bytes as given on platforms that translate line ends. The stream
        // is a temporary, so the file is closed before the next statement reads it.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(a_bytes.data()), static_cast<std::streamsize>(a_bytes.size()));
    }
    void Write(const std::string& a_file, std::string_view a_text) { Write(a_file, engine::test::Bytes(a_text)); }

    // Every kind, each written out of name order.
    void WriteEveryKind() {
        Write("templates/sa_c3_s2_i15.json", R"({"components": []})");
        Write("templates/sa_c3_s2_i15_BG.json", R"({"tag": "Backdrop"})");
        Write("textures/ta_icon.png", engine::test::StripesPng());
        // The rectangle covers half of the 4 x 4 picture, so these settings can be told from the
        // default of the whole picture.
        Write("textures/ta_icon.sprite.json", R"({"rect": [0, 0, 4, 2], "pivot": [0, 0]})");
        Write("textures/header.png", engine::test::StripesPng());
        Write("materials/sa_mat.json", R"({"shader": "Standard"})");
        Write("controllers/pet.json", R"({"name": "Pet", "layers": []})");
        // Bazooka1 leaves out the frequency and channels to bring out their defaults; Bazooka2
        // gives both, with other values.
        Write(
            "clips.json",
            R"([{"name": "Bazooka1", "length": 0.5}, {"name": "Bazooka2", "length": 1, "frequency": 22050, "channels": 1}])");
    }

    // Uses EXPECT and falls back to an empty manifest, because gtest's ASSERT macros can only be
    // used in functions that return void.
    [[nodiscard]] engine::BundleManifest ManifestOf(const engine::BundleWriter& a_writer) const {
        const std::vector<std::uint8_t> file = a_writer.Build();
        engine::BundleDecodeResult decoded = engine::DecodeBundle(file.data(), file.size());
        EXPECT_TRUE(decoded.m_manifest) << decoded.m_error;
        return decoded.m_manifest.value_or(engine::BundleManifest{});
    }

    const ::tests::TemporaryFolder m_folder;
    // Built from m_folder, which must therefore be declared first.
    const fs::path m_bundle{m_folder.Path() / "sb_c3_s2"};
};

TEST_F(BundleSourcesTest, AddsEveryKindNamedAfterItsFilesInAFixedOrder) {
    WriteEveryKind();
    const engine::BundleWriter writer = ReadBundleSources(m_bundle);
    EXPECT_EQ(writer.BundleName(), "sb_c3_s2");
    const engine::BundleManifest manifest = ManifestOf(writer);
    std::vector<std::string> names;
    for (const engine::BundleAssetEntry& entry : manifest.m_assets)
        names.push_back(entry.m_name);
    // The order goes by kind: templates, textures, materials, controllers, clips. Within the
    // textures "header" comes before "ta_icon" although it was written later, so the order does
    // not follow the writing.
    EXPECT_EQ(names, (std::vector<std::string>{"sa_c3_s2_i15", "sa_c3_s2_i15_BG", "header", "ta_icon", "sa_mat", "pet",
                                               "Bazooka1", "Bazooka2"}));
    EXPECT_EQ(manifest.Find("pet")->m_kind, engine::AssetKind::AnimatorController);
    EXPECT_EQ(manifest.Find("Bazooka1")->m_kind, engine::AssetKind::AudioClip);
    // The settings file gives no 100, so that value is a default.
    EXPECT_EQ(manifest.Find("ta_icon")->m_sprite,
              (engine::SpriteSettings{engine::Rect(0, 0, 4, 2), engine::Vector2{0.0f, 0.0f}, 100.0f}));
    EXPECT_EQ(manifest.Find("header")->m_sprite.m_rect, engine::Rect(0, 0, 4, 4)) << "no settings: the whole picture";
}

TEST_F(BundleSourcesTest, WritesEachClipAsItsLengthAndSampleFormat) {
    WriteEveryKind();
    // The bytes are kept in a local because Payload reads from them and returns a span, which owns
    // nothing.
    const std::vector<std::uint8_t> file = ReadBundleSources(m_bundle).Build();
    const engine::BundleDecodeResult decoded = engine::DecodeBundle(file.data(), file.size());
    ASSERT_TRUE(decoded.m_manifest);
    const std::span<const std::uint8_t> clip = decoded.m_manifest->Payload(file, *decoded.m_manifest->Find("Bazooka2"));
    // A length of 1 in the source is written as 1.0, and the text has no spaces, so the comparison
    // also fixes the layout.
    EXPECT_EQ(std::string(clip.begin(), clip.end()), R"({"length":1.0,"frequency":22050,"channels":1})");
    const std::span<const std::uint8_t> defaults =
        decoded.m_manifest->Payload(file, *decoded.m_manifest->Find("Bazooka1"));
    EXPECT_EQ(std::string(defaults.begin(), defaults.end()), R"({"length":0.5,"frequency":44100,"channels":2})");
}

TEST_F(BundleSourcesTest, MakesTheSameBytesFromTheSameSources) {
    WriteEveryKind();
    // The folder is read twice, so a result that depended on anything but the sources could differ
    // here.
    EXPECT_EQ(ReadBundleSources(m_bundle).Build(), ReadBundleSources(m_bundle).Build());
}

// One bad file: m_file is its path inside the bundle folder and m_reason a part of the expected
// message.
struct SourceCase {
    std::string m_name;
    std::string m_file;
    std::vector<std::uint8_t> m_bytes;
    std::string m_reason;
};

// gtest finds this function by its name and prints the row with it, instead of dumping the bytes
// of the struct.
void PrintTo(const SourceCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// next to the one BundleSourcesTest already has.
class BundleSourceRefusalTest : public BundleSourcesTest, public testing::WithParamInterface<SourceCase> {};

TEST_P(BundleSourceRefusalTest, RefusesTheFolderNamingTheFileAndTheProblem) {
    const SourceCase& row = GetParam();
    WriteEveryKind();
    // Comes after the valid set, so a row for "clips.json" or "textures/ta_icon.sprite.json"
    // replaces the valid file, while other rows add one.
    Write(row.m_file, row.m_bytes);
    try {
        (void)ReadBundleSources(m_bundle);
        // Reached only when nothing was thrown. An exception of another type passes the handler
        // below and fails the test as well.
        ADD_FAILURE() << "the sources were accepted";
    } catch (const BundleSourceError& error) {
        const std::string text = error.what();
        // Looks for the bare file name, such as "photo.png", so the message is free to show a
        // longer path.
        EXPECT_NE(text.find(fs::path(row.m_file).filename().string()), std::string::npos) << text;
        EXPECT_NE(text.find(row.m_reason), std::string::npos) << text;
    }
}

using engine::test::Bytes;

// The sprite rectangle starts at 2 and is 4 wide, so it ends at 6 in a picture of 4. The picture
// row has a .png name but other contents, so the bytes decide and not the name. The last row gives
// a clip a template's name: names are unique across all kinds in a bundle, not just within one.
INSTANTIATE_TEST_SUITE_P(
    Table, BundleSourceRefusalTest,
    testing::Values(
        SourceCase{"StrayFile", "notes.txt", Bytes("todo"), "is not part of a bundle's sources"},
        SourceCase{"TemplateNotJson", "templates/broken.json", Bytes("{"), "invalid JSON"},
        SourceCase{"TemplateNotAnObject", "templates/list.json", Bytes("[]"), "must hold a JSON object"},
        SourceCase{"TemplateNotJsonFile", "templates/hat.prefab", Bytes("{}"), "is not a .json file"},
        SourceCase{"PictureNotPng", "textures/photo.png", Bytes("GIF89a"), "is not a readable PNG"},
        SourceCase{"SettingsWithoutPicture", "textures/lost.sprite.json", Bytes("{}"), "has no picture lost.png"},
        SourceCase{"SpriteOutsidePicture", "textures/ta_icon.sprite.json", Bytes(R"({"rect": [2, 2, 4, 4]})"),
                   "reaches outside its 4 x 4 picture"},
        SourceCase{"SpriteUnknownKey", "textures/ta_icon.sprite.json", Bytes(R"({"border": [1, 1, 1, 1]})"),
                   "unknown key \"border\""},
        SourceCase{"MaterialWithoutShader", "materials/velvet.json", Bytes(R"({"properties": {}})"),
                   "needs a \"shader\""},
        SourceCase{"ClipsNotAList", "clips.json", Bytes(R"({"name": "Pop"})"), "must hold a list of clips"},
        SourceCase{"ClipNegativeLength", "clips.json", Bytes(R"([{"name": "Pop", "length": -1}])"), "not negative"},
        SourceCase{"ClipWithoutRate", "clips.json", Bytes(R"([{"name": "Pop", "length": 1, "frequency": 0}])"),
                   "must be positive whole numbers"},
        SourceCase{"ClipTakingATemplatesName", "clips.json", Bytes(R"([{"name": "sa_c3_s2_i15", "length": 1}])"),
                   "already has an asset of that name"}),
    [](const auto& a_info) { return a_info.param.m_name; });

TEST_F(BundleSourcesTest, RefusesAFolderThatIsNotNamedAsABundleMayBe) {
    const fs::path badName = m_folder.Path() / "sb..c3";
    // The folder is created so that its name is the only thing wrong with it; the second call has
    // a valid name but no folder.
    fs::create_directories(badName);
    EXPECT_THROW((void)ReadBundleSources(badName), BundleSourceError);
    EXPECT_THROW((void)ReadBundleSources(m_folder.Path() / "missing"), BundleSourceError);
}

} // namespace
} // namespace tools
