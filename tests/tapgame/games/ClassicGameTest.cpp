#include "tapgame/games/ClassicGame.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/EngineComponents.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/TemplateRef.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TweenSystem.h"
#include "frame/application/GameComponents.h"
#include "services/ar/ARManager.h"
#include "support/BuildPaths.h"
#include "tapgame/frame/GameCommonGUI.h"
#include "tapgame/games/ClassicGameModel.h"
#include "tapgame/pimbo/MainGamePimboModel.h"
#include "tests/platform/localization/ScopedLocalization.h"
#include "tests/tapgame/frame/TapGameTestSupport.h"

namespace tapgame {
namespace {

constexpr double STEP = 0.05;

// The classic game's screen from its shipped template, opened as the navigator opens it, on the real
// rig with the phone held upright.
class ClassicGameTest : public test::TapGameFixture {
protected:
    ClassicGameTest() {
        engine::RegisterEngineComponents();
        frame::RegisterGameComponents();
        engine::Resources::SetRoot(PIMBO_SOURCE_DIR);
        engine::tween::TweenSystem::Install(m_runtime);
    }

    ClassicGame& Open() {
        const auto screenTemplate = engine::Resources::Load("Presentation/Views/Game-ClassicUIView");
        EXPECT_NE(screenTemplate, nullptr);
        engine::SceneObject& screen = engine::Instantiate(engine::TemplateRef(screenTemplate));
        ClassicGame& view = *screen.GetComponent<ClassicGame>();
        auto model = std::make_unique<ClassicGameModel>(m_navigator, std::make_unique<services::ARManager>(),
                                                        m_authentication, nullptr, nullptr);
        m_model = model.get();
        EXPECT_EQ(m_model->GameState().Value(), MainGameState::Intro) << "no assets: Intro before the screen";
        view.Construct(std::move(model));
        m_model->SetTransform(view.GetTransform());
        view.Show();
        m_view = &view;
        m_runtime.Step(STEP);
        m_opened = 0.0;
        return view;
    }

    // Runs frames until a_seconds after the screen opened.
    void RunUntil(double a_seconds) {
        while (m_opened < a_seconds - 1e-9) {
            m_runtime.Step(STEP);
            m_opened += STEP;
        }
    }

    [[nodiscard]] MainGamePimboModel& Pimbo() const { return *m_model->PimboList().GetList()[0]; }
    [[nodiscard]] engine::Transform& PimboTransform() const { return *Pimbo().Transform(); }
    [[nodiscard]] engine::Transform& CameraTransform() const {
        return m_model->ARManager().GetCamera()->GetTransform();
    }
    [[nodiscard]] engine::Vector3 RigPlace(engine::Vector3 a_place) const {
        return m_model->ARManager().TranslateRotation(engine::Quaternion::Identity()) * a_place;
    }

    // A touch on the centre of the character's collider as the AR camera sees it.
    void TapPimbo() {
        const engine::Collider& collider = *PimboTransform().Object().GetComponent<engine::Collider>();
        const engine::Vector3 centre = PimboTransform().TransformPoint(collider.Center());
        const engine::Vector3 screen = m_model->ARManager().GetCamera()->WorldToScreenPoint(centre);
        ASSERT_GT(screen.z, 0.0f) << "the character is in front of the camera";
        Script().Tap(0, {screen.x, screen.y});
        RunUntil(m_opened + 2 * STEP);
    }

    platform::ScopedLocalization m_localization{platform::SHIPPED_TABLES, "English"};
    ClassicGameModel* m_model{};
    ClassicGame* m_view{};
    double m_opened{};
};

TEST_F(ClassicGameTest, TheIntroFliesTheCharacterInOnItsTimelineAndWaitsForTheFirstTap) {
    (void)Open();
    ASSERT_EQ(m_model->PimboList().GetList().Count(), 1u);
    EXPECT_EQ(PimboTransform().Parent(), &CameraTransform()) << "carried by the camera until the intro starts";
    EXPECT_FALSE(Pimbo().CanTap());

    RunUntil(1.55);
    EXPECT_EQ(PimboTransform().Parent(), CameraTransform().Parent()) << "under the rig's root from 1.5 s";
    EXPECT_NEAR(engine::Vector3::Distance(PimboTransform().LocalPosition(), RigPlace({0.0f, -3.0f, 2.0f})), 0.0f,
                1e-3f);
    RunUntil(2.05);
    EXPECT_NEAR(engine::Vector3::Distance(PimboTransform().LocalPosition(), RigPlace({0.0f, -1.4f, 2.0f})), 0.0f, 1e-3f)
        << "risen in 0.25 s from 1.75 s";
    RunUntil(4.35);
    EXPECT_EQ(m_model->GameState().Value(), MainGameState::Intro);
    EXPECT_EQ(m_view->IntroCamera(), nullptr);
    RunUntil(4.45);
    EXPECT_NEAR(PimboTransform().Position().Magnitude(), 6.0f, 1e-3f) << "at distance 6 ahead";
    EXPECT_EQ(m_model->GameState().Value(), MainGameState::WaitingForStart);
    ASSERT_NE(m_view->IntroCamera(), nullptr);
    EXPECT_EQ(m_view->IntroCamera()->Depth(), 20.0f);
    EXPECT_EQ(m_view->IntroCamera()->ClearFlags(), engine::CameraClearFlags::Depth);
    EXPECT_EQ(m_view->GetGameCommonGUI()->MainCanvas()->GetRenderMode(), engine::ui::RenderMode::ScreenSpaceCamera);
    ASSERT_NE(m_view->WaitingCanvas(), nullptr);
    EXPECT_EQ(m_view->WaitingCanvas()->Canvas()->WorldCamera(), m_view->IntroCamera());
    EXPECT_TRUE(Pimbo().CanTap());
}

TEST_F(ClassicGameTest, TapsDuringTheIntroChangeNothing) {
    (void)Open();
    RunUntil(4.0);
    TapPimbo();
    EXPECT_EQ(m_model->Score().Value(), 0);
    EXPECT_EQ(m_model->GameState().Value(), MainGameState::Intro);
}

TEST_F(ClassicGameTest, TheFirstTapStartsTheMinuteEveryTapScoresAndTheEndOpensTheResultAtOnce) {
    (void)Open();
    RunUntil(4.5);
    TapPimbo();
    EXPECT_EQ(m_model->Score().Value(), 1);
    EXPECT_EQ(m_model->GameState().Value(), MainGameState::Game);
    EXPECT_TRUE(m_model->Timer().Started());
    EXPECT_EQ(PimboTransform().Parent(), &m_view->GetTransform()) << "handed back to the world";
    EXPECT_EQ(m_view->GetGameCommonGUI()->MainCanvas()->GetRenderMode(), engine::ui::RenderMode::ScreenSpaceOverlay);
    RunUntil(m_opened + STEP);
    EXPECT_EQ(m_view->IntroCamera(), nullptr) << "the intro camera goes at the start of play";
    EXPECT_EQ(m_view->WaitingCanvas(), nullptr);

    for (int tap = 0; tap < 4; ++tap)
        TapPimbo();
    EXPECT_EQ(m_model->Score().Value(), 5);
    EXPECT_TRUE(m_navigator.Opened().empty());
    const double start = m_opened;
    RunUntil(start + 59.0);
    EXPECT_EQ(m_model->GameState().Value(), MainGameState::Game);
    RunUntil(start + 60.5);
    EXPECT_EQ(m_model->GameState().Value(), MainGameState::End);
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"MinigameEnd"});
}

} // namespace
} // namespace tapgame
