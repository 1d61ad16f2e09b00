/*
 * Checks the in-game HUD: the score with its punch, the clock with its countdown circle and
 * freeze, and the row of lives. The fixture builds the object tree by hand and gives its parts to
 * the GUI, and each test then initialises the GUI with either a time or a lives configuration,
 * which decides the group that is shown. Timer events drive the clock, while score punches and
 * life changes are called directly. Flashes, flyers and freezes run on engine frames, so those
 * tests alternate between calls and Run.
 */
#include "tapgame/frame/GameCommonGUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineComponents.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color32.h"
#include "engine/ui/UiObjects.h"
#include "tests/support/EngineRuntimeFixture.h"
#include "tapgame/frame/GameCanvasConfiguration.h"
#include "tapgame/frame/GameFlyers.h"
#include "tapgame/frame/GameTimer.h"
#include "tapgame/frame/TapGameFrameComponents.h"
#include "tests/platform/localization/ScopedLocalization.h"

namespace tapgame {
namespace {

constexpr double FRAME = 0.05;
const engine::Color COUNT_DOWN{1.0f, 0.2f, 0.2f, 1.0f};
const engine::Color FROZEN{0.3f, 0.8f, 1.0f, 1.0f};
// Differs from the white and turquoise of a punch, so a score that has not returned to rest is
// noticed.
const engine::Color SCORE_REST{0.1f, 0.1f, 0.1f, 1.0f};

// The HUD's tree as its template lays it out: a score block, the clock group with its flyer template,
// the lives group with its first icon.
class GameCommonGUITest : public tests::EngineRuntimeFixture {
protected:
    GameCommonGUITest() {
        // Both registrations come before the first object is created, since the tree is made of
        // these component types.
        engine::RegisterEngineComponents();
        RegisterTapGameFrameComponents();
        engine::SceneObject& root = engine::ui::CreateUiObject("GameCommonGUI");
        GameCommonGUI::Parts parts;
        parts.m_mainCanvas = &root.AddComponent<engine::ui::Canvas>();
        parts.m_canvasMainContainer = &Rect(engine::ui::CreateUiObject("CanvasMainContainer", &root));
        engine::SceneObject& score = engine::ui::CreateUiObject("Score", &parts.m_canvasMainContainer->Object());
        parts.m_scoreGroup = &Rect(score);
        m_scoreBackground = &score.AddComponent<engine::ui::Image>();
        // The resting colours are set before the GUI receives its parts, because they are what a
        // punch has to return to.
        m_scoreBackground->SetColor(SCORE_REST);
        parts.m_scoreBackground = m_scoreBackground;
        m_scoreText = &engine::ui::CreateUiObject("ScoreText", &score).AddComponent<engine::ui::Label>();
        m_scoreText->SetColor(SCORE_REST);
        parts.m_scoreText = m_scoreText;
        // Thrown flyers appear beside their template, so the parent of the template is kept as the
        // place to look for them.
        m_scoreFlyers = &score;
        parts.m_extraScore = &Flyer<ExtraScore>("ExtraScore", score);

        engine::SceneObject& timer = engine::ui::CreateUiObject("Timer", &root);
        parts.m_timer = &Rect(timer);
        m_circle = &engine::ui::CreateUiObject("TimeLeftCircle", &timer).AddComponent<engine::ui::Image>();
        parts.m_timeLeftCircle = m_circle;
        m_clock = &engine::ui::CreateUiObject("TimeLeftText", &timer).AddComponent<engine::ui::Label>();
        parts.m_timeLeftText = m_clock;
        m_timeBackground = &timer.AddComponent<engine::ui::Image>();
        parts.m_timeBackground = m_timeBackground;
        m_frozenOverlay = &engine::ui::CreateUiObject("FreezedClock", &timer).AddComponent<engine::ui::Image>();
        parts.m_freezedClock = m_frozenOverlay;
        m_timeFlyers = &timer;
        parts.m_extraTime = &Flyer<ExtraTime>("ExtraTime", timer);

        engine::SceneObject& lives = engine::ui::CreateUiObject("Lives", &root);
        parts.m_lives = &Rect(lives);
        parts.m_lifeImage = &engine::ui::CreateUiObject("LifeImage", &lives).AddComponent<engine::ui::Image>();
        m_livesGroup = &lives;
        m_timerGroup = &timer;

        m_gui = &root.AddComponent<GameCommonGUI>();
        // The fields a template would fill are handed over in one call, once every part exists.
        // The configuration comes later, through Initialize, and is chosen by each test.
        m_gui->SetTemplateFields(parts, COUNT_DOWN, FROZEN);
    }

    static engine::ui::RectTransform& Rect(engine::SceneObject& a_object) {
        // Holds only for objects made by CreateUiObject, whose transform is a RectTransform. The
        // cast is unchecked, so a plain scene object must not be passed.
        return static_cast<engine::ui::RectTransform&>(a_object.GetTransform());
    }

    // Builds one flyer template with a child named Text. Flyers looks that child up by name in the
    // copies, so the name has to stay the same in both places.
    template <typename T> T& Flyer(const char* a_name, engine::SceneObject& a_parent) {
        engine::SceneObject& object = engine::ui::CreateUiObject(a_name, &a_parent);
        T& flyer = object.AddComponent<T>();
        flyer.text = engine::ui::CreateUiObject("Text", &object).AddComponent<engine::ui::Label>();
        flyer.rectTransform = Rect(object);
        return flyer;
    }

    // The thrown copies of a flyer template, in the order thrown.
    [[nodiscard]] std::vector<std::string> Flyers(const engine::SceneObject& a_parent, const char* a_name) const {
        std::vector<std::string> texts;
        for (std::size_t index = 0; index < a_parent.ChildCount(); ++index) {
            const engine::SceneObject& child = a_parent.GetChild(index);
            // The suffix tells thrown copies from the template, which keeps its plain name.
            // Inactive copies count as gone, so a finished flyer drops out of the list whether or
            // not its object still exists.
            if (child.Name() != std::string(a_name) + "(Clone)" || !child.ActiveSelf()) continue;
            texts.push_back(child.FindChild("Text")->GetComponent<engine::ui::Label>()->Text());
        }
        return texts;
    }

    GameCanvasConfigurationTime& WithClock() {
        auto configuration = std::make_unique<GameCanvasConfigurationTime>(*m_gui, m_timer);
        // The reference is taken before the move, because the GUI owns the configuration
        // afterwards. It stays valid for as long as the GUI keeps that configuration.
        GameCanvasConfigurationTime& clock = *configuration;
        m_gui->Initialize(std::move(configuration));
        return clock;
    }

    void Run(double a_seconds) {
        // Adding 0.05 repeatedly does not land exactly on the wanted sum. Without the small
        // tolerance, a total just under the target would cost one frame too many.
        for (double done = 0.0; done < a_seconds - 1e-9; done += FRAME)
            m_runtime.Step(FRAME);
    }

    // The end text comes from the localisation tables, so the language is fixed to English for the
    // tests that expect "Time!". As a member it is in place before the constructor body builds the
    // HUD.
    platform::ScopedLocalization m_localization{platform::SHIPPED_TABLES, "English"};
    // Ninety seconds, not yet running: a test starts the timer itself once the clock configuration
    // is in place.
    GameTimer m_timer{90000, GameTimer::Begin::No};
    GameCommonGUI* m_gui{};
    engine::ui::Label* m_scoreText{};
    engine::ui::Image* m_scoreBackground{};
    engine::ui::Image* m_circle{};
    engine::ui::Label* m_clock{};
    engine::ui::Image* m_timeBackground{};
    engine::ui::Image* m_frozenOverlay{};
    engine::SceneObject* m_scoreFlyers{};
    engine::SceneObject* m_timeFlyers{};
    engine::SceneObject* m_livesGroup{};
    engine::SceneObject* m_timerGroup{};
};

struct ClockCase {
    const char* m_name;
    float m_seconds;
    const char* m_text;
};

class ClockTextTest : public testing::TestWithParam<ClockCase> {};

TEST_P(ClockTextTest, ShowsWholeMinutesAndSecondsInTwoDigits) {
    EXPECT_EQ(GameCanvasConfigurationTime::ClockText(GetParam().m_seconds), GetParam().m_text);
}

// Seconds are cut off and not rounded, so 59.9 s stays at 00:59 and the last part of a second
// already reads 00:00.
INSTANTIATE_TEST_SUITE_P(Table, ClockTextTest,
                         testing::Values(ClockCase{"NinetySeconds", 90.0f, "01:30"},
                                         ClockCase{"AMinute", 60.0f, "01:00"},
                                         ClockCase{"PartOfASecondIsDropped", 59.9f, "00:59"},
                                         ClockCase{"UnderASecond", 0.4f, "00:00"},
                                         ClockCase{"TenMinutes", 600.0f, "10:00"}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(GameCommonGUITest, TheClockShowsTheFullLengthHidesTheLivesAndStartsEmpty) {
    (void)WithClock();
    EXPECT_EQ(m_clock->Text(), "01:30");
    // The circle shows the time used up and not the time left, so a full clock has an empty
    // circle.
    EXPECT_FLOAT_EQ(m_circle->FillAmount(), 0.0f);
    EXPECT_TRUE(m_timerGroup->ActiveSelf());
    EXPECT_FALSE(m_livesGroup->ActiveSelf());
    EXPECT_EQ(m_scoreText->Text(), "0");
}

TEST_F(GameCommonGUITest, TheCountdownFillsTheCircleAsTimeRunsOutAndTakesItsColourUnderTenSeconds) {
    (void)WithClock();
    m_timer.Start();
    m_runtime.AdvanceSeconds(30.0);
    // The label and the circle change only when the timer is updated, so each advance is followed
    // by one. With 60 of 90 s left, the fill is 1 - 60/90 = 1/3.
    m_timer.UpdateTimeLeft();
    EXPECT_EQ(m_clock->Text(), "01:00");
    EXPECT_NEAR(m_circle->FillAmount(), 1.0f / 3.0f, 0.01f);
    EXPECT_NE(m_clock->GetColor(), COUNT_DOWN);
    // In all 81.5 s have passed, which leaves 8.5 s: shown as 00:08 and below the ten seconds at
    // which the colour changes.
    m_runtime.AdvanceSeconds(51.5);
    m_timer.UpdateTimeLeft();
    EXPECT_EQ(m_clock->Text(), "00:08");
    EXPECT_EQ(m_clock->GetColor(), COUNT_DOWN);
    // This passes the end by half a second, 90.5 of 90 s, so the next update reports the end and
    // the text replaces the digits.
    m_runtime.AdvanceSeconds(9.0);
    m_timer.UpdateTimeLeft();
    EXPECT_EQ(m_clock->Text(), "Time!") << "the localised \"Tapper_GameEnd\"";
}

TEST_F(GameCommonGUITest, AFrozenClockStandsStillButStillShowsTheEnd) {
    GameCanvasConfigurationTime& clock = WithClock();
    // The freeze reaches the GUI through this binding, made here by the test. Without it
    // AddFrozenTime would lengthen the game but leave the clock running.
    m_timer.OnFreezedTime().Add(engine::Delegate<float>::Bind<&GameCommonGUI::FreezedClock>(*m_gui));
    m_timer.Start();
    m_runtime.AdvanceSeconds(10.0);
    m_timer.UpdateTimeLeft();
    ASSERT_EQ(m_clock->Text(), "01:20");
    const float fill = m_circle->FillAmount();
    m_timer.AddFrozenTime(5.0f);
    EXPECT_TRUE(clock.IsFreezed());
    EXPECT_EQ(m_clock->GetColor(), FROZEN);
    EXPECT_EQ(m_circle->GetColor(), FROZEN);
    EXPECT_TRUE(m_frozenOverlay->Object().ActiveSelf());
    // The frozen five seconds are already added to the game, so 12 s in there are 83 s left. A
    // clock that followed the timer would jump up to 01:23, while the frozen one keeps 01:20 and
    // its fill.
    Run(2.0);
    m_timer.UpdateTimeLeft();
    EXPECT_EQ(m_clock->Text(), "01:20");
    EXPECT_FLOAT_EQ(m_circle->FillAmount(), fill);
    // Brings the freeze to 5.2 s, just past its five, after which the overlay goes and both
    // colours are set back.
    Run(3.2);
    EXPECT_FALSE(clock.IsFreezed());
    EXPECT_FALSE(m_frozenOverlay->Object().ActiveSelf());
    EXPECT_EQ(m_circle->GetColor(), COUNT_DOWN);
    EXPECT_EQ(m_clock->GetColor(), engine::Color::Black());

    m_timer.AddFrozenTime(200.0f);
    // The extra time is now 5 + 200 - 400 = -195 s, which puts the end far in the past.
    // AddExtraTime updates the timer itself, so the end arrives at once, although the new freeze
    // has hardly begun.
    m_timer.AddExtraTime(-400.0f);
    EXPECT_EQ(m_clock->Text(), "Time!") << "the end shows through a freeze";
}

TEST_F(GameCommonGUITest, AddedTimeFlashesTheBackgroundAndThrowsAFlyerZeroCountingAsNoGain) {
    (void)WithClock();
    m_timer.Start();
    m_timer.AddExtraTime(5.0f);
    m_timer.AddExtraTime(-2.0f);
    // Zero is treated in two ways: the flyer's text has no plus sign, as for no gain, while the
    // flash takes the green of added time.
    m_timer.AddExtraTime(0.0f);
    EXPECT_EQ(Flyers(*m_timeFlyers, "ExtraTime"), (std::vector<std::string>{"+5s", "-2s", "0s"}));
    // Two frames bring the flash to its colour while the three flyers, thrown at the same moment,
    // are still in the air.
    Run(0.1);
    EXPECT_EQ(engine::Color32::FromColor(m_timeBackground->GetColor()), (engine::Color32{135, 255, 190, 255}))
        << "adding 0 s flashes green, the last flash running";
    EXPECT_EQ(m_clock->GetColor(), engine::Color::White());
    // At 0.8 s in total both the flash and the flyers are over, so the background is white again
    // and the label has its dark grey.
    Run(0.7);
    EXPECT_EQ(m_timeBackground->GetColor(), engine::Color::White());
    EXPECT_EQ(engine::Color32::FromColor(m_clock->GetColor()), (engine::Color32{50, 50, 50, 255}));
    EXPECT_TRUE(Flyers(*m_timeFlyers, "ExtraTime").empty()) << "flyers are gone after 0.45 s";
}

TEST_F(GameCommonGUITest, OnlyALossFromANonZeroScoreThrowsAFlyer) {
    (void)WithClock();
    m_gui->PunchScore(3);
    m_gui->PunchScore(5);
    EXPECT_TRUE(Flyers(*m_scoreFlyers, "ExtraScore").empty());
    // The flyer shows the difference to the score shown before, 2 - 5 = -3. No frame runs in this
    // test, so earlier flyers stay in the list.
    m_gui->PunchScore(2);
    EXPECT_EQ(Flyers(*m_scoreFlyers, "ExtraScore"), std::vector<std::string>{"-3"});
    m_gui->PunchScore(0);
    // A drop from 0 to -4 is a loss too, but the shown score is 0 at that moment, so only the text
    // changes.
    m_gui->PunchScore(-4);
    EXPECT_EQ(Flyers(*m_scoreFlyers, "ExtraScore"), (std::vector<std::string>{"-3", "-2"}))
        << "no flyer once the shown score is 0";
    EXPECT_EQ(m_scoreText->Text(), "-4");
}

TEST_F(GameCommonGUITest, APunchFlashesTheScoreAndANewScoreSnapsThePreviousPunchToRest) {
    (void)WithClock();
    m_gui->PunchScore(1);
    EXPECT_EQ(m_scoreText->GetColor(), engine::Color::White());
    EXPECT_EQ(engine::Color32::FromColor(m_scoreBackground->GetColor()), (engine::Color32{47, 226, 209, 255}));
    // Stops the first punch halfway, with colours and position away from rest. If the second punch
    // took those as its starting point, the score would settle on the wrong values, which the
    // checks after the long run would reveal.
    Run(0.1);
    m_gui->PunchScore(2);
    EXPECT_EQ(m_scoreText->Text(), "2");
    EXPECT_EQ(m_scoreText->GetColor(), engine::Color::White()) << "flashing again";
    Run(1.0);
    EXPECT_EQ(m_scoreText->GetColor(), SCORE_REST);
    EXPECT_EQ(m_scoreBackground->GetColor(), SCORE_REST);
    EXPECT_FLOAT_EQ(m_gui->CanvasMainContainer()->Object().FindChild("Score")->GetTransform().LocalPosition().y, 0.0f)
        << "the punch ends where it began";
}

TEST_F(GameCommonGUITest, LivesShowThreeIconsAndGreyThemFromTheRightNeverBelowTheGivenCount) {
    auto configuration = std::make_unique<GameCanvasConfigurationLives>(nullptr, *m_gui);
    GameCanvasConfigurationLives& lives = *configuration;
    m_gui->Initialize(std::move(configuration));
    EXPECT_TRUE(m_livesGroup->ActiveSelf());
    EXPECT_FALSE(m_timerGroup->ActiveSelf());
    // The template holds a single icon, so the configuration has to bring the row up to three.
    EXPECT_EQ(m_livesGroup->ChildCount(), 3u);
    // Icons are numbered from the left, and one life left means that 2 and 1 turn grey while 0
    // keeps its full alpha.
    EXPECT_EQ(lives.UpdateLives(1), 1);
    EXPECT_FLOAT_EQ(lives.LifeImage(2)->GetColor().a, GameCanvasConfigurationLives::LOST_ALPHA);
    EXPECT_FLOAT_EQ(lives.LifeImage(1)->GetColor().a, GameCanvasConfigurationLives::LOST_ALPHA);
    EXPECT_FLOAT_EQ(lives.LifeImage(0)->GetColor().a, 1.0f);
    // The answer is the number of lives really left, not the number asked for: a higher count is
    // ignored.
    EXPECT_EQ(lives.UpdateLives(2), 1) << "lives never come back";
    EXPECT_EQ(lives.SubstractLife(), 0);
    EXPECT_EQ(lives.SubstractLife(), 0) << "no life left: nothing changes";
}

} // namespace
} // namespace tapgame
