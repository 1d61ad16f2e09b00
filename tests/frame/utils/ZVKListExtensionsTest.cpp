/*
 * Checks the random pick from a list and the null-or-empty test. The pick runs on a vector, a
 * std::array and a plain array, and it returns a reference into the list, so comparing addresses
 * shows which element came back. An empty list makes it throw instead of returning something.
 */
#include "frame/utils/ZVKListExtensions.h"

#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace frame {
namespace {

TEST(ZVKListExtensionsTest, OneElementListAlwaysGivesThatElement) {
    const std::vector<std::string> clips{"tap"};
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(&ZVKListExtensions::RandomElement(clips), &clips.front());
}

TEST(ZVKListExtensionsTest, DrawsEveryIndexOfListsAndArrays) {
    const std::vector<int> list{10, 20, 30};
    const std::array<int, 3> array{1, 2, 3};
    const int plain[] = {7, 8};
    std::set<int> seen;
    // 600 uniform draws miss one of three values with a probability below 1e-100.
    for (int draw = 0; draw < 200; ++draw) {
        // The three sources share no value, so one set shows which element of which source was
        // drawn: a missing 8, for example, can only come from the plain array.
        seen.insert(ZVKListExtensions::RandomElement(list));
        seen.insert(ZVKListExtensions::RandomElement(array));
        seen.insert(ZVKListExtensions::RandomElement(plain));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 7, 8, 10, 20, 30}));
}

TEST(ZVKListExtensionsTest, EmptyListIsOutOfRange) {
    const std::vector<int> empty;
    EXPECT_THROW((void)ZVKListExtensions::RandomElement(empty), std::out_of_range);
}

TEST(ZVKListExtensionsTest, IsNullOrEmpty) {
    const std::vector<int> empty;
    const std::vector<int> filled{1};
    EXPECT_TRUE(ZVKListExtensions::IsNullOrEmpty<std::vector<int>>(nullptr));
    EXPECT_TRUE(ZVKListExtensions::IsNullOrEmpty(&empty));
    EXPECT_FALSE(ZVKListExtensions::IsNullOrEmpty(&filled));
}

} // namespace
} // namespace frame
