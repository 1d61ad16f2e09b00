// The bundles the build ships, read with the game's components as the game reads them.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/store/ItemNomenclature.h"
#include "backend/dto/store/StoreItemIdentifier.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleFormat.h"
#include "engine/core/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/json/Json.h"
#include "frame/FrameComponents.h"
#include "frame/application/GameComponents.h"
#include "frame/components/StoreViewerBounds.h"
#include "frame/itembackground/ItemBackground.h"
#include "tests/support/BuildPaths.h"

namespace services {
namespace {

namespace fs = std::filesystem;

// Items of this category are left out of the catalogue's model check below.
constexpr int ACCESSORY_CATEGORY = 3;

// Reads the whole file in binary mode, so that no line-end translation alters the bytes. A file
// that cannot be opened gives an empty vector and no error, which leaves the callers' own checks
// to notice it.
std::vector<std::uint8_t> ShippedBytes(const std::string& a_name) {
    std::ifstream stream(fs::path(PIMBO_STREAMING_ASSETS_DIR) / "AssetBundles" / a_name, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::shared_ptr<engine::AssetBundle> OpenShipped(const std::string& a_name) {
    return engine::AssetBundle::LoadFromMemory(ShippedBytes(a_name));
}

// Joins the error lines so that a comparison with "" prints the messages themselves when it fails;
// warnings and plain log lines are left out.
std::string Errors(const engine::LogCapture& a_log) {
    std::string errors;
    for (const engine::LogEntry& entry : a_log.Entries())
        if (entry.m_level == engine::LogLevel::Error) errors += entry.m_text + "\n";
    return errors;
}

class ShippedBundlesTest : public testing::Test {
protected:
    // Templates are built from registered component types, so both sets must be known before a
    // bundle is read. This runs anew for each test, so registering again in the same process has
    // to be harmless.
    ShippedBundlesTest() {
        engine::RegisterEngineComponents();
        frame::RegisterGameComponents();
    }
};

TEST_F(ShippedBundlesTest, EveryTemplateLoadsWithTheGamesComponents) {
    int templates = 0;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(PIMBO_STREAMING_ASSETS_DIR) / "AssetBundles")) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".partial")) continue;
        // A capture for each bundle ties its errors to the file name reported below.
        const engine::LogCapture log;
        const std::vector<std::uint8_t> bytes = ShippedBytes(name);
        // The bytes are decoded directly for the manifest, which lists the assets with their
        // kinds, and then opened as a bundle to load those assets the way the game does.
        const engine::BundleDecodeResult decoded = engine::DecodeBundle(bytes.data(), bytes.size());
        ASSERT_TRUE(decoded.m_manifest) << name << ": " << decoded.m_error;
        const std::shared_ptr<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromMemory(bytes);
        ASSERT_NE(bundle, nullptr) << name;
        for (const engine::BundleAssetEntry& asset : decoded.m_manifest->m_assets) {
            if (asset.m_kind != engine::AssetKind::Template) continue;
            EXPECT_NE(bundle->LoadAsset<engine::Template>(asset.m_name), nullptr) << name << " " << asset.m_name;
            ++templates;
        }
        EXPECT_EQ(Errors(log), "") << name;
        // Closes this bundle and its objects before the next file is opened.
        bundle->Unload(engine::UnloadMode::UnloadLoadedObjects);
    }
    // Guards against a loop that passes because it found little or nothing to load: 50 templates
    // fail, 51 pass.
    EXPECT_GT(templates, 50) << "the catalogue's models, backdrops and effects";
}

TEST_F(ShippedBundlesTest, AnItemsBackdropCarriesItsEffectAndColours) {
    const std::shared_ptr<engine::AssetBundle> bundle = OpenShipped("sb_c2_s3");
    ASSERT_NE(bundle, nullptr);
    {
        // The inner block ends this pointer's life before the bundle is unloaded together with its
        // loaded objects.
        const std::shared_ptr<const engine::Template> backdrop = bundle->LoadAsset<engine::Template>("sa_c2_s3_i1_BG");
        ASSERT_NE(backdrop, nullptr);
        const frame::ItemBackground* background = backdrop->Root().GetComponent<frame::ItemBackground>();
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->Type(), frame::ItemBackgroundType::PopUp);
        EXPECT_EQ(background->ArrowColor(), engine::Color(1.0f, 0.85f, 0.3f, 1.0f));
    }
    bundle->Unload(engine::UnloadMode::UnloadLoadedObjects);
}

// The store's viewer frames every pack's and power-up's model from its sub-category's bundle.
TEST_F(ShippedBundlesTest, EveryPackAndPowerUpOfTheCatalogueShipsAFramedModel) {
    // The catalogue comes from the source tree and the bundles from the build's output, so an item
    // added to one without the other shows up here.
    std::ifstream stream(fs::path(PIMBO_SOURCE_DIR) / "data" / "catalogue" / "catalogue.json");
    const engine::json::Json catalogue =
        engine::json::Parse(std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()));
    int models = 0;
    for (const engine::json::Json& item : catalogue.at("items")) {
        const int category = item.at("categoryId").get<int>();
        if (category == ACCESSORY_CATEGORY) continue;
        const backend::StoreItemIdentifier identifier(category, item.at("subcategoryId").get<int>(),
                                                      item.at("itemId").get<int>());
        const std::string name = ItemNomenclature::GetItemName(identifier);
        // The bundle is named for the sub-category and the asset for the item, as with "sb_c2_s3"
        // and its "sa_c2_s3_i1_BG" above; several items can therefore share one bundle.
        const std::shared_ptr<engine::AssetBundle> bundle =
            OpenShipped(ItemNomenclature::GetSubcategoryAssetName(identifier));
        ASSERT_NE(bundle, nullptr) << name;
        const engine::LogCapture log;
        const std::shared_ptr<const engine::Template> model = bundle->LoadAsset<engine::Template>(name);
        EXPECT_EQ(Errors(log), "") << name;
        ASSERT_NE(model, nullptr) << name;
        // The bounds may sit on a child and on an inactive object, so the search includes both.
        EXPECT_FALSE(
            model->Root().GetComponentsInChildren<frame::StoreViewerBounds>(engine::IncludeInactive::Yes).empty())
            << name;
        // Closed within the round, because the next item may open the same bundle again.
        bundle->Unload(engine::UnloadMode::UnloadLoadedObjects);
        ++models;
    }
    // An exact count, 3 + 8 = 11, so a catalogue that gains or loses such an item must change this
    // number too.
    EXPECT_EQ(models, 11) << "three Dudid packs and eight power-ups";
}

} // namespace
} // namespace services
