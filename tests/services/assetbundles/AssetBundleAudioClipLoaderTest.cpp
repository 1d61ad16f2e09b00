/*
 * Checks that the loader fetches a named clip from a bundle and hands it to a callback in a later
 * frame, or hands over null when the clip or its bundle is missing. The constructor writes a small
 * bundle, each request passes a recorder that turns its answer into text, and the test steps the
 * runtime until the answers are in.
 */
#include "services/assetbundles/AssetBundleAudioClipLoader.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/audio/AudioClip.h"
#include "tests/services/assetbundles/AssetBundleTestSupport.h"

namespace services {
namespace {

class AssetBundleAudioClipLoaderTest : public test::AssetBundleServiceFixture {
protected:
    AssetBundleAudioClipLoaderTest() {
        engine::BundleWriter writer("itemsounds");
        writer.Add("Sparkle", engine::AssetKind::AudioClip,
                   engine::test::Bytes(R"({"length": 1.5, "frequency": 22050, "channels": 1})"));
        WriteBundle("itemsounds", writer.Build());
    }

    // Writes the clip's name and length, or "null", into m_delivered.
    frame::IAudioClipBundleLoader::OnClip Recorder() {
        // The callback captures the fixture, so it must not run after the test has ended.
        return [this](std::shared_ptr<const engine::AudioClip> a_clip) {
            m_delivered.push_back(a_clip ? a_clip->name + " " + std::to_string(a_clip->length) : "null");
        };
    }

    // The loader takes ownership of a manager of its own, apart from the fixture's m_manager.
    AssetBundleAudioClipLoader m_loader{std::make_unique<AssetBundleManager>()};
};

TEST_F(AssetBundleAudioClipLoaderTest, DeliversTheNamedClipOfTheBundleLater) {
    m_loader.LoadAudioClip("itemsounds", "Sparkle", Recorder());
    EXPECT_TRUE(m_delivered.empty()) << "nothing arrives inside the call";

    StepUntilAnswered();
    // Both sides format the length with std::to_string, so the expected text is "Sparkle
    // 1.500000".
    EXPECT_EQ(m_delivered, (std::vector<std::string>{"Sparkle " + std::to_string(1.5f)}));
}

TEST_F(AssetBundleAudioClipLoaderTest, AnswersNullForAMissingClipOrBundle) {
    engine::LogCapture expectedErrors;
    m_loader.LoadAudioClip("itemsounds", "NoSuchClip", Recorder());
    m_loader.LoadAudioClip("nosuchbundle", "Sparkle", Recorder());
    StepUntilAnswered();

    EXPECT_EQ(m_delivered, (std::vector<std::string>{"null", "null"}));
    // Failed requests must clean up after themselves too, or their objects would pile up in the
    // scene.
    EXPECT_EQ(RequestObjectsLeft(), 0);
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "Could not load asset 'itemsounds' -> 'NoSuchClip'"));
}

TEST_F(AssetBundleAudioClipLoaderTest, NeedsAManager) {
    EXPECT_THROW(AssetBundleAudioClipLoader(nullptr), std::invalid_argument);
}

} // namespace
} // namespace services
