/*
 * Checks that a finished-participation notice just writes a log line for a server event with a
 * player logged, and that an opened push leaves neither that line nor a new screen.
 */
#include "services/notifications/kinds/ZVKFinishedParticipationNotificationData.h"

#include <memory>

#include <gtest/gtest.h>

#include "tests/services/notifications/kinds/NotificationKindsFixture.h"

namespace services {
namespace {

constexpr const char* LOG_LINE = "-------------- ZVKFinishedParticipationNotificationData FromEventServer";

class ZVKFinishedParticipationNotificationDataTest : public test::NotificationKindsFixture {
protected:
    [[nodiscard]] std::shared_ptr<ZVKFinishedParticipationNotificationData> Make(NotificationType a_type) {
        return std::make_shared<ZVKFinishedParticipationNotificationData>(backend::ZVKGameplayTapperParticipationDTO(),
                                                                          a_type, &m_session, m_navigator);
    }
};

TEST_F(ZVKFinishedParticipationNotificationDataTest, OnlyLogsAServerEventWhileAPlayerIsLogged) {
    // Run before Login, so the missing line shows that the login check comes before the logging.
    Make(NotificationType::EventServer)->Execute();
    EXPECT_FALSE(m_log.Contains(LOG_LINE));

    Login();
    // A second notice is built, so the earlier run without a player cannot affect this one.
    const auto notification = Make(NotificationType::EventServer);
    notification->Execute();

    EXPECT_EQ(notification->Priority(), NotificationPriority::Background);
    EXPECT_TRUE(m_log.Contains(LOG_LINE));
    EXPECT_TRUE(m_navigator.Opened().empty());
}

TEST_F(ZVKFinishedParticipationNotificationDataTest, HasNothingToDoFromAPush) {
    // With a player logged, the missing log line can be put down to the push origin alone.
    Login();
    Make(NotificationType::PushClicked)->Execute();

    EXPECT_FALSE(m_log.Contains(LOG_LINE));
    EXPECT_TRUE(m_navigator.Opened().empty());
}

} // namespace
} // namespace services
