#include "engine/core/Event.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

class Publisher {
public:
    [[nodiscard]] EventSink<int> OnChanged() { return m_changed.Sink(); }
    void Change(int a_value) { m_changed.Raise(a_value); }
    [[nodiscard]] std::size_t ListenerCount() const { return m_changed.Count(); }

private:
    Event<int> m_changed;
};

class Listener {
public:
    Listener(std::string a_name, std::vector<std::string>& a_calls) : m_name(std::move(a_name)), m_calls(a_calls) {}

    void OnChanged(int a_value) {
        m_calls.push_back(m_name + " " + std::to_string(a_value));
        if (m_onCall) m_onCall();
    }
    [[nodiscard]] Delegate<int> AsDelegate() { return Delegate<int>::Bind<&Listener::OnChanged>(*this); }

    std::function<void()> m_onCall;

private:
    std::string m_name;
    std::vector<std::string>& m_calls;
};

class EventTest : public testing::Test {
protected:
    std::vector<std::string> m_calls;
    Publisher m_publisher;
    Listener m_a{"a", m_calls};
    Listener m_b{"b", m_calls};
    Listener m_c{"c", m_calls};
};

TEST_F(EventTest, CallsHandlersInTheOrderAddedAndIgnoresDuplicates) {
    m_publisher.OnChanged().Add(m_b.AsDelegate());
    m_publisher.OnChanged().Add(m_a.AsDelegate());
    m_publisher.OnChanged().Add(m_b.AsDelegate());

    m_publisher.Change(1);

    EXPECT_EQ(m_calls, (std::vector<std::string>{"b 1", "a 1"}));
    EXPECT_EQ(m_publisher.ListenerCount(), 2u);
}

TEST_F(EventTest, RemoveByIdentity) {
    m_publisher.OnChanged().Add(m_a.AsDelegate());
    m_publisher.OnChanged().Add(m_b.AsDelegate());

    m_publisher.OnChanged().Remove(Delegate<int>::Bind<&Listener::OnChanged>(m_a));
    m_publisher.OnChanged().Remove(m_c.AsDelegate()); // never added: nothing happens
    m_publisher.Change(2);

    EXPECT_EQ(m_calls, (std::vector<std::string>{"b 2"}));
    EXPECT_FALSE(m_publisher.OnChanged().Contains(m_a.AsDelegate()));
}

TEST_F(EventTest, AHandlerMayRemoveItselfDuringTheRaise) {
    m_publisher.OnChanged().Add(m_a.AsDelegate());
    m_publisher.OnChanged().Add(m_b.AsDelegate());
    m_a.m_onCall = [this] { m_publisher.OnChanged().Remove(m_a.AsDelegate()); };

    m_publisher.Change(1);
    m_publisher.Change(2);

    EXPECT_EQ(m_calls, (std::vector<std::string>{"a 1", "b 1", "b 2"}));
}

TEST_F(EventTest, AHandlerRemovedBeforeItsTurnIsSkipped) {
    m_publisher.OnChanged().Add(m_a.AsDelegate());
    m_publisher.OnChanged().Add(m_b.AsDelegate());
    m_a.m_onCall = [this] { m_publisher.OnChanged().Remove(m_b.AsDelegate()); };

    m_publisher.Change(1);

    EXPECT_EQ(m_calls, (std::vector<std::string>{"a 1"}));
}

TEST_F(EventTest, AHandlerAddedDuringTheRaiseIsFirstCalledByTheNextRaise) {
    m_publisher.OnChanged().Add(m_a.AsDelegate());
    m_a.m_onCall = [this] { m_publisher.OnChanged().Add(m_c.AsDelegate()); };

    m_publisher.Change(1);
    m_publisher.Change(2);

    EXPECT_EQ(m_calls, (std::vector<std::string>{"a 1", "a 2", "c 2"}));
}

TEST_F(EventTest, RemovedAndAddedAgainDuringTheRaiseMovesToTheEnd) {
    m_publisher.OnChanged().Add(m_a.AsDelegate());
    m_publisher.OnChanged().Add(m_b.AsDelegate());
    m_a.m_onCall = [this] {
        m_a.m_onCall = nullptr;
        m_publisher.OnChanged().Remove(m_a.AsDelegate());
        m_publisher.OnChanged().Add(m_a.AsDelegate());
    };

    m_publisher.Change(1);
    m_publisher.Change(2);

    EXPECT_EQ(m_calls, (std::vector<std::string>{"a 1", "b 1", "b 2", "a 2"}));
}

TEST_F(EventTest, NestedRaisesWalkTheirOwnSnapshots) {
    m_publisher.OnChanged().Add(m_a.AsDelegate());
    m_publisher.OnChanged().Add(m_b.AsDelegate());
    m_a.m_onCall = [this] {
        m_a.m_onCall = nullptr;
        m_publisher.OnChanged().Remove(m_b.AsDelegate());
        m_publisher.Change(9);
    };

    m_publisher.Change(1);

    EXPECT_EQ(m_calls, (std::vector<std::string>{"a 1", "a 9"}));
    EXPECT_EQ(m_publisher.ListenerCount(), 1u);
}

TEST_F(EventTest, AThrowingHandlerStopsTheRaiseAndLeavesTheEventUsable) {
    m_publisher.OnChanged().Add(m_a.AsDelegate());
    m_publisher.OnChanged().Add(m_b.AsDelegate());
    m_a.m_onCall = [this] {
        m_publisher.OnChanged().Remove(m_a.AsDelegate());
        throw std::runtime_error("handler failed");
    };

    EXPECT_THROW(m_publisher.Change(1), std::runtime_error);
    m_publisher.Change(2);

    EXPECT_EQ(m_calls, (std::vector<std::string>{"a 1", "b 2"}));
}

} // namespace
} // namespace engine
