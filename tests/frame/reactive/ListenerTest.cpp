#include "frame/reactive/Listener.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace frame {
namespace {

std::vector<int> s_freeCalls;

void RecordFree(const int& a_value) {
    s_freeCalls.push_back(a_value);
}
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

    EXPECT_EQ(counter.m_total, 3);
    EXPECT_EQ(s_freeCalls, (std::vector<int>{4}));
}

TEST(ListenerTest, AbsentListenerIsFalseAndFailsWhenCalled) {
    const Listener<int> absent;
    EXPECT_FALSE(absent);
    EXPECT_THROW(absent(1), std::bad_function_call);
}

} // namespace
} // namespace frame
