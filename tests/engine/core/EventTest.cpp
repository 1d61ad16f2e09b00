/*
 * Exercises the event by letting listeners write each call into one shared list, whose exact order
 * is then compared. A publisher hands out a sink for subscribing and keeps raising to itself. Most
 * of the interest lies in changes made while a raise is under way: a listener's action runs inside
 * its handler and may remove, add, raise again or throw. Later tests end listeners without
 * unsubscribing them, reuse their address, and tie a subscription to the life of a connection
 * object.
 */
#include "engine/core/Event.h"

#include <cstddef>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Owns the event as a real publisher would: outsiders reach it through the sink, while raising
// goes through Change.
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
        // Runs after the call is recorded, so the list shows the call even when the action throws
        // or raises again.
        if (m_onCall) m_onCall();
    }
    // Builds a new delegate each time. Adding and removing still match, because delegates bound to
    // the same object and method count as the same handler.
    [[nodiscard]] Delegate<int> AsDelegate() { return Delegate<int>::Bind<&Listener::OnChanged>(*this); }

    std::function<void()> m_onCall;

private:
    std::string m_name;
    // Shared by the listeners of a test, which makes the order between them visible.
    std::vector<std::string>& m_calls;
};

class EventTest : public testing::Test {
protected:
    // Declared before the listeners because they hold a reference to it; members are destroyed in
    // reverse, so it outlives them.
    std::vector<std::string> m_calls;
    Publisher m_publisher;
    Listener m_a{"a", m_calls};
    Listener m_b{"b", m_calls};
    Listener m_c{"c", m_calls};
};

// The second add of b neither moves it behind a nor makes it run twice: b keeps its first place
// and the count stays at 2.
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

    // Bound here by hand to show that the match rests on object and method, not on a kept
    // delegate.
    m_publisher.OnChanged().Remove(Delegate<int>::Bind<&Listener::OnChanged>(m_a));
    m_publisher.OnChanged().Remove(m_c.AsDelegate()); // never added: nothing happens
    m_publisher.Change(2);

    EXPECT_EQ(m_calls, (std::vector<std::string>{"b 2"}));
    EXPECT_FALSE(m_publisher.OnChanged().Contains(m_a.AsDelegate()));
}

// Removing a during its own call must not make the walk step over b, which moves up into the freed
// place.
TEST_F(EventTest, AHandlerMayRemoveItselfDuringTheRaise) {
    m_publisher.OnChanged().Add(m_a.AsDelegate());
    m_publisher.OnChanged().Add(m_b.AsDelegate());
    m_a.m_onCall = [this] { m_publisher.OnChanged().Remove(m_a.AsDelegate()); };

    m_publisher.Change(1);
    m_publisher.Change(2);

    EXPECT_EQ(m_calls, (std::vector<std::string>{"a 1", "b 1", "b 2"}));
}

// Both handlers were present when the raise began, yet b is gone by the time its turn comes and
// must not be called.
TEST_F(EventTest, AHandlerRemovedBeforeItsTurnIsSkipped) {
    m_publisher.OnChanged().Add(m_a.AsDelegate());
    m_publisher.OnChanged().Add(m_b.AsDelegate());
    m_a.m_onCall = [this] { m_publisher.OnChanged().Remove(m_b.AsDelegate()); };

    m_publisher.Change(1);

    EXPECT_EQ(m_calls, (std::vector<std::string>{"a 1"}));
}

// The raise with 1 reaches only a. The second add of c, during the raise with 2, is a duplicate
// and changes nothing.
TEST_F(EventTest, AHandlerAddedDuringTheRaiseIsFirstCalledByTheNextRaise) {
    m_publisher.OnChanged().Add(m_a.AsDelegate());
    m_a.m_onCall = [this] { m_publisher.OnChanged().Add(m_c.AsDelegate()); };

    m_publisher.Change(1);
    m_publisher.Change(2);

    EXPECT_EQ(m_calls, (std::vector<std::string>{"a 1", "a 2", "c 2"}));
}

// The handler gives up its place and rejoins behind b. It is not called twice with 1, although it
// is present again before that raise ends; the raise with 2 then runs b first.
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
        // Makes the action run once; otherwise the nested raise would call a, which would raise
        // again without end.
        m_a.m_onCall = nullptr;
        m_publisher.OnChanged().Remove(m_b.AsDelegate());
        m_publisher.Change(9);
    };

    // The outer raise calls a, which removes b and raises 9. The inner raise finds only a, and
    // back in the outer one b is skipped as removed.
    m_publisher.Change(1);

    EXPECT_EQ(m_calls, (std::vector<std::string>{"a 1", "a 9"}));
    EXPECT_EQ(m_publisher.ListenerCount(), 1u);
}

// The exception leaves Change before b has its turn, so b never sees 1. As a removed itself before
// throwing, the next raise reaches b alone, which shows that the aborted raise left no lasting
// state behind.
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

// A listener whose guard ends with it, as a component's does.
class GuardedListener {
public:
    GuardedListener(std::string a_name, std::vector<std::string>& a_calls)
        : m_name(std::move(a_name)), m_calls(a_calls) {}

    [[nodiscard]] const Lifetime& GetLifetime() const noexcept { return m_lifetime; }
    void OnChanged(int a_value) { m_calls.push_back(m_name + " " + std::to_string(a_value)); }
    [[nodiscard]] Delegate<int> AsDelegate() { return Delegate<int>::Bind<&GuardedListener::OnChanged>(*this); }

private:
    std::string m_name;
    std::vector<std::string>& m_calls;
    // Ends with the listener, which lets the event tell a dead subscriber from a new one at the
    // same address.
    Lifetime m_lifetime;
};

// Room for one guarded listener after another at the same address.
class ListenerSlot {
public:
    ListenerSlot() = default;
    // A copy would keep a pointer into the other slot's storage and end the same listener twice.
    ListenerSlot(const ListenerSlot&) = delete;
    ListenerSlot& operator=(const ListenerSlot&) = delete;
    ~ListenerSlot() { Clear(); }

    GuardedListener& Emplace(std::string a_name, std::vector<std::string>& a_calls) {
        // The storage holds one listener, so the old one has to end before the next is built over
        // it.
        Clear();
        m_listener = new (m_storage) GuardedListener(std::move(a_name), a_calls);
        return *m_listener;
    }
    // Ends the listener without removing it from anything.
    void Clear() {
        // The listener was built in place, so its destructor is called by hand and no memory is
        // freed.
        if (m_listener != nullptr) m_listener->~GuardedListener();
        m_listener = nullptr;
    }

private:
    // A plain byte array has no alignment of its own to speak of; the listener's must be asked
    // for.
    alignas(GuardedListener) std::byte m_storage[sizeof(GuardedListener)]{};
    GuardedListener* m_listener{};
};

TEST_F(EventTest, ANewListenerAtTheAddressOfADeadOneSubscribesAndIsCalled) {
    ListenerSlot slot;
    GuardedListener& dead = slot.Emplace("dead", m_calls);
    // Kept as a plain address for comparison, since the listener itself is gone by then.
    const void* address = &dead;
    m_publisher.OnChanged().Add(dead.AsDelegate());
    slot.Clear();

    GuardedListener& fresh = slot.Emplace("fresh", m_calls);
    // The rest of the test means nothing unless the address really is reused, so it stops here
    // otherwise.
    ASSERT_EQ(static_cast<const void*>(&fresh), address);
    EXPECT_FALSE(m_publisher.OnChanged().Contains(fresh.AsDelegate())) << "the dead listener is not present";
    m_publisher.OnChanged().Add(fresh.AsDelegate());
    m_publisher.Change(1);

    EXPECT_EQ(m_calls, (std::vector<std::string>{"fresh 1"}));
    EXPECT_TRUE(m_publisher.OnChanged().Contains(fresh.AsDelegate()));
    // The dead listener's entry must not be counted beside the new one.
    EXPECT_EQ(m_publisher.ListenerCount(), 1u);
}

// After the slot is cleared only a counts. The fresh listener then comes and goes at the old
// address, and the raise with 2 must reach a alone, with no leftover entry calling into the slot.
TEST_F(EventTest, RemovingTheNewListenerLeavesNothingOfTheDeadOneBehind) {
    ListenerSlot slot;
    m_publisher.OnChanged().Add(slot.Emplace("dead", m_calls).AsDelegate());
    m_publisher.OnChanged().Add(m_a.AsDelegate());
    slot.Clear();
    EXPECT_EQ(m_publisher.ListenerCount(), 1u) << "a dead listener does not count";

    GuardedListener& fresh = slot.Emplace("fresh", m_calls);
    m_publisher.OnChanged().Add(fresh.AsDelegate());
    m_publisher.OnChanged().Remove(fresh.AsDelegate());
    m_publisher.Change(2);

    EXPECT_EQ(m_calls, (std::vector<std::string>{"a 2"}));
    EXPECT_FALSE(m_publisher.OnChanged().Contains(fresh.AsDelegate()));
}

TEST_F(EventTest, AListenerDyingDuringTheRaiseIsSkippedAndAReplacementWaitsForTheNextRaise) {
    ListenerSlot slot;
    m_publisher.OnChanged().Add(m_a.AsDelegate());
    m_publisher.OnChanged().Add(slot.Emplace("dead", m_calls).AsDelegate());
    m_a.m_onCall = [&] {
        m_a.m_onCall = nullptr;
        // The slot's handler dies before its turn and another subscribes from the same address.
        // Neither may receive 1: the first is dead, the second joined too late.
        slot.Clear();
        m_publisher.OnChanged().Add(slot.Emplace("fresh", m_calls).AsDelegate());
    };

    m_publisher.Change(1);
    m_publisher.Change(2);

    EXPECT_EQ(m_calls, (std::vector<std::string>{"a 1", "a 2", "fresh 2"}));
}

// The handler stays subscribed for the inner scope only, so it hears 1 and misses 2.
TEST_F(EventTest, AConnectionRemovesItsHandlerWhenItGoes) {
    {
        const Connection connection = m_publisher.OnChanged().Connect(m_a.AsDelegate());
        EXPECT_TRUE(connection.IsConnected());
        m_publisher.Change(1);
    }
    m_publisher.Change(2);

    EXPECT_EQ(m_calls, (std::vector<std::string>{"a 1"}));
    EXPECT_EQ(m_publisher.ListenerCount(), 0u);
}

// Ownership of the subscription passes to the second connection. Disconnecting the emptied first
// one must leave the handler in place for the raise with 1, and repeating the disconnect is
// harmless.
TEST_F(EventTest, AMovedConnectionKeepsTheHandlerAndDisconnectsOnce) {
    Connection first = m_publisher.OnChanged().Connect(m_a.AsDelegate());
    Connection second = std::move(first);
    first.Disconnect(); // moved from: nothing to remove
    m_publisher.Change(1);
    second.Disconnect();
    second.Disconnect();
    m_publisher.Change(2);

    EXPECT_EQ(m_calls, (std::vector<std::string>{"a 1"}));
    EXPECT_FALSE(second.IsConnected());
}

// The handler was added directly, so the connection owns nothing, and its end must not take that
// subscription away.
TEST_F(EventTest, ConnectingAHandlerAlreadyPresentLeavesItToItsOwner) {
    m_publisher.OnChanged().Add(m_a.AsDelegate());
    {
        const Connection duplicate = m_publisher.OnChanged().Connect(m_a.AsDelegate());
        EXPECT_FALSE(duplicate.IsConnected());
    }
    m_publisher.Change(1);

    EXPECT_EQ(m_calls, (std::vector<std::string>{"a 1"}));
}

// The connection is cut from inside the very handler it holds; b still gets its turn in that
// raise.
TEST_F(EventTest, AConnectionMayRemoveItsHandlerDuringTheRaise) {
    Connection connection = m_publisher.OnChanged().Connect(m_a.AsDelegate());
    m_publisher.OnChanged().Add(m_b.AsDelegate());
    m_a.m_onCall = [&connection] { connection.Disconnect(); };

    m_publisher.Change(1);
    m_publisher.Change(2);

    EXPECT_EQ(m_calls, (std::vector<std::string>{"a 1", "b 1", "b 2"}));
}

TEST(EventConnectionTest, AConnectionOutlivingItsEventDoesNothing) {
    std::vector<std::string> calls;
    Listener listener("a", calls);
    // Declared outside the publisher's scope so that the event is destroyed first. The connection
    // has to notice this by itself.
    Connection connection;
    {
        Publisher publisher;
        connection = publisher.OnChanged().Connect(listener.AsDelegate());
        EXPECT_TRUE(connection.IsConnected());
    }
    EXPECT_FALSE(connection.IsConnected());
    connection.Disconnect(); // the event is gone: nothing to touch
}

} // namespace
} // namespace engine
