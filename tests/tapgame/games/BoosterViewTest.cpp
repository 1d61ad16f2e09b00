/*
 * Plays the booster game through its real screen and checks what the player sees: the HUD layer,
 * the speed lines, the charge bar, the particle effect and the result. The first tap starts play,
 * fixes the character to the camera and brings the effect. Tapping speed then drives the lines and
 * the bar, and the end of the countdown destroys the character and opens the result.
 */
#include "tapgame/games/BoosterView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "tests/tapgame/games/TapGameScreenFixture.h"

namespace tapgame {
namespace {

class BoosterViewTest : public test::TapGameScreenFixture<BoosterView, BoosterModel> {
protected:
    [[nodiscard]] float Alpha(const char* a_path) const {
        return m_view->Object().Find(a_path)->GetComponent<engine::ui::Image>()->GetColor().a;
    }
    [[nodiscard]] float Charge() const {
        return m_view->Object().Find("BoosterHUD/Charge")->GetComponent<engine::ui::Image>()->FillAmount();
    }
    // Taps at ten a second for a_seconds.
    void TapFast(double a_seconds) {
        // Repeated addition of 0.1 is not exact. The small tolerance keeps rounding from adding a
        // tap, so 1.5 seconds give 15 taps and not 16.
        for (double done = 0.0; done < a_seconds - 1e-9; done += 0.1) {
            TapPimbo();
            // Two steps short of a tenth of a second, which leaves room for the frames of the tap
            // itself.
            RunUntil(m_opened + 0.1 - 2 * STEP);
        }
    }
};

TEST_F(BoosterViewTest, TheHudLayerFadesInAtTheEndOfTheIntroAndTheFirstTapCarriesTheCharacterWithTheCamera) {
    (void)Open("Game-Booster");
    EXPECT_FLOAT_EQ(m_view->Object().Find("BoosterHUD")->GetComponent<engine::ui::CanvasGroup>()->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(Alpha("BoosterHUD/CineticLines"), 0.0f);
    RunUntil(5.4);
    EXPECT_FLOAT_EQ(m_view->Object().Find("BoosterHUD")->GetComponent<engine::ui::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_EQ(m_view->Particles(), nullptr) << "the effect comes with play";

    TapPimbo();
    EXPECT_EQ(m_model->Score().Value(), 1);
    EXPECT_EQ(m_model->GameState().Value(), MainGameState::Game);
    EXPECT_EQ(PimboTransform().Parent(), &CameraTransform()) << "fixed in the view from the start of play";
    // Must stop the test on failure, because the next line dereferences the pointer.
    ASSERT_NE(m_view->Particles(), nullptr);
    EXPECT_EQ(m_view->Particles()->Object().GetTransform().LocalPosition(), (engine::Vector3{0.0f, 0.3f, 1.0f}));
}

TEST_F(BoosterViewTest, FastTapsChargeTheBarAndShowTheLinesWhichVanishASecondAfterTheLastTap) {
    (void)Open("Game-Booster");
    RunUntil(5.0);
    TapFast(1.5);
    EXPECT_EQ(m_model->Score().Value(), 15) << "every tap scores, none makes the character jump away";
    EXPECT_NEAR(m_view->TapSpeed(), 10.0f, 1.5f);
    EXPECT_FLOAT_EQ(Alpha("BoosterHUD/CineticLines"), 0.5f);
    EXPECT_FLOAT_EQ(Alpha("BoosterHUD/BlurBorder"), 0.5f);
    EXPECT_GT(m_view->Particles()->Intensity(), 0.8f);
    const float charged = Charge();
    EXPECT_GT(charged, 0.4f);
    // In 1.5 seconds the bar can gain at most 0.4 times 1.5, which is 0.6. The extra thousandth
    // allows for rounding.
    EXPECT_LE(charged, 0.4f * 1.5f + 1e-3f) << "the bar moves at most 0.4 a second";

    RunUntil(m_opened + 1.1);
    EXPECT_EQ(m_view->TapSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(Alpha("BoosterHUD/CineticLines"), 0.0f);
    // Time moves on with each run, so this wait adds to the last one: 1.1 and 0.5 make the 1.6
    // seconds used in the limit below.
    RunUntil(m_opened + 0.5);
    EXPECT_LT(Charge(), charged) << "draining";
    EXPECT_GE(Charge(), charged - 0.4f * 1.6f - 1e-3f) << "at most 0.4 a second";
}

TEST_F(BoosterViewTest, AfterTwentySecondsTheCharacterGoesAndTheResultOpensWithTheScore) {
    (void)Open("Game-Booster");
    RunUntil(5.0);
    TapFast(0.3);
    // Taken after three taps, about 0.3 seconds into play. A countdown of 20 seconds therefore
    // ends about 19.7 after this point, between the two checks at 19.5 and 20.2.
    const double start = m_opened;
    RunUntil(start + 19.5);
    EXPECT_TRUE(m_navigator.Opened().empty());
    RunUntil(start + 20.2);
    EXPECT_EQ(m_navigator.LastMinigameEnd(),
              (frame::test::NavigatorStub::MinigameEndCall{1, ZVKMiniGames::Booster, 3}));
    EXPECT_EQ(m_model->PimboList().GetList().Count(), 0u) << "the character was destroyed";
}

} // namespace
} // namespace tapgame
