// The Shooter's enemies on screen: appearing, flying to the phone, the visibility reports, the life bar,
// exploding, and the Giant.
#include "arcade/shooter/MinorSpaceEnemy.h"

#include <memory>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "arcade/ArcadeScreens.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/EngineComponents.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateReader.h"
#include "engine/json/Json.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineRuntimeFixture.h"

namespace arcade {
namespace {

using State = SpaceEnemyModel::SpaceEnemyState;

// What an enemy reported to the screen.
struct EnemyReports {
    // These handlers are bound by reference to one EnemyReports object. Hits, destructions and
    // scores are kept apart because an enemy that reaches the phone is destroyed too, yet must not
    // score.
    void OnHitPlayer() { ++m_hits; }
    void OnDestroyed(SpaceEnemyModel&) { ++m_destroyed; }
    void OnScore(int a_score) { m_scores.push_back(a_score); }

    int m_hits{};
    int m_destroyed{};
    std::vector<int> m_scores;
    // The visibility reports are kept in order, and the tests read the last one as the current
    // visibility.
    std::vector<EnemyVisibility> m_visibility;
};

// The lookup for other templates returns null, so a description passed here has to be complete in
// itself.
[[nodiscard]] std::unique_ptr<engine::SceneObject> ReadTemplate(std::string_view a_description) {
    return engine::TemplateReader::Read(engine::json::Parse(a_description), "Tests/Enemy", "Enemy",
                                        [](std::string_view) { return std::shared_ptr<const engine::Template>(); });
}

class MinorSpaceEnemyTest : public tests::EngineRuntimeFixture {
protected:
    static constexpr engine::Vector3 PHONE{0.0f, 0.0f, 0.3f};
    static constexpr double FRAME = 0.05;

    // The view gets its model before the tests' listeners are added, and all of this happens
    // before Spawn activates the object. Every report of a flight therefore reaches m_reports from
    // the first frame on.
    MinorSpaceEnemyTest() {
        engine::RegisterEngineComponents();
        RegisterArcadeScreens();
        // A robot a unit wide with its life bar and collider, and nothing to animate.
        m_template = ReadTemplate(R"({
            "active": false,
            "components": [
                {"type": "SphereCollider", "fields": {"m_radius": 0.5}},
                {"type": "MinorSpaceEnemy", "fields": {"m_meshRenderer": "Robot/Mesh", "m_barGreen": "LifeBar/Green",
                                                       "m_parent": "Robot", "m_lifeBar": "LifeBar", "m_collider": ""}}],
            "children": [
                {"name": "Robot", "children": [
                    {"name": "Mesh", "components": [{"type": "Renderer", "fields": {"m_localBounds": {"size": [1, 1, 1]}}}]}]},
                {"name": "LifeBar", "children": [
                    {"name": "Green", "layer": "UI", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]}]}]
        })");
        m_enemy = &engine::Instantiate(*m_template).GetComponent<MinorSpaceEnemy>()->Object();
        m_view = m_enemy->GetComponent<MinorSpaceEnemy>();
        // The camera is the one the model judges visibility by. The clip list and the clip
        // reference are empty, so nothing here depends on sound assets.
        m_model = std::make_shared<MinorSpaceEnemyModel>(&m_camera, ClipList{}, engine::AssetRef<engine::AudioClip>{});
        m_view->Construct(m_model);
        m_model->OnHitPlayer().Add(engine::Delegate<>::Bind<&EnemyReports::OnHitPlayer>(m_reports));
        m_model->EnemyDestroyed().Add(engine::Delegate<SpaceEnemyModel&>::Bind<&EnemyReports::OnDestroyed>(m_reports));
        m_model->OnEnemyDestroyedByPlayer().Add(engine::Delegate<int>::Bind<&EnemyReports::OnScore>(m_reports));
        // Visibility goes through one replaceable callback, unlike the three events above, to
        // which listeners are added.
        m_model->SetOnChangeVisible(
            [this](EnemyVisibility a_visibility) { m_reports.m_visibility.push_back(a_visibility); });
    }

    // The object is activated before Initialize because a finished flight leaves it inactive. The
    // same two steps serve a first appearance and a reuse.
    void Spawn(engine::Vector3 a_start, SpaceEnemyType a_type = SpaceEnemyType::Generic) {
        m_enemy->SetActive(true);
        m_model->Initialize(a_start, PHONE, a_type);
    }
    void Run(double a_seconds) {
        // The small slack absorbs rounding. Ten additions of 0.05 may end just short of 0.5, and
        // without the slack Run(0.5) could then take an eleventh frame.
        for (double elapsed = 0.0; elapsed < a_seconds - 1e-6; elapsed += FRAME)
            m_runtime.Step(FRAME);
    }
    // ActiveSelf reads the child's own flag, so the answer does not depend on whether the enemy
    // around it is active.
    [[nodiscard]] bool Shown(const char* a_child) const { return m_enemy->FindChild(a_child)->ActiveSelf(); }

    engine::Camera& m_camera{m_runtime.ActiveScene().CreateObject("ARCamera").AddComponent<engine::Camera>()};
    std::unique_ptr<engine::SceneObject> m_template;
    engine::SceneObject* m_enemy{};
    MinorSpaceEnemy* m_view{};
    std::shared_ptr<MinorSpaceEnemyModel> m_model;
    EnemyReports m_reports;
};

// The checks bracket the appearing phase: it still runs at 0.5 s and is over by 0.9 s. Only after
// that, at 1.1 s, are the visibility and the movement along z checked.
TEST_F(MinorSpaceEnemyTest, ItAppearsAtItsStartScalesInAndThenWalks) {
    Spawn({0.0f, 0.0f, 30.0f});
    EXPECT_TRUE(m_enemy->GetTransform().Position() == (engine::Vector3{0.0f, 0.0f, 30.0f}));
    EXPECT_EQ(m_model->State().Value(), State::Appearing);
    Run(0.5);
    EXPECT_EQ(m_reports.m_visibility.back(), EnemyVisibility::Inactive) << "no marker while appearing";
    EXPECT_LT(m_enemy->FindChild("Robot")->GetTransform().LocalScale().x, 1.0f);
    Run(0.4);
    EXPECT_EQ(m_model->State().Value(), State::Walking);
    Run(0.2);
    EXPECT_EQ(m_reports.m_visibility.back(), EnemyVisibility::OnCamera);
    EXPECT_LT(m_enemy->GetTransform().Position().z, 30.0f);
    // Progress is the distance covered over the whole path, and the path is 30 - 0.3 = 29.7 units
    // long. At z = 27.03, for example, it would be 2.97 / 29.7 = 0.1.
    EXPECT_NEAR(m_view->ReturnIndexDistance(), (30.0f - m_enemy->GetTransform().Position().z) / 29.7f, 1e-4f);
}

// The path from z = -20 to the phone starts behind the camera, and after one second the enemy has
// finished appearing but is still behind it. The last report is read because reports made while
// appearing come earlier.
TEST_F(MinorSpaceEnemyTest, AnEnemyBehindTheCameraReportsItselfOutside) {
    Spawn({0.0f, 0.0f, -20.0f});
    Run(1.0);
    EXPECT_EQ(m_reports.m_visibility.back(), EnemyVisibility::OutsideCamera);
}

// The start is only 1.7 units from the phone, so two seconds cover both the appearing and the
// flight. They also leave frames after the arrival in which a second hit would be counted.
TEST_F(MinorSpaceEnemyTest, ReachingThePhoneHitsOnceScoresNothingAndFreesTheObject) {
    Spawn({0.0f, 0.0f, 2.0f});
    Run(2.0);
    EXPECT_EQ(m_reports.m_hits, 1);
    EXPECT_EQ(m_reports.m_destroyed, 1);
    EXPECT_TRUE(m_reports.m_scores.empty());
    // An unset configuration on the model and an inactive object together mark the enemy as free
    // to be spawned again.
    EXPECT_FALSE(m_model->ConfigurationSet().Value());
    EXPECT_FALSE(m_enemy->ActiveSelf());
}

// A Generic enemy has 3 points of life: 1 point of damage leaves 2/3 of the bar, and 2 more leave
// nothing.
TEST_F(MinorSpaceEnemyTest, ALightShotShowsTwoThirdsOfTheBarAndTheLastOneExplodesIt) {
    Spawn({0.0f, 0.0f, 30.0f});
    Run(1.0);
    m_model->Damage(1.0f);
    EXPECT_NEAR(m_enemy->FindChild("LifeBar")->FindChild("Green")->GetComponent<engine::ui::Image>()->FillAmount(),
                2.0f / 3.0f, 1e-5f);
    m_model->Damage(2.0f);
    // Comparing the whole list checks the value and the count together: one score report, worth 1.
    EXPECT_EQ(m_reports.m_scores, std::vector<int>{1});
    EXPECT_EQ(m_reports.m_destroyed, 1);
    // No frame has run since the last shot. The robot, its bar and its collider must go at once,
    // so that the dying enemy cannot be seen or hit again, while the object itself is checked two
    // frames later.
    EXPECT_FALSE(Shown("Robot"));
    EXPECT_FALSE(Shown("LifeBar"));
    EXPECT_FALSE(m_enemy->GetComponent<engine::Collider>()->IsEnabled());
    Run(0.1);
    EXPECT_FALSE(m_enemy->ActiveSelf());
    // Being shot down must not count as reaching the phone, although both ways end in a destroyed
    // report.
    EXPECT_EQ(m_reports.m_hits, 0);
}

// The first flight runs to its end at the phone, so the second Spawn meets an object that was
// switched off. It must bring back the robot and the collider, and take the new kind's scale of 2
// in place of the old one.
TEST_F(MinorSpaceEnemyTest, AReusedObjectIsInPlayAgainAsItsNewKind) {
    Spawn({0.0f, 0.0f, 2.0f});
    Run(2.0);
    Spawn({0.0f, 0.0f, 30.0f}, SpaceEnemyType::Tank);
    EXPECT_TRUE(m_enemy->ActiveSelf());
    EXPECT_TRUE(Shown("Robot"));
    EXPECT_TRUE(m_enemy->GetComponent<engine::Collider>()->IsEnabled());
    EXPECT_FLOAT_EQ(m_enemy->GetTransform().LocalScale().x, 2.0f);
}

// With 2 of 3 lives left, a third is lost. The colour moves a third of the way from grey to red:
// red rises from 0.5 to about 0.667 and green falls to about 0.333. The fill is held between 0 and
// 1, so -4 of 3 gives 0 and 18 of 14 gives 1.
TEST(SpaceEnemyLifeLookTest, TheLostFractionEmptiesTheBarAndReddensTheColour) {
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    const SpaceEnemyLifeLook look = LifeLookOf(2.0f, 3.0f, grey);
    EXPECT_NEAR(look.m_fill, 2.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(look.m_color.r, 0.5f + 0.5f / 3.0f, 1e-6f);
    EXPECT_NEAR(look.m_color.g, 0.5f - 0.5f / 3.0f, 1e-6f);
    EXPECT_FLOAT_EQ(LifeLookOf(-4.0f, 3.0f, grey).m_fill, 0.0f) << "clamped below no life";
    EXPECT_FLOAT_EQ(LifeLookOf(18.0f, 14.0f, grey).m_fill, 1.0f) << "and above full life";
}

// This fixture has one component, no children and no camera, so it covers the Giant's states and
// scale but none of its looks.
class GiantSpaceEnemyTest : public tests::EngineRuntimeFixture {
protected:
    GiantSpaceEnemyTest() {
        engine::RegisterEngineComponents();
        RegisterArcadeScreens();
        m_template = ReadTemplate(R"({"active": false, "components": [{"type": "GiantSpaceEnemy"}]})");
        m_view = engine::Instantiate(*m_template).GetComponent<GiantSpaceEnemy>();
        m_view->Construct(m_model);
    }

    std::unique_ptr<engine::SceneObject> m_template;
    GiantSpaceEnemy* m_view{};
    // The initializer here runs before the constructor's body, so the model already exists when
    // Construct receives it.
    std::shared_ptr<GiantSpaceEnemyModel> m_model{std::make_shared<GiantSpaceEnemyModel>(nullptr)};
};

// Unlike the smaller enemies, the Giant has no appearing phase: it is Walking straight after
// Initialize, before a frame has run. Its end is just as direct, since the object is inactive
// right after Damage with no step in between.
TEST_F(GiantSpaceEnemyTest, TheGiantWalksAtOnceAndIsGoneAtOnceWhenDestroyed) {
    m_view->Object().SetActive(true);
    m_model->Initialize({0.0f, 0.0f, 30.0f}, {0.0f, 0.0f, 0.3f});
    EXPECT_EQ(m_model->State().Value(), State::Walking);
    EXPECT_FLOAT_EQ(m_view->GetTransform().LocalScale().y, 20.0f);
    m_runtime.Step(0.25);
    EXPECT_LT(m_view->GetTransform().Position().z, 30.0f);
    m_model->Damage(500.0f);
    EXPECT_FALSE(m_view->Object().ActiveSelf());
    EXPECT_FALSE(m_model->ConfigurationSet().Value());
}

// The robot's controller as the game expects it: a looping idle, and a hit state entered through "Hit"
// that plays for 0.4 s and returns to the idle.
constexpr std::string_view ROBOT_CONTROLLER = R"({"name": "Robot",
  "parameters": [{"name": "Hit", "type": 2}, {"name": "HitAnim", "type": 1}],
  "layers": [{"name": "Base", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "length": 1, "loop": true, "behaviours": ["SpaceEnemyIdle"],
       "transitions": [{"destination": "Hit", "duration": 0, "conditions": [{"mode": 0, "parameter": "Hit"}]}]},
      {"name": "Hit", "length": 0.4, "behaviours": ["SpaceEnemyHit"],
       "transitions": [{"destination": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0}]}]}]})";

// The setup here includes an Animator, so the hit state lasts as long as its animation. Without
// one, as in the fixtures above, that path is not exercised.
class AnimatedSpaceEnemyTest : public tests::EngineRuntimeFixture {
protected:
    AnimatedSpaceEnemyTest() {
        engine::RegisterEngineComponents();
        RegisterArcadeScreens();
        // The animator field names both a child and a component, because the Animator sits on
        // Robot and not on the enemy's own object.
        m_template = ReadTemplate(R"({
            "active": false,
            "components": [{"type": "MinorSpaceEnemy", "fields": {"m_animator": {"path": "Robot", "component": "Animator"},
                                                                  "m_parent": "Robot"}}],
            "children": [{"name": "Robot", "components": [{"type": "Animator"}]}]
        })");
        m_view = engine::Instantiate(*m_template).GetComponent<MinorSpaceEnemy>();
        m_animator = m_view->Object().FindChild("Robot")->GetComponent<engine::Animator>();
        // The controller is in place before the object is activated, so the animator has its
        // states from the first frame.
        m_animator->SetController(engine::AnimatorController::Parse(ROBOT_CONTROLLER));
        m_view->Construct(m_model);
        m_view->Object().SetActive(true);
        m_model->Initialize({0.0f, 0.0f, 30.0f}, {0.0f, 0.0f, 0.3f}, SpaceEnemyType::Generic);
        // Twenty frames of 0.05 s make one second, enough for the appearing phase to end. Each
        // test then starts with a walking enemy.
        for (int frame = 0; frame < 20; ++frame)
            m_runtime.Step(0.05);
    }

    std::unique_ptr<engine::SceneObject> m_template;
    MinorSpaceEnemy* m_view{};
    engine::Animator* m_animator{};
    std::shared_ptr<MinorSpaceEnemyModel> m_model{
        std::make_shared<MinorSpaceEnemyModel>(nullptr, ClipList{}, engine::AssetRef<engine::AudioClip>{})};
};

// The hit lasts 0.4 s. The standstill is checked after 0.15 s, inside the animation, and the walk
// after 0.65 s, once the return to the idle has taken place.
TEST_F(AnimatedSpaceEnemyTest, AHitEnemyStopsUntilItsHitAnimationIsOverThenWalksOn) {
    ASSERT_EQ(m_model->State().Value(), State::Walking);
    // One point of damage leaves a Generic enemy with 2 of its 3 lives, so it is hit but not
    // destroyed.
    m_model->Damage(1.0f);
    m_runtime.Step(0.05);
    // If the flag stayed set, the idle would lead straight back into the hit state, and the enemy
    // would never walk on.
    EXPECT_FALSE(m_animator->GetBool("Hit")) << "the hit state takes the flag back";
    // HitAnim is only held to the range 0 to 2, since the test does not rely on which value is
    // picked.
    EXPECT_GE(m_animator->GetInteger("HitAnim"), 0);
    EXPECT_LT(m_animator->GetInteger("HitAnim"), 3);
    // The position is taken after the first frame of the hit, so a last movement in that frame
    // does not count against the standstill.
    const float stoppedAt = m_view->GetTransform().Position().z;
    m_runtime.Step(0.05);
    m_runtime.Step(0.05);
    EXPECT_EQ(m_model->State().Value(), State::GettingHit);
    EXPECT_FLOAT_EQ(m_view->GetTransform().Position().z, stoppedAt);
    for (int frame = 0; frame < 10; ++frame)
        m_runtime.Step(0.05);
    EXPECT_EQ(m_model->State().Value(), State::Walking);
    EXPECT_LT(m_view->GetTransform().Position().z, stoppedAt);
}

} // namespace
} // namespace arcade
