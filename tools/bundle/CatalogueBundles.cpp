/*
 * Turns the item catalogue into a list of bundle writers held in memory; nothing is written to
 * disk here. The catalogue is first read into a sorted set of items, then a maker loads the shared
 * pictures, templates and effect lists, and adds each item's assets to writers kept in a map by
 * bundle name. Several items can feed one bundle, so that map is the state the steps share, and
 * some steps depend on whether a bundle is already in it. Source problems are thrown through
 * FailSource with the file at fault, which ends the whole run without a partial result.
 */
#include "tools/bundle/CatalogueBundles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/Concatenate.h"
#include "engine/render/ImageCodec.h"
#include "tools/bundle/BundleSources.h"
#include "tools/bundle/SourceFiles.h"

namespace tools {
namespace {

constexpr int POWER_UP_CATEGORY = 2;
constexpr int ACCESSORY_CATEGORY = 3;
constexpr float EFFECT_CLIP_SECONDS = 1.0f;
constexpr std::uint64_t CLIP_FREQUENCY = 44100;
constexpr std::uint64_t CLIP_CHANNELS = 1;
// An accessory's sub-category is its slot: Pet 1, Top 2, Bottom 3.
constexpr std::array<std::string_view, 3> SLOT_MODELS{"pet", "top", "bottom"};
// The component of a slot's model that carries the accessory's defence, and its field naming it.
constexpr std::array<std::string_view, 3> SLOT_PARTS{"OutfitPet", "OutfitTop", "OutfitBottom"};
constexpr std::string_view DEFENSE_FIELD = "m_type";
// Counted in bytes and inclusive: a name of 64 bytes passes IsTypeName, one of 65 does not.
constexpr std::size_t MAX_TYPE_NAME_BYTES = 64;
constexpr std::string_view EFFECTS_FOLDER = "effects";
constexpr std::string_view TEXTURES_FOLDER = "textures";
constexpr std::string_view MATERIALS_FOLDER = "materials";
constexpr std::string_view POWER_UPS_FILE = "powerups.json";
constexpr std::string_view DEFENSES_FILE = "defences.json";
constexpr std::string_view ITEM_MODEL_FILE = "item.json";

namespace fs = std::filesystem;
using engine::AssetKind;
using engine::BundleWriter;
using engine::json::Json;

struct CatalogueItem {
    int m_category{};
    int m_subcategory{};
    int m_item{};

    // Compares category, then sub-category, then item, in the order the fields are declared. The
    // set of items needs it both to sort and to spot duplicates, so reordering the fields would
    // change the order in which items are added to the bundles.
    auto operator<=>(const CatalogueItem&) const = default;
};

// The item naming rules, as the game's item nomenclature writes them.
std::string Ids(int a_category, int a_subcategory, int a_item) {
    return engine::Concatenate("c", std::to_string(a_category), "_s", std::to_string(a_subcategory), "_i",
                               std::to_string(a_item));
}
std::string ItemName(const CatalogueItem& a_item) {
    return engine::Concatenate("sa_", Ids(a_item.m_category, a_item.m_subcategory, a_item.m_item));
}
std::string SubcategoryName(int a_category, int a_subcategory) {
    return engine::Concatenate("c", std::to_string(a_category), "_s", std::to_string(a_subcategory));
}

// Each test guards the next: the key must exist before its type is asked, and be an integer before
// it is read. The range is checked on the 64-bit value because narrowing first could let a wrong
// number in: 4294967297 would become 1 as a 32-bit int. 0 and 10000 are both refused.
int RequirePositiveId(const Json& a_row, const char* a_key, const fs::path& a_file, std::size_t a_index) {
    const auto value = a_row.find(a_key);
    if (value == a_row.end() || !value->is_number_integer() || value->get<std::int64_t>() < 1 ||
        value->get<std::int64_t>() > 9999)
        FailSource(a_file, "item " + std::to_string(a_index) + ": \"" + a_key + "\" must be a whole number 1 to 9999");
    // The value is now known to lie in 1 to 9999, so reading it as int loses nothing.
    return value->get<int>();
}

std::set<CatalogueItem> ReadCatalogue(const fs::path& a_file) {
    const Json catalogue = ReadSourceJson(a_file);
    // A root that is not an object gives end() as well, so the single test below refuses both that
    // and a missing list. An empty list passes and gives an empty set.
    const auto items = catalogue.is_object() ? catalogue.find("items") : catalogue.end();
    if (items == catalogue.end() || !items->is_array()) FailSource(a_file, "must hold an \"items\" list");
    std::set<CatalogueItem> result;
    for (std::size_t index = 0; index < items->size(); ++index) {
        const Json& row = (*items)[index];
        if (!row.is_object()) FailSource(a_file, "item " + std::to_string(index) + " is not an object");
        const CatalogueItem item{RequirePositiveId(row, "categoryId", a_file, index),
                                 RequirePositiveId(row, "subcategoryId", a_file, index),
                                 RequirePositiveId(row, "itemId", a_file, index)};
        // Two rows are the same item when their three ids agree, whatever else the rows hold. The
        // position in the other messages counts from 0, while this one names the item.
        if (!result.insert(item).second) FailSource(a_file, ItemName(item) + " is listed twice");
    }
    return result;
}

// Keeps the names in the order listed, and accepts an empty list. The caller's a_what opens the
// message, so that it says which list of the file is wrong.
std::vector<std::string> RequireNames(const Json& a_list, const fs::path& a_file, const std::string& a_what) {
    if (!a_list.is_array()) FailSource(a_file, a_what + " must be a list of asset names");
    std::vector<std::string> names;
    for (const Json& name : a_list) {
        if (!name.is_string() || !engine::IsValidAssetName(name.get<std::string>()))
            FailSource(a_file, a_what + " holds " + name.dump() + ", which is not an asset name");
        names.push_back(name.get<std::string>());
    }
    return names;
}

// The effects bundle's assets and the sound bundle's clips of one power-up or defence, and the defence
// the accessory carries when it is not its slot's.
struct EffectAssets {
    // ReadEffectAssets fills this struct by position, and the lists share one type, so swapping
    // two of these fields would still compile and would put names in the wrong bundle.
    std::vector<std::string> m_templates;
    std::vector<std::string> m_clips;
    std::vector<std::string> m_sounds;
    std::vector<std::string> m_textures{};
    std::vector<std::string> m_materials{};
    // Empty means the slot's model keeps the defence it came with. An entry cannot set it to empty
    // text, because IsTypeName refuses that.
    std::string m_defense{};
};

// These two tables decide which keys an entry may hold. A new key has to be added here and also
// read in ReadEffectAssets, or it is either refused or accepted and ignored.
constexpr std::array<std::string_view, 3> REQUIRED_LISTS{"templates", "clips", "sounds"};
constexpr std::array<std::string_view, 3> OPTIONAL_PARTS{"textures", "materials", "defence"};

bool IsEntryKey(const std::string& a_key) {
    return std::ranges::find(REQUIRED_LISTS, a_key) != REQUIRED_LISTS.end() ||
           std::ranges::find(OPTIONAL_PARTS, a_key) != OPTIONAL_PARTS.end();
}

// Assets read from a file of their own name in one folder: a name that is a path would reach elsewhere.
std::vector<std::string> OptionalFileNames(const Json& a_entry, const char* a_key, const fs::path& a_file,
                                           const std::string& a_what) {
    // A missing key gives an empty list, but a key that is present must hold a proper list: null
    // is refused by RequireNames.
    const auto list = a_entry.find(a_key);
    if (list == a_entry.end()) return {};
    const std::string what = engine::Concatenate(a_what, " \"", a_key, "\"");
    std::vector<std::string> names = RequireNames(*list, a_file, what);
    for (const std::string& name : names)
        if (name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
            FailSource(a_file, engine::Concatenate(what, " holds \"", name, "\", which is a path, not a file's name"));
    return names;
}

// A defence type's name as the game's templates write it: "Ink".
bool IsTypeName(const Json& a_value) {
    // The type test has to come first, since the text is taken by reference from the value. The
    // casts to unsigned char below matter because the ctype functions are undefined for negative
    // char values. "Ink" and "Ink2" pass; "ink" and "Ink_2" do not.
    if (!a_value.is_string()) return false;
    const std::string& name = a_value.get_ref<const std::string&>();
    return !name.empty() && name.size() <= MAX_TYPE_NAME_BYTES &&
           std::isupper(static_cast<unsigned char>(name.front())) != 0 &&
           std::ranges::all_of(name, [](char a_char) { return std::isalnum(static_cast<unsigned char>(a_char)) != 0; });
}

// The text of a whole number from 1, without leading zeros: a power-up's key, its sub-category ("4").
bool IsWholeNumber(std::string_view a_text) {
    // One number must have one spelling, because EffectsOf looks entries up by the text
    // std::to_string gives: an entry keyed "04" would never be found for sub-category 4.
    if (a_text.empty() || a_text.front() == '0') return false;
    int value = 0;
    // Parsing stops at the first character that is not a digit, so "4a" leaves end short of the
    // text's end and fails. A number too large for int sets error, and "-3" parses but fails the
    // last test.
    const auto [end, error] = std::from_chars(a_text.data(), a_text.data() + a_text.size(), value);
    return error == std::errc() && end == a_text.data() + a_text.size() && value >= 1;
}

// A defence is keyed by the accessory that carries it: "s2_i1".
bool IsDefenseKey(std::string_view a_key) {
    // For "s2_i1" the marker is found at 2, so the sub-category is the one character from 1, "2",
    // and the item starts at 4, "1". Requiring item > 1 refuses "s_i1", which has no sub-category.
    // In "s2_i1_i1" the first marker counts, and the rest, "1_i1", is not a whole number.
    const std::size_t item = a_key.find("_i");
    return a_key.starts_with('s') && item != std::string_view::npos && item > 1 && item + 2 < a_key.size() &&
           IsWholeNumber(a_key.substr(1, item - 1)) && IsWholeNumber(a_key.substr(item + 2));
}

// A power-up's entry carries no defence; an accessory's may.
enum class DefenseField : bool { Refused, Allowed };

// Serves both effect files: the caller passes the key rule, the words that describe it in
// messages, and whether a "defence" may appear. One bad entry fails the whole file, even when no
// catalogue item uses that entry.
std::map<std::string, EffectAssets> ReadEffectAssets(const fs::path& a_file, std::string_view a_what,
                                                     bool (*a_isKey)(std::string_view), std::string_view a_keys,
                                                     DefenseField a_defenseField) {
    const Json json = ReadSourceJson(a_file);
    if (!json.is_object()) FailSource(a_file, engine::Concatenate("must hold an object keyed by ", a_keys));
    std::map<std::string, EffectAssets> entries;
    for (const auto& [key, entry] : json.items()) {
        const std::string what = engine::Concatenate(a_what, " \"", key, "\"");
        if (!a_isKey(key)) FailSource(a_file, engine::Concatenate(what, ": keys are ", a_keys));
        // The lists are read with operator[] further down, which needs the keys to be there, so
        // their presence is settled first. Refusing unknown keys makes a misspelt "texture" an
        // error instead of a list silently left out.
        if (!entry.is_object() || !entry.contains("templates") || !entry.contains("clips") ||
            !entry.contains("sounds") ||
            !std::ranges::all_of(entry.items(), [](const auto& a_part) { return IsEntryKey(a_part.key()); }))
            FailSource(a_file, what + " must hold \"templates\", \"clips\" and \"sounds\", and may hold "
                                      "\"textures\", \"materials\" and \"defence\", nothing else");
        EffectAssets assets{RequireNames(entry["templates"], a_file, what + " \"templates\""),
                            RequireNames(entry["clips"], a_file, what + " \"clips\""),
                            RequireNames(entry["sounds"], a_file, what + " \"sounds\""),
                            OptionalFileNames(entry, "textures", a_file, what),
                            OptionalFileNames(entry, "materials", a_file, what)};
        if (const auto defense = entry.find("defence"); defense != entry.end()) {
            if (a_defenseField == DefenseField::Refused)
                FailSource(a_file, what + " names a \"defence\", which only an accessory carries");
            if (!IsTypeName(*defense))
                FailSource(a_file, what + " \"defence\" holds " + defense->dump() + ", which is not a type name");
            assets.m_defense = defense->get<std::string>();
        }
        entries[key] = std::move(assets);
    }
    return entries;
}

// A checked PNG with its sprite made of the whole picture, pivot in the middle.
struct Picture {
    // The PNG file's own bytes, which go into the bundle as they are; the decoded pixels are
    // dropped after the check.
    std::vector<std::uint8_t> m_bytes;
    engine::SpriteSettings m_sprite;
};

// Decoding proves the file readable and supplies the size of the sprite: a picture of 128 by 64
// gets a rectangle built from 0, 0, 128, 64. The other sprite settings keep their defaults.
Picture ReadPicture(const fs::path& a_file) {
    Picture picture{ReadSourceBytes(a_file), {}};
    const engine::DecodedImage decoded = engine::DecodePng(picture.m_bytes.data(), picture.m_bytes.size());
    if (!decoded.m_image) FailSource(a_file, "is not a readable PNG: " + decoded.m_error);
    picture.m_sprite.m_rect = engine::Rect(0.0f, 0.0f, static_cast<float>(decoded.m_image->m_width),
                                           static_cast<float>(decoded.m_image->m_height));
    return picture;
}

// Parses the text only to check that it is an object and returns the bytes as read, so spacing and
// key order reach the bundle unchanged.
std::vector<std::uint8_t> TemplateBytes(const fs::path& a_file) {
    std::vector<std::uint8_t> bytes = ReadSourceBytes(a_file);
    if (!ParseSourceJson(a_file, bytes).is_object()) FailSource(a_file, "must hold a template, a JSON object");
    return bytes;
}

// Holds the sources and the bundles under construction for one run. Make moves the writers out of
// the map, so a maker is good for a single call.
class CatalogueBundleMaker {
public:
    // The shared files are read once here, before the first item is added, so a missing or
    // malformed one fails the run even if no item in the catalogue would need it.
    explicit CatalogueBundleMaker(const CatalogueBundleSources& a_sources)
        : m_sources(a_sources), m_icon(ReadPicture(a_sources.m_items / "icon.png")),
          m_subcategory(ReadPicture(a_sources.m_items / "subcategory.png")),
          m_header(ReadPicture(a_sources.m_items / "header.png")),
          m_bottomImage(ReadPicture(a_sources.m_items / "bottomImage.png")),
          m_background(TemplateBytes(a_sources.m_items / "background.json")),
          m_itemModel(TemplateBytes(a_sources.m_models / ITEM_MODEL_FILE)),
          m_itemSounds(RequireNames(ReadSourceJson(a_sources.m_items / "sounds.json"),
                                    a_sources.m_items / "sounds.json", "the list")),
          m_powerUps(ReadEffectAssets(a_sources.m_items / POWER_UPS_FILE, "power-up", IsWholeNumber,
                                      "power-up ids, whole numbers from 1", DefenseField::Refused)),
          m_defenses(ReadEffectAssets(a_sources.m_items / DEFENSES_FILE, "defence", IsDefenseKey,
                                      "the accessories that carry them, \"s<sub-category>_i<item>\"",
                                      DefenseField::Allowed)) {}

    std::vector<BundleWriter> Make(const std::set<CatalogueItem>& a_items) {
        for (const CatalogueItem& item : a_items)
            AddItem(item);
        std::vector<BundleWriter> bundles;
        bundles.reserve(m_bundles.size());
        // The map yields bundles in the text order of their names, not by number: "ab_c2_s10_i1"
        // comes before "ab_c2_s1_i1", because '0' sorts before '_'.
        for (auto& [name, writer] : m_bundles)
            bundles.push_back(std::move(writer));
        return bundles;
    }

private:
    // Finds the bundle or creates it from its name, so the mere call makes a bundle exist, even if
    // nothing is added to it. The reference stays valid while further bundles are created, since a
    // std::map does not move its elements.
    BundleWriter& Bundle(const std::string& a_name) { return m_bundles.try_emplace(a_name, a_name).first->second; }
    // Bundles shared by several items get their one-off parts when first made.
    bool IsNew(const std::string& a_name) const { return !m_bundles.contains(a_name); }

    void AddPicture(BundleWriter& a_bundle, std::string a_name, const Picture& a_picture) {
        a_bundle.Add(std::move(a_name), AssetKind::Texture, a_picture.m_bytes, a_picture.m_sprite);
    }
    // The payload is built from the same three constants for each clip, so the clips differ in
    // name alone.
    void AddClips(BundleWriter& a_bundle, const std::vector<std::string>& a_names) {
        for (const std::string& name : a_names)
            a_bundle.Add(name, AssetKind::AudioClip, ClipPayload(EFFECT_CLIP_SECONDS, CLIP_FREQUENCY, CLIP_CHANNELS));
    }

    void AddItem(const CatalogueItem& a_item) {
        const std::string name = ItemName(a_item);
        const std::string category = std::to_string(a_item.m_category);
        AddPicture(Bundle("tb_c" + category + "_icons"),
                   "ta_" + Ids(a_item.m_category, a_item.m_subcategory, a_item.m_item) + "_icon", m_icon);

        const std::string subcategory = SubcategoryName(a_item.m_category, a_item.m_subcategory);
        // Must be asked before Bundle creates "sb_" + subcategory below; asked afterwards, the
        // answer would be no each time and the one-off parts would never be added. With two items
        // in c3_s2, the first adds the picture to sb_c3 and the slot's assets to sb_c3_s2, and the
        // second finds sb_c3_s2 and skips both.
        if (IsNew("sb_" + subcategory)) {
            AddPicture(Bundle("sb_c" + category), "sa_" + subcategory, m_subcategory);
            if (a_item.m_category == ACCESSORY_CATEGORY) AddSlotAssets(Bundle("sb_" + subcategory), a_item, name);
        }
        BundleWriter& models = Bundle("sb_" + subcategory);
        // Null for an item without effects. For a power-up it throws instead when the entry is
        // missing, so such a power-up stops the run.
        const EffectAssets* effects = EffectsOf(a_item, name);
        // The store's viewer shows every item's model: the Pimbo's slot part for an accessory, the shared
        // showcase model for a Dudid pack or a power-up.
        if (a_item.m_category == ACCESSORY_CATEGORY)
            models.Add(name, AssetKind::Template, ModelOf(a_item, name, effects));
        else
            models.Add(name, AssetKind::Template, m_itemModel);
        models.Add(name + "_BG", AssetKind::Template, m_background);

        BundleWriter& detail = Bundle(name + "_detail");
        AddPicture(detail, "header", m_header);
        AddPicture(detail, "bottomImage", m_bottomImage);

        const std::string ids = Ids(a_item.m_category, a_item.m_subcategory, a_item.m_item);
        BundleWriter& sounds = Bundle("ab_" + ids);
        if (a_item.m_category != POWER_UP_CATEGORY) AddClips(sounds, m_itemSounds);
        // Leaving here, before the "geb_" bundle is asked for, is what keeps an item without
        // effects from getting an empty one.
        if (effects == nullptr) return;
        AddClips(sounds, effects->m_sounds);
        BundleWriter& effectBundle = Bundle("geb_" + ids);
        for (const std::string& effect : effects->m_templates)
            effectBundle.Add(effect, AssetKind::Template, EffectTemplate(effect));
        const fs::path folder = m_sources.m_items / EFFECTS_FOLDER;
        for (const std::string& texture : effects->m_textures)
            AddTextureSource(effectBundle, folder / TEXTURES_FOLDER / (texture + ".png"));
        for (const std::string& material : effects->m_materials)
            AddMaterialSource(effectBundle, folder / MATERIALS_FOLDER / (material + ".json"));
        AddClips(effectBundle, effects->m_clips);
    }

    // The slot's model; an accessory whose entry names its own defence carries that one instead.
    std::vector<std::uint8_t> ModelOf(const CatalogueItem& a_item, const std::string& a_name,
                                      const EffectAssets* a_effects) const {
        // SlotTemplate also checks the sub-category's range, so SLOT_PARTS can be indexed below
        // without a second test. For item (3, 2, 1) it gives top.json, and the part is OutfitTop.
        const fs::path source = SlotTemplate(a_item, a_name);
        std::vector<std::uint8_t> bytes = TemplateBytes(source);
        if (a_effects == nullptr || a_effects->m_defense.empty()) return bytes;
        // Only an accessory with its own defence gets here. Its model is written out again from
        // the parsed form, so its layout can differ from the source file's, while other
        // accessories get the file's exact bytes.
        Json model = ParseSourceJson(source, bytes);
        const std::string_view part = SLOT_PARTS[a_item.m_subcategory - 1];
        // The search runs through the whole list, so if several components have the part's type,
        // the last one carries the defence.
        Json* carrier = nullptr;
        if (const auto components = model.find("components"); components != model.end() && components->is_array())
            for (Json& component : *components)
                if (component.is_object() && component.value("type", "") == part) carrier = &component;
        if (carrier == nullptr || !(*carrier)["fields"].is_object())
            FailSource(source, engine::Concatenate("has no ", part, " with fields to carry ", a_name, "'s defence"));
        (*carrier)["fields"][std::string(DEFENSE_FIELD)] = a_effects->m_defense;
        const std::string text = engine::json::Dump(model);
        return {text.begin(), text.end()};
    }

    // The effect's own template from items/effects/ when it has one; otherwise an empty object, a
    // template of one bare object named after its asset when loaded.
    std::vector<std::uint8_t> EffectTemplate(const std::string& a_effect) const {
        const fs::path source = m_sources.m_items / EFFECTS_FOLDER / (a_effect + ".json");
        if (fs::is_regular_file(source)) return TemplateBytes(source);
        return std::vector<std::uint8_t>{'{', '}'};
    }

    // The message names the catalogue because the wrong number comes from there. Sub-categories
    // count from 1 and the tables from 0, hence the subtraction.
    fs::path SlotTemplate(const CatalogueItem& a_item, const std::string& a_name) const {
        if (a_item.m_subcategory < 1 || a_item.m_subcategory > static_cast<int>(SLOT_MODELS.size()))
            FailSource(m_sources.m_catalogue, a_name + ": an accessory's sub-category is a slot, 1 to 3");
        return m_sources.m_models / (std::string(SLOT_MODELS[a_item.m_subcategory - 1]) + ".json");
    }

    void AddSlotAssets(BundleWriter& a_bundle, const CatalogueItem& a_item, const std::string& a_name) {
        // Dropping the extension turns models/top.json into models/top, the folder of the slot's
        // own assets. A slot without that folder simply adds nothing.
        const fs::path slot = SlotTemplate(a_item, a_name).replace_extension();
        if (fs::is_directory(slot)) AddBundleSourceParts(a_bundle, slot);
    }

    // A power-up must have its assets listed; an accessory has some only when it carries a defence that loads any.
    const EffectAssets* EffectsOf(const CatalogueItem& a_item, const std::string& a_name) const {
        if (a_item.m_category == ACCESSORY_CATEGORY) {
            // Builds the key in the form IsDefenseKey demands: item (3, 2, 1) looks up "s2_i1".
            // The pointer returned leads into the maker's own map, which is constant, so it holds
            // for as long as the maker does.
            const auto found = m_defenses.find(
                engine::Concatenate("s", std::to_string(a_item.m_subcategory), "_i", std::to_string(a_item.m_item)));
            return found == m_defenses.end() ? nullptr : &found->second;
        }
        if (a_item.m_category != POWER_UP_CATEGORY) return nullptr;
        const auto found = m_powerUps.find(std::to_string(a_item.m_subcategory));
        // Entries are keyed by sub-category alone, so item (2, 4, 1) finds "4", while (2, 4, 2) is
        // refused even though that entry exists.
        if (found == m_powerUps.end() || a_item.m_item != 1)
            FailSource(m_sources.m_items / POWER_UPS_FILE,
                       a_name + ": a power-up is item 1 of its sub-category, and needs its assets listed here");
        return &found->second;
    }

    // A reference, not a copy: the caller's sources must live as long as the maker.
    const CatalogueBundleSources& m_sources;
    const Picture m_icon;
    const Picture m_subcategory;
    const Picture m_header;
    const Picture m_bottomImage;
    const std::vector<std::uint8_t> m_background;
    const std::vector<std::uint8_t> m_itemModel;
    const std::vector<std::string> m_itemSounds;
    const std::map<std::string, EffectAssets> m_powerUps;
    const std::map<std::string, EffectAssets> m_defenses;
    std::map<std::string, BundleWriter> m_bundles{};
};

} // namespace

std::vector<BundleWriter> MakeCatalogueBundles(const CatalogueBundleSources& a_sources) {
    const std::set<CatalogueItem> items = ReadCatalogue(a_sources.m_catalogue);
    try {
        return CatalogueBundleMaker(a_sources).Make(items);
    } catch (const std::invalid_argument& error) {
        // An invalid_argument caught here is thrown again with the catalogue's path in front, so
        // the user sees which input to look at. FailSource does not return, which is why no value
        // follows.
        FailSource(a_sources.m_catalogue, error.what());
    }
}

} // namespace tools
