/*
 * Checks when two listeners count as the same one and what calling them does. Identity rests on
 * the operation together with the object it is bound to, and an engine delegate converted to a
 * listener keeps that identity. The component test adds that a listener falls silent once its
 * target is destroyed.
 */
#include "frame/reactive/Listener.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "tests/engine/core/RecordingComponent.h"

namespace frame {
namespace {

// Shared by the whole file because a free function has no object to record into. A test that reads
// it has to clear it first.
std::vector<int> s_freeCalls;

void RecordFree(const int& a_value) {
    s_freeCalls.push_back(a_value);
}
// Has the same signature as RecordFree, so only the function's identity can tell the two listeners
// apart.
void OtherFree(const int&) {}

struct Counter {
    void Add(const int& a_value) { m_total += a_value; }
    void Subtract(const int& a_value) { m_total -= a_value; }
    int m_total{};
};

TEST(ListenerTest, SameOperationOnTheSameObjectIsTheSameListener) {
    Counter first;
    Counter second;
    const auto add = Listener<int>::Bind<&Counter::Add>(first);

    EXPECT_EQ(add, Listener<int>::Bind<&Counter::Add>(first));
    EXPECT_NE(add, Listener<int>::Bind<&Counter::Subtract>(first));
    EXPECT_NE(add, Listener<int>::Bind<&Counter::Add>(second));
    EXPECT_EQ(Listener<int>::BindFunction<&RecordFree>(), Listener<int>::BindFunction<&RecordFree>());
    EXPECT_NE(Listener<int>::BindFunction<&RecordFree>(), Listener<int>::BindFunction<&OtherFree>());
    EXPECT_EQ(Listener<int>(), Listener<int>());
    EXPECT_NE(add, Listener<int>());
}

TEST(ListenerTest, CallsTheBoundOperation) {
    Counter counter;
    s_freeCalls.clear();

    Listener<int>::Bind<&Counter::Add>(counter)(5);
    Listener<int>::Bind<&Counter::Subtract>(counter)(2);
    Listener<int>::BindFunction<&RecordFree>()(4);

    // 5 added and 2 subtracted leave 3.
    EXPECT_EQ(counter.m_total, 3);
    EXPECT_EQ(s_freeCalls, (std::vector<int>{4}));
}

TEST(ListenerTest, AbsentListenerIsFalseAndFailsWhenCalled) {
    const Listener<int> absent;
    EXPECT_FALSE(absent);
    // Unlike the listener of a destroyed component, which is skipped, an empty one throws when
    // called.
    EXPECT_THROW(absent(1), std::bad_function_call);
}

TEST(ListenerTest, AGenericClosureIsAListenerToo) {
    std::vector<int> received;
    // The lambda takes auto, so it has no single signature to deduce from. The listener's own type
    // supplies the argument.
    const auto listener = Listener<int>::FromClosure([&received](const auto& a_value) { received.push_back(a_value); });

    listener(7);

    EXPECT_EQ(received, (std::vector<int>{7}));
}

TEST(ListenerTest, AnEngineDelegateIsTheSameListenerAsTheBoundOperation) {
    Counter counter;

    const Listener<int> fromDelegate = engine::Delegate<const int&>::Bind<&Counter::Add>(counter);
    fromDelegate(3);

    EXPECT_EQ(fromDelegate, Listener<int>::Bind<&Counter::Add>(counter));
    EXPECT_EQ(counter.m_total, 3);
}

class ScoreLabel : public engine::CopyableComponent<ScoreLabel> {
public:
    // Adds instead of assigning, so a call that should have been skipped would show up in the
    // total.
    void Show(const int& a_score) { m_shown += a_score; }
    int m_shown{};
};

class ListenerComponentTest : public engine::test::RuntimeFixture {};

TEST_F(ListenerComponentTest, AListenerBoundToAComponentIsSkippedOnceTheComponentIsDestroyed) {
    ScoreLabel& label = ActiveScene().CreateObject("Score").AddComponent<ScoreLabel>();
    const auto listener = Listener<int>::Bind<&ScoreLabel::Show>(label);
    listener(2);

    engine::Destroy(label.Object());
    // This call must do nothing: the total stays at 2 and does not become 7.
    listener(5);

    EXPECT_EQ(label.m_shown, 2);
}

} // namespace
} // namespace frame
