/*
 * Checks the flag that lets one call at a time be under way. Take hands out a hold, or nothing
 * while the flag is set. A hold that is destroyed before Started gives the flag up itself; after
 * Started, that duty passes to the handlers wrapped by ReleasingFirst or ReleasingAfter. The tests
 * follow both paths, including moves, exceptions and handlers that run late.
 */
#include "backend/gateways/BusyFlag.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

namespace backend {
namespace {

using Handler = std::function<void()>;

TEST(BusyFlagTest, ACallMadeWhileAnotherHoldsTheFlagGetsNothing) {
    BusyFlag flag;
    std::optional<BusyFlag::Call> first = flag.Take();
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(flag.IsSet());
    EXPECT_FALSE(flag.Take().has_value());
}

TEST(BusyFlagTest, ACallThatNeverStartedGivesTheFlagUpAtItsEnd) {
    BusyFlag flag;
    // The hold lives only in the temporary optional, and resetting it destroys the hold without
    // Started having been called.
    flag.Take().reset();
    EXPECT_FALSE(flag.IsSet());

    // Sending threw before the call was under way.
    EXPECT_THROW(
        {
            std::optional<BusyFlag::Call> call = flag.Take();
            throw std::runtime_error("the order could not be built");
        },
        std::runtime_error);
    EXPECT_FALSE(flag.IsSet());
}

TEST(BusyFlagTest, AStartedCallKeepsTheFlagUntilAHandlerGivesItUp) {
    BusyFlag flag;
    Handler release;
    {
        std::optional<BusyFlag::Call> call = flag.Take();
        // An empty handler is allowed: the wrapper still frees the flag and must not invoke it, as
        // calling an empty std::function throws.
        release = call->ReleasingFirst(Handler{});
        // From here the end of the scope no longer frees the flag, which the check after the block
        // confirms.
        call->Started();
    }
    EXPECT_TRUE(flag.IsSet());
    release();
    EXPECT_FALSE(flag.IsSet());
}

TEST(BusyFlagTest, AMovedCallGivesTheFlagUpOnce) {
    BusyFlag flag;
    std::optional<BusyFlag::Call> call = flag.Take();
    {
        BusyFlag::Call moved = std::move(*call);
        call.reset(); // the moved-from hold releases nothing
        EXPECT_TRUE(flag.IsSet());
    }
    EXPECT_FALSE(flag.IsSet());
}

TEST(BusyFlagTest, ReleasingFirstFreesTheFlagBeforeTheHandlerRuns) {
    BusyFlag flag;
    std::optional<BusyFlag::Call> call = flag.Take();
    bool takenAgain = false;
    // The inner Take succeeds only if the flag is already free. Its hold is a temporary and is
    // gone at the end of that statement.
    const Handler handler = call->ReleasingFirst(Handler{[&] { takenAgain = flag.Take().has_value(); }});
    call->Started();
    handler();
    EXPECT_TRUE(takenAgain);
}

TEST(BusyFlagTest, ReleasingAfterFreesTheFlagOnceTheHandlerHasRunEvenWhenItThrows) {
    BusyFlag flag;
    std::optional<BusyFlag::Call> call = flag.Take();
    // Starts as true so that the later false proves the handler ran and found the flag still set.
    bool takenInside = true;
    const Handler handler = call->ReleasingAfter(Handler{[&] {
        takenInside = flag.Take().has_value();
        throw std::runtime_error("the caller's callback failed");
    }});
    call->Started();
    EXPECT_THROW(handler(), std::runtime_error);
    EXPECT_FALSE(takenInside);
    EXPECT_FALSE(flag.IsSet());
}

// Both handlers belong to the first call. The first one frees the flag, a second call takes it,
// and the leftover handler must then do nothing, or a third call could start beside the second.
TEST(BusyFlagTest, ALateHandlerOfAnEarlierCallLeavesTheFlagOfTheCurrentCallAlone) {
    BusyFlag flag;
    std::optional<BusyFlag::Call> earlier = flag.Take();
    const Handler earlierFailed = earlier->ReleasingFirst(Handler{});
    const Handler earlierAnswered = earlier->ReleasingFirst(Handler{});
    earlier->Started();
    earlierFailed();

    std::optional<BusyFlag::Call> current = flag.Take();
    ASSERT_TRUE(current.has_value());
    current->Started();
    earlierAnswered(); // e.g. a re-send answered after its time-out was reported
    EXPECT_TRUE(flag.IsSet());
}

TEST(BusyFlagTest, HandlersPassTheirArgumentsOn) {
    BusyFlag flag;
    std::optional<BusyFlag::Call> call = flag.Take();
    int seen = 0;
    // Wrapping keeps the handler's signature, so the 7 passed to the wrapper arrives in seen.
    const std::function<void(const int&)> handler =
        call->ReleasingAfter(std::function<void(const int&)>([&](const int& a_value) { seen = a_value; }));
    call->Started();
    handler(7);
    EXPECT_EQ(seen, 7);
}

} // namespace
} // namespace backend
