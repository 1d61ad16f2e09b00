// The live home's model: the game state it derives from each published home state, the result and lobby
// forwarding, and where its actions lead.
#include "home/carousel/ZVKHomeViewModel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "backend/dto/tapper/CurrentTapperStatus.h"
#include "frame/reactive/Listener.h"
#include "tests/home/carousel/HomeModelFixture.h"

namespace home {
namespace {

using backend::CurrentTapperStatus;
using frame::NavigateFrom;

// What the model's HomeInfo published, one entry per notification.
class HomeInfoRecorder {
public:
    // Stores the Dudid of the state, or -1 when there is none. StateOf passes its retries as the
    // first constructor argument, so the recorded numbers are the retries a test published.
    void Heard(const ZVKHomeViewModel::State& a_state) { m_heard.push_back(a_state ? a_state->Dudid() : -1); }
    std::vector<int> m_heard{};
};

class ZVKHomeViewModelTest : public test::HomeModelFixture, public testing::Test {
protected:
    void Listen(ZVKHomeViewModel& a_model) {
        m_subscriptions.Add(a_model.HomeInfo().Subscribe(
            frame::Listener<ZVKHomeViewModel::State>::Bind<&HomeInfoRecorder::Heard>(m_homeInfo)));
    }
    HomeInfoRecorder m_homeInfo;
    // Declared after the recorder and therefore destroyed before it, since the listeners bound in
    // Listen refer to that recorder.
    frame::ZVKCompositeDisposable m_subscriptions;
};

TEST_F(ZVKHomeViewModelTest, AFirstWaitingResultsOpensTheResultsOnceForTheSameState) {
    auto model = NewModel();
    Listen(*model);
    ASSERT_EQ(model->GameState(), ZVKGameState::Undefined);

    // The model leaves Undefined here, which opens the results and notifies HomeInfo twice. Both
    // entries are 2, the retries given to StateOf.
    Publish(StateOf("T1", CurrentTapperStatus::WaitingResults, 2));
    EXPECT_EQ(model->GameState(), ZVKGameState::WaitingResults);
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"ResultGame"});
    EXPECT_EQ(m_homeInfo.m_heard, (std::vector<int>{2, 2})) << "a change is published, then the state itself";

    // Same tournament, same status: the game state does not change, so only the state itself is
    // published. That adds one notification, 2 + 1 = 3, and no opening.
    Publish(StateOf("T1", CurrentTapperStatus::WaitingResults, 2));
    EXPECT_EQ(m_navigator.Opened().size(), 1U) << "the same state never reopens the results";
    EXPECT_EQ(m_homeInfo.m_heard.size(), 3U) << "but its lives and money still reach the listeners";

    // The first model is still alive and hears the next publication too. It already holds
    // WaitingResults and stays quiet, so the count going from 1 to 2 is the new model's opening
    // alone.
    auto rebuilt = NewModel();
    Publish(StateOf("T1", CurrentTapperStatus::WaitingResults, 2));
    EXPECT_EQ(m_navigator.Opened().size(), 2U) << "a new home starts Undefined and opens them again";
}

TEST_F(ZVKHomeViewModelTest, StatesWithoutATournamentAreNeverTheSame) {
    auto model = NewModel();
    Listen(*model);
    Publish(backend::HomeViewDTO());
    // Without a tournament the second state is handled as a change again. Each publication
    // notifies twice, 2 + 2 = 4, where a repeated state with a tournament would give 2 + 1 = 3.
    Publish(backend::HomeViewDTO());
    EXPECT_EQ(model->GameState(), ZVKGameState::Inactive);
    EXPECT_EQ(m_homeInfo.m_heard.size(), 4U);
    EXPECT_TRUE(m_navigator.Opened().empty());
}

TEST_F(ZVKHomeViewModelTest, RetriesDecideThePlayedState) {
    auto model = NewModel();
    // Id and status are the same in both publications, so the retries alone move the model from
    // ActivePlayedNoRetries (0) to ActivePlayedWithRetries (1).
    Publish(StateOf("T1", CurrentTapperStatus::Played, 0));
    EXPECT_EQ(model->GameState(), ZVKGameState::ActivePlayedNoRetries);
    Publish(StateOf("T1", CurrentTapperStatus::Played, 1));
    EXPECT_EQ(model->GameState(), ZVKGameState::ActivePlayedWithRetries);
}

// One row of the forwarding table: where the player came from, the status as its raw number for
// the int overload of StateOf, and the complete ordered list of screens the navigator must have
// been asked for.
struct ForwardCase {
    const char* m_name;
    NavigateFrom m_from;
    int m_status;
    std::vector<std::string> m_opened;
};

class ZVKHomeViewModelForwardTest : public test::HomeModelFixture, public testing::TestWithParam<ForwardCase> {};

TEST_P(ZVKHomeViewModelForwardTest, ANotificationArrivalGoesToTheLobbyWhileTheTournamentRuns) {
    const ForwardCase& row = GetParam();
    auto model = NewModel(row.m_from);
    Publish(StateOf("T1", row.m_status));
    // Each publication notifies HomeInfo twice; the real navigator absorbs the second opening.
    EXPECT_EQ(m_navigator.Opened(), row.m_opened);
}

// The lobby opens once per HomeInfo notification, hence twice, while the results open once per
// change of state. A notification arrival during WaitingResults goes to the results and not to the
// lobby. Coming back from the tournament opens nothing, otherwise the player would be sent
// straight back to the results just left.
INSTANTIATE_TEST_SUITE_P(
    Table, ZVKHomeViewModelForwardTest,
    testing::Values(
        ForwardCase{"NotificationOnGoing", NavigateFrom::Notification, 0, {"TournamentIntro", "TournamentIntro"}},
        ForwardCase{"NotificationPlayed", NavigateFrom::Notification, 1, {"TournamentIntro", "TournamentIntro"}},
        ForwardCase{"NotificationWaitingResults", NavigateFrom::Notification, 2, {"ResultGame"}},
        ForwardCase{"UndefinedOnGoing", NavigateFrom::Undefined, 0, {}},
        ForwardCase{"UndefinedWaitingResults", NavigateFrom::Undefined, 2, {"ResultGame"}},
        ForwardCase{"BackFromTheResultWaitingResults", NavigateFrom::Tournament, 2, {}},
        ForwardCase{"ShopPlayed", NavigateFrom::Shop, 1, {}}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(ZVKHomeViewModelTest, AnUnknownStatusKeepsTheLastStateAndReachesLaterSubscribers) {
    // Captures the log from before the model exists, because the last expectation looks for the
    // error that the unreadable state must leave there.
    engine::LogCapture expectedErrors;
    auto model = NewModel();
    // Published before either recorder subscribes. Neither list below contains its 3, which shows
    // that subscribing does not replay an earlier value.
    Publish(StateOf("T1", CurrentTapperStatus::onGoing, 3));
    Listen(*model);
    HomeInfoRecorder later;
    m_subscriptions.Add(m_listener.HomeViewDTO().Subscribe(
        frame::Listener<ZVKHomeViewModel::State>::Bind<&HomeInfoRecorder::Heard>(later)));

    // Status 7 maps to no game state. The failure ends in the log and does not leave Publish, and
    // the model keeps everything from T1: game state and tournament still belong to the same
    // publication, never a mix of T1 and T2.
    EXPECT_NO_THROW(Publish(StateOf("T2", 7, 5)));
    EXPECT_EQ(model->GameState(), ZVKGameState::ActiveUnplayed);
    ASSERT_TRUE(model->Tapper());
    EXPECT_EQ(model->Tapper()->CurrentTapper().TapperId(), "T1");
    EXPECT_TRUE(m_homeInfo.m_heard.empty()) << "the unreadable state is not published";
    EXPECT_EQ(later.m_heard, std::vector<int>{5}) << "the card, subscribed after the model, still hears of it";
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "the home state could not be read"));
}

// One button of the home: the model's method as a member pointer, the analytics actions it sends
// in order, and the one screen it opens. An empty analytics list means that nothing may be sent.
struct ActionCase {
    const char* m_name;
    void (ZVKHomeViewModel::*m_action)();
    std::vector<std::string> m_analytics;
    std::string m_opened;
};

class ZVKHomeViewModelActionTest : public test::HomeModelFixture, public testing::TestWithParam<ActionCase> {};

TEST_P(ZVKHomeViewModelActionTest, SendsItsAnalyticsAndOpensItsScreen) {
    const ActionCase& row = GetParam();
    auto model = NewModel();
    ((*model).*row.m_action)();
    std::vector<std::string> expected;
    // Builds the whole logged line, so the category and the value 0 are checked along with the
    // action. For a row without actions the list stays empty, and the comparison then fails on any
    // line sent.
    for (const std::string& action : row.m_analytics)
        expected.push_back("analytics: event category=\"Home\" action=\"" + action + "\" value=0");
    EXPECT_EQ(m_analytics.Lines(), expected);
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{row.m_opened});
}

INSTANTIATE_TEST_SUITE_P(
    Table, ZVKHomeViewModelActionTest,
    testing::Values(ActionCase{"GoToGame", &ZVKHomeViewModel::GoToGame, {"BotonTorneoHome"}, "TournamentIntro"},
                    ActionCase{"Arcade", &ZVKHomeViewModel::OnClickOnArcade, {"BotonArcadeHome"}, "ArcadeMap"},
                    ActionCase{"Shop", &ZVKHomeViewModel::OnClickShop, {"BotonStoreHome"}, "Store"},
                    ActionCase{"Ranking", &ZVKHomeViewModel::OnClickOnRanking, {"BotonRankingHome"}, "Ranking"},
                    ActionCase{"Settings", &ZVKHomeViewModel::OnClickSettings, {}, "ProfileSettings"},
                    ActionCase{"Merchandising", &ZVKHomeViewModel::OnClickMerchandising, {}, "Merchandising"},
                    ActionCase{"Money", &ZVKHomeViewModel::OnClickMoney, {}, "Wallet"},
                    ActionCase{"ResetView", &ZVKHomeViewModel::OnResetView, {}, "Home"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(ZVKHomeViewModelTest, TheIntroductionFlagCountsByPresenceAndTheTermsAreReadAfresh) {
    auto model = NewModel();
    EXPECT_FALSE(model->GameIntroductionHasBeenWatched());
    m_preferences.Store().SetString(ZVKHomeViewModel::GAME_INTRODUCTION_KEY, "no");
    EXPECT_TRUE(model->GameIntroductionHasBeenWatched()) << "any stored value counts as watched";

    EXPECT_FALSE(model->PlayerHasAcceptedTerms());
    // Changes the logged player after the model was built. The model must ask the session at each
    // call; an answer remembered from construction would still be false.
    m_session.m_logged->SetIsUpToDateTermsOfService(true);
    EXPECT_TRUE(model->PlayerHasAcceptedTerms());
}

TEST_F(ZVKHomeViewModelTest, TheProfileAnswerIsPublishedAndTheUpdateAsksTheListener) {
    auto model = NewModel();
    model->GetMyProfileDTO();
    // An assertion that stops the test, because AnswerProfile below needs the request that
    // GetMyProfileDTO left with the player manager.
    ASSERT_EQ(m_player->Calls(), std::vector<std::string>{"GetMyProfile"});
    m_player->AnswerProfile(backend::MyProfileDTO());
    EXPECT_TRUE(model->MyProfileDTO().Value().has_value());

    model->UpdateGameState();
    // The listener's gateway records into the same Calls object the fixture holds, so the model's
    // request shows up here as one call still waiting for its answer.
    EXPECT_EQ(m_tapperCalls->Pending(), 1U);
}

} // namespace
} // namespace home
