// The bundles the build ships, read with the game's components as the game reads them.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleFormat.h"
#include "engine/core/EngineComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "frame/FrameComponents.h"
#include "frame/application/GameComponents.h"
#include "frame/itembackground/ItemBackground.h"
#include "tests/support/BuildPaths.h"

namespace services {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ShippedBytes(const std::string& a_name) {
    std::ifstream stream(fs::path(PIMBO_STREAMING_ASSETS_DIR) / "AssetBundles" / a_name, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::shared_ptr<engine::AssetBundle> OpenShipped(const std::string& a_name) {
    return engine::AssetBundle::LoadFromMemory(ShippedBytes(a_name));
}

std::string Errors(const engine::LogCapture& a_log) {
    std::string errors;
    for (const engine::LogEntry& entry : a_log.Entries())
        if (entry.m_level == engine::LogLevel::Error) errors += entry.m_text + "\n";
    return errors;
}

class ShippedBundlesTest : public testing::Test {
protected:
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
        const engine::LogCapture log;
        const std::vector<std::uint8_t> bytes = ShippedBytes(name);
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
        bundle->Unload(engine::UnloadMode::UnloadLoadedObjects);
    }
    EXPECT_GT(templates, 50) << "the catalogue's models, backdrops and effects";
}

TEST_F(ShippedBundlesTest, AnItemsBackdropCarriesItsEffectAndColours) {
    const std::shared_ptr<engine::AssetBundle> bundle = OpenShipped("sb_c2_s3");
    ASSERT_NE(bundle, nullptr);
    {
        const std::shared_ptr<const engine::Template> backdrop = bundle->LoadAsset<engine::Template>("sa_c2_s3_i1_BG");
        ASSERT_NE(backdrop, nullptr);
        const frame::ItemBackground* background = backdrop->Root().GetComponent<frame::ItemBackground>();
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->Type(), frame::ItemBackgroundType::PopUp);
        EXPECT_EQ(background->ArrowColor(), engine::Color(1.0f, 0.85f, 0.3f, 1.0f));
    }
    bundle->Unload(engine::UnloadMode::UnloadLoadedObjects);
}

} // namespace
} // namespace services
