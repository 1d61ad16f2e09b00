/*
 * Checks an envelope that ties a callback to the component that owns it. Calling the wrapped
 * function runs the callback while the owner exists and otherwise logs a warning with the owner's
 * class and the callback's name. Either way the envelope then counts as consumed, except when the
 * callback throws.
 */
#include "frame/envelopes/ZVKActionEnveloper.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "account/registration/ZVKRegisterNameView.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "tests/engine/core/RecordingComponent.h"

namespace frame {
namespace {

class ZVKActionEnveloperTest : public engine::test::RuntimeFixture {
protected:
    account::ZVKRegisterNameView& m_view{
        ActiveScene().CreateObject("RegisterName").AddComponent<account::ZVKRegisterNameView>()};
};

TEST_F(ZVKActionEnveloperTest, NamesTheOwnerByItsClassWithoutTheNamespace) {
    engine::LogCapture log;
    // Held apart from the callback so that the envelope can still be asked for its name after
    // firing.
    const auto envelope = std::make_shared<ZVKActionEnveloper<>>(
        m_view, [] {}, "OnNameSent");
    const auto callback = ZVKActionEnveloper<>::AsCallback(envelope);

    // The name has to be available although the owner is gone when the warning is written.
    engine::Destroy(m_view.Object());
    callback();

    EXPECT_EQ(envelope->ComponentName(), "ZVKRegisterNameView");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "A callback belonged to a destroyed component has been tried to be invoked. "
                             "ZVKRegisterNameView->OnNameSent()"));
}

TEST_F(ZVKActionEnveloperTest, CountsAsConsumedOnceFiredWhetherItRanOrWasSkipped) {
    const auto ran = std::make_shared<ZVKActionEnveloper<int>>(
        m_view, [](int) {}, "OnCode");
    const auto skipped = std::make_shared<ZVKActionEnveloper<int>>(
        m_view, [](int) {}, "OnCode");
    EXPECT_FALSE(ran->Consumed());

    ZVKActionEnveloper<int>::AsCallback(ran)(1);
    // Destroys only the component and not its object, which is enough for the owner to count as
    // gone. It comes after the first firing, so that one still runs.
    engine::Destroy(m_view);
    ZVKActionEnveloper<int>::AsCallback(skipped)(1);

    EXPECT_TRUE(ran->Consumed());
    EXPECT_TRUE(skipped->Consumed());
}

TEST_F(ZVKActionEnveloperTest, AFailingCallbackReachesTheCallerAndLeavesTheEnvelopeUnconsumed) {
    const auto envelope = std::make_shared<ZVKActionEnveloper<>>(
        m_view, [] { throw std::runtime_error("form broken"); }, "OnSent");

    EXPECT_THROW(ZVKActionEnveloper<>::AsCallback(envelope)(), std::runtime_error);
    EXPECT_FALSE(envelope->Consumed());
}

TEST_F(ZVKActionEnveloperTest, ACallbackThatDropsItsOwnHolderFinishesSafely) {
    std::function<void()> holder;
    int calls = 0;
    // The holder has the test's only reference to the envelope, and the callback clears the holder
    // while it is running. The call itself has to keep what it runs alive until it returns.
    holder = ZVKActionEnveloper<>::AsCallback(std::make_shared<ZVKActionEnveloper<>>(
        m_view,
        [&holder, &calls] {
            ++calls;
            holder = nullptr;
        },
        "OnSent"));

    holder();

    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(holder);
}

} // namespace
} // namespace frame
