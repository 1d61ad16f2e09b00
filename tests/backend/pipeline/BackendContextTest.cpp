/*
 * Checks where client request ids come from. NewClientRequestId makes a UUID by itself, while
 * NextClientRequestId asks the source given to the constructor, which refuses an empty one.
 */
#include "backend/pipeline/BackendContext.h"

#include <regex>
#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "tests/backend/BackendHarness.h"

namespace backend {
namespace {

TEST(BackendContextTest, NewIdsAreVersionFourUuidsThatDoNotRepeat) {
    // The third group must start with 4, the version, and the fourth with 8, 9, a or b, the
    // variant. Upper-case digits do not match.
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int draw = 0; draw < 1000; ++draw) {
        const std::string id = BackendContext::NewClientRequestId();
        EXPECT_TRUE(std::regex_match(id, uuid)) << id;
        // The insertion reports false for an id already drawn.
        EXPECT_TRUE(seen.insert(id).second) << id;
    }
}

TEST(BackendContextTest, HandsOutTheIdsOfItsSource) {
    BackendHarness harness;
    int calls = 0;
    BackendContext context(harness.Sdk(), [&calls] { return "call-" + std::to_string(++calls); });
    EXPECT_EQ(context.NextClientRequestId(), "call-1");
    EXPECT_EQ(context.NextClientRequestId(), "call-2");
    EXPECT_EQ(&context.Sdk(), &harness.Sdk());
}

TEST(BackendContextTest, RefusesAnEmptyIdSource) {
    BackendHarness harness;
    EXPECT_THROW(BackendContext(harness.Sdk(), BackendContext::ClientRequestIdSource{}), std::invalid_argument);
}

} // namespace
} // namespace backend
