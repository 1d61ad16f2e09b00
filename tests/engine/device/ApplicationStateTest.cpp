/*
 * Checks the queue that holds focus and pause changes until they are delivered to a handler. A
 * change leaves the visible state alone when queued, and takes effect during DeliverPending just
 * before the handler hears of it. The tests also cover repeated values, queueing from inside a
 * handler and a handler that throws.
 */
#include "engine/device/ApplicationState.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr ApplicationEvent Focus(bool a_hasFocus) {
    return {ApplicationChange::Focus, a_hasFocus};
}
constexpr ApplicationEvent Pause(bool a_paused) {
    return {ApplicationChange::Pause, a_paused};
}

class ApplicationStateTest : public testing::Test {
protected:
    // Runs one delivery and returns what the handler was given; an empty list means nothing was
    // pending.
    std::vector<ApplicationEvent> Deliver() {
        std::vector<ApplicationEvent> delivered;
        m_state.DeliverPending([&delivered](ApplicationEvent a_event) { delivered.push_back(a_event); });
        return delivered;
    }

    ApplicationState m_state;
};

TEST_F(ApplicationStateTest, StartsFocusedAndRunning) {
    EXPECT_TRUE(m_state.HasFocus());
    EXPECT_FALSE(m_state.IsPaused());
    EXPECT_FALSE(m_state.HasPending());
    EXPECT_FALSE(m_state.QuitRequested());
}

TEST_F(ApplicationStateTest, ChangesArriveInOrderAtTheNextDelivery) {
    m_state.QueueFocus(false);
    m_state.QueuePause(true);
    EXPECT_TRUE(m_state.HasFocus()) << "nothing changes before delivery";

    std::vector<bool> focusSeenByHandler;
    std::vector<ApplicationEvent> delivered;
    m_state.DeliverPending([&](ApplicationEvent a_event) {
        focusSeenByHandler.push_back(m_state.HasFocus());
        delivered.push_back(a_event);
    });
    EXPECT_EQ(delivered, (std::vector<ApplicationEvent>{Focus(false), Pause(true)}));
    EXPECT_EQ(focusSeenByHandler, (std::vector<bool>{false, false})) << "the state takes each change first";
    EXPECT_FALSE(m_state.HasFocus());
    EXPECT_TRUE(m_state.IsPaused());
    EXPECT_TRUE(Deliver().empty());
}

TEST_F(ApplicationStateTest, OnlyRealChangesAreQueued) {
    m_state.QueueFocus(true);
    m_state.QueuePause(false);
    EXPECT_FALSE(m_state.HasPending());

    // A new value is compared with the last one queued, not with the delivered state. The second
    // false is dropped as a repeat, while true is kept although HasFocus() still says true.
    m_state.QueueFocus(false);
    m_state.QueueFocus(false);
    m_state.QueueFocus(true);
    EXPECT_EQ(Deliver(), (std::vector<ApplicationEvent>{Focus(false), Focus(true)}));
    m_state.QueueFocus(true);
    EXPECT_TRUE(Deliver().empty());
}

// The nested delivery hands out nothing, even though a change was queued just before it. That
// change waits until the outer call has ended, so a handler that queues cannot keep one delivery
// running.
TEST_F(ApplicationStateTest, ChangesQueuedDuringDeliveryWaitForTheNextOne) {
    m_state.QueueFocus(false);
    std::vector<ApplicationEvent> delivered;
    m_state.DeliverPending([&](ApplicationEvent a_event) {
        delivered.push_back(a_event);
        m_state.QueueFocus(true);
        m_state.DeliverPending([&delivered](ApplicationEvent a_nested) { delivered.push_back(a_nested); });
    });
    EXPECT_EQ(delivered, (std::vector<ApplicationEvent>{Focus(false)}));
    EXPECT_EQ(Deliver(), (std::vector<ApplicationEvent>{Focus(true)}));
}

// The throw comes at the focus change, and the pause queued behind it is not handed out later.
// Pause(false) still counts as a change, because the last queued value was true.
TEST_F(ApplicationStateTest, AThrowingHandlerLeavesDeliveryUsable) {
    m_state.QueueFocus(false);
    m_state.QueuePause(true);
    EXPECT_THROW(m_state.DeliverPending([](ApplicationEvent) { throw std::runtime_error("hook failed"); }),
                 std::runtime_error);
    m_state.QueuePause(false);
    EXPECT_EQ(Deliver(), (std::vector<ApplicationEvent>{Pause(false)}));
}

TEST_F(ApplicationStateTest, QuitIsRequestedOnce) {
    m_state.RequestQuit();
    EXPECT_TRUE(m_state.QuitRequested());
}

} // namespace
} // namespace engine
