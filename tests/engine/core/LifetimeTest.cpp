/*
 * Checks that callbacks bound to a lifetime run only while it is alive. A lifetime hands out weak
 * tokens that expire when it ends, either by its destruction or by an explicit end. The answer
 * form behaves the same but logs a warning for each call it drops.
 */
#include "engine/core/Lifetime.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/AnswerLifetime.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(LifetimeTest, BoundCallbackRunsWhileTheOwnerLivesAndIsSkippedAfter) {
    int calls = 0;
    auto owner = std::make_unique<Lifetime>();
    auto callback = BindToLifetime(*owner, [&calls](int a_add) { calls += a_add; });

    callback(2);
    owner.reset();
    // Dropped, so the sum stays at 2 and does not become 7.
    callback(5);

    EXPECT_EQ(calls, 2);
}

TEST(LifetimeTest, AnAnswerSkippedForWantOfItsOwnerSaysSo) {
    const LogCapture capture;
    int calls = 0;
    auto owner = std::make_unique<Lifetime>();
    auto answer = BindAnswerToLifetime(*owner, "Probe: the score", [&calls](int a_add) { calls += a_add; });

    answer(2);
    // A delivered answer must log nothing.
    EXPECT_TRUE(capture.Entries().empty());
    owner.reset();
    answer(5);

    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Probe: the score came after its owner was gone; it is dropped"));
}

TEST(LifetimeTest, EndExpiresTheTokensBeforeTheOwnerGoes) {
    Lifetime lifetime;
    const std::weak_ptr<const void> token = lifetime.Token();

    lifetime.End();

    EXPECT_TRUE(token.expired());
    EXPECT_FALSE(lifetime.IsAlive());
}

TEST(LifetimeTest, ACopyHasATokenOfItsOwn) {
    Lifetime original;
    Lifetime copy(original);
    Lifetime assigned;
    const std::weak_ptr<const void> assignedToken = assigned.Token();
    // Assignment keeps the target's own token, so callbacks already bound to it go on working and
    // do not follow the source.
    assigned = original;

    original.End();

    EXPECT_TRUE(copy.IsAlive());
    EXPECT_FALSE(assignedToken.expired());
}

} // namespace
} // namespace engine
