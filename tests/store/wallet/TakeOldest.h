#pragma once
// Test helper: the oldest request kept by a scripted gateway, taken out before it is answered, since an
// answer may end the screen that asked.
//
//   auto [success, failure] = TakeOldest(m_pending, "history");

#include <deque>
#include <stdexcept>
#include <string>

namespace store::test {

template <typename T> T TakeOldest(std::deque<T>& a_pending, const char* a_what) {
    if (a_pending.empty()) throw std::logic_error(std::string("no ") + a_what + " request to answer");
    T oldest = std::move(a_pending.front());
    a_pending.pop_front();
    return oldest;
}

} // namespace store::test
