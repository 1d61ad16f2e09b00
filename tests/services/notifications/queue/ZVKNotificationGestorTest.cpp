/*
 * Exercises the queue that decides when notices run, by priority, origin and data text. Probes
 * write each call they receive to m_journal, so a test compares one ordered list with what it
 * expects. Adding a notice normally just schedules an evaluation, and the clock moves through Step
 * alone, so each test chooses when that happens. Finishing a High notice, or overriding a known
 * one, acts inside the call itself, without a Step.
 */
#include "services/notifications/queue/ZVKNotificationGestor.h"

#include <memory>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tween/TweenEngine.h"
#include "tests/engine/core/RecordingComponent.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/services/notifications/queue/ProbeNotification.h"

namespace services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The smallest view that can be created, there because a LoadedScene is built from a view.
class ScreenView final : public engine::CopyableComponent<ScreenView, frame::ZVKViewBase<>> {
public:
    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return std::nullopt; }
    void BackButtonAction() override {}
};

class ZVKNotificationGestorTest : public engine::test::RuntimeFixture {
protected:
    std::shared_ptr<test::ProbeNotification> Make(std::string a_name, std::string a_text,
                                                  NotificationPriority a_priority,
                                                  NotificationType a_type = NotificationType::EventServer,
                                                  test::ProbeFinish a_finish = test::ProbeFinish::WhenTold) {
        return std::make_shared<test::ProbeNotification>(std::move(a_name), std::move(a_text), a_priority, a_type,
                                                         m_navigator, m_journal, a_finish);
    }
    // Adds without override and returns the probe, to finish it later.
    std::shared_ptr<test::ProbeNotification> Add(std::string a_name, NotificationPriority a_priority,
                                                 NotificationType a_type = NotificationType::EventServer,
                                                 test::ProbeFinish a_finish = test::ProbeFinish::WhenTold) {
        // The data text follows from the name, so "First" carries "First_data". Different names
        // are therefore not duplicates, and a test makes one on purpose by giving Make an existing
        // text.
        auto probe = Make(a_name, a_name + "_data", a_priority, a_type, a_finish);
        m_queue.AddNotification(probe, DuplicatePolicy::Drop);
        return probe;
    }
    // The timers' clock moves by a_seconds.
    void Step(double a_seconds = 0.0) { m_timers.Update(a_seconds, a_seconds); }
    // Calls the queue's handler directly rather than through the navigator, so what the journal
    // shows was passed on by the queue.
    void ChangeScreen(const std::string& a_route) {
        engine::SceneObject& screen = ActiveScene().CreateObject(a_route + "UIView(Clone)");
        const frame::LoadedScene scene(a_route, screen.AddComponent<ScreenView>());
        m_queue.Navigator_OnChangeScene(nullptr, scene);
    }

    // The timers and the journal come before the queue, so they are destroyed after it: the queue
    // is built on the timers, and probes it may still hold refer to the journal.
    engine::tween::TweenEngine m_timers;
    frame::test::NavigatorStub m_navigator;
    test::Journal m_journal;
    engine::LogCapture m_log;
    ZVKNotificationGestor m_queue{m_timers};
};

// A step of 0 seconds is enough: the notice waits for the next update, not for time to pass.
TEST_F(ZVKNotificationGestorTest, ABackgroundNotificationRunsAtTheTimersNextUpdateNotInsideTheAdd) {
    Add("B", NotificationPriority::Background);
    EXPECT_THAT(m_journal, IsEmpty());

    Step();

    EXPECT_THAT(m_journal, ElementsAre("run B"));
    EXPECT_EQ(m_queue.WaitingCount(NotificationPriority::Background), 0u);
}

TEST_F(ZVKNotificationGestorTest, OneHighNotificationRunsAtATimeAndTheNextStartsWhenItFinishes) {
    const auto first = Add("H1", NotificationPriority::High);
    Add("H2", NotificationPriority::High);
    Step();
    EXPECT_THAT(m_journal, ElementsAre("run H1"));
    EXPECT_EQ(m_queue.ActiveNotification(), first.get());

    Step(1.0);
    first->Finished();

    // H2 starts inside Finished(). It also still counts as waiting while it runs, which is why the
    // count below is 1 and not 0.
    EXPECT_THAT(m_journal, ElementsAre("run H1", "run H2"));
    EXPECT_EQ(m_queue.WaitingCount(NotificationPriority::High), 1u);
}

// Both wait when the queue evaluates, so the origin outweighs the order of arrival. The server
// event is delayed, not lost.
TEST_F(ZVKNotificationGestorTest, AnOpenedPushRunsBeforeAServerEventThatArrivedEarlier) {
    const auto server = Add("Server", NotificationPriority::High, NotificationType::EventServer);
    const auto push = Add("Push", NotificationPriority::High, NotificationType::PushClicked);
    Step();
    EXPECT_THAT(m_journal, ElementsAre("run Push"));

    push->Finished();

    EXPECT_THAT(m_journal, ElementsAre("run Push", "run Server"));
    EXPECT_EQ(m_queue.ActiveNotification(), server.get());
}

TEST_F(ZVKNotificationGestorTest, StackableNotificationsRunATenthOfASecondApart) {
    Add("S1", NotificationPriority::Stackable);
    Add("S2", NotificationPriority::Stackable);
    Add("S3", NotificationPriority::Stackable);
    Step(); // the evaluation: it builds the row, which starts at the next update
    EXPECT_THAT(m_journal, IsEmpty());

    Step();
    EXPECT_THAT(m_journal, ElementsAre("run S1"));
    // Half an interval must not be enough: S2 runs when the two steps of 0.05 add up to 0.1 after
    // S1.
    Step(0.05);
    EXPECT_THAT(m_journal, ElementsAre("run S1"));
    Step(0.05);
    EXPECT_THAT(m_journal, ElementsAre("run S1", "run S2"));
    Step(0.1);
    EXPECT_THAT(m_journal, ElementsAre("run S1", "run S2", "run S3"));
}

// S1 has already run when H arrives, and the journal has no hide for it; S2, still waiting in the
// row, is told to hide and loses its turn.
TEST_F(ZVKNotificationGestorTest, AHighNotificationHidesTheStackablesHoldsTheRestAndShowsThemWhenItFinishes) {
    Add("S1", NotificationPriority::Stackable);
    Add("S2", NotificationPriority::Stackable);
    Step();
    Step();
    ASSERT_THAT(m_journal, ElementsAre("run S1"));

    const auto high = Add("H", NotificationPriority::High);
    Step(0.05);
    EXPECT_THAT(m_journal, ElementsAre("run S1", "hide S2", "run H"));
    Step(0.5); // S2's turn in the row passes while H holds the screen
    EXPECT_THAT(m_journal, ElementsAre("run S1", "hide S2", "run H"));

    high->Finished();
    // Two updates again, one to evaluate and one to start the new row. S2 is shown before it runs.
    Step();
    Step();

    EXPECT_THAT(m_journal, ElementsAre("run S1", "hide S2", "run H", "show S2", "run S2"));
}

TEST_F(ZVKNotificationGestorTest, BackgroundNotificationsStillRunWhileAHighOneIsActive) {
    Add("H1", NotificationPriority::High);
    Step();
    Add("H2", NotificationPriority::High);
    Add("B", NotificationPriority::Background);
    Add("S", NotificationPriority::Stackable);

    Step();
    // A full second is ten intervals of the row, yet S stays held, and so does H2, as long as H1
    // has not finished.
    Step(1.0);

    EXPECT_THAT(m_journal, ElementsAre("run H1", "run B"));
}

// The data text decides, not the probe's name: "Again" and "Later" both carry "First_data". The
// queue remembers that text after the notice has finished, so the accepted count stays at 1.
TEST_F(ZVKNotificationGestorTest, ANoticeWithTheSameDataTextIsDroppedAlsoAfterTheFirstFinished) {
    const auto first = Add("First", NotificationPriority::High);
    m_queue.AddNotification(Make("Again", "First_data", NotificationPriority::High), DuplicatePolicy::Drop);
    Step();
    first->Finished();
    m_queue.AddNotification(Make("Later", "First_data", NotificationPriority::High), DuplicatePolicy::Drop);
    Step();

    EXPECT_THAT(m_journal, ElementsAre("run First"));
    EXPECT_EQ(m_queue.AcceptedCount(), 1u);
    EXPECT_EQ(m_queue.ActiveNotification(), nullptr);
}

TEST_F(ZVKNotificationGestorTest, AnOverrideOfAWaitingNoticeReplacesItSoTheNoticeRunsOnce) {
    const auto blocker = Add("Blocker", NotificationPriority::High);
    Step();
    const auto server = Add("Server", NotificationPriority::High, NotificationType::EventServer);
    const auto push = Make("Push", "Server_data", NotificationPriority::High, NotificationType::PushClicked);
    // The push takes the place of the waiting Server instead of joining it, and the queue logs the
    // repetition with the type and origin.
    m_queue.AddNotification(push, DuplicatePolicy::Override);
    EXPECT_TRUE(m_log.Contains("******ZVKNotificationGestor Esta repetida : ProbeNotification EventServer"));
    const auto after = Add("After", NotificationPriority::High);
    Step();

    blocker->Finished();
    // Reached without a Step, since the blocker's finish starts the next notice directly.
    ASSERT_EQ(m_queue.ActiveNotification(), push.get());
    push->Finished();

    EXPECT_THAT(m_journal, ElementsAre("run Blocker", "run Push", "run After"));
    EXPECT_EQ(m_queue.ActiveNotification(), after.get());
    // The replaced notice must not run later on: its content has been delivered by the push.
    EXPECT_FALSE(server->IsExecuted());
}

TEST_F(ZVKNotificationGestorTest, AnOverrideOfAFinishedNoticeRunsAtOnceAndLeavesTheQueueFree) {
    const auto server = Add("Server", NotificationPriority::High);
    Step();
    server->Finished();
    const auto push = Make("Push", "Server_data", NotificationPriority::High, NotificationType::PushClicked);

    // With the first copy finished there is nothing to replace, so the push runs inside this call.
    m_queue.AddNotification(push, DuplicatePolicy::Override);
    EXPECT_THAT(m_journal, ElementsAre("run Server", "run Push"));
    push->Finished();
    Add("Next", NotificationPriority::High);
    Step();

    EXPECT_THAT(m_journal, ElementsAre("run Server", "run Push", "run Next"));
    // Two different texts were accepted, Server_data and Next_data; the override does not count as
    // a new one.
    EXPECT_EQ(m_queue.AcceptedCount(), 2u);
}

TEST_F(ZVKNotificationGestorTest, AnOverrideOfABackgroundNoticeNotYetRunRunsOnlyTheNewerCopy) {
    m_queue.AddNotification(Make("Server", "P_data", NotificationPriority::Background), DuplicatePolicy::Override);
    EXPECT_THAT(m_journal, IsEmpty()); // not a duplicate: the plain road, at the next update

    m_queue.AddNotification(Make("Push", "P_data", NotificationPriority::Background), DuplicatePolicy::Override);
    EXPECT_THAT(m_journal, ElementsAre("run Push"));
    // An older copy left in the list would run at this update and put "run Server" in the journal.
    Step();

    EXPECT_THAT(m_journal, ElementsAre("run Push"));
    EXPECT_EQ(m_queue.WaitingCount(NotificationPriority::Background), 0u);
}

// Next is already waiting when the screen changes but gets no "screen" entry. Results finishes
// inside its own handler, so the queue has to start Next while it is still passing the change on.
TEST_F(ZVKNotificationGestorTest, OnlyTheActiveNotificationHearsScreenChangesAndMayFinishOnOne) {
    Add("Results", NotificationPriority::High, NotificationType::EventServer, test::ProbeFinish::OnScreenChange);
    Add("Next", NotificationPriority::High);
    Step();

    ChangeScreen("Home");

    EXPECT_THAT(m_journal, ElementsAre("run Results", "screen Results Home", "run Next"));
}

// Finished() is called here from within the notice's own run, so the queue must already treat it
// as active by then. One update is enough for both notices.
TEST_F(ZVKNotificationGestorTest, AHighNotificationThatFinishesWhileItRunsReleasesTheQueueAtOnce) {
    Add("Quick", NotificationPriority::High, NotificationType::EventServer, test::ProbeFinish::WhenRun);
    Add("Next", NotificationPriority::High);

    Step();

    EXPECT_THAT(m_journal, ElementsAre("run Quick", "run Next"));
}

TEST_F(ZVKNotificationGestorTest, ALateSecondFinishOfAnEarlierNoticeDoesNotReleaseTheActiveOne) {
    const auto first = Add("H1", NotificationPriority::High);
    const auto second = Add("H2", NotificationPriority::High);
    Add("H3", NotificationPriority::High);
    Step();
    first->Finished();

    // H1 is no longer active, so this call must be ignored; if it released H2, "run H3" would
    // follow in the journal.
    first->Finished();

    EXPECT_THAT(m_journal, ElementsAre("run H1", "run H2"));
    EXPECT_EQ(m_queue.ActiveNotification(), second.get());
}

// The queue ends with its evaluation still scheduled on timers that outlive it. The update
// afterwards must not call into the destroyed queue.
TEST_F(ZVKNotificationGestorTest, TimersOfAQueueThatIsGoneRunNothing) {
    {
        ZVKNotificationGestor shortLived(m_timers);
        shortLived.AddNotification(Make("B", "B_data", NotificationPriority::Background), DuplicatePolicy::Drop);
    }

    Step();

    EXPECT_THAT(m_journal, IsEmpty());
}

} // namespace
} // namespace services
