/*
 * Runs MakeCatalogueBundles on a catalogue of items and checks which bundles come out, what each
 * holds, and how bad sources are refused. The fixture copies the shipped item and model sources to
 * a temporary folder and writes a short catalogue beside them, so a test can replace or remove one
 * source without touching the shipped ones. Results are read back by building each writer's bytes
 * and decoding them, by asset name through Contents and by content through PayloadOf. Both make
 * the bundles anew on each call, so sources must be changed before calling them.
 */
#include "tools/bundle/CatalogueBundles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/BundleFormat.h"
#include "engine/json/Json.h"
#include "tools/bundle/BundleSources.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TemporaryFolder.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

// The shipped generator sources, copied so that a row can break one of them, with a catalogue of a few items.
class CatalogueBundlesTest : public testing::Test {
protected:
    // The four items cover categories 1 to 3. The accessories are listed with item 2 before item
    // 1, which lets the tests see that the output is ordered by id, and one item carries a
    // "price", a key the generator has to put up with.
    CatalogueBundlesTest() {
        const fs::path shipped = fs::path(PIMBO_SOURCE_DIR) / "data" / "bundles";
        fs::copy(shipped / "items", m_sources.m_items, fs::copy_options::recursive);
        fs::copy(shipped / "models", m_sources.m_models, fs::copy_options::recursive);
        WriteCatalogue(R"([{"categoryId": 1, "subcategoryId": 1, "itemId": 1},
                           {"categoryId": 2, "subcategoryId": 4, "itemId": 1, "price": 90},
                           {"categoryId": 3, "subcategoryId": 2, "itemId": 2},
                           {"categoryId": 3, "subcategoryId": 2, "itemId": 1}])");
    }

    // The text goes in as it stands as the value of "items", so a caller can also pass something
    // that is not a list: "none" in quotes gives {"items": "none"}. Opening the stream empties the
    // file, so a second call replaces the first catalogue.
    void WriteCatalogue(const std::string& a_items) const {
        std::ofstream(m_sources.m_catalogue) << R"({"items": )" << a_items << "}";
    }

    // Bundle name to its assets' names in their order.
    [[nodiscard]] std::map<std::string, std::vector<std::string>> Contents() const {
        // Keyed by name, so the order of the writers is lost. Two writers of one name would add to
        // the same list and show up as extra assets.
        std::map<std::string, std::vector<std::string>> contents;
        for (const engine::BundleWriter& writer : MakeCatalogueBundles(m_sources)) {
            const std::vector<std::uint8_t> file = writer.Build();
            const engine::BundleDecodeResult decoded = engine::DecodeBundle(file.data(), file.size());
            EXPECT_TRUE(decoded.m_manifest) << writer.BundleName() << ": " << decoded.m_error;
            // The failure is already recorded; going on would use an empty optional.
            if (!decoded.m_manifest) continue;
            std::vector<std::string>& names = contents[writer.BundleName()];
            for (const engine::BundleAssetEntry& entry : decoded.m_manifest->m_assets)
                names.push_back(entry.m_name);
        }
        return contents;
    }

    // The asset's payload in the bundle, as text.
    [[nodiscard]] std::string PayloadOf(const std::string& a_bundle, const std::string& a_asset) const {
        for (const engine::BundleWriter& writer : MakeCatalogueBundles(m_sources)) {
            if (writer.BundleName() != a_bundle) continue;
            const std::vector<std::uint8_t> file = writer.Build();
            const engine::BundleDecodeResult decoded = engine::DecodeBundle(file.data(), file.size());
            if (!decoded.m_manifest) break;
            for (const engine::BundleAssetEntry& entry : decoded.m_manifest->m_assets)
                if (entry.m_name == a_asset) {
                    const std::span<const std::uint8_t> payload = decoded.m_manifest->Payload(file, entry);
                    // Copies the bytes into the returned string, since the span must not be used
                    // after this round's file is gone.
                    return {payload.begin(), payload.end()};
                }
        }
        ADD_FAILURE() << "no " << a_asset << " in " << a_bundle;
        return {};
    }

    // Declared before m_sources, whose three paths are made from it.
    const ::tests::TemporaryFolder m_folder;
    // Not const, so that a test can point the catalogue at another file while keeping the copied
    // items and models.
    CatalogueBundleSources m_sources{m_folder.Path() / "catalogue.json", m_folder.Path() / "items",
                                     m_folder.Path() / "models"};
};

TEST_F(CatalogueBundlesTest, MakesEveryBundleTheNamingRulesAskForEachItem) {
    std::set<std::string> names;
    for (const auto& [name, assets] : Contents())
        names.insert(name);
    // Each item gets an "ab_" bundle and a "_detail" one, each category an "sb_" and an icon
    // bundle, and each sub-category its own "sb_". The "geb_" bundles exist just for items with
    // effects, which is why the pack of category 1 has none. Sets are compared, so a bundle too
    // many fails as well as one too few.
    EXPECT_EQ(names, (std::set<std::string>{"ab_c1_s1_i1",        "ab_c2_s4_i1",
                                            "ab_c3_s2_i1",        "ab_c3_s2_i2",
                                            "geb_c2_s4_i1",       "geb_c3_s2_i1",
                                            "geb_c3_s2_i2",       "sa_c1_s1_i1_detail",
                                            "sa_c2_s4_i1_detail", "sa_c3_s2_i1_detail",
                                            "sa_c3_s2_i2_detail", "sb_c1",
                                            "sb_c1_s1",           "sb_c2",
                                            "sb_c2_s4",           "sb_c3",
                                            "sb_c3_s2",           "tb_c1_icons",
                                            "tb_c2_icons",        "tb_c3_icons"}));
}

TEST_F(CatalogueBundlesTest, FillsEachBundleWithTheAssetsItsReadersLoad) {
    const std::map<std::string, std::vector<std::string>> contents = Contents();
    using Names = std::vector<std::string>;
    // Item 1 comes first although the catalogue lists item 2 before it.
    EXPECT_EQ(contents.at("tb_c3_icons"), (Names{"ta_c3_s2_i1_icon", "ta_c3_s2_i2_icon"}));
    EXPECT_EQ(contents.at("tb_c2_icons"), (Names{"ta_c2_s4_i1_icon"}));
    // The category's bundle has one entry per sub-category, not per item: two accessories of slot
    // 2 give a single name.
    EXPECT_EQ(contents.at("sb_c3"), (Names{"sa_c3_s2"}));
    EXPECT_EQ(contents.at("sa_c3_s2_i2_detail"), (Names{"header", "bottomImage"}));
    // Two items share this slot, yet its six own assets appear once. Putting them in again for
    // each item would repeat names within one bundle.
    EXPECT_EQ(contents.at("sb_c3_s2"),
              (Names{"compound_shield_hit", "compound_shield_part", "top_swatch", "top_material", "top_controller",
                     "top_pop", "sa_c3_s2_i1", "sa_c3_s2_i1_BG", "sa_c3_s2_i2", "sa_c3_s2_i2_BG"}))
        << "the slot's own assets once, then each item's model and backdrop";
    EXPECT_EQ(contents.at("sb_c2_s4"), (Names{"sa_c2_s4_i1", "sa_c2_s4_i1_BG"})) << "a power-up's model and backdrop";
    EXPECT_EQ(contents.at("sb_c1_s1"), (Names{"sa_c1_s1_i1", "sa_c1_s1_i1_BG"})) << "a Dudid pack's model and backdrop";
    // The item has no sounds of its own here, but its bundle is still made, with the two backdrop
    // sounds.
    EXPECT_EQ(contents.at("ab_c3_s2_i1"), (Names{"Item_Backdrop_1", "Item_Backdrop_2"})) << "the shield has no sounds";
    EXPECT_EQ(contents.at("ab_c3_s2_i2"), (Names{"Item_Backdrop_1", "Item_Backdrop_2", "Velocidad_whoosh_1",
                                                 "Velocidad_whoosh_2", "Velocidad_whoosh_4", "Velocidad_whoosh_5"}))
        << "the backdrop's sounds, then the speed-up's whooshes";
    EXPECT_EQ(contents.at("geb_c3_s2_i1"),
              (Names{"gea_compound_shield", "EscudoCompuesto_activacion", "EscudoCompuesto_desactivacion",
                     "EscudoCompuesto_destruirOvni_1", "EscudoCompuesto_destruirOvni_2",
                     "EscudoCompuesto_energySeamlessLoop"}));
    EXPECT_EQ(contents.at("geb_c3_s2_i2"), (Names{"speed_particles"}));
    const Names& samurai = contents.at("geb_c2_s4_i1");
    // The list is long, so it is checked by its size and two samples. The space in "Samurai_hits_
    // 1" is part of the name and has to be kept.
    EXPECT_EQ(samurai.size(), 18u);
    EXPECT_NE(std::find(samurai.begin(), samurai.end(), "Samurai_hits_ 1"), samurai.end());
    EXPECT_EQ(std::find(samurai.begin(), samurai.end(), "Slash_04"), samurai.end());
}

TEST_F(CatalogueBundlesTest, EveryDefenceOfTheShippedCatalogueHasItsEffectsAndSoundsButOneThatLoadsNoneHasNoEffects) {
    // Replaces the short catalogue with the full one. The items and models are still the copies in
    // the temporary folder.
    m_sources.m_catalogue = fs::path(PIMBO_SOURCE_DIR) / "data" / "catalogue" / "catalogue.json";
    const std::map<std::string, std::vector<std::string>> contents = Contents();
    using Names = std::vector<std::string>;
    // Answers false for a missing bundle as well as for a missing asset, so one gap fails its own
    // line and the checks after it still run. Using at() would throw and end the test.
    const auto has = [&contents](const std::string& a_bundle, const std::string& a_asset) {
        const auto bundle = contents.find(a_bundle);
        return bundle != contents.end() &&
               std::find(bundle->second.begin(), bundle->second.end(), a_asset) != bundle->second.end();
    };
    // One asset of each list the defences load, from the bundle each loads it from.
    EXPECT_TRUE(has("geb_c3_s1_i1", "gea_zombie_teeth_biting"));
    EXPECT_TRUE(has("ab_c3_s1_i1", "Zombie_idle_3"));
    EXPECT_TRUE(has("ab_c3_s1_i2", "Encoger_down_4"));
    EXPECT_TRUE(has("geb_c3_s1_i2", "Encoger_up_1"));
    EXPECT_TRUE(has("ab_c3_s1_i3", "Bite_Bite_1"));
    EXPECT_TRUE(has("geb_c3_s1_i3", "Bite_UnHook_4"));
    EXPECT_TRUE(has("geb_c3_s2_i3", "duck_cap_tap"));
    EXPECT_TRUE(has("ab_c3_s2_i3", "Pato_tap_6"));
    EXPECT_TRUE(has("ab_c3_s3_i1", "Matrioska_inicio_1"));
    EXPECT_TRUE(has("geb_c3_s3_i1", "Matrioshka_Kill"));
    EXPECT_TRUE(has("geb_c3_s3_i2", "invert_particles"));
    // This accessory has nothing but the backdrop sounds, and its effects bundle is left out
    // entirely rather than made empty.
    EXPECT_EQ(contents.at("ab_c3_s1_i4"), (Names{"Item_Backdrop_1", "Item_Backdrop_2"}));
    EXPECT_FALSE(contents.contains("geb_c3_s1_i4"));
}

TEST_F(CatalogueBundlesTest, AnInkAccessoryCarriesItsDefenceAndShipsItsPicturesMaterialAndSounds) {
    // Two accessories of the same slot: item 3 names a defence of its own and item 1 does not, so
    // their models can be compared.
    WriteCatalogue(R"([{"categoryId": 3, "subcategoryId": 3, "itemId": 1},
                       {"categoryId": 3, "subcategoryId": 3, "itemId": 3}])");
    using Names = std::vector<std::string>;
    EXPECT_EQ(Contents().at("geb_c3_s3_i3"),
              (Names{"Proyectil_Tinta", "gea_info_clean", "borrar", "gea_paint_ink", "tinta_1", "tinta_2", "tinta_3",
                     "gea_paint_mask", "Clean1", "Clean2", "Clean3", "Clean4", "Tinta_Splash1", "Tinta_Splash2"}))
        << "templates, textures, materials, clips";
    // Both models come from the slot's one source. For item 3 the type of the first component is
    // replaced by its own defence, while item 1 keeps "SpeedUp" from the source, so a change that
    // leaked from one item into the other would show in this pair.
    const engine::json::Json inked = engine::json::Parse(PayloadOf("sb_c3_s3", "sa_c3_s3_i3"));
    const engine::json::Json plain = engine::json::Parse(PayloadOf("sb_c3_s3", "sa_c3_s3_i1"));
    EXPECT_EQ(inked["components"][0]["type"], "OutfitBottom");
    EXPECT_EQ(inked["components"][0]["fields"]["m_type"], "Ink");
    EXPECT_EQ(inked["components"][0]["fields"]["CustomBottom"], true) << "the rest of the slot's model stays";
    EXPECT_EQ(plain["components"][0]["fields"]["m_type"], "SpeedUp") << "the slot's own defence for the others";
    // The material refers to its texture by name, so that name has to stand in its payload, and
    // the bundle checked above holds the texture too.
    EXPECT_NE(PayloadOf("geb_c3_s3_i3", "gea_paint_mask").find("gea_paint_ink"), std::string::npos);
}

TEST_F(CatalogueBundlesTest, MakesTheSameBytesFromTheSameSources) {
    const std::vector<engine::BundleWriter> first = MakeCatalogueBundles(m_sources);
    const std::vector<engine::BundleWriter> second = MakeCatalogueBundles(m_sources);
    // Stops the test if the sizes differ, since the loop uses one index for both lists. The
    // comparison goes by position, so the order of the bundles has to be the same as well.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t index = 0; index < first.size(); ++index)
        EXPECT_EQ(first[index].Build(), second[index].Build()) << first[index].BundleName();
}

// One way to spoil the sources. An empty string leaves that source as the fixture made it, so a
// row fills in just the part it breaks, along with the text expected in the message.
struct RefusalCase {
    std::string m_name;
    std::string m_items;
    // Relative to the temporary folder, as in "items/icon.png", not to the items or models folder.
    std::string m_removedSource;
    std::string m_reason;
    // This field and the next have default values so that rows without them can stop after the
    // reason. A row that sets just m_powerUps still has to pass an empty string here.
    std::string m_defenses{};
    std::string m_powerUps{};
};

// Lets gtest show the row's name for the parameter instead of the raw bytes of the struct.
void PrintTo(const RefusalCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

// Takes the parameter through WithParamInterface because CatalogueBundlesTest is already a
// testing::Test, and a second one as a base would be ambiguous.
class CatalogueBundleRefusalTest : public CatalogueBundlesTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(CatalogueBundleRefusalTest, RefusesNamingTheFileAndTheProblem) {
    const RefusalCase& row = GetParam();
    if (!row.m_items.empty()) WriteCatalogue(row.m_items);
    if (!row.m_removedSource.empty()) fs::remove(m_folder.Path() / row.m_removedSource);
    // Replaces the whole file, so the row's entry is the only one left in it. The same goes for
    // the power-ups below.
    if (!row.m_defenses.empty()) std::ofstream(m_sources.m_items / "defences.json") << row.m_defenses;
    if (!row.m_powerUps.empty()) std::ofstream(m_sources.m_items / "powerups.json") << row.m_powerUps;
    try {
        (void)MakeCatalogueBundles(m_sources);
        // Reached only if no exception came. One that is not a BundleSourceError gets past the
        // handler and fails the test too.
        ADD_FAILURE() << "the sources were accepted";
    } catch (const BundleSourceError& error) {
        EXPECT_NE(std::string(error.what()).find(row.m_reason), std::string::npos) << error.what();
    }
}

// Ids run from 1 to 9999, so 0 is just outside, and "1" in quotes is refused although it reads as
// a number. In "item 0" the number is the place in the list, counted from zero. Defence keys look
// like "s2_i1", for slot 2 and item 1, with no leading zeros, so an accessory has a single
// spelling; power-up keys are the bare sub-category, such as "4". Textures are given by name
// alone, so "../../icon" is refused as a path before any file is looked for.
INSTANTIATE_TEST_SUITE_P(
    Table, CatalogueBundleRefusalTest,
    testing::Values(
        RefusalCase{"UnlistedPowerUp", R"([{"categoryId": 2, "subcategoryId": 9, "itemId": 1}])", "",
                    "sa_c2_s9_i1: a power-up is item 1 of its sub-category, and needs its assets listed"},
        RefusalCase{"AccessoryOutsideTheSlots", R"([{"categoryId": 3, "subcategoryId": 4, "itemId": 1}])", "",
                    "sa_c3_s4_i1: an accessory's sub-category is a slot, 1 to 3"},
        RefusalCase{
            "ItemTwice",
            R"([{"categoryId": 1, "subcategoryId": 1, "itemId": 1}, {"categoryId": 1, "subcategoryId": 1, "itemId": 1}])",
            "", "sa_c1_s1_i1 is listed twice"},
        RefusalCase{"IdBelowOne", R"([{"categoryId": 0, "subcategoryId": 1, "itemId": 1}])", "",
                    "item 0: \"categoryId\" must be a whole number 1 to 9999"},
        RefusalCase{"IdNotANumber", R"([{"categoryId": 1, "subcategoryId": "1", "itemId": 1}])", "",
                    "\"subcategoryId\" must be a whole number"},
        RefusalCase{"NoItemsList", R"("none")", "", "must hold an \"items\" list"},
        RefusalCase{"MissingPicture", "", "items/icon.png", "icon.png: cannot be read"},
        RefusalCase{"MissingSlotModel", "", "models/top.json", "top.json: cannot be read"},
        RefusalCase{"MissingItemModel", "", "models/item.json", "item.json: cannot be read"},
        RefusalCase{"MissingDefences", "", "items/defences.json", "defences.json: cannot be read"},
        RefusalCase{"DefenceKeyNotAnAccessory", "", "", "defence \"2_1\": keys are the accessories that carry them",
                    R"({"2_1": {"templates": [], "clips": [], "sounds": []}})"},
        RefusalCase{"DefenceKeyWithALeadingZero", "", "", "defence \"s02_i1\": keys are",
                    R"({"s02_i1": {"templates": [], "clips": [], "sounds": []}})"},
        RefusalCase{"DefenceWithoutSounds", "", "",
                    "defence \"s2_i1\" must hold \"templates\", \"clips\" and \"sounds\"",
                    R"({"s2_i1": {"templates": [], "clips": []}})"},
        RefusalCase{"DefenceWithAnUnknownPart", "", "",
                    "may hold \"textures\", \"materials\" and \"defence\", nothing else",
                    R"({"s2_i1": {"templates": [], "clips": [], "sounds": [], "sprites": []}})"},
        RefusalCase{"DefenceTextureMissing", "", "", "nothing.png: cannot be read",
                    R"({"s2_i1": {"templates": [], "clips": [], "sounds": [], "textures": ["nothing"]}})"},
        RefusalCase{"DefenceTextureNamedByAPath", "", "", "\"textures\" holds \"../../icon\", which is a path",
                    R"({"s2_i1": {"templates": [], "clips": [], "sounds": [], "textures": ["../../icon"]}})"},
        RefusalCase{"DefenceMaterialMissing", "", "", "nothing.json: cannot be read",
                    R"({"s2_i1": {"templates": [], "clips": [], "sounds": [], "materials": ["nothing"]}})"},
        RefusalCase{"DefenceNotATypeName", "", "", "defence \"s2_i1\" \"defence\" holds \"ink; drop\"",
                    R"({"s2_i1": {"templates": [], "clips": [], "sounds": [], "defence": "ink; drop"}})"},
        RefusalCase{"PowerUpNamingADefence", "", "", "power-up \"4\" names a \"defence\"", "",
                    R"({"4": {"templates": [], "clips": [], "sounds": [], "defence": "Ink"}})"},
        RefusalCase{"DefenceSoundNotAName", "", "", "defence \"s2_i2\" \"sounds\" holds 7",
                    R"({"s2_i2": {"templates": [], "clips": [], "sounds": [7]}})"}),
    [](const auto& a_info) { return a_info.param.m_name; });

} // namespace
} // namespace tools
