// The step the arcade games that open on a briefing take when play starts.
#include "arcade/minigames/EndBriefing.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Objects.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiObjects.h"
#include "engine/ui/Image.h"
#include "tapgame/frame/TapGameFrameComponents.h"
#include "tapgame/frame/TapperAudioSources.h"
#include "tests/frame/audio/AudioPoolFixture.h"

namespace arcade {
namespace {

// Checks the hand-over from briefing to play: the briefing's theme gives way to a looping main
// theme while an overlay fades, and then the briefing object is switched off. A test passes the
// fixture's objects to EndBriefing through Parts and advances the runtime with Run. The fade lives
// as long as the Lifetime it is given, so the tests use either the fixture's owner or one that
// ends early.
constexpr const char* AUDIO_TEMPLATE = R"({
    "components": [{"type": "TapperAudioSources", "fields": {"m_musicAudioSource": "Music", "m_ambientSoundAudioSource": "Sound"}}],
    "children": [{"name": "Music", "components": [{"type": "AudioSource"}]},
                 {"name": "Sound", "components": [{"type": "AudioSource"}]}]})";
// A quarter is exact in binary, so adding up steps brings no rounding error.
constexpr double STEP = 0.25;

class EndBriefingTest
    : public frame::test::AudioPoolFixture<tapgame::TapperAudioSources, &tapgame::RegisterTapGameFrameComponents> {
protected:
    // The tween system has to be installed before a fade can be advanced by the runtime's steps.
    EndBriefingTest() : AudioPoolFixture(AUDIO_TEMPLATE) { engine::tween::TweenSystem::Install(m_runtime); }

    void Run(double a_seconds) {
        // Takes as many whole steps as are needed to cover the time: 0.75 gives three, 0.3 gives
        // two. The small margin keeps a rounding error from adding another step.
        for (double run = 0.0; run < a_seconds - 1e-9; run += STEP)
            m_runtime.Step(STEP);
    }
    [[nodiscard]] Briefing Parts(engine::AudioSource* a_theme) {
        return {a_theme, m_mainTheme, &m_overlay, &m_briefing};
    }

    std::shared_ptr<const engine::AudioClip> m_briefingTheme{
        std::make_shared<const engine::AudioClip>(engine::AudioClip{"BriefingTheme", 32.0f})};
    std::shared_ptr<const engine::AudioClip> m_mainTheme{
        std::make_shared<const engine::AudioClip>(engine::AudioClip{"MusicMain", 64.0f})};
    // Must stay declared before the overlay, whose initializer uses it as parent.
    engine::SceneObject& m_briefing{engine::ui::CreateUiObject("Briefing")};
    engine::ui::Image& m_overlay{engine::ui::CreateUiObject("Overlay", &m_briefing).AddComponent<engine::ui::Image>()};
    engine::Lifetime m_owner;
};

TEST_F(EndBriefingTest, TheThemesChangeAndTheOverlayFadesOutOverASecondBeforeTheBriefingGoes) {
    engine::AudioSource& theme = m_audio.PlayMusic(m_briefingTheme);
    const engine::Ref<engine::AudioSource> main = EndBriefing(&m_audio, Parts(&theme), m_owner);

    ASSERT_TRUE(main);
    // The source may be reused for the main theme, so it passes if it is silent or if it plays
    // another clip.
    EXPECT_FALSE(theme.IsPlaying() && theme.Clip() == m_briefingTheme) << "the briefing's theme stopped";
    EXPECT_TRUE(main->IsPlaying());
    EXPECT_EQ(main->Clip(), m_mainTheme);
    EXPECT_TRUE(main->Loop());
    Run(0.5);
    EXPECT_GT(m_overlay.GetColor().a, 0.0f) << "half way";
    EXPECT_LT(m_overlay.GetColor().a, 1.0f);
    EXPECT_TRUE(m_briefing.ActiveSelf());
    // Brings the total to 1.25 s, past the end of the one-second fade.
    Run(0.75);
    EXPECT_FLOAT_EQ(m_overlay.GetColor().a, 0.0f);
    EXPECT_FALSE(m_briefing.ActiveSelf());
}

TEST_F(EndBriefingTest, AnOwnerGoneDuringTheFadeLeavesTheBriefingAloneAndMissingPartsAreSkipped) {
    {
        // This owner ends at the closing brace, before a single step has run, so the fade never
        // gets to switch the briefing off.
        engine::Lifetime owner;
        (void)EndBriefing(&m_audio, Parts(nullptr), owner);
    }
    Run(1.5);
    EXPECT_TRUE(m_briefing.ActiveSelf()) << "the fade died with its owner";

    EXPECT_FALSE(EndBriefing(nullptr, Parts(nullptr), m_owner)) << "no sources, no main theme";
    EXPECT_FALSE(EndBriefing(&m_audio, Briefing{}, m_owner)) << "nothing to hand over";
}

} // namespace
} // namespace arcade
