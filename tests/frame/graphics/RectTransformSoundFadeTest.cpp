/*
 * Checks that RectTransformSoundFade sets the volume of an AudioSource by how far its page lies
 * from the screen centre, and stops the sound when the page is far enough away. One parameterised
 * test places the page, runs two frames and compares the playing state and the volume with a row
 * of the table.
 */
#include "frame/graphics/RectTransformSoundFade.h"

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "tests/support/EngineRuntimeFixture.h"

namespace frame {
namespace {

// One row: the distance from the centre, in the units of the screen size, and the state expected
// there.
struct DistanceCase {
    std::string_view m_name;
    float m_distance;
    bool m_playing;
    float m_volume;
};

class RectTransformSoundFadeTest : public tests::EngineRuntimeFixture,
                                   public testing::WithParamInterface<DistanceCase> {};

TEST_P(RectTransformSoundFadeTest, PlaysAtTheVolumeOfItsDistanceFromTheScreenCentre) {
    const DistanceCase& row = GetParam();
    engine::SceneObject& page = engine::ui::CreateUiObject("Page");
    auto& source = page.AddComponent<engine::AudioSource>();
    // At 60 seconds the clip outlasts the two frames, so a stopped source was stopped by the
    // component.
    source.SetClip(std::make_shared<const engine::AudioClip>(engine::AudioClip{"Theme", 60.0f}));
    page.AddComponent<RectTransformSoundFade>();
    const float centreX = static_cast<float>(engine::Screen::Width()) * 0.5f;
    const float centreY = static_cast<float>(engine::Screen::Height()) * 0.5f;
    // Only x is shifted, so the distance is exactly the row's value.
    engine::ui::GetRectTransform(page).SetPosition({centreX + row.m_distance, centreY, 0.0f});

    m_runtime.RunFrames(2);

    EXPECT_EQ(source.IsPlaying(), row.m_playing);
    EXPECT_NEAR(source.Volume(), row.m_volume, 1e-4f);
}

// A straight fade from 1 at the centre through 0.5 at 450 reaches 0 at 900, so at 1000 the sound
// plays on in silence. The limit of 1200 itself already counts as stopped.
INSTANTIATE_TEST_SUITE_P(Table, RectTransformSoundFadeTest,
                         testing::Values(DistanceCase{"AtTheCentre", 0.0f, true, 1.0f},
                                         DistanceCase{"HalfwayToSilence", 450.0f, true, 0.5f},
                                         DistanceCase{"SilentButPlaying", 1000.0f, true, 0.0f},
                                         DistanceCase{"StoppedAtTheLimit", 1200.0f, false, 0.0f},
                                         DistanceCase{"StoppedBeyond", 2000.0f, false, 0.0f}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace frame
