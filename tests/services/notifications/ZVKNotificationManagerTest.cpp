/*
 * Checks how the notification manager brings live server messages, opened pushes and the notices
 * fetched after a login into one queue, and what those notices do when they run. The first fixture
 * scripts both SDKs and keeps the gateway callbacks, so a test decides when a query is answered
 * and in which order. Arrivals are delivered by dispatching an SDK, while queued notices advance
 * on updates of the tween engine, so most checks need a dispatch and then a step. A second fixture
 * puts the same manager over the embedded backend with real gateways, where answers come from
 * dispatching the harness.
 */
#include "services/notifications/ZVKNotificationManager.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/gateways/INotificationGateway.h"
#include "backend/gateways/IPushNotificationGateway.h"
#include "backend/gateways/NotificationGateway.h"
#include "backend/gateways/TapperGateway.h"
#include "backend/pipeline/BackendContext.h"
#include "engine/tween/TweenEngine.h"
#include "frame/gamestate/GameStateListener.h"
#include "frame/reactive/Listener.h"
#include "home/carousel/ZVKHomeView.h"
#include "platform/backendsdk/BackendMessages.h"
#include "platform/backendsdk/BackendSdk.h"
#include "platform/backendsdk/ScriptedBackendService.h"
#include "platform/push/PushSdk.h"
#include "services/notifications/ZVKPushNotificationManager.h"
#include "services/notifications/ZVKServerNotificationManager.h"
#include "services/notifications/kinds/ZVKFiscalDataVerificationNotificationData.h"
#include "services/notifications/kinds/ZVKRetryInvitationCodeNotificationData.h"
#include "services/notifications/kinds/ZVKTransferMoneyNotificationData.h"
#include "tests/localbackend/EmbeddedBackendHarness.h"
#include "tests/services/notifications/MaskedText.h"
#include "tests/services/notifications/kinds/NotificationKindsFixture.h"
#include "tests/services/notifications/kinds/ReadRecordingGateways.h"
#include "tournament/rankings/ZVKRankingView.h"

namespace services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The invitation retries the backend keeps: each query waits for the test to answer it, also after the
// gateway's owner is gone.
class RetriesGateway final : public backend::INotificationGateway {
public:
    // Shared by the test and the gateway. The manager owns the gateway, so this record must be
    // held separately for a test to answer a query once the manager has been destroyed.
    struct Calls {
        std::vector<backend::Success<std::vector<ZVKRetryInvitationCodeData>>> m_queries;
        std::vector<std::string> m_read;
        // Answers the oldest query. One must be pending, because front() on an empty vector is
        // undefined. The callback is moved out and erased before it runs, so a callback that sends
        // another query appends to a list that is already consistent.
        void Answer(const std::vector<ZVKRetryInvitationCodeData>& a_retries) {
            auto answer = std::move(m_queries.front());
            m_queries.erase(m_queries.begin());
            if (answer) answer(a_retries);
        }
    };

    explicit RetriesGateway(std::shared_ptr<Calls> a_calls) : m_calls(std::move(a_calls)) {}

    void GetRetriesNotifications(backend::Success<std::vector<ZVKRetryInvitationCodeData>> a_success,
                                 backend::ExceptionFailure) override {
        // The failure callback is dropped, so a retries query can be answered or left open here,
        // but not failed.
        m_calls->m_queries.push_back(std::move(a_success));
    }
    void NotificationRead(std::string a_notificationId, backend::Success<> a_success,
                          backend::ExceptionFailure) override {
        m_calls->m_read.push_back(std::move(a_notificationId));
        // Success is reported inside the call, so whatever the caller does on success has happened
        // by the time a simulated tap returns.
        if (a_success) a_success();
    }

private:
    std::shared_ptr<Calls> m_calls;
};

class RecordingPushGateway final : public backend::IPushNotificationGateway {
public:
    void Register(std::string a_pushId, std::string a_providerName, backend::Success<std::string>,
                  backend::TextFailure) override {
        // Neither callback is kept, so a registration stays unanswered. The two values are joined
        // by one space, which the registration test relies on when it matches the start of the
        // entry.
        m_registered->push_back(a_pushId + " " + a_providerName);
    }
    std::shared_ptr<std::vector<std::string>> m_registered{std::make_shared<std::vector<std::string>>()};
};

// The retries left of every home state the game-state listener publishes.
class PublishedRetries {
public:
    void OnHome(const std::optional<backend::HomeViewDTO>& a_home) {
        // An empty optional is skipped, so the list holds only real home states, in the order they
        // were published.
        if (a_home) m_retries.push_back(a_home->Dudid());
    }
    std::vector<int> m_retries;
};

// Only the notification id and the retries vary. Two calls with the same arguments therefore
// describe the same invitation, which the duplicate test uses.
ZVKRetryInvitationCodeData Invitation(const std::string& a_notificationId, int a_retries) {
    return ZVKRetryInvitationCodeData("P-1", "G-2", a_retries, "K7", a_notificationId, "luis", 1);
}

// The real server-message and push managers over scripted SDKs, so that a message or an opened push goes
// the whole way from its wire form to the queue; the rest are the kinds' fakes.
class ZVKNotificationManagerTest : public test::NotificationKindsFixture {
protected:
    // The members, the manager included, are already built when this body runs. Subscribing comes
    // last, once pushes are initialised and the backend connection has been dispatched, so a test
    // starts with a manager that hears both sources.
    ZVKNotificationManagerTest() {
        m_pushes.InitializePushes();
        m_backendSdk.Connect();
        m_backendSdk.Dispatch();
        m_manager->Subscribe();
    }

    // The backend sends a script message whose data are a_json, masked.
    void Message(std::string_view a_extCode, std::string_view a_json) {
        // The push only hands the message to the scripted service. The dispatch delivers it before
        // this helper returns, so a test can check the queue right after the call.
        m_backend.PushScriptMessage(a_extCode, test::Masked(a_json));
        m_backendSdk.Dispatch();
    }
    // The player opens a push whose data are a_json, masked.
    void OpenPush(std::string_view a_extCode, std::string_view a_json) {
        (void)m_pushSdk.Open({{"extCode", std::string(a_extCode)}, {"data", test::Masked(a_json)}});
        m_pushSdk.Dispatch();
    }
    // The queue's timers run their next steps.
    void Step() { m_timers.Update(0.0, 0.0); }
    // A finished tournament with pending results arrives during a game: it holds the queue until Home.
    void HoldTheQueueDuringAGame() {
        // The ranking view is shown under a game's screen name here, where other tests use
        // RankingUIView(Clone). After the step the notice is the active one, and it remains so
        // until a test changes the screen to the home view.
        Login();
        ShowScreen<tournament::ZVKRankingView>("Game-Classic(Clone)");
        Message("FinishedTapper", R"({"currentTapperId":"t2","pendingTapperId":"t1","pendingResults":true})");
        Step();
    }

    // The evaluation schedules the stackables, whose timer starts at the next update.
    void RunTheFirstStackable() {
        // Both updates add zero time, so exactly the first stackable runs. A second one, due 0.1 s
        // later, stays in the queue, which is why tests with two retries still find one pop-up.
        Step();
        Step();
    }
    // The player taps the first retry pop-up's button, once the scene has laid it out.
    void AcceptTheFirstRetryPopUp() {
        m_runtime.Step();
        // front() needs an existing pop-up, so the tests assert the number of pop-ups before they
        // call this.
        Click(FindIn(RetryPopUps().front()->Object(), "Window/Interact"));
    }
    // The listener has published a home state with a_retries games left; later ones are recorded.
    void PublishAHomeState(int a_retries = 3) {
        // The forced request leaves a query in m_listenerCalls, which the next line answers.
        // Subscribing comes after that answer so the starting state is not recorded: with 3 games
        // at the start and an invitation carrying 5, the record is {5}, not {3, 5}.
        m_listener.ForceRequestUpdate();
        m_listenerCalls->Answer(HomeIn(backend::CurrentTapperStatus::onGoing).CopyWithDudid(a_retries));
        m_published = m_listener.HomeViewDTO().Subscribe(
            frame::Listener<std::optional<backend::HomeViewDTO>>::Bind<&PublishedRetries::OnHome>(m_retriesHeard));
    }

    // Gives a borrowed pointer, null when no notification holds the queue. Stackable notices do
    // not appear here even while their pop-up is on screen.
    [[nodiscard]] ZVKINotificable* Active() const { return m_manager->NotificationGestor().ActiveNotification(); }
    // Finds the first entry containing the text. A text that is absent gives the number of
    // entries, which is larger than any real index, so a less-than comparison fails when its
    // left-hand text was not logged.
    [[nodiscard]] std::size_t LogIndex(std::string_view a_text) const {
        const auto& entries = m_log.Entries();
        for (std::size_t index = 0; index < entries.size(); ++index)
            if (entries[index].m_text.find(a_text) != std::string::npos) return index;
        return entries.size();
    }

    // Declaration order matters for these three members: the service is created, m_backend is
    // bound to it, and then ownership moves into the SDK. Afterwards this pointer is null, and
    // m_backend stays valid as long as the SDK keeps the service.
    std::unique_ptr<platform::backendsdk::ScriptedBackendService> m_ownedBackend{
        std::make_unique<platform::backendsdk::ScriptedBackendService>()};
    platform::backendsdk::ScriptedBackendService& m_backend{*m_ownedBackend};
    platform::backendsdk::BackendSdk m_backendSdk{std::move(m_ownedBackend), [] { return 0.0; }};
    backend::BackendContext m_context{m_backendSdk};
    platform::push::PushSdk m_pushSdk{"3f2a-77c1"};
    std::shared_ptr<RecordingPushGateway> m_pushGateway{std::make_shared<RecordingPushGateway>()};
    ZVKPushNotificationManager m_pushes{m_pushSdk, m_pushGateway, "push-app-testing", nullptr};
    // Kept apart from the fixture's m_tapperCalls, so that home-state requests made through the
    // listener can be counted separately from those made through the manager's own tapper gateway.
    std::shared_ptr<backend::test::FakeTapperGateway::Calls> m_listenerCalls{
        std::make_shared<backend::test::FakeTapperGateway::Calls>()};
    frame::GameStateListener m_listener{std::make_unique<backend::test::FakeTapperGateway>(m_listenerCalls)};
    test::ReadRecordingFiscalDataGateway m_fiscalDataGateway;
    test::ReadRecordingWalletGateway m_walletGateway;
    PublishedRetries m_retriesHeard;
    std::shared_ptr<frame::IDisposable> m_published;
    std::shared_ptr<RetriesGateway::Calls> m_retries{std::make_shared<RetriesGateway::Calls>()};
    engine::tween::TweenEngine m_timers;
    // Declared last, so it is destroyed first, while the objects passed to it by reference still
    // exist. It is held by pointer so that a test can destroy it early and then deliver late
    // answers.
    std::unique_ptr<ZVKNotificationManager> m_manager{std::make_unique<ZVKNotificationManager>(
        m_pushes, std::make_unique<ZVKServerNotificationManager>(m_context), m_session,
        std::make_unique<backend::test::FakeTapperGateway>(m_tapperCalls), m_navigator, m_listener, m_fiscalDataGateway,
        m_walletGateway, std::make_unique<RetriesGateway>(m_retries), m_timers)};
};

// ---- Routing: every server code and opened push reaches its kind, from its origin

enum class Source { Server, Push };

struct RouteCase {
    // Also becomes the suffix of the generated test name, so it must be unique among the rows and
    // contain only letters, digits or underscores.
    const char* m_name;
    Source m_source;
    std::string_view m_extCode;
    std::string_view m_json;
    // What running the notification shows: a log line, the screens opened, the home-state requests.
    std::string_view m_logLine;
    std::vector<std::string> m_opened;
    std::size_t m_homeRequests;
};

class RoutingTest : public ZVKNotificationManagerTest, public testing::WithParamInterface<RouteCase> {};

// The same code can act differently by origin. ActivatedTapper from the server opens no screen and
// leaves one home-state request on the listener, while the opened push opens Home and leaves none.
// Each row therefore checks screens and requests as well as the log line.
TEST_P(RoutingTest, QueuesTheKindOfTheCodeWhichRunsAsItsOriginSays) {
    const RouteCase& row = GetParam();
    Login();
    ShowScreen<tournament::ZVKRankingView>("RankingUIView(Clone)");

    if (row.m_source == Source::Server)
        Message(row.m_extCode, row.m_json);
    else
        OpenPush(row.m_extCode, row.m_json);
    // Acceptance is checked before the timer step, so a failure to route shows up separately from
    // a failure to run. A notice that has already started running still counts as accepted.
    EXPECT_EQ(m_manager->NotificationGestor().AcceptedCount(), 1u);
    Step();

    EXPECT_TRUE(m_log.Contains(row.m_logLine)) << row.m_logLine;
    EXPECT_EQ(m_navigator.Opened(), row.m_opened);
    // The test answers no home-state request, so each one made is still pending and the count
    // equals the number sent.
    EXPECT_EQ(m_listenerCalls->Pending(), row.m_homeRequests);
}

// The expected log lines print these fields as current id, pending id and flag, so this text
// appears as FinishedTapperEventData_t2_t1_False.
constexpr std::string_view TAPPER_NO_RESULTS{
    R"({"currentTapperId":"t2","pendingTapperId":"t1","pendingResults":false})"};
// Differs from the text above only in the flag. An opened FinishedTapper push with this text leads
// to the ResultGame screen.
constexpr std::string_view TAPPER_RESULTS{R"({"currentTapperId":"t2","pendingTapperId":"t1","pendingResults":true})"};

// The rows hold plain JSON, since Message and OpenPush apply the mask. Invitations and the
// player-return push are left to their own tests below, because they need a published home state
// or bypass the queue.
INSTANTIATE_TEST_SUITE_P(
    Codes, RoutingTest,
    testing::Values(
        RouteCase{"ServerActivatedTapper",
                  Source::Server,
                  "ActivatedTapper",
                  TAPPER_NO_RESULTS,
                  "<<<<<<<<< OnServerNotificationArrival: ActivatedTapper",
                  {},
                  1},
        RouteCase{"ServerFinishedParticipation",
                  Source::Server,
                  "FinishedParticipation",
                  R"({"tapperId":"t1","taps":40})",
                  "-------------- ZVKFinishedParticipationNotificationData FromEventServer",
                  {},
                  0},
        RouteCase{
            "ServerFinishedTapper",
            Source::Server,
            "FinishedTapper",
            TAPPER_NO_RESULTS,
            "---------------- ZVKFinishedTapperNotificationData FromEventServer : FinishedTapperEventData_t2_t1_False",
            {},
            0},
        RouteCase{"ServerTransferMoney",
                  Source::Server,
                  "TransferMoney",
                  R"({"moneyTransferId":"m1","success":true,"error":"","fiscalDataStatus":2})",
                  "ZVKTransferMoneyNotificationData : ZVKTransferMoneyEventData_m1_True_",
                  {},
                  0},
        RouteCase{"ServerFiscalDataValidation",
                  Source::Server,
                  "FiscalDataValidation",
                  R"({"fiscalDataId":"f1","validated":true,"error":"","fiscalDataStatus":2})",
                  "ZVKFiscalDataVerificationNotificationData : FiscalDataValidationEventData_f1_True_",
                  {},
                  0},
        RouteCase{"PushActivatedTapper",
                  Source::Push,
                  "ActivatedTapper",
                  TAPPER_NO_RESULTS,
                  "a_extCode: ActivatedTapper",
                  {"Home"},
                  0},
        RouteCase{
            "PushFinishedTapper",
            Source::Push,
            "FinishedTapper",
            TAPPER_RESULTS,
            "---------------- ZVKFinishedTapperNotificationData FromPushClicked : FinishedTapperEventData_t2_t1_True",
            {"ResultGame"},
            0}),
    [](const testing::TestParamInfo<RouteCase>& a_info) { return std::string(a_info.param.m_name); });

TEST_F(ZVKNotificationManagerTest, AnOpenedFinishedTournamentPushIsLoggedBeforeItIsQueued) {
    Login();
    OpenPush("FinishedTapper", TAPPER_RESULTS);

    EXPECT_TRUE(m_log.Contains("PnManager_OnClickedFromFinishTapper FinishedTapperEventData_t2_t1_True"));
    // Both lines are written during the single OpenPush call, so only their positions in the log
    // can show which came first.
    EXPECT_LT(LogIndex("PnManager_OnClickedFromFinishTapper "), LogIndex("<<<<<<<<< HandleNotificationOpened: "));
}

// Three arrivals carry identical data, so the queue treats them as one notice. The second server
// message is dropped and the count stays 1. The push has the same content but a different origin,
// and that origin lets it replace the waiting notice.
TEST_F(ZVKNotificationManagerTest, AnEqualServerEventIsDroppedButAnEqualOpenedPushOverridesIt) {
    Login();
    ShowScreen<tournament::ZVKRankingView>("RankingUIView(Clone)");
    Message("FinishedTapper", TAPPER_RESULTS);
    Message("FinishedTapper", TAPPER_RESULTS);
    EXPECT_EQ(m_manager->NotificationGestor().AcceptedCount(), 1u);

    // Not yet run: the push takes the server event's place and runs at once, without a timer step.
    OpenPush("FinishedTapper", TAPPER_RESULTS);

    // The logged origin, EventServer, belongs to the notice that was replaced, not to the push
    // that replaced it.
    EXPECT_TRUE(
        m_log.Contains("******ZVKNotificationGestor Esta repetida : ZVKFinishedTapperNotificationData EventServer"));
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"ResultGame"});
    // Still 1 after an override: the replacement takes over the old notice's place in the count
    // instead of adding to it.
    EXPECT_EQ(m_manager->NotificationGestor().AcceptedCount(), 1u);
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->NotificationType(), NotificationType::PushClicked);

    // The replaced server event never runs: it would have asked for the home state.
    Step();
    // These are the requests of the manager's own gateway, not the listener's, so the check looks
    // at the fixture's m_tapperCalls.
    EXPECT_EQ(m_tapperCalls->Pending(), 0u);
}

// The override rule also holds for the new-tournament kind. No timer step is made after either
// arrival, so Home is opened within OpenPush itself.
TEST_F(ZVKNotificationManagerTest, AnOpenedNewTournamentPushOverridesAnEqualServerEvent) {
    Login();
    Message("ActivatedTapper", TAPPER_NO_RESULTS);
    OpenPush("ActivatedTapper", TAPPER_NO_RESULTS);

    EXPECT_TRUE(m_log.Contains(
        "******ZVKNotificationGestor Esta repetida : ZVKActivatedTapperZVKNotificationData EventServer"));
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Home"});
}

TEST_F(ZVKNotificationManagerTest, APlayerReturnPushOpensHomeAtOnceWhileAHighNoticeHoldsTheQueue) {
    HoldTheQueueDuringAGame();
    ASSERT_NE(Active(), nullptr);

    OpenPush("UsuariosDormidos", "{}");

    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Home"});
    EXPECT_NE(Active(), nullptr);
    // The one accepted notice is the finished tournament that holds the queue. The player-return
    // push acts without being queued, so it neither raises the count nor displaces the active
    // notice.
    EXPECT_EQ(m_manager->NotificationGestor().AcceptedCount(), 1u);
}

// The missing Login is the point of this test: the same push opens Home once a player is signed
// in, but here it must leave only a warning.
TEST_F(ZVKNotificationManagerTest, APlayerReturnPushWithNoPlayerSignedInOpensNothing) {
    OpenPush("UsuariosDormidos", "{}");

    EXPECT_TRUE(m_navigator.Opened().empty());
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Warning, "the player-return push is ignored"));
}

TEST_F(ZVKNotificationManagerTest, ScreenChangesReachTheActiveNotification) {
    HoldTheQueueDuringAGame();
    ASSERT_NE(Active(), nullptr);

    (void)ChangeScreen<home::ZVKHomeView>("HomeUIView(Clone)");

    // No timer step follows the screen change, so the notice must end as a direct result of the
    // change reaching it through the manager.
    EXPECT_EQ(Active(), nullptr);
}

TEST_F(ZVKNotificationManagerTest, PushRegistrationAndTheBadgeGoToThePushManager) {
    m_manager->RegisterPushes();
    // Nothing is asserted about the badge itself. The call has to complete with a push manager
    // whose last constructor argument is null.
    m_manager->ClearBadge();

    // The id is the one given to m_pushSdk, followed by the separator written by
    // RecordingPushGateway. Matching just the start leaves the provider name open, while
    // ElementsAre still requires exactly one registration.
    EXPECT_THAT(*m_pushGateway->m_registered, ElementsAre(testing::StartsWith("3f2a-77c1 ")));
}

// The two sources differ: while unsubscribed, the server message leaves the count at 0, but the
// push still opens Home.
TEST_F(ZVKNotificationManagerTest, UnsubscribingStopsServerMessagesAndKeepsThePushHandlers) {
    Login();
    m_manager->Unsubscribe();

    Message("FinishedParticipation", R"({"tapperId":"t1","taps":40})");
    OpenPush("UsuariosDormidos", "{}");
    EXPECT_EQ(m_manager->NotificationGestor().AcceptedCount(), 0u);
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Home"});

    m_manager->Subscribe();
    Message("FinishedParticipation", R"({"tapperId":"t1","taps":40})");
    OpenPush("UsuariosDormidos", "{}");
    EXPECT_EQ(m_manager->NotificationGestor().AcceptedCount(), 1u);
    // Two entries, one for each push. If subscribing again had added a second push handler, the
    // last push would have opened Home twice and the list would hold three.
    EXPECT_EQ(m_navigator.Opened(), (std::vector<std::string>{"Home", "Home"}));
    // Subscribing again must also leave a single screen-change handler, or each later change would
    // be handled twice.
    EXPECT_EQ(m_navigator.ScreenChangedHandlers(), 1u);
}

TEST_F(ZVKNotificationManagerTest, AGoneManagerHearsNothingMore) {
    Login();
    m_manager->GetNotifications();
    // Destroyed with all three queries still open. Their callbacks live on in the recording
    // gateways and in m_retries, so the answers below really do call into what the manager left
    // behind, and each must have no effect.
    m_manager.reset();

    OpenPush("UsuariosDormidos", "{}");
    (void)ChangeScreen<home::ZVKHomeView>("HomeUIView(Clone)");
    m_fiscalDataGateway.m_queries.Answer(
        ZVKFiscalDataValidationEventData(true, "", "f1", store::FiscalDataStatus::Validated));
    m_walletGateway.m_queries.Fail();
    // Works because the fixture shares the Calls record. The gateway that stored the callback was
    // destroyed with the manager.
    m_retries->Answer({});

    EXPECT_TRUE(m_navigator.Opened().empty());
    EXPECT_FALSE(m_log.Contains("ZVKFiscalDataVerificationNotificationData"));
}

// ---- Invitation retries

TEST_F(ZVKNotificationManagerTest, AnInvitationMessagePublishesTheRetriesAndItsPopUpOnHomeMarksTheNoticeRead) {
    Login();
    ShowScreen<home::ZVKHomeView>("HomeUIView(Clone)");
    PublishAHomeState();

    Message(
        "InvitationValidated",
        R"({"retries":5,"retriesByInvitation":2,"invitationCode":"K7","notificationId":"R9","guestUserName":"luis"})");
    // The home state started at 3 retries, so the 5 comes from the message. It is checked before
    // any timer step, which shows that publishing does not wait for the pop-up.
    EXPECT_EQ(m_retriesHeard.m_retries, std::vector<int>{5}) << "published as the message arrives";
    RunTheFirstStackable();

    ASSERT_EQ(RetryPopUps().size(), 1u);
    EXPECT_TRUE(RetryPopUps().front()->Object().ActiveSelf());
    EXPECT_EQ(Active(), nullptr) << "stackable: it holds nothing";
    AcceptTheFirstRetryPopUp();
    // The id has travelled from the message through the pop-up to the gateway, and it is marked
    // read only after the tap.
    EXPECT_EQ(m_retries->m_read, std::vector<std::string>{"R9"});
    EXPECT_TRUE(RetryPopUps().empty());
}

// The push service never reports an opened invitation; a push manager that did would be heard like the
// server, without override.
TEST_F(ZVKNotificationManagerTest, AnOpenedInvitationPushIsQueuedWithoutOverrideAndPublishesItsRetries) {
    Login();
    PublishAHomeState();
    frame::test::FakePushManager pushes(m_record);
    // A second manager next to the fixture's own, sharing its session, navigator, listener and
    // timers. It has its own queue, so the count below must be read from this object and not from
    // m_manager. It is declared after pushes and so is destroyed before it.
    ZVKNotificationManager manager(pushes, std::make_unique<ZVKServerNotificationManager>(m_context), m_session,
                                   std::make_unique<backend::test::FakeTapperGateway>(m_tapperCalls), m_navigator,
                                   m_listener, m_fiscalDataGateway, m_walletGateway,
                                   std::make_unique<RetriesGateway>(m_retries), m_timers);
    manager.Subscribe();

    pushes.RaiseRetryInvitationCode(Invitation("R9", 5));
    pushes.RaiseRetryInvitationCode(Invitation("R9", 5));
    RunTheFirstStackable();

    EXPECT_EQ(manager.NotificationGestor().AcceptedCount(), 1u);
    EXPECT_FALSE(m_log.Contains("******ZVKNotificationGestor"));
    // Publishing is independent of queueing: both arrivals publish 5, though the equal second one
    // is not accepted. The single analytics line below confirms that one notice ran.
    EXPECT_EQ(m_retriesHeard.m_retries, (std::vector<int>{5, 5}));
    EXPECT_EQ(m_analytics.Lines(),
              std::vector<std::string>{
                  "analytics: event category=\"Notificaciones\" action=\"TapPushAceptoTuInvitacion\" value=0"});
}

// ---- Missed notifications after a login

const ZVKFiscalDataValidationEventData FISCAL_NOTICE(true, "", "f1", store::FiscalDataStatus::Validated);
const ZVKTransferMoneyEventData TRANSFER_NOTICE(true, "", "m1", store::FiscalDataStatus::Validated);

// All three queries are open before any answer is given. The order in which notices are queued
// therefore cannot come from sending the queries one after another; the manager has to hold early
// answers back.
TEST_F(ZVKNotificationManagerTest, MissedNoticesAreAllAskedForAtOnceAndEndIsLogged) {
    Login();
    m_manager->GetNotifications();

    EXPECT_EQ(m_fiscalDataGateway.m_queries.Pending(), 1u);
    EXPECT_EQ(m_walletGateway.m_queries.Pending(), 1u);
    EXPECT_EQ(m_retries->m_queries.size(), 1u);
    EXPECT_TRUE(m_log.Contains("End"));
}

// Whichever answers first, the fiscal-data notice is queued first, and the retries are asked for as well.
class MissedOrderTest : public ZVKNotificationManagerTest, public testing::WithParamInterface<bool> {};

TEST_P(MissedOrderTest, TheFiscalNoticeIsQueuedBeforeTheMoneyTransfer) {
    Login();
    m_manager->GetNotifications();

    // The parameter is true when the transfer answers first. That answer is held, so the count is
    // 0, and the fiscal answer then releases both. In the other branch the answers already arrive
    // in queue order.
    if (GetParam()) {
        m_walletGateway.m_queries.Answer(TRANSFER_NOTICE);
        EXPECT_EQ(m_manager->NotificationGestor().AcceptedCount(), 0u) << "the transfer waits for the fiscal answer";
        m_fiscalDataGateway.m_queries.Answer(FISCAL_NOTICE);
    } else {
        m_fiscalDataGateway.m_queries.Answer(FISCAL_NOTICE);
        m_walletGateway.m_queries.Answer(TRANSFER_NOTICE);
    }
    // Also guards the next line, since Answer takes the front query without checking that there is
    // one.
    ASSERT_EQ(m_retries->m_queries.size(), 1u) << "the retries are asked for as well";
    m_retries->Answer({Invitation("R1", 4)});
    Step();

    EXPECT_EQ(m_manager->NotificationGestor().AcceptedCount(), 3u);
    // A dynamic_cast of a null pointer gives null, so this fails when nothing is active as well as
    // when another kind is.
    EXPECT_NE(dynamic_cast<ZVKFiscalDataVerificationNotificationData*>(Active()), nullptr);
    // The active fiscal notice is still included in this count, so fiscal data and transfer give
    // 2. With the one stackable retry below, that adds up to the 3 accepted.
    EXPECT_EQ(m_manager->NotificationGestor().WaitingCount(NotificationPriority::High), 2u);
    EXPECT_EQ(m_manager->NotificationGestor().WaitingCount(NotificationPriority::Stackable), 1u);
}

INSTANTIATE_TEST_SUITE_P(AnswerOrders, MissedOrderTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& a_info) {
                             // Bool() supplies false and true, and the names tell the two answer
                             // orders apart in the test output.
                             return a_info.param ? std::string("TransferAnswersFirst")
                                                 : std::string("FiscalAnswersFirst");
                         });

// A failed answer ends only its own kind: the other one is still queued.
enum class FailedKind { FiscalData, MoneyTransfer };

class FailedAnswerTest : public ZVKNotificationManagerTest, public testing::WithParamInterface<FailedKind> {};

TEST_P(FailedAnswerTest, EndsOnlyItsOwnKind) {
    Login();
    m_manager->GetNotifications();

    // For the ordering, a failure counts as an answer: the transfer that arrived first is held
    // until the fiscal query fails, and is then queued rather than lost with it.
    if (GetParam() == FailedKind::FiscalData) {
        m_walletGateway.m_queries.Answer(TRANSFER_NOTICE);
        m_fiscalDataGateway.m_queries.Fail();
    } else {
        m_walletGateway.m_queries.Fail();
        m_fiscalDataGateway.m_queries.Answer(FISCAL_NOTICE);
    }
    Step();

    // The retries query is deliberately left open, so the one accepted notice can only be the kind
    // that was answered.
    EXPECT_EQ(m_manager->NotificationGestor().AcceptedCount(), 1u);
    if (GetParam() == FailedKind::FiscalData)
        EXPECT_NE(dynamic_cast<ZVKTransferMoneyNotificationData*>(Active()), nullptr);
    else
        EXPECT_NE(dynamic_cast<ZVKFiscalDataVerificationNotificationData*>(Active()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FailedAnswerTest, testing::Values(FailedKind::FiscalData, FailedKind::MoneyTransfer),
                         [](const testing::TestParamInfo<FailedKind>& a_info) {
                             return a_info.param == FailedKind::FiscalData ? std::string("FiscalData")
                                                                           : std::string("MoneyTransfer");
                         });

TEST_F(ZVKNotificationManagerTest,
       WithoutFiscalOrTransferNoticesTheRetriesAreQueuedInListOrderEachPublishingItsRetries) {
    Login();
    ShowScreen<home::ZVKHomeView>("HomeUIView(Clone)");
    PublishAHomeState();
    m_manager->GetNotifications();

    // The retries answer first, and wait for the two kinds before them.
    m_retries->Answer({Invitation("R1", 4), Invitation("R2", 6)});
    // Nothing is published while the retries are held back, so publishing happens when they are
    // queued and not when their answer arrives.
    EXPECT_TRUE(m_retriesHeard.m_retries.empty());
    m_fiscalDataGateway.m_queries.Answer(std::nullopt);
    m_walletGateway.m_queries.Answer(std::nullopt);
    // The published values are the invitations' own, 4 and then 6, in list order. They are not
    // added to the starting 3.
    EXPECT_EQ(m_retriesHeard.m_retries, (std::vector<int>{4, 6}));
    EXPECT_EQ(m_manager->NotificationGestor().AcceptedCount(), 2u);

    // Stackables run 0.1 s apart, in the order they were queued: the first pop-up is the first retry's.
    RunTheFirstStackable();
    ASSERT_EQ(RetryPopUps().size(), 1u);
    AcceptTheFirstRetryPopUp();
    // Only the tapped invitation is marked read. R2 is still waiting for its turn and must not be
    // touched.
    EXPECT_EQ(m_retries->m_read, std::vector<std::string>{"R1"});
}

TEST_F(ZVKNotificationManagerTest, NoPendingNoticeQueuesNothing) {
    Login();
    m_manager->GetNotifications();

    // An empty optional means that the kind has nothing pending. It still counts as an answer, so
    // it does not block the kinds behind it.
    m_fiscalDataGateway.m_queries.Answer(std::nullopt);
    m_walletGateway.m_queries.Answer(std::nullopt);
    m_retries->Answer({});
    Step();

    EXPECT_EQ(m_manager->NotificationGestor().AcceptedCount(), 0u);
}

TEST_F(ZVKNotificationManagerTest, AMissedNoticeAlreadyDeliveredLiveIsNotQueuedAgain) {
    Login();
    Message("FiscalDataValidation", R"({"fiscalDataId":"f1","validated":true,"error":"","fiscalDataStatus":2})");
    m_manager->GetNotifications();

    // Describes the same notice as the live message: id f1, validated, with an empty error. The
    // fetched copy is recognised as equal, so the count stays 1 instead of becoming 2.
    m_fiscalDataGateway.m_queries.Answer(FISCAL_NOTICE);
    m_walletGateway.m_queries.Answer(std::nullopt);

    EXPECT_EQ(m_manager->NotificationGestor().AcceptedCount(), 1u);
}

// ---- Over the local backend: the real gateways, the server's own answers and clock

class ZVKNotificationManagerOverTheLocalBackendTest : public test::NotificationKindsFixture {
protected:
    ZVKNotificationManagerOverTheLocalBackendTest() {
        m_manager.Subscribe();
        // Login here is the inherited helper that signs a player into the fixture's session. LogIn
        // below is a different method, which authenticates a named player with the embedded
        // backend. The tests rely on both.
        Login();
    }

    // Registration and activation are two requests, and the first must be answered before the
    // second is sent, hence a dispatch after each. Logging out at the end lets the next Register
    // or LogIn start without a player. The callbacks ignore the outcome, so this helper reports no
    // failure itself.
    void Register(std::string_view a_name) {
        Auth().Register(
            a_name, backend::RegistrationMode::New, [](const auto&) {}, [](const backend::ZVKException&) {});
        m_harness.Dispatch();
        Auth().ActivatePlayer(
            "s3cret", [](const auto&) {}, [](const backend::ZVKException&) {});
        m_harness.Dispatch();
        LogOut();
    }
    void LogIn(std::string_view a_name) {
        Auth().Login(
            backend::UnauthenticatedPlayer(std::string(a_name), "s3cret"), [](const auto&) {},
            [](const backend::ZVKException&) {});
        m_harness.Dispatch();
    }
    void LogOut() {
        Auth().Logout([] {}, [](const std::string&) {});
        m_harness.Dispatch();
    }
    [[nodiscard]] backend::AuthenticationGateway& Auth() { return m_harness.Run().Authentication(); }
    // Answers every request in flight, and every request those answers send, then runs the queue's timers.
    void Settle() {
        // An answer may send a further request, which needs a dispatch of its own, so a chain of
        // up to five is covered. The timers run once after the last round, so notices queued by
        // those answers are evaluated in the same call.
        for (int round = 0; round < 5; ++round)
            m_harness.Dispatch();
        m_timers.Update(0.0, 0.0);
    }

    // Declared first and so destroyed last, because the context, gateways and manager below are
    // built on what it runs.
    localbackend::EmbeddedBackendHarness m_harness;
    backend::BackendContext m_context{m_harness.Run().Sdk()};
    platform::push::PushSdk m_pushSdk{"3f2a-77c1"};
    ZVKPushNotificationManager m_pushes{m_pushSdk, std::make_shared<RecordingPushGateway>(), "push-app-testing",
                                        nullptr};
    frame::GameStateListener m_listener{std::make_unique<backend::TapperGateway>(m_context)};
    engine::tween::TweenEngine m_timers;
    ZVKNotificationManager m_manager{m_pushes,
                                     std::make_unique<ZVKServerNotificationManager>(m_context),
                                     m_session,
                                     std::make_unique<backend::TapperGateway>(m_context),
                                     m_navigator,
                                     m_listener,
                                     m_harness.Run().FiscalData(),
                                     m_harness.Run().Wallet(),
                                     std::make_unique<backend::NotificationGateway>(m_context),
                                     m_timers};
};

TEST_F(ZVKNotificationManagerOverTheLocalBackendTest,
       AfterALoginWithPendingNoticesEveryKindIsFetchedAndFiscalDataComesFirst) {
    // Both players must exist before the retry can name them. The three notices are created while
    // anna is logged out, so she can get them only through the queries made after her login.
    Register("bob1");
    Register("anna");
    ASSERT_TRUE(m_harness.Run().Backend().AddInvitationRetry("anna", "bob1", 2));
    ASSERT_TRUE(m_harness.Run().Backend().ValidateFiscalData("anna", localbackend::FiscalCheck::Validated, ""));
    ASSERT_TRUE(m_harness.Run().Backend().CompleteMoneyTransfer("anna", localbackend::TransferOutcome::Paid, ""));
    LogIn("anna");

    m_manager.GetNotifications();
    Settle();

    // One notice of each kind: fiscal data and transfer make up the 2 of high priority, and the
    // invitation retry is the 1 stackable.
    EXPECT_EQ(m_manager.NotificationGestor().AcceptedCount(), 3u);
    EXPECT_NE(
        dynamic_cast<ZVKFiscalDataVerificationNotificationData*>(m_manager.NotificationGestor().ActiveNotification()),
        nullptr);
    EXPECT_EQ(m_manager.NotificationGestor().WaitingCount(NotificationPriority::High), 2u);
    EXPECT_EQ(m_manager.NotificationGestor().WaitingCount(NotificationPriority::Stackable), 1u);
}

// The server's clock is a minute past the tournament's close: its results are made a minute later.
TEST_F(ZVKNotificationManagerOverTheLocalBackendTest,
       AFinishedTournamentMessageWithPendingResultsOpensThemWhileTheyAreAwaited) {
    Register("anna");
    LogIn("anna");
    // 20 hours are 72,000,000 ms and the extra minute adds 60,000, so the clock is set to
    // 72,060,000. It is set after the login and before the message, so the notice's own requests
    // are answered at this time.
    m_harness.WallMs() = 20LL * 3600 * 1000 + 60 * 1000;
    ShowScreen<tournament::ZVKRankingView>("RankingUIView(Clone)");

    m_harness.Run().Sdk().ServerSide().PushMessage(platform::backendsdk::ScriptMessage::MakeJson(
        "FinishedTapper",
        test::Masked(R"({"currentTapperId":"tapper-1","pendingTapperId":"tapper-0","pendingResults":true})")));
    // Two passes are needed because a notice runs in the timer update that ends a pass. The first
    // delivers the message and runs the notice, which asks for the home state; the second
    // dispatches that request and its answer.
    Settle();
    Settle();

    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"ResultGame"});
    ASSERT_NE(m_manager.NotificationGestor().ActiveNotification(), nullptr) << "held until the home screen opens";
}

// Just the server manager is null and the other arguments are valid, so the exception can be
// traced to that one missing part.
TEST(ZVKNotificationManagerConstructionTest, RefusesMissingOwnedParts) {
    frame::test::NavigatorStub navigator;
    frame::test::Record record;
    // The explicit return type is needed: without it the lambda would return a NavigatorStub by
    // value instead of a reference to this navigator.
    frame::test::FakeAuthenticationManager session{record, [&navigator]() -> frame::INavigator& { return navigator; }};
    frame::test::FakePushManager pushes{record};
    auto calls = std::make_shared<backend::test::FakeTapperGateway::Calls>();
    frame::GameStateListener listener{std::make_unique<backend::test::FakeTapperGateway>(calls)};
    test::ReadRecordingFiscalDataGateway fiscal;
    test::ReadRecordingWalletGateway wallet;
    engine::tween::TweenEngine timers;

    EXPECT_THROW(
        ZVKNotificationManager(pushes, nullptr, session, std::make_unique<backend::test::FakeTapperGateway>(calls),
                               navigator, listener, fiscal, wallet,
                               std::make_unique<RetriesGateway>(std::make_shared<RetriesGateway::Calls>()), timers),
        std::invalid_argument);
}

} // namespace
} // namespace services
