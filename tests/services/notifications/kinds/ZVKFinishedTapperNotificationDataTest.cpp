/*
 * Exercises the finished-tapper notice, a High one that keeps its place until it reports that it
 * has finished. Besides the routes, queries and log, the tests watch m_finished, which
 * CountFinished ties to the notice before Execute. From the server the outcome depends on the
 * login, the current screen and the pending-results flag; from a push it depends on the login and
 * the flag. No queue takes part, so a test that needs a screen change hands it to the notice
 * itself.
 */
#include "services/notifications/kinds/ZVKFinishedTapperNotificationData.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "home/carousel/ZVKHomeView.h"
#include "home/profile/ZVKProfileMainView.h"
#include "services/notifications/kinds/IFinishedTapperArrivalListener.h"
#include "tests/services/notifications/kinds/NotificationKindsFixture.h"
#include "tournament/rankings/ZVKRankingView.h"
#include "tournament/results/ZVKResultGameView.h"

namespace services {
namespace {

using backend::CurrentTapperStatus;

// Takes the place of a ranking that can refresh itself; the ids it keeps show which one was passed
// and how often.
class RefreshingRanking final : public engine::CopyableComponent<RefreshingRanking>,
                                public IFinishedTapperArrivalListener {
public:
    void ReactToFinishedTapperArrival(const std::string& a_tapperId) override { m_heard.push_back(a_tapperId); }
    std::vector<std::string> m_heard;
};

class ZVKFinishedTapperNotificationDataTest : public test::NotificationKindsFixture {
protected:
    // Every notice carries the same two ids, so the flag and the origin are the only differences
    // between cases.
    [[nodiscard]] std::shared_ptr<ZVKFinishedTapperNotificationData> Make(bool a_pendingResults,
                                                                          NotificationType a_type) {
        return std::make_shared<ZVKFinishedTapperNotificationData>(
            ZVKFinishedTapperEventData("T-now", "T-old", a_pendingResults), a_type, &m_session, m_tapperGateway,
            m_navigator);
    }
};

TEST_F(ZVKFinishedTapperNotificationDataTest, DoesNothingFromTheServerWithoutAPlayer) {
    const auto notification = Make(false, NotificationType::EventServer);
    // Has to come before Execute, because a notice can finish inside that call and the count would
    // miss it.
    CountFinished(*notification);

    notification->Execute();

    EXPECT_EQ(notification->Priority(), NotificationPriority::High);
    EXPECT_TRUE(
        m_log.Contains("---------------- ZVKFinishedTapperNotificationData FromEventServer : WhoIsLogged() == null"));
    EXPECT_EQ(m_finished, 0);
    EXPECT_TRUE(m_navigator.Opened().empty());
}

class DuringPlayTest : public ZVKFinishedTapperNotificationDataTest, public testing::WithParamInterface<const char*> {};

// A notice that arrives during play asks for nothing, and later ends on Home without opening the
// results, although its flag says they are pending.
TEST_P(DuringPlayTest, WaitsForTheHomeScreenWithoutInterruptingTheGame) {
    Login();
    // The view type is the same for each case; the object's name is what marks the screen as a
    // game. With the name RankingUIView(Clone), the same view does let the query go out.
    ShowScreen<tournament::ZVKRankingView>(GetParam());
    const auto notification = Make(true, NotificationType::EventServer);
    CountFinished(*notification);

    notification->Execute();
    EXPECT_EQ(m_tapperCalls->Pending(), 0u);

    tournament::ZVKRankingView& ranking = ChangeScreen<tournament::ZVKRankingView>("RankingUIView(Clone)");
    // Passed by hand, as a queue would do for its active notice. The ranking is not the screen it
    // waits for, so the count stays at 0.
    notification->OnChangeViewFromGestor(nullptr, frame::LoadedScene("Ranking", ranking));
    EXPECT_EQ(m_finished, 0);

    home::ZVKHomeView& home = ChangeScreen<home::ZVKHomeView>("HomeUIView(Clone)");
    notification->OnChangeViewFromGestor(nullptr, frame::LoadedScene("Home", home));
    // Reaching Home is what ends the wait: the count goes from 0 to 1.
    EXPECT_EQ(m_finished, 1);
    EXPECT_TRUE(m_navigator.Opened().empty());
}

// Names of the screen objects during which the notice must hold back.
INSTANTIATE_TEST_SUITE_P(Screens, DuringPlayTest,
                         testing::Values("ArcadeMapUIView(Clone)", "Game-Classic(Clone)",
                                         "Game-FinishedParticipation(Clone)"));

TEST_F(ZVKFinishedTapperNotificationDataTest, OpensWaitingResultsAndHoldsTheQueueUntilHome) {
    Login();
    ShowScreen<tournament::ZVKRankingView>("RankingUIView(Clone)");
    const auto notification = Make(true, NotificationType::EventServer);
    CountFinished(*notification);

    notification->Execute();
    ASSERT_EQ(m_tapperCalls->Pending(), 1u);
    // The flag alone is not enough to open the results: the home state has to confirm that they
    // are still waiting.
    m_tapperCalls->Answer(HomeIn(CurrentTapperStatus::WaitingResults));

    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"ResultGame"});
    EXPECT_TRUE(m_log.Contains("---------------- ZVKFinishedTapperNotificationData FromEventServer : "
                               "FinishedTapperEventData_T-now_T-old_True"));
    // Opening the results does not finish the notice, so in a queue it would go on blocking the
    // next High one.
    EXPECT_EQ(m_finished, 0);
}

TEST_F(ZVKFinishedTapperNotificationDataTest, AFailedHomeQueryKeepsItActive) {
    Login();
    ShowScreen<home::ZVKProfileMainView>("ProfileMainUIView(Clone)");
    const auto notification = Make(true, NotificationType::EventServer);
    CountFinished(*notification);

    notification->Execute();
    // A failure opens no screen and does not count as finishing either.
    m_tapperCalls->Fail("{\"error\":\"down\"}");

    EXPECT_TRUE(m_navigator.Opened().empty());
    EXPECT_EQ(m_finished, 0);
}

TEST_F(ZVKFinishedTapperNotificationDataTest, LeavesAResultScreenAlone) {
    Login();
    ShowScreen<tournament::ZVKResultGameView>("ResultGameUIView(Clone)");
    const auto notification = Make(true, NotificationType::EventServer);
    CountFinished(*notification);

    notification->Execute();

    EXPECT_EQ(m_tapperCalls->Pending(), 0u);
    // Leaving the result screen alone does not end the notice: it stays unfinished.
    EXPECT_EQ(m_finished, 0);
}

TEST_F(ZVKFinishedTapperNotificationDataTest, WithoutPendingResultsRefreshesTheRankingAndFinishesAtOnce) {
    Login();
    const RefreshingRanking& ranking =
        *ShowScreen<tournament::ZVKResultGameView, RefreshingRanking>("RankingUIView(Clone)")
             .GetComponent<RefreshingRanking>();
    const auto notification = Make(false, NotificationType::EventServer);
    CountFinished(*notification);

    // With the flag false there is no answer to wait for: the ranking hears the current id, not
    // the old one, and the notice finishes before Execute returns.
    notification->Execute();

    EXPECT_EQ(ranking.m_heard, std::vector<std::string>{"T-now"});
    EXPECT_EQ(m_finished, 1);
    EXPECT_EQ(m_tapperCalls->Pending(), 0u);
}

class FinishedTapperPushTest : public ZVKFinishedTapperNotificationDataTest,
                               public testing::WithParamInterface<test::PushCase> {};

// A push takes its route from the flag: ResultGame when results are pending, Ranking when they are
// not.
TEST_P(FinishedTapperPushTest, OpensTheResultsOrTheRanking) {
    if (GetParam().m_logged) Login();

    Make(GetParam().m_pendingResults, NotificationType::PushClicked)->Execute();

    EXPECT_EQ(m_navigator.Opened(), GetParam().m_opened);
    EXPECT_EQ(m_analytics.Lines(), GetParam().m_analytics);
}

const std::vector<std::string> PUSH_ACTION{
    "analytics: event category=\"Notificaciones\" action=\"AccesoAppdesdePushFinalJuego\" value=0"};

// In the NotLogged row the analytics list is empty as well: this notice sends its action just for
// a logged player, unlike the activated-tapper one, which sends it either way.
INSTANTIATE_TEST_SUITE_P(Pushes, FinishedTapperPushTest,
                         testing::Values(test::PushCase{"PendingResults", true, true, {"ResultGame"}, PUSH_ACTION},
                                         test::PushCase{"NoPendingResults", true, false, {"Ranking"}, PUSH_ACTION},
                                         test::PushCase{"NotLogged", false, true, {}, {}}),
                         test::PushCaseName);

} // namespace
} // namespace services
