// The older home's model: what a published home state does to the kept state, GameState and HomeInfo.
#include "home/legacy/OldZVKHomeViewModel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/tapper/CurrentTapperStatus.h"
#include "engine/core/Log.h"
#include "frame/reactive/Listener.h"
#include "tests/home/legacy/LegacyHomeScene.h"
#include "tests/store/lives/RecordingStoreManager.h"

namespace home {
namespace {

using backend::CurrentTapperStatus;

// Drives the model without a view: states are published through the scene, and the tests read what
// the model keeps, what it passes on through HomeInfo and which screens it opens. The fixture
// subscribes to HomeInfo before any test publishes and notes the tournament id of each state it
// receives. Comparing those ids with Tapper and GameState tells a state that was merely passed on
// from one that replaced the kept state.
class OldZVKHomeViewModelTest : public test::LegacyHomeScene {
protected:
    OldZVKHomeViewModelTest() {
        // The model is built by its member initializer, so it already exists when the constructor
        // body subscribes to it.
        m_published = m_model->HomeInfo().Subscribe(
            frame::Listener<OldZVKHomeViewModel::State>::Bind<&OldZVKHomeViewModelTest::OnHomeInfo>(*this));
    }
    void OnHomeInfo(const OldZVKHomeViewModel::State& a_state) {
        m_infos.push_back(a_state ? a_state->CurrentTapper().TapperId() : "none");
    }

    std::unique_ptr<OldZVKHomeViewModel> m_model{std::make_unique<OldZVKHomeViewModel>(
        m_session, m_navigator, m_listener, NewARManager(), std::make_unique<test::RecordingPlayerManager>(),
        std::make_unique<store::test::RecordingStoreManager>(),
        std::make_unique<frame::test::Inert<tapgame::IDressingManager>>(), frame::NavigateFrom::Undefined)};
    // Holds the subscription. It is declared after the model and so is released before the model
    // is destroyed.
    std::shared_ptr<frame::IDisposable> m_published;
    std::vector<std::string> m_infos;
};

TEST_F(OldZVKHomeViewModelTest, ANewStateSetsTheGameStateAndASameOneKeepsItButIsStillPublished) {
    Publish(StateOf("T1", CurrentTapperStatus::onGoing));
    const ZVKGameState first = m_model->GameState();
    EXPECT_NE(first, ZVKGameState::Undefined);
    ASSERT_TRUE(m_model->Tapper());

    // Same tournament, status and Dudid, fewer lives: the sameness rule keeps the first state.
    Publish(StateOf("T1", CurrentTapperStatus::onGoing, 0));
    EXPECT_EQ(m_model->GameState(), first);
    EXPECT_EQ(m_infos, (std::vector<std::string>{"T1", "T1"}));
    EXPECT_TRUE(m_navigator.Opened().empty());
}

TEST_F(OldZVKHomeViewModelTest, WaitingForResultsOpensTheResultOfThatTournament) {
    // The model opens the result screen itself as soon as the state arrives; no view is involved.
    Publish(StateOf("T7", CurrentTapperStatus::WaitingResults));
    EXPECT_EQ(m_model->GameState(), ZVKGameState::WaitingResults);
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"ResultGame"});
}

TEST_F(OldZVKHomeViewModelTest, AStateWithAnUnknownStatusIsLoggedAndTheLastOneKept) {
    Publish(StateOf("T1", CurrentTapperStatus::onGoing));
    const ZVKGameState first = m_model->GameState();
    engine::LogCapture errors;
    // The error stays inside the model: publishing does not throw, T1 remains the kept tournament
    // and subscribers hear nothing of T2.
    EXPECT_NO_THROW(Publish(StateOf("T2", 42)));
    EXPECT_TRUE(errors.Contains(engine::LogLevel::Error, "the home state could not be read, keeping the last one"));
    EXPECT_EQ(m_model->GameState(), first);
    EXPECT_EQ(m_model->Tapper()->CurrentTapper().TapperId(), "T1");
    EXPECT_EQ(m_infos, std::vector<std::string>{"T1"}) << "the unreadable state is not published";
}

TEST_F(OldZVKHomeViewModelTest, AllowingTheViewToMoveUnpausesTheRigAndBackOnTheHomeResetsIt) {
    // The flag is inverted on its way to the rig: allowing movement means not pausing, so false
    // then true is recorded as true then false.
    m_model->AllowMoveCamera(false);
    m_model->AllowMoveCamera(true);
    EXPECT_EQ(m_arCalls.m_paused, (std::vector<bool>{true, false}));
    m_model->OnResetView();
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Home"});
    EXPECT_EQ(m_navigator.LastFrom(), frame::NavigateFrom::Undefined);
}

} // namespace
} // namespace home
