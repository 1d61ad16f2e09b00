/*
 * Follows single asset requests through AssetBundleManager, from the call to the callback. Each
 * load gets a request object in the scene, which opens the bundle or waits for one being opened,
 * delivers the asset or null, and then goes away. The store keeps bundles by name and is shared by
 * later requests, so much depends on what it holds: an open bundle, a failed open, or one still
 * being read.
 */
#include "services/assetbundles/AssetBundleManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "tests/services/assetbundles/AssetBundleTestSupport.h"

namespace services {
namespace {

class AssetBundleManagerTest : public test::AssetBundleServiceFixture {};

TEST_F(AssetBundleManagerTest, LoadsASingleAssetOnItsOwnRequestObjectAndDestroysIt) {
    WriteSwatchBundle("sb_c3_s2");
    std::shared_ptr<engine::Material> received;
    m_manager.LoadSingleAsset(AssetBundleRequest<engine::Material>(
        "sb_c3_s2", "HatMaterial",
        [&received](std::shared_ptr<engine::Material> a_material) { received = std::move(a_material); }));
    // The request object exists as soon as the call returns, though its answer needs frames to
    // run.
    EXPECT_NE(engine::FindObject("AssetBundleManagerRequest"), nullptr);
    EXPECT_EQ(received, nullptr) << "nothing arrives inside the call";

    StepUntilAnswered();
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->Name(), "HatMaterial");
    // Inactive objects are searched as well, so a request object that was merely switched off
    // would still be found.
    EXPECT_EQ(engine::FindObject("AssetBundleManagerRequest", engine::IncludeInactive::Yes), nullptr);
}

TEST_F(AssetBundleManagerTest, ServesAnOpenBundleWithoutOpeningItAgain) {
    WriteSwatchBundle("sb_c3_s2");
    m_manager.LoadSingleAsset(Swatch("sb_c3_s2", "first"));
    StepUntilAnswered();

    // Capturing starts after the first load, so a "Loaded AB: " entry could only come from the
    // second request.
    const engine::LogCapture capture;
    m_manager.LoadSingleAsset(Swatch("sb_c3_s2", "second"));
    m_runtime.Step();
    EXPECT_EQ(m_delivered, (std::vector<std::string>{"first", "second"})) << "answered in the next frame's asset pass";
    EXPECT_FALSE(capture.Contains("Loaded AB: "));
}

TEST_F(AssetBundleManagerTest, AnswersNullForAMissingAssetOrAnAssetOfAnotherType) {
    WriteSwatchBundle("sb_c3_s2");
    const engine::LogCapture capture;
    m_manager.LoadSingleAsset(Swatch("sb_c3_s2", "missing", "NoSuchAsset"));
    // "Swatch" exists in the bundle but is not an audio clip. The wrong type is answered like a
    // missing asset, with null and an error naming the requested type.
    m_manager.LoadSingleAsset(AssetBundleRequest<engine::AudioClip>(
        "sb_c3_s2", "Swatch", [this](std::shared_ptr<const engine::AudioClip> a_clip) {
            m_delivered.push_back(a_clip ? "clip" : "clip (null)");
        }));
    StepUntilAnswered();

    EXPECT_EQ(m_delivered, (std::vector<std::string>{"missing (null)", "clip (null)"}));
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Error,
                         "Could not load asset 'sb_c3_s2' -> 'NoSuchAsset' of type Texture2D'. Returning null."));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                                 "Could not load asset 'sb_c3_s2' -> 'Swatch' of type AudioClip'. Returning null."));
    EXPECT_EQ(RequestObjectsLeft(), 0);
}

TEST_F(AssetBundleManagerTest, AnswersNullForABundleThatCannotBeOpenedAndLetsItsRequestObjectGo) {
    const engine::LogCapture capture;
    // No bundle of this name was written, so opening it fails.
    m_manager.LoadSingleAsset(Swatch("sb_c9_s9", "first"));
    StepUntilAnswered();

    EXPECT_EQ(m_delivered, (std::vector<std::string>{"first (null)"}));
    EXPECT_EQ(engine::FindObject("AssetBundleManagerRequest", engine::IncludeInactive::Yes), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Trying to update asset bundle with null"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Updating with null"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "ERROR: Current Asset Bundle is null - sb_c9_s9 - Swatch"));
    ASSERT_NE(m_store.Find("sb_c9_s9"), nullptr);
    // Loaded() tells that the opening has ended, not that it succeeded.
    EXPECT_TRUE(m_store.Find("sb_c9_s9")->Loaded()) << "the failed open stays in the store";

    // Later requests of that name are answered at once, each with the error.
    m_manager.LoadSingleAsset(Swatch("sb_c9_s9", "second"));
    // No frame is run between the request and this check: the store already knows the outcome, so
    // the callback runs inside the call.
    EXPECT_EQ(m_delivered.back(), "second (null)");
    int nullBundleErrors = 0;
    for (const engine::LogEntry& entry : capture.Entries())
        nullBundleErrors += entry.m_text.starts_with("ERROR: Current Asset Bundle is null") ? 1 : 0;
    // One error for the first request and one for the second; the capture covers both.
    EXPECT_EQ(nullBundleErrors, 2);
}

TEST_F(AssetBundleManagerTest, ABundleWhoseOpenerWentAwayOpensAgainOnTheNextRequest) {
    WriteSwatchBundle("sb_c3_s2");
    // Such a slow read keeps the bundle half open after one step, so its opener can be destroyed
    // midway.
    engine::AssetBundleSystem::Install(m_runtime).SetReadBytesPerFrame(64);
    m_manager.LoadSingleAsset(Swatch("sb_c3_s2", "opener"));
    m_manager.LoadSingleAsset(Swatch("sb_c3_s2", "waiter"));
    m_runtime.Step();
    const std::vector<AssetBundleManagerRequest*> loads = engine::FindObjectsOfType<AssetBundleManagerRequest>();
    ASSERT_EQ(loads.size(), 2u);
    ASSERT_FALSE(m_store.Find("sb_c3_s2")->Loaded());

    const engine::LogCapture capture;
    // The first object found is taken to be the opener, as it was requested first. Only the opener
    // reads the bundle; the other request waits for it.
    engine::Destroy(loads[0]->Object());
    m_runtime.Step();
    // The destroyed opener's own callback never runs; only the waiter gets an answer.
    EXPECT_EQ(m_delivered, (std::vector<std::string>{"waiter (null)"}))
        << "the waiter is answered, as for a failed open";
    // Unlike a failed open, an interrupted one leaves no entry behind. If it stayed, the next
    // request would be answered with null instead of opening the bundle again.
    EXPECT_FALSE(m_store.Contains("sb_c3_s2"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "stopped opening with the object that was opening it"));

    m_manager.LoadSingleAsset(Swatch("sb_c3_s2", "again"));
    // The slow read rate still applies, so this wait is given a count of its own instead of the
    // default.
    StepUntilAnswered(400);
    EXPECT_EQ(m_delivered.back(), "again");
    EXPECT_TRUE(m_store.Find("sb_c3_s2")->Loaded());
}

} // namespace
} // namespace services
