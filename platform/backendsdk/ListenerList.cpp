/*
 * Hands out listener ids from one atomic counter.
 */
#include "platform/backendsdk/ListenerList.h"

#include <atomic>

namespace platform::backendsdk {

ListenerId NextListenerId() {
    // Starts at 1, so a default ListenerId, whose value is 0, matches no listener.
    static std::atomic<std::uint64_t> s_next{1};
    return ListenerId{s_next.fetch_add(1, std::memory_order_relaxed)};
}

} // namespace platform::backendsdk
