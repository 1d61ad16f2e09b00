/*
 * Checks that a logout's success, and not its start, leads to Welcome, and that a late answer has
 * no effect.
 */
#include "frame/device/LogoutToWelcome.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/frame/device/SessionLogoutFake.h"
#include "tests/frame/navigation/NavigatorStub.h"

namespace frame {
namespace {

TEST(LogoutToWelcomeTest, OpensWelcomeOnceTheLogoutSucceeds) {
    test::SessionLogoutFake session;
    test::NavigatorStub navigator;
    LogoutToWelcome logoutToWelcome(session, navigator);
    logoutToWelcome.Run();
    EXPECT_TRUE(navigator.Opened().empty());
    session.Succeed();
    EXPECT_EQ(navigator.Opened(), (std::vector<std::string>{"Welcome"}));
}

TEST(LogoutToWelcomeTest, ALogoutAnsweredAfterItsOwnerIsGoneIsDropped) {
    test::SessionLogoutFake session;
    test::NavigatorStub navigator;
    {
        // The inner scope ends the owner's life while the session still holds its callbacks, so
        // the answer below arrives with nobody left to act on it.
        LogoutToWelcome logoutToWelcome(session, navigator);
        logoutToWelcome.Run();
    }
    session.Succeed();
    EXPECT_TRUE(navigator.Opened().empty());
}

} // namespace
} // namespace frame
