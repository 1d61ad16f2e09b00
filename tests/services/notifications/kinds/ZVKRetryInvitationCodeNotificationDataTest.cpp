// The invitation-retry notification: its pop-up, where it shows, how it finishes, and that neither a
// dropped copy nor a notification the queue has let go leaves a handler behind.
#include "services/notifications/kinds/ZVKRetryInvitationCodeNotificationData.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/TweenEngine.h"
#include "frame/ui/ZVKPopUpRetryModel.h"
#include "home/carousel/ZVKHomeView.h"
#include "home/profile/ZVKProfileMainView.h"
#include "services/notifications/ZVKINotificationRetryService.h"
#include "services/notifications/queue/ZVKNotificationGestor.h"
#include "store/items/StoreView.h"
#include "tests/services/notifications/kinds/NotificationKindsFixture.h"
#include "tournament/rankings/ZVKRankingView.h"

namespace services {
namespace {

using Notification = ZVKRetryInvitationCodeNotificationData;

// The notification manager as the retry notification sees it: it records the notices marked read.
class ReadRecordingRetryService final : public ZVKINotificationRetryService {
public:
    // Neither callback is called. The tests still see the notice finish, which shows that
    // finishing does not wait for the answer.
    void NotificationRead(std::string a_notificationId, backend::Success<>, backend::ExceptionFailure) override {
        m_read.push_back(std::move(a_notificationId));
    }
    std::vector<std::string> m_read;
};

// Fixed data apart from the id and the retries. The default of 3 lies below the maximum, so the
// plain accepted state is expected. Different ids make notices that a queue does not take for
// duplicates.
ZVKRetryInvitationCodeData Invitation(const std::string& a_notificationId, int a_retries = 3) {
    return ZVKRetryInvitationCodeData("P-1", "G-2", a_retries, "K7", a_notificationId, "luis", 1);
}

class ZVKRetryInvitationCodeNotificationDataTest : public test::NotificationKindsFixture {
protected:
    // Counts finishes from the start, so a test can rely on m_finished whatever it does next.
    // Notices made with the default id share one data text, which the duplicate test needs.
    [[nodiscard]] std::shared_ptr<Notification> Make(NotificationType a_type, const std::string& a_id = "R9") {
        auto notification =
            std::make_shared<Notification>(Invitation(a_id), a_type, &m_session, m_retryService, m_navigator);
        CountFinished(*notification);
        return notification;
    }
    // Login has to come first, since the flag is set on the player it puts in the session.
    void LoginValidated() {
        Login();
        m_session.m_logged->SetInvitationValidated(true);
    }
    // Hidden pop-ups count too: this tells whether one exists, not whether it can be seen.
    [[nodiscard]] std::size_t PopUps() const { return RetryPopUps().size(); }
    // A failed ASSERT leaves this helper but not the test that called it, so the checks after the
    // call still run.
    void Accept(Notification& a_notification) {
        ASSERT_NE(a_notification.Component(), nullptr);
        Click(FindIn(a_notification.Component()->Object(), "Window/Interact"));
    }

    ReadRecordingRetryService m_retryService;
};

TEST_F(ZVKRetryInvitationCodeNotificationDataTest, IsStackableAndListensToNothingBeforeItRuns) {
    const auto notification = Make(NotificationType::EventServer);
    EXPECT_EQ(notification->Priority(), NotificationPriority::Stackable);
    // Construction must not subscribe: a notice that a queue drops would otherwise react to
    // screens without having run.
    EXPECT_EQ(m_navigator.ScreenChangedHandlers(), 0u);
    // Built from the retries, the code and the notice id: 3, K7 and R9.
    EXPECT_EQ(notification->Hash(), "RetryInvitationCodeData3_K7_R9");
}

TEST_F(ZVKRetryInvitationCodeNotificationDataTest, AServerMessageOnHomeShowsTheInvitationPopUp) {
    LoginValidated();
    ShowScreen<home::ZVKHomeView>("HomeUIView(Clone)");
    const auto notification = Make(NotificationType::EventServer);

    notification->Execute();
    // Gives the new pop-up one frame before its label is read.
    m_runtime.Step();

    ASSERT_EQ(PopUps(), 1u);
    ASSERT_NE(notification->Component(), nullptr);
    EXPECT_TRUE(notification->Component()->Object().ActiveSelf());
    const frame::ZVKPopUpRetryModel& model = *notification->PopUpModel();
    EXPECT_EQ(model.State(), frame::RetrailState::InvitationAcepted);
    // The data says "luis"; the first letter is raised before the name reaches the model, and the
    // label shows it that way too.
    EXPECT_EQ(model.UserName(), "Luis");
    EXPECT_EQ(model.MaxRetries(), Notification::MAX_RETRIES);
    EXPECT_EQ(model.Retries(), 3);
    EXPECT_TRUE(model.InvitationValidated());
    EXPECT_EQ(FindIn(notification->Component()->Object(), "Window/Info").GetComponent<engine::ui::Label>()->Text(),
              "Luis accepted your invitation and joined Pimbo.");
    EXPECT_TRUE(m_analytics.Lines().empty());
}

// The limit itself already counts as full: retries equal to MAX_RETRIES give the other state. Make
// is not used because its data keeps the default of 3 retries.
TEST_F(ZVKRetryInvitationCodeNotificationDataTest, AtTheMaximumTheInvitationIsFull) {
    Login();
    ShowScreen<home::ZVKProfileMainView>("ProfileMainUIView(Clone)");
    const auto notification =
        std::make_shared<Notification>(Invitation("R9", Notification::MAX_RETRIES), NotificationType::EventServer,
                                       &m_session, m_retryService, m_navigator);
    notification->Execute();
    ASSERT_NE(notification->PopUpModel(), nullptr);
    EXPECT_EQ(notification->PopUpModel()->State(), frame::RetrailState::InvitationAceptedButFull);
}

// One row of the table. m_popUps serves as the expected number of pop-ups and also of screen
// handlers, because a notice has both or neither.
struct OriginCase {
    const char* m_name;
    NotificationType m_type;
    bool m_logged;
    std::size_t m_popUps;
    std::vector<std::string> m_analytics;
};

class RetryOriginTest : public ZVKRetryInvitationCodeNotificationDataTest,
                        public testing::WithParamInterface<OriginCase> {};

// The login decides about the pop-up and the origin decides about the analytics, so the four rows
// cover each pairing.
TEST_P(RetryOriginTest, BuildsThePopUpOnlyForALoggedPlayerAndCountsOpenedPushes) {
    const OriginCase& row = GetParam();
    if (row.m_logged) Login();
    ShowScreen<home::ZVKHomeView>("HomeUIView(Clone)");
    const auto notification = Make(row.m_type);

    notification->Execute();

    EXPECT_EQ(PopUps(), row.m_popUps);
    EXPECT_EQ(m_analytics.Lines(), row.m_analytics);
    EXPECT_EQ(m_navigator.ScreenChangedHandlers(), row.m_popUps) << "it listens only while its pop-up is up";
}

const std::string PUSH_TAPPED{
    "analytics: event category=\"Notificaciones\" action=\"TapPushAceptoTuInvitacion\" value=0"};

// Opening a push is counted even with no player logged, where no pop-up follows. The lambda turns
// m_name into the test's name, so the names must be unique and hold just letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, RetryOriginTest,
    testing::Values(OriginCase{"ServerMessageLogged", NotificationType::EventServer, true, 1, {}},
                    OriginCase{"ServerMessageNotLogged", NotificationType::EventServer, false, 0, {}},
                    OriginCase{"OpenedPushLogged", NotificationType::PushClicked, true, 1, {PUSH_TAPPED}},
                    OriginCase{"OpenedPushNotLogged", NotificationType::PushClicked, false, 0, {PUSH_TAPPED}}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

// The pop-up is built at once on any screen but starts inactive away from Home and the profile
// hub. The handler that Execute adds to the navigator shows it later.
TEST_F(ZVKRetryInvitationCodeNotificationDataTest, BuiltHiddenElsewhereItShowsWhenHomeOrTheProfileHubOpens) {
    Login();
    ShowScreen<store::StoreView>("StoreUIView(Clone)");
    const auto notification = Make(NotificationType::EventServer);

    notification->Execute();
    ASSERT_NE(notification->Component(), nullptr);
    engine::SceneObject& popUp = notification->Component()->Object();
    EXPECT_FALSE(popUp.ActiveSelf());

    ChangeScreen<tournament::ZVKRankingView>("RankingUIView(Clone)");
    EXPECT_FALSE(popUp.ActiveSelf()) << "the ranking is not a screen for it";

    ChangeScreen<home::ZVKHomeView>("HomeUIView(Clone)");
    EXPECT_TRUE(popUp.ActiveSelf());

    // Hiding does not end the subscription: the next suitable screen shows the pop-up again.
    notification->Hide();
    EXPECT_FALSE(popUp.ActiveSelf());
    ChangeScreen<home::ZVKProfileMainView>("ProfileMainUIView(Clone)");
    EXPECT_TRUE(popUp.ActiveSelf());
    // Showing and hiding are not finishing; closing the pop-up is.
    EXPECT_EQ(m_finished, 0);
}

// Closing has to do all of this once: send the notice id, report the finish, remove the pop-up and
// drop the screen handler.
TEST_F(ZVKRetryInvitationCodeNotificationDataTest, ClosingThePopUpMarksTheNoticeReadAndFinishes) {
    Login();
    ShowScreen<home::ZVKHomeView>("HomeUIView(Clone)");
    const auto notification = Make(NotificationType::EventServer);
    notification->Execute();
    m_runtime.Step();

    Accept(*notification);

    EXPECT_EQ(m_retryService.m_read, std::vector<std::string>{"R9"});
    EXPECT_EQ(m_finished, 1);
    EXPECT_EQ(PopUps(), 0u);
    EXPECT_EQ(notification->Component(), nullptr);
    EXPECT_EQ(m_navigator.ScreenChangedHandlers(), 0u);
    EXPECT_TRUE(m_log.Contains("ZVKPopUpInvitationModel"));

    // Each of these calls comes after the pop-up has gone. They must find nothing to act on, and
    // Destroy must not report a second finish.
    ChangeScreen<home::ZVKHomeView>("HomeUIView(Clone)");
    notification->Show();
    notification->Hide();
    notification->Destroy();
    EXPECT_EQ(m_finished, 1) << "a pop-up that is gone is neither shown nor hidden";
}

TEST_F(ZVKRetryInvitationCodeNotificationDataTest, TheQueueDestroysThePopUp) {
    Login();
    ShowScreen<home::ZVKHomeView>("HomeUIView(Clone)");
    const auto notification = Make(NotificationType::EventServer);
    notification->Execute();

    // Removes the pop-up without passing through its close, so no read mark is sent. The step
    // after it lets the removal take effect before the count.
    notification->Destroy();
    m_runtime.Step();

    EXPECT_EQ(PopUps(), 0u);
    EXPECT_TRUE(m_retryService.m_read.empty()) << "destroyed, not closed by the player";
}

// A notification the queue has let go while its pop-up is open stays alive until the pop-up closes, so
// the player's close still marks the notice read and nothing runs against freed memory.
TEST_F(ZVKRetryInvitationCodeNotificationDataTest, ReleasedWhileItsPopUpIsOpenItStillFinishesAndThenGoes) {
    Login();
    ShowScreen<home::ZVKHomeView>("HomeUIView(Clone)");
    auto notification = Make(NotificationType::EventServer);
    notification->Execute();
    m_runtime.Step();
    // Fetched now because the test gives up its pointer to the notice below and still has to reach
    // the button.
    frame::ZVKMonoPopUpRetry* popUp = notification->Component();
    ASSERT_NE(popUp, nullptr);
    // Watches the lifetime without prolonging it, so expired() tells when the last owner has let
    // go.
    const std::weak_ptr<Notification> watch = notification;

    notification.reset();
    m_runtime.Step();
    ASSERT_FALSE(watch.expired());
    // The screen handler runs here on a notice that just its pop-up keeps alive.
    ChangeScreen<home::ZVKProfileMainView>("ProfileMainUIView(Clone)");

    Click(FindIn(popUp->Object(), "Window/Interact"));
    m_runtime.Step();

    EXPECT_EQ(m_retryService.m_read, std::vector<std::string>{"R9"});
    EXPECT_EQ(m_finished, 1);
    EXPECT_TRUE(watch.expired()) << "it went with its pop-up";
    EXPECT_EQ(m_navigator.ScreenChangedHandlers(), 0u);
    // A handler left behind would be called now, after the notice has been destroyed.
    ChangeScreen<home::ZVKHomeView>("HomeUIView(Clone)");
}

TEST_F(ZVKRetryInvitationCodeNotificationDataTest, ANotificationThatGoesFirstTakesItsPopUpAndItsHandlers) {
    Login();
    ShowScreen<home::ZVKHomeView>("HomeUIView(Clone)");
    // Held by a unique_ptr, so the pop-up cannot share ownership, and reset() destroys the notice
    // while its pop-up is still open.
    auto notification = std::make_unique<Notification>(Invitation("R9"), NotificationType::EventServer, &m_session,
                                                       m_retryService, m_navigator);
    notification->Execute();
    m_runtime.Step();
    const engine::Ref<frame::ZVKMonoPopUpRetry> popUp(*notification->Component());
    // The test's own share keeps the model alive after the notice, so that its close can be
    // triggered below.
    const std::shared_ptr<frame::ZVKPopUpRetryModel> model = notification->PopUpModel();

    notification.reset();
    m_runtime.Step();

    EXPECT_FALSE(popUp);
    EXPECT_EQ(m_navigator.ScreenChangedHandlers(), 0u);
    // The close handler must have been removed with the notice: this call may not reach it, and no
    // read mark may appear.
    model->Close();
    ChangeScreen<home::ZVKHomeView>("HomeUIView(Clone)");
    EXPECT_TRUE(m_retryService.m_read.empty());
}

// Runs the same notices through a real queue, to check who owns them and who listens once the
// queue drops or releases one.
class RetryInTheQueueTest : public ZVKRetryInvitationCodeNotificationDataTest {
protected:
    // Stackable notices need several updates: one for the evaluation, the next to start the row,
    // and one interval for each further notice. Four are enough for the one or two that a test
    // adds between calls.
    void Evaluate(int a_updates = 4) {
        for (int update = 0; update < a_updates; ++update)
            m_timers.Update(ZVKNotificationGestor::STACK_INTERVAL_SECONDS,
                            ZVKNotificationGestor::STACK_INTERVAL_SECONDS);
    }

    // Declared before m_queue, which is built on it and so is destroyed first.
    engine::tween::TweenEngine m_timers;
    ZVKNotificationGestor m_queue{m_timers};
};

TEST_F(RetryInTheQueueTest, ADuplicateTheQueueDropsSubscribesNothing) {
    Login();
    ShowScreen<home::ZVKHomeView>("HomeUIView(Clone)");
    const auto first = Make(NotificationType::EventServer);
    // Same id as the first, hence the same data text. The push origin does not make it a different
    // notice, but it would send an analytics line if it ran.
    auto copy = Make(NotificationType::PushClicked);
    EXPECT_EQ(m_navigator.ScreenChangedHandlers(), 0u);

    m_queue.AddNotification(first, DuplicatePolicy::Drop);
    m_queue.AddNotification(copy, DuplicatePolicy::Drop);
    Evaluate();

    EXPECT_EQ(m_queue.AcceptedCount(), 1u);
    EXPECT_TRUE(first->IsExecuted());
    EXPECT_FALSE(copy->IsExecuted());
    EXPECT_EQ(PopUps(), 1u);
    EXPECT_EQ(m_navigator.ScreenChangedHandlers(), 1u) << "only the notification that ran listens";

    // Once the copy is gone, the screen change would call any handler it had left in the
    // navigator.
    copy.reset();
    ChangeScreen<home::ZVKProfileMainView>("ProfileMainUIView(Clone)");
    EXPECT_TRUE(m_analytics.Lines().empty()) << "the dropped push copy did nothing";
}

TEST_F(RetryInTheQueueTest, ThePopUpOutlivesTheQueuesHoldAndItsCloseStillReachesTheNotification) {
    Login();
    ShowScreen<home::ZVKHomeView>("HomeUIView(Clone)");
    auto first = Make(NotificationType::EventServer, "R1");
    const std::weak_ptr<Notification> watch = first;
    // Moves the test's only pointer into the queue, so from here the queue and the pop-up decide
    // how long the notice lives.
    m_queue.AddNotification(std::move(first), DuplicatePolicy::Drop);
    Evaluate();
    ASSERT_FALSE(watch.expired());
    // The lock lasts for this line alone, so it does not add an owner; the pop-up pointer is kept
    // for the tap at the end.
    frame::ZVKMonoPopUpRetry* firstPopUp = watch.lock()->Component();
    ASSERT_NE(firstPopUp, nullptr);

    // A later notice makes the queue clear the first one from its lists and then let it go.
    const auto second = Make(NotificationType::EventServer, "R2");
    // Two later notices are needed: clearing the first from the lists and letting go of it happen
    // in separate rounds.
    const auto third = Make(NotificationType::EventServer, "R3");
    m_queue.AddNotification(second, DuplicatePolicy::Drop);
    Evaluate();
    m_queue.AddNotification(third, DuplicatePolicy::Drop);
    Evaluate();
    EXPECT_EQ(PopUps(), 3u);
    EXPECT_EQ(watch.use_count(), 1) << "only its pop-up holds it now";
    // The later pop-ups lie on top of the first; they step aside for the player's tap.
    second->Hide();
    third->Hide();

    Click(FindIn(firstPopUp->Object(), "Window/Interact"));
    m_runtime.Step();

    EXPECT_EQ(m_retryService.m_read, std::vector<std::string>{"R1"});
    EXPECT_TRUE(watch.expired());
    // The second and third pop-ups are hidden but still exist, and their notices go on listening;
    // just the first has gone.
    EXPECT_EQ(PopUps(), 2u);
    EXPECT_EQ(m_navigator.ScreenChangedHandlers(), 2u);
}

} // namespace
} // namespace services
