/*
 * Pins down how an event calls its listeners: in the order they were added, with duplicates kept,
 * and with set rules for changes made while a call is under way. Listeners append a word to a
 * shared list, so each test compares that list with the expected sequence. Removal is tried by
 * delegate, by the id returned on adding, all at once, and through a lifetime that ends.
 */
#include "engine/ui/UiEvent.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Delegate.h"
#include "engine/core/Lifetime.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;

class Listener {
public:
    // Keeps a pointer to the caller's list, which must outlive the listener.
    explicit Listener(std::vector<std::string>& a_calls, std::string a_name)
        : m_calls(&a_calls), m_name(std::move(a_name)) {}
    void Heard(int a_value) { m_calls->push_back(m_name + std::to_string(a_value)); }

private:
    std::vector<std::string>* m_calls;
    std::string m_name;
};

class UiEventTest : public testing::Test {
protected:
    // Declared first because both listeners below take its address when they are built.
    std::vector<std::string> m_calls;
    UiEvent<int> m_event;
    Listener m_first{m_calls, "first"};
    Listener m_second{m_calls, "second"};
};

TEST_F(UiEventTest, ListenersRunInOrderAndADelegateAddedTwiceRunsTwice) {
    const auto first = Delegate<int>::Bind<&Listener::Heard>(m_first);
    m_event.AddListener(first);
    m_event.AddListener([this](int a_value) { m_calls.push_back("lambda" + std::to_string(a_value)); });
    m_event.AddListener(first);
    m_event.Invoke(1);
    EXPECT_THAT(m_calls, ElementsAre("first1", "lambda1", "first1"));
    EXPECT_EQ(m_event.ListenerCount(), 3u);
}

TEST_F(UiEventTest, RemovingByIdentityTakesEveryCopyOfThatListenerOnly) {
    const auto first = Delegate<int>::Bind<&Listener::Heard>(m_first);
    m_event.AddListener(first);
    m_event.AddListener(Delegate<int>::Bind<&Listener::Heard>(m_second));
    m_event.AddListener(first);
    const ListenerId lambda = m_event.AddListener([this](int) { m_calls.push_back("lambda"); });
    // Delegates compare by object and method, so this removes both copies of first but leaves the
    // same method bound to m_second. The lambda is removed through its id instead.
    m_event.RemoveListener(first);
    m_event.RemoveListener(lambda);
    m_event.Invoke(2);
    EXPECT_THAT(m_calls, ElementsAre("second2"));
    m_event.RemoveAllListeners();
    m_event.Invoke(3);
    EXPECT_THAT(m_calls, ElementsAre("second2"));
    EXPECT_EQ(m_event.ListenerCount(), 0u);
}

TEST_F(UiEventTest, AnInvokeWalksTheListenersPresentWhenItBegan) {
    // Declared ahead of the first listener, which captures it by reference; the id is filled in
    // before the event is invoked.
    ListenerId later{};
    m_event.AddListener([&](int) {
        m_calls.push_back("remover");
        m_event.RemoveListener(later);
        m_event.AddListener([this](int) { m_calls.push_back("added"); });
    });
    later = m_event.AddListener([this](int) { m_calls.push_back("removed"); });
    // The removed listener is skipped although it was present at the start, and the one added
    // during the pass has to wait for the next.
    m_event.Invoke(0);
    EXPECT_THAT(m_calls, ElementsAre("remover"));
    m_calls.clear();
    m_event.Invoke(0);
    // The second pass adds another copy of the last listener, which again does not run yet, so
    // "added" appears once.
    EXPECT_THAT(m_calls, ElementsAre("remover", "added"));
}

TEST_F(UiEventTest, AListenerRemovingEverythingDuringTheInvokeIsSafe) {
    m_event.AddListener([&](int) {
        m_calls.push_back("clear");
        m_event.RemoveAllListeners();
    });
    m_event.AddListener([this](int) { m_calls.push_back("skipped"); });
    m_event.Invoke(0);
    // Clearing also stops the rest of the pass that is running.
    EXPECT_THAT(m_calls, ElementsAre("clear"));
    EXPECT_EQ(m_event.ListenerCount(), 0u);
}

TEST_F(UiEventTest, AListenerBoundToALifetimeIsSkippedOnceItEnds) {
    Lifetime owner;
    m_event.AddListener(owner, [this](int) { m_calls.push_back("owned"); });
    m_event.Invoke(0);
    owner.End();
    m_event.Invoke(0);
    EXPECT_THAT(m_calls, ElementsAre("owned"));
}

TEST_F(UiEventTest, ACopyStartsWithoutListeners) {
    m_event.AddListener([this](int) { m_calls.push_back("original"); });
    // Copying an event does not copy its subscriptions.
    UiEvent<int> copy(m_event);
    copy.Invoke(0);
    EXPECT_TRUE(m_calls.empty());
    EXPECT_EQ(copy.ListenerCount(), 0u);
}

} // namespace
} // namespace engine::ui
