#include "backend/media/Resource.h"

#include <gtest/gtest.h>

namespace backend {
namespace {

TEST(ResourceTest, HasContentNeedsBothKeyAndBytes) {
    EXPECT_TRUE(Resource("k", {1}).HasContent());
    EXPECT_FALSE(Resource("", {1}).HasContent());
    EXPECT_FALSE(Resource("k", {}).HasContent());
    EXPECT_FALSE(Resource().HasContent());
}

} // namespace
} // namespace backend
