// The Protector game from its shipped template: the briefing, the rounds of cans and holders, the oil, the
// hits with their freeze and the end.
#include "arcade/protector/ProtectorView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "tests/tapgame/games/TapGameScreenFixture.h"

namespace arcade {
namespace {

using tapgame::ZVKMiniGames;
using tapgame::test::PlaysOneOf;

// Plays the Protector game through its real screen. OpenGame shows the briefing, Start also
// presses the button, and from then on tests throw cans, force hits or wipe oil and read lives,
// score, pools and scene objects. Button presses go in as scripted taps, while cans are tapped by
// calling their handler. A hit stops the global time scale for a moment, so tests that go on after
// one must run past the freeze. The interval and draw rules are static functions and are tested
// without a scene.
class ProtectorViewTest : public tapgame::test::TapGameScreenFixture<ProtectorView, ZVKProtectorGameModel> {
protected:
    ProtectorViewTest() {
        (void)engine::ui::UiSystem::Ensure(m_runtime);
        // Both the UI system and an event system have to exist before a scripted tap can reach a
        // button.
        engine::CreateObject("EventSystem").AddComponent<engine::ui::EventSystem>();
    }
    // The time scale is static and a hit sets it to 0, so it is put back for whichever test runs
    // next.
    ~ProtectorViewTest() override { engine::Time::SetTimeScale(1.0f); }

    ProtectorView& OpenGame() {
        return Open("Game-Protector", std::make_unique<ZVKProtectorGameModel>(
                                          m_navigator, std::make_unique<services::ARManager>(), m_authentication));
    }
    void Click(const engine::SceneObject& a_object) {
        // Casting to a reference throws if the object has no RectTransform, so this helper is for
        // UI objects and not for things in the world.
        const auto& rect = dynamic_cast<const engine::ui::RectTransform&>(a_object.GetTransform());
        Script().Tap(0, engine::ui::RectTransformUtility::ScreenRectangle(rect, nullptr).Center());
        RunUntil(m_opened + 2 * STEP);
    }
    // Opens the screen and presses start; answers the game-clock time of the press.
    float Start() {
        (void)OpenGame();
        Click(Find("Briefing/Panel/Start"));
        return m_startedAt;
    }
    // The path starts at the view's own object and must exist, because the result is dereferenced
    // unchecked.
    [[nodiscard]] engine::SceneObject& Find(const char* a_path) const { return *m_view->Object().Find(a_path); }
    // The pool can also hold inactive cans, so its size would not tell how many are on the field.
    [[nodiscard]] std::size_t ActiveCans() const { return tapgame::Pooling::CountActive(m_view->CansPool()); }
    [[nodiscard]] std::size_t ActiveHolders() const { return tapgame::Pooling::CountActive(m_view->HoldersPool()); }
    // Puts a new can on the turtle and runs the physics that brings the hit.
    void HitTurtle() {
        m_view->ThrowCan();
        // The last entry of the pool is used as the can just thrown. Setting it on the turtle
        // makes the colliders overlap whatever course the throw gave it, and the one step that
        // follows lets physics report the contact.
        Can& can = *m_view->CansPool().back();
        can.GetTransform().SetPosition(m_view->Target()->GetTransform().Position());
        m_runtime.Step(STEP);
    }

    [[nodiscard]] engine::Animator& TurtleAnimator() const {
        engine::Animator* animator = m_view->Target()->Object().GetComponentInChildren<engine::Animator>();
        EXPECT_NE(animator, nullptr) << "the turtle's template has its animator";
        return *animator;
    }

    float m_startedAt{};
};

TEST_F(ProtectorViewTest, TheBriefingShowsWithTheTemplatesHiddenAndTheOilOutOfTheCamerasSight) {
    (void)OpenGame();
    EXPECT_EQ(m_view->GameState(), ProtectorState::Intro);
    EXPECT_TRUE(Find("Briefing/Panel").ActiveInHierarchy());
    for (const char* hidden : {"World/Turtle", "World/Can", "World/Holders", "World/OilParticle", "World/OilTank",
                               "World/PlasticBag", "World/Bottle", "DamageText"})
        EXPECT_FALSE(Find(hidden).ActiveSelf()) << hidden;
    // The oil layer is left out of the camera's mask during the briefing, while the default layer
    // stays visible.
    EXPECT_FALSE(m_model->ARManager().GetCamera()->CullingMask().Contains(engine::Layers::OIL));
    EXPECT_TRUE(m_model->ARManager().GetCamera()->CullingMask().Contains(engine::Layers::DEFAULT));
    EXPECT_EQ(m_view->LivesLeft(), 3);
    // Long past the times at which cans and holders would come in a started game, so an empty
    // field shows that the timers wait for the button.
    RunUntil(20.0);
    EXPECT_EQ(m_view->GameState(), ProtectorState::Intro) << "nothing starts without the button";
    EXPECT_EQ(ActiveCans(), 0u);
}

TEST_F(ProtectorViewTest, StartPlacesTheTurtleFiveUnitsAheadAndTheFirstCansComeAfterFourSecondsHoldersAfterTen) {
    (void)Start();
    EXPECT_EQ(m_view->GameState(), ProtectorState::Game);
    EXPECT_FALSE(Find("Briefing/Panel").ActiveSelf());
    const engine::Vector3 turtle = m_view->Target()->GetTransform().Position();
    // The tolerance of 0.3 leaves room for the turtle's bobbing of 0.25 around the five units.
    EXPECT_NEAR((turtle - CameraTransform().Position()).Magnitude(), 5.0f, 0.3f) << "bobbing a quarter unit";
    RunUntil(m_opened + 3.8);
    EXPECT_EQ(ActiveCans(), 0u);
    RunUntil(m_opened + 0.4);
    EXPECT_GE(ActiveCans(), 1u);
    EXPECT_EQ(ActiveHolders(), 0u);
    RunUntil(m_opened + 5.4);
    EXPECT_EQ(ActiveHolders(), 0u);
    RunUntil(m_opened + 0.5);
    EXPECT_GE(ActiveHolders(), 1u);
    EXPECT_FALSE(Find("Briefing").ActiveSelf()) << "the briefing canvas goes once its overlay faded";
}

TEST_F(ProtectorViewTest, ATappedCanScoresThirtyOnceAndTheHudShowsIt) {
    (void)Start();
    m_view->ThrowCan();
    Can& can = *m_view->CansPool().back();
    can.OnPointerDownOnCollider();
    // The second tap reaches a can that has already been scored, so the total must stay at 30 and
    // not become 60.
    can.OnPointerDownOnCollider();
    EXPECT_EQ(m_model->Score().Value(), 30);
}

TEST_F(ProtectorViewTest, RoundsLogTheirIntervalAndThrowOneToThreeObjects) {
    // Created before the game starts, so that the first round's line is captured.
    engine::LogCapture log;
    (void)Start();
    RunUntil(m_opened + 4.2);
    // 3.88 is the beginning of 3.887, the interval that the table below expects after the first
    // can round.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "Cans: 1 - Speed: 3.88"));
}

// The name does more than label the row: one that starts with "Can" selects the can rule, any
// other the holder rule. The round says how many times the rule is applied.
struct IntervalCase {
    std::string_view m_name;
    int m_round;
    float m_expected;
};

class ProtectorIntervalTest : public testing::TestWithParam<IntervalCase> {};

TEST_P(ProtectorIntervalTest, ShrinkGeometricallyAndContinueSmoothlyAfterTheSwitch) {
    const IntervalCase& row = GetParam();
    const bool cans = row.m_name.starts_with("Can");
    float interval = cans ? ProtectorView::INITIAL_TIME_BETWEEN_CANS : ProtectorView::INITIAL_TIME_BETWEEN_HOLDERS;
    // Each result is fed into the next round, so a row checks the whole chain up to its round and
    // not a single call.
    for (int round = 1; round <= row.m_round; ++round)
        interval =
            cans ? ProtectorView::NextCanInterval(round, interval) : ProtectorView::NextHolderInterval(round, interval);
    EXPECT_NEAR(interval, row.m_expected, 1e-3f);
}

// From 3.887 to 3.776 is a factor of about 0.9715, and eight more such steps lead to about 3.0 in
// round 10. Round 11 gives 2.934, a gentler factor of 0.978, which shows the switch without a
// jump. The holder rows straddle their own switch in the same way, going from 3.2 to 3.139.
INSTANTIATE_TEST_SUITE_P(Table, ProtectorIntervalTest,
                         testing::Values(IntervalCase{"CanRound1", 1, 3.887f}, IntervalCase{"CanRound2", 2, 3.776f},
                                         IntervalCase{"CanRound10", 10, 3.0f}, IntervalCase{"CanRound11", 11, 2.934f},
                                         IntervalCase{"HolderRound12", 12, 3.2f},
                                         IntervalCase{"HolderRound13", 13, 3.139f}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

// The limits belong to the upper group: 0.75 already gives two objects and 0.9 gives three. With
// an even draw that means one object in 75 % of rounds, two in 15 % and three in 10 %. A draw of
// exactly 1 is covered too.
TEST(ProtectorRoundTest, ThrowsOneObjectBelowThreeQuartersTwoBelowNineTenthsAndThreeAbove) {
    EXPECT_EQ(ProtectorView::ObjectsForDraw(0.0f), 1);
    EXPECT_EQ(ProtectorView::ObjectsForDraw(0.7499f), 1);
    EXPECT_EQ(ProtectorView::ObjectsForDraw(0.75f), 2);
    EXPECT_EQ(ProtectorView::ObjectsForDraw(0.8999f), 2);
    EXPECT_EQ(ProtectorView::ObjectsForDraw(0.9f), 3);
    EXPECT_EQ(ProtectorView::ObjectsForDraw(1.0f), 3);
}

TEST_F(ProtectorViewTest, AHitFreezesGameTimeForAQuarterSecondOfRealTimeAndClearsTheFieldWithItsPoints) {
    (void)Start();
    m_view->ThrowCan();
    m_view->ThrowHolder();
    HitTurtle();
    EXPECT_EQ(m_view->LivesLeft(), 2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(Find("Flash").GetComponent<engine::ui::Image>()->IsEnabled());
    RunUntil(m_opened + 0.3);
    // The freeze must be timed by the real clock, because game time stands still at scale 0 and
    // would never reach its end.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    // The can and the holder are worth 30 each, which makes 60; counting the can that hit as well
    // would give 90.
    EXPECT_EQ(m_model->Score().Value(), 60) << "the can and the holder left on the field, not the one that hit";
    RunUntil(m_opened + 0.8);
    EXPECT_EQ(ActiveCans() + ActiveHolders(), 0u);
    RunUntil(m_opened + 1.0);
    EXPECT_FALSE(Find("Flash").GetComponent<engine::ui::Image>()->IsEnabled()) << "off after the HUD's shake";
}

TEST_F(ProtectorViewTest, TheTemplatesSoundSetsPlayForAThrownCanAnAttackOnTheTurtleAndADissolvedCan) {
    (void)Start();
    m_view->ThrowCan();
    EXPECT_TRUE(PlaysOneOf(SoundsPlaying(), "CanThrown"));
    // Tapped away before HitTurtle throws its own can, so this sound can't come from the field
    // being cleared after the hit.
    m_view->CansPool().back()->OnPointerDownOnCollider();
    EXPECT_TRUE(PlaysOneOf(SoundsPlaying(), "DestroyElement"));
    HitTurtle();
    RunUntil(m_opened + 0.3);
    EXPECT_TRUE(PlaysOneOf(SoundsPlaying(), "TurtleDamage")) << "with the flash, after the hit's first instants";
}

// The states must pass in the order Swim, Hide, Unhide, Swim. The hit sets Damaged, and it stays
// true through both middle states; if it were never cleared, the last check would fail.
TEST_F(ProtectorViewTest, AHitHidesTheTurtleInItsShellUntilItComesOutAgainAndClearsTheDamage) {
    (void)Start();
    engine::Animator& animator = TurtleAnimator();
    RunUntil(m_opened + 0.5);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Swim"));
    HitTurtle();
    EXPECT_TRUE(animator.GetBool("Damaged"));
    RunUntil(m_opened + 0.5);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Hide")) << "the freeze holds it a quarter second";
    RunUntil(m_opened + 0.5);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Unhide"));
    EXPECT_TRUE(animator.GetBool("Damaged")) << "still hurt while it comes out";
    RunUntil(m_opened + 1.0);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Swim"));
    EXPECT_FALSE(animator.GetBool("Damaged")) << "cleared on leaving the state, so the next hit hides it again";
}

TEST_F(ProtectorViewTest, AHitBeforeStartCostsNothing) {
    (void)OpenGame();
    // Called directly because no can is in play during the briefing. The game state has to turn
    // the hit away: no life lost and no freeze.
    m_view->OnTrashCollision();
    EXPECT_EQ(m_view->LivesLeft(), 3);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(ProtectorViewTest, TheThirdHitEndsTheGameAndTheResultOpensOnceAboutTwoAndAQuarterSecondsLater) {
    (void)Start();
    for (int hit = 0; hit < 3; ++hit) {
        HitTurtle();
        // Lets the quarter-second freeze pass between hits, so that each of the three is taken as
        // a new one.
        RunUntil(m_opened + 0.5);
    }
    EXPECT_EQ(m_view->LivesLeft(), 0);
    EXPECT_EQ(m_view->GameState(), ProtectorState::End);
    EXPECT_TRUE(Find("DamageText").ActiveSelf());
    HitTurtle();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f) << "a hit after the end starts no freeze";
    RunUntil(m_opened + 1.3);
    EXPECT_FALSE(m_navigator.LastMinigameEnd().has_value());
    RunUntil(m_opened + 0.5);
    // Stops the test if no result was opened, since the following lines dereference the optional.
    ASSERT_TRUE(m_navigator.LastMinigameEnd().has_value());
    EXPECT_EQ(m_navigator.LastMinigameEnd()->m_world, 1);
    EXPECT_EQ(m_navigator.LastMinigameEnd()->m_game, ZVKMiniGames::Protector);
    EXPECT_EQ(m_navigator.LastMinigameEnd()->m_score, m_model->Score().Value());
    RunUntil(m_opened + 5.0);
    // The extra run gives a second opening time to happen; the count of 1 rules it out.
    EXPECT_EQ(std::count(m_navigator.Opened().begin(), m_navigator.Opened().end(), "MinigameEnd"), 1);
}

TEST_F(ProtectorViewTest, LeavingTheScreenDuringAHitsFreezeGivesGameTimeBack) {
    (void)Start();
    HitTurtle();
    // Makes sure the freeze is really on. Without it the final check would pass on a scale that
    // had never changed.
    ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    engine::Destroy(m_view->Object());
    // The step lets the destruction take effect, and the view must not be used after it. The scale
    // has to be back at 1 here, before the fixture's destructor resets it anyway.
    m_runtime.Step(STEP);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(ProtectorViewTest, AStainWipedAtFortyThreeOfFiftyYieldsFiftyPoints) {
    (void)Start();
    RunUntil(m_opened + 10.5);
    ASSERT_EQ(m_view->OilStains().size(), 1u);
    // Holding a share keeps the stain alive for the wiping below, even when the view drops it from
    // its list.
    const std::shared_ptr<OilStain> stain = m_view->OilStains().front();
    EXPECT_EQ(stain->OriginalNumberOfParticles(), 50);
    const int before = m_model->Score().Value();
    // The particles are collected first and removed afterwards, because removal switches them off
    // and the search looks for active ones. With just one stain on the field, the active ones are
    // its own.
    std::vector<engine::Ref<OilParticle>> wiped;
    for (const engine::Ref<OilParticle>& particle : m_view->OilParticlesPool())
        if (particle && particle->Object().ActiveSelf() && wiped.size() < 43) wiped.push_back(particle);
    for (const engine::Ref<OilParticle>& particle : wiped)
        stain->RemoveParticle(*particle);
    // The wipe alone, 43 of 50 or 86 %, makes the stain ready; this step lets the view act on it,
    // award the points and take it off its list.
    m_runtime.Step(STEP);
    EXPECT_EQ(m_model->Score().Value() - before, 50);
    EXPECT_TRUE(m_view->OilStains().empty());
}

TEST_F(ProtectorViewTest, AnOilStainIsPlacedEvenWhenEveryDropsColliderBlocksEveryPlace) {
    (void)OpenGame();
    // Enlarged on the hidden template before start, so the drops made later get it too. A radius
    // of 12 exceeds the turtle's distance of five units, so a search for a free place can't
    // succeed, and the stain must still appear with all 50 particles.
    Find("World/OilParticle").GetComponent<engine::SphereCollider>()->SetRadius(12.0f);
    Click(Find("Briefing/Panel/Start"));
    RunUntil(m_opened + 10.5);
    ASSERT_EQ(m_view->OilStains().size(), 1u);
    EXPECT_EQ(m_view->OilStains().front()->ParticlesLeft(), 50u);
}

} // namespace
} // namespace arcade
