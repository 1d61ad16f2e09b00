/*
 * Exercises the activated-tapper notice on its two roads: a server event and a push the player
 * opened. Each test sets the login and the screen through the fixture, builds a notice with Make,
 * runs Execute and then reads what the fakes recorded. Queries stay pending until a test answers
 * or fails them, so the moment before the answer can be checked too. The notice's own queries and
 * those of the game state listener go to separate call records, which shows who asked.
 */
#include "services/notifications/kinds/ZVKActivatedTapperZVKNotificationData.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/gamestate/GameStateListener.h"
#include "home/carousel/ZVKHomeView.h"
#include "services/notifications/kinds/IActivatedTapperArrivalListener.h"
#include "tests/services/notifications/kinds/NotificationKindsFixture.h"
#include "tournament/rankings/ZVKRankingView.h"
#include "tournament/results/ZVKResultGameView.h"

namespace services {
namespace {

using backend::CurrentTapperStatus;

// Keeps each id it is told, so the length of m_heard also shows how many times the notice
// refreshed the screen.
class RefreshingRanking final : public engine::CopyableComponent<RefreshingRanking>,
                                public IActivatedTapperArrivalListener {
public:
    void ReactToActivatedTapperArrival(const std::string& a_tapperId) override { m_heard.push_back(a_tapperId); }
    std::vector<std::string> m_heard;
};

class ZVKActivatedTapperZVKNotificationDataTest : public test::NotificationKindsFixture {
protected:
    // The two ids are fixed; a test varies just the pending-results flag and the origin. Each call
    // builds a separate notice, even for equal data.
    [[nodiscard]] std::shared_ptr<ZVKActivatedTapperZVKNotificationData> Make(bool a_pendingResults,
                                                                              NotificationType a_type) {
        return std::make_shared<ZVKActivatedTapperZVKNotificationData>(
            ZVKActivatedTapperEventData("T-now", "T-old", a_pendingResults), a_type, &m_session, m_tapperGateway,
            m_navigator, m_listener);
    }

    // Must stay above m_listener: members are initialised in declaration order, and the listener's
    // gateway is built from this pointer.
    std::shared_ptr<backend::test::FakeTapperGateway::Calls> m_listenerCalls{
        std::make_shared<backend::test::FakeTapperGateway::Calls>()};
    frame::GameStateListener m_listener{std::make_unique<backend::test::FakeTapperGateway>(m_listenerCalls)};
};

TEST_F(ZVKActivatedTapperZVKNotificationDataTest, IsABackgroundNoticeNamedByItsData) {
    const auto notification = Make(true, NotificationType::EventServer);

    EXPECT_EQ(notification->Priority(), NotificationPriority::Background);
    EXPECT_EQ(notification->NotificationType(), NotificationType::EventServer);
    // The text joins both ids and the flag, so T-now, T-old and true end in "T-now_T-old_True".
    EXPECT_EQ(notification->Hash(), "ActivatedTapperResponse_T-now_T-old_True");
}

TEST_F(ZVKActivatedTapperZVKNotificationDataTest, DoesNothingFromTheServerWithoutAPlayer) {
    ShowScreen<home::ZVKHomeView, RefreshingRanking>("HomeUIView(Clone)");
    // Both flag values are run because each leads to different work once a player is logged: true
    // asks for the home state, false refreshes the screen and the listener.
    Make(true, NotificationType::EventServer)->Execute();
    Make(false, NotificationType::EventServer)->Execute();

    EXPECT_EQ(m_tapperCalls->Pending(), 0u);
    EXPECT_EQ(m_listenerCalls->Pending(), 0u);
    EXPECT_TRUE(m_navigator.Opened().empty());
}

TEST_F(ZVKActivatedTapperZVKNotificationDataTest, OpensThePendingResultsOnlyWhileTheyAreWaiting) {
    Login();
    ShowScreen<home::ZVKHomeView>("HomeUIView(Clone)");
    const auto notification = Make(true, NotificationType::EventServer);

    notification->Execute();
    ASSERT_EQ(m_tapperCalls->Pending(), 1u);
    m_tapperCalls->Answer(HomeIn(CurrentTapperStatus::Played));
    EXPECT_TRUE(m_navigator.Opened().empty());

    // Each round needs a new notice, since a second Execute on the same one does nothing.
    Make(true, NotificationType::EventServer)->Execute();
    m_tapperCalls->Fail("{\"error\":\"down\"}");
    EXPECT_TRUE(m_navigator.Opened().empty());

    Make(true, NotificationType::EventServer)->Execute();
    m_tapperCalls->Answer(HomeIn(CurrentTapperStatus::WaitingResults));
    // One route after three rounds: the Played answer and the failed query added nothing, and
    // WaitingResults opened the results.
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"ResultGame"});
    EXPECT_EQ(m_listenerCalls->Pending(), 0u);
}

TEST_F(ZVKActivatedTapperZVKNotificationDataTest, LeavesAResultScreenAlone) {
    Login();
    ShowScreen<tournament::ZVKResultGameView>("ResultGameUIView(Clone)");

    // The flag is true and a player is logged, so the result screen is what stops the query here.
    Make(true, NotificationType::EventServer)->Execute();

    EXPECT_EQ(m_tapperCalls->Pending(), 0u);
    EXPECT_TRUE(m_navigator.Opened().empty());
}

TEST_F(ZVKActivatedTapperZVKNotificationDataTest, WithoutPendingResultsRefreshesTheScreenAndTheHomeState) {
    Login();
    const RefreshingRanking& ranking =
        *ShowScreen<tournament::ZVKResultGameView, RefreshingRanking>("RankingUIView(Clone)")
             .GetComponent<RefreshingRanking>();

    const auto notification = Make(false, NotificationType::EventServer);
    notification->Execute();
    // The repeated call must have no effect: one id in m_heard and one listener query are expected
    // below, not two.
    notification->Execute();

    EXPECT_EQ(ranking.m_heard, std::vector<std::string>{"T-now"});
    // The home state is refreshed through the game state listener, so the query shows up in its
    // record and the notice's own gateway stays unused.
    EXPECT_EQ(m_listenerCalls->Pending(), 1u);
    EXPECT_EQ(m_tapperCalls->Pending(), 0u);
}

class ActivatedTapperPushTest : public ZVKActivatedTapperZVKNotificationDataTest,
                                public testing::WithParamInterface<test::PushCase> {};

// Unlike a server event, an opened push goes straight to its screen: no home query is left
// pending, whatever the flag says.
TEST_P(ActivatedTapperPushTest, SendsTheActionThenOpensTheResultsOrTheHome) {
    if (GetParam().m_logged) Login();

    Make(GetParam().m_pendingResults, NotificationType::PushClicked)->Execute();

    EXPECT_EQ(m_navigator.Opened(), GetParam().m_opened);
    EXPECT_EQ(m_analytics.Lines(), GetParam().m_analytics);
    EXPECT_EQ(m_tapperCalls->Pending(), 0u);
}

// The action is sent whether or not a player is logged.
const std::vector<std::string> PUSH_ACTION{
    "analytics: event category=\"Notificaciones\" action=\"AccesoAppdesdePushInicioJuego\" value=0"};

// Each row gives the name, whether a player is logged, the pending-results flag, the routes
// expected and the analytics expected. With a player, true leads to ResultGame and false to Home;
// without one nothing opens.
INSTANTIATE_TEST_SUITE_P(Pushes, ActivatedTapperPushTest,
                         testing::Values(test::PushCase{"PendingResults", true, true, {"ResultGame"}, PUSH_ACTION},
                                         test::PushCase{"NoPendingResults", true, false, {"Home"}, PUSH_ACTION},
                                         test::PushCase{"NotLogged", false, true, {}, PUSH_ACTION}),
                         test::PushCaseName);

} // namespace
} // namespace services
