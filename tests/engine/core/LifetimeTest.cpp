#include "engine/core/Lifetime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LifetimeTest, BoundCallbackRunsWhileTheOwnerLivesAndIsSkippedAfter) {
    int calls = 0;
    auto owner = std::make_unique<Lifetime>();
    auto callback = BindToLifetime(*owner, [&calls](int a_add) { calls += a_add; });

    callback(2);
    owner.reset();
    callback(5);

    EXPECT_EQ(calls, 2);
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
    assigned = original;

    original.End();

    EXPECT_TRUE(copy.IsAlive());
    EXPECT_FALSE(assignedToken.expired());
}

} // namespace
} // namespace engine
