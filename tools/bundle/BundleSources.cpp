/*
 * Turns a folder of source files into the assets of a bundle, checking each file before it reaches
 * the writer. ReadBundleSources names a new writer after the folder and passes it to
 * AddBundleSourceParts, which can also fill a writer made elsewhere. That refuses unknown content
 * first and then adds templates, textures, materials, controllers and clips in a fixed order.
 * Apart from the clips, which it builds from a list, each asset keeps the bytes of its file;
 * parsing and decoding serve only to check them and to learn a picture's size. The first problem
 * found ends the work through FailSource with the path at fault.
 */
#include "tools/bundle/BundleSources.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/BundleDataError.h"
#include "engine/json/Json.h"
#include "engine/render/ImageCodec.h"
#include "tools/bundle/SourceFiles.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using engine::AssetKind;
using engine::BundleWriter;
using engine::json::Json;

constexpr std::string_view JSON_SUFFIX = ".json";
constexpr std::string_view PNG_SUFFIX = ".png";
constexpr std::string_view SPRITE_SUFFIX = ".sprite.json";
constexpr std::string_view CLIPS_FILE = "clips.json";

bool EndsWith(std::string_view a_text, std::string_view a_suffix) {
    // The size is compared first because the subtraction is unsigned and would wrap around for a
    // text shorter than the suffix.
    return a_text.size() >= a_suffix.size() && a_text.substr(a_text.size() - a_suffix.size()) == a_suffix;
}

// The regular files of a folder by name, so that the output never depends on the file system's order.
std::map<std::string, fs::path> FilesIn(const fs::path& a_folder) {
    std::map<std::string, fs::path> files;
    // A directory_iterator gives entries in no fixed order; the map sorts them by file name, and
    // that order becomes the order of adding.
    for (const fs::directory_entry& entry : fs::directory_iterator(a_folder)) {
        if (!entry.is_regular_file())
            FailSource(entry.path(), "is not a file; a bundle's kind folders hold files only");
        files.emplace(entry.path().filename().string(), entry.path());
    }
    return files;
}

std::string AssetName(const fs::path& a_file, std::string_view a_suffix) {
    const std::string file = a_file.filename().string();
    // Cuts the suffix off by its length alone, without comparing it, so the file name has to end
    // in a_suffix: "helmet.json" less five characters gives "helmet".
    const std::string name = file.substr(0, file.size() - a_suffix.size());
    if (!engine::IsValidAssetName(name)) FailSource(a_file, "does not give a valid asset name");
    return name;
}

void Add(BundleWriter& a_writer, const fs::path& a_file, std::string a_name, AssetKind a_kind,
         std::vector<std::uint8_t> a_payload, std::optional<engine::SpriteSettings> a_sprite = std::nullopt) {
    // The writer knows nothing of source files, so what it rejects is reported again here with the
    // path that caused it.
    try {
        a_writer.Add(std::move(a_name), a_kind, std::move(a_payload), a_sprite);
    } catch (const std::invalid_argument& error) {
        FailSource(a_file, error.what());
    }
}

// JSON assets of one kind, each file checked by a_check before it is added.
template <typename Check>
void AddJsonFolder(BundleWriter& a_writer, const fs::path& a_folder, AssetKind a_kind, Check a_check) {
    // Each part of a bundle is optional, so a missing folder adds nothing and is no error.
    if (!fs::is_directory(a_folder)) return;
    for (const auto& [fileName, file] : FilesIn(a_folder)) {
        if (!EndsWith(fileName, JSON_SUFFIX)) FailSource(file, "is not a .json file");
        std::vector<std::uint8_t> bytes = ReadSourceBytes(file);
        // The parsed JSON is used for the check alone. The asset gets the bytes as read, so
        // formatting and key order stay as they are in the source.
        a_check(file, ParseSourceJson(file, bytes));
        Add(a_writer, file, AssetName(file, JSON_SUFFIX), a_kind, std::move(bytes));
    }
}

// Serves as the whole check for templates and controllers, and as the first step of CheckMaterial.
void RequireObject(const fs::path& a_file, const Json& a_json) {
    if (!a_json.is_object()) FailSource(a_file, std::string("must hold a JSON object, not ") + a_json.type_name());
}

void CheckMaterial(const fs::path& a_file, const Json& a_json) {
    RequireObject(a_file, a_json);
    const auto shader = a_json.find("shader");
    // The test for end() has to come first, since the iterator may not be dereferenced when the
    // key is absent.
    if (shader == a_json.end() || !shader->is_string()) FailSource(a_file, "a material needs a \"shader\" name");
}

// Gives the settings to store with a picture. The sidecar may be missing, in which case the
// defaults apply and the sprite covers the whole picture.
engine::SpriteSettings ReadSpriteSidecar(const fs::path& a_sidecar, const engine::Image& a_picture) {
    engine::SpriteSettings settings;
    if (fs::exists(a_sidecar)) {
        try {
            settings = engine::SpriteSettingsFromJson(ReadSourceJson(a_sidecar), "the sprite settings");
        } catch (const engine::BundleDataError& error) {
            FailSource(a_sidecar, error.what());
        }
    }
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(a_picture.m_width), static_cast<float>(a_picture.m_height));
    const engine::Rect rect = settings.m_rect.value_or(whole);
    // A rectangle may touch the picture's edge but not pass it: in a picture 64 wide, x 40 with
    // width 24 ends at 64 and passes, while width 30 ends at 70 and fails.
    if (rect.XMax() > whole.width || rect.YMax() > whole.height)
        FailSource(a_sidecar, "the sprite's rectangle reaches outside its " + std::to_string(a_picture.m_width) +
                                  " x " + std::to_string(a_picture.m_height) + " picture");
    // The rectangle is written back even when it came from the default, so the stored settings
    // always carry one and a reader need not work it out.
    settings.m_rect = rect;
    return settings;
}

void AddTextures(BundleWriter& a_writer, const fs::path& a_folder) {
    if (!fs::is_directory(a_folder)) return;
    const std::map<std::string, fs::path> files = FilesIn(a_folder);
    for (const auto& [fileName, file] : files) {
        // Settings files are tested for before pictures, or the check for .png below would refuse
        // them. They are only matched to their picture here, "hat.sprite.json" to "hat.png", and
        // are read later together with it. A settings file without a picture would otherwise go
        // unnoticed.
        if (EndsWith(fileName, SPRITE_SUFFIX)) {
            const std::string picture =
                fileName.substr(0, fileName.size() - SPRITE_SUFFIX.size()) + std::string(PNG_SUFFIX);
            if (!files.contains(picture)) FailSource(file, "has no picture " + picture + " beside it");
            continue;
        }
        if (!EndsWith(fileName, PNG_SUFFIX))
            FailSource(file, "is neither a .png picture nor its .sprite.json settings");
        AddTextureSource(a_writer, file);
    }
}

// The clips list: each clip becomes an asset whose payload is its length and sample format.
void AddClips(BundleWriter& a_writer, const fs::path& a_file) {
    if (!fs::exists(a_file)) return;
    const Json clips = ReadSourceJson(a_file);
    if (!clips.is_array()) FailSource(a_file, "must hold a list of clips");
    // Clips are added in the order of the list.
    for (std::size_t index = 0; index < clips.size(); ++index) {
        // Messages name a clip by its zero-based position, since its name may be the very thing
        // that is missing: the second clip is "clip 1".
        const std::string what = "clip " + std::to_string(index);
        const Json& clip = clips[index];
        try {
            engine::bundle_json::RequireKeys(clip, what, {"name", "length", "frequency", "channels"});
            // The reference points into clips, which outlives the loop; Add takes its name by
            // value and so makes its own copy.
            const std::string& name = engine::bundle_json::RequireString(
                engine::bundle_json::Require(clip, "name", what), what + ": \"name\"");
            const float length = engine::bundle_json::RequireFloat(engine::bundle_json::Require(clip, "length", what),
                                                                   what + ": \"length\"");
            // The default is built as a uint64_t so that it passes RequireUnsigned just like a
            // number from the file. The channel count below does the same.
            const std::uint64_t frequency = engine::bundle_json::RequireUnsigned(
                clip.value("frequency", Json(std::uint64_t{44100})), what + ": \"frequency\"");
            const std::uint64_t channels = engine::bundle_json::RequireUnsigned(
                clip.value("channels", Json(std::uint64_t{2})), what + ": \"channels\"");
            // Zero passes; only a length below it is refused.
            if (length < 0.0f) FailSource(a_file, what + ": a length is a number of seconds, not negative");
            // The values are read as 64 bits but must fit an int: 2147483647 is accepted and
            // 2147483648 is not.
            constexpr std::uint64_t largest = std::numeric_limits<int>::max();
            if (frequency == 0 || channels == 0 || frequency > largest || channels > largest)
                FailSource(a_file, what + ": the frequency and the channel count must be positive whole numbers");
            Add(a_writer, a_file, name, AssetKind::AudioClip, ClipPayload(length, frequency, channels));
        } catch (const engine::BundleDataError& error) {
            FailSource(a_file, error.what());
        }
    }
}

// Stops at anything the later steps would not look at. Without it a misspelt folder such as
// "texture" would be skipped as a missing optional part, and the bundle would lack its pictures
// without a word.
void RequireOnlyKnownParts(const fs::path& a_folder) {
    static constexpr std::string_view PART_FOLDERS[] = {"templates", "textures", "materials", "controllers"};
    for (const fs::directory_entry& entry : fs::directory_iterator(a_folder)) {
        const std::string name = entry.path().filename().string();
        // The name alone is not enough: a plain file called "textures" is refused, and so is a
        // folder called "clips.json" below.
        const bool knownFolder = entry.is_directory() && std::find(std::begin(PART_FOLDERS), std::end(PART_FOLDERS),
                                                                   name) != std::end(PART_FOLDERS);
        const bool clips = entry.is_regular_file() && name == CLIPS_FILE;
        if (!knownFolder && !clips)
            FailSource(
                entry.path(),
                "is not part of a bundle's sources (templates/, textures/, materials/, controllers/, clips.json)");
    }
}

} // namespace

// Writes the three values as a JSON text and returns its characters as bytes, with no terminating
// zero. Ranges are not checked here; AddClips does that before it calls.
std::vector<std::uint8_t> ClipPayload(float a_length, std::uint64_t a_frequency, std::uint64_t a_channels) {
    const std::string payload =
        engine::json::Dump(Json{{"length", a_length}, {"frequency", a_frequency}, {"channels", a_channels}});
    return {payload.begin(), payload.end()};
}

void AddTextureSource(BundleWriter& a_writer, const fs::path& a_picture) {
    std::vector<std::uint8_t> bytes = ReadSourceBytes(a_picture);
    // Decoding proves that the PNG can be read and gives the size against which the sprite's
    // rectangle is checked. The decoded pixels are not stored; the asset holds the PNG's own
    // bytes.
    const engine::DecodedImage decoded = engine::DecodePng(bytes.data(), bytes.size());
    if (!decoded.m_image) FailSource(a_picture, "is not a readable PNG: " + decoded.m_error);
    const std::string name = AssetName(a_picture, PNG_SUFFIX);
    const engine::SpriteSettings sprite =
        ReadSpriteSidecar(a_picture.parent_path() / (name + std::string(SPRITE_SUFFIX)), *decoded.m_image);
    Add(a_writer, a_picture, name, AssetKind::Texture, std::move(bytes), sprite);
}

// Applies the same check to a single file as AddJsonFolder does to each file of materials/, so
// both ways give the same asset.
void AddMaterialSource(BundleWriter& a_writer, const fs::path& a_file) {
    std::vector<std::uint8_t> bytes = ReadSourceBytes(a_file);
    CheckMaterial(a_file, ParseSourceJson(a_file, bytes));
    Add(a_writer, a_file, AssetName(a_file, JSON_SUFFIX), AssetKind::Material, std::move(bytes));
}

// The order of the calls is the order of the assets in the writer, so changing it changes the
// bundle's bytes. Assets are added one by one, so when a later file fails, those before it are
// already in a_writer.
void AddBundleSourceParts(BundleWriter& a_writer, const fs::path& a_folder) {
    if (!fs::is_directory(a_folder)) FailSource(a_folder, "is not a folder of bundle sources");
    RequireOnlyKnownParts(a_folder);
    AddJsonFolder(a_writer, a_folder / "templates", AssetKind::Template, RequireObject);
    AddTextures(a_writer, a_folder / "textures");
    AddJsonFolder(a_writer, a_folder / "materials", AssetKind::Material, CheckMaterial);
    AddJsonFolder(a_writer, a_folder / "controllers", AssetKind::AnimatorController, RequireObject);
    AddClips(a_writer, a_folder / CLIPS_FILE);
}

BundleWriter ReadBundleSources(const fs::path& a_folder) {
    if (!fs::is_directory(a_folder)) FailSource(a_folder, "is not a folder of bundle sources");
    // The bundle's name is the last part of the path. A path ending in a slash has an empty file
    // name, so the folder has to be given without one.
    const std::string bundleName = a_folder.filename().string();
    if (!engine::IsValidBundleName(bundleName)) FailSource(a_folder, "is not named as a bundle may be");
    BundleWriter writer(bundleName);
    AddBundleSourceParts(writer, a_folder);
    return writer;
}

} // namespace tools
