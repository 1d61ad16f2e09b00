/*
 * Tests that a Delegate calls the method or free function it was bound to, that two delegates are
 * equal when function and object match, and that one guarded by a Lifetime goes quiet once that
 * lifetime ends. Listener and the free functions append text to the shared s_calls, which SetUp
 * clears so that one test cannot see another's calls.
 */
#include "engine/core/Delegate.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

std::vector<std::string> s_calls;

void FreeA(int a_value) {
    s_calls.push_back("FreeA " + std::to_string(a_value));
}
void FreeB(int a_value) {
    s_calls.push_back("FreeB " + std::to_string(a_value));
}

class Listener {
public:
    explicit Listener(std::string a_name) : m_name(std::move(a_name)) {}
    void OnScore(int a_value) { s_calls.push_back(m_name + ".OnScore " + std::to_string(a_value)); }
    void OnOther(int a_value) { s_calls.push_back(m_name + ".OnOther " + std::to_string(a_value)); }
    void Peek(int a_value) const { s_calls.push_back(m_name + ".Peek " + std::to_string(a_value)); }

private:
    std::string m_name;
};

// Owns a lifetime, as components do, so its delegates are guarded without asking.
class Owned {
public:
    void OnScore(int) { ++m_calls; }
    // Gives Bind the guard when the caller passes none.
    [[nodiscard]] const Lifetime& GetLifetime() const { return m_lifetime; }
    void End() { m_lifetime.End(); }
    int m_calls{};

private:
    Lifetime m_lifetime;
};

class DelegateTest : public testing::Test {
protected:
    void SetUp() override { s_calls.clear(); }
};

TEST_F(DelegateTest, SameMethodOnSameObjectIsTheSameListener) {
    Listener first("first");
    Listener second("second");

    EXPECT_EQ((Delegate<int>::Bind<&Listener::OnScore>(first)), (Delegate<int>::Bind<&Listener::OnScore>(first)));
    EXPECT_NE((Delegate<int>::Bind<&Listener::OnScore>(first)), (Delegate<int>::Bind<&Listener::OnScore>(second)));
    EXPECT_NE((Delegate<int>::Bind<&Listener::OnScore>(first)), (Delegate<int>::Bind<&Listener::OnOther>(first)));
    EXPECT_EQ(Delegate<int>::Bind<&FreeA>(), Delegate<int>::Bind<&FreeA>());
    EXPECT_NE(Delegate<int>::Bind<&FreeA>(), Delegate<int>::Bind<&FreeB>());
}

TEST_F(DelegateTest, CallsTheBoundMethodOrFunction) {
    Listener listener("l");
    const Listener& constant = listener;

    Delegate<int>::Bind<&Listener::OnScore>(listener)(3);
    // Peek is const, so it can be bound through a const reference.
    Delegate<int>::Bind<&Listener::Peek>(constant)(4);
    Delegate<int>::Bind<&FreeB>()(5);
    Delegate<int>{}(6); // an empty delegate does nothing

    EXPECT_EQ(s_calls, (std::vector<std::string>{"l.OnScore 3", "l.Peek 4", "FreeB 5"}));
}

TEST_F(DelegateTest, AGuardedDelegateIsSkippedOnceItsOwnerEnded) {
    Owned owned;
    const auto automatic = Delegate<int>::Bind<&Owned::OnScore>(owned);
    Listener listener("l");
    Lifetime guard;
    // Listener has no lifetime of its own, so the guard is passed in.
    const auto explicitGuard = Delegate<int>::Bind<&Listener::OnScore>(listener, guard);

    automatic(1);
    owned.End();
    guard.End();
    // Both lifetimes have ended: the count stays at the 1 from the first call, and s_calls stays
    // empty.
    automatic(2);
    explicitGuard(3);

    EXPECT_EQ(owned.m_calls, 1);
    EXPECT_TRUE(s_calls.empty());
    EXPECT_FALSE(automatic.IsCallable());
    EXPECT_EQ(automatic, (Delegate<int>::Bind<&Owned::OnScore>(owned))); // identity does not change
}

TEST_F(DelegateTest, MoveOnlyArgumentsAreForwarded) {
    int received = 0;
    struct Sink {
        // Points at the test's variable, so the value is still readable after the argument is
        // gone.
        int* m_received;
        void Take(std::unique_ptr<int> a_value) { *m_received = *a_value; }
    } sink{&received};

    // A unique_ptr cannot be copied, so this compiles only if the argument is moved through to
    // Take.
    Delegate<std::unique_ptr<int>>::Bind<&Sink::Take>(sink)(std::make_unique<int>(9));

    EXPECT_EQ(received, 9);
}

} // namespace
} // namespace engine
