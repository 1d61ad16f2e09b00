/*
 * Checks that Concatenate joins a mix of literals, strings and views byte for byte.
 */
#include "engine/core/Concatenate.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ConcatenateTest, JoinsLiteralsStringsAndViewsInOrder) {
    const std::string middle = "middle";
    EXPECT_EQ(Concatenate("(", middle, std::string_view(", "), std::string("end"), ")"), "(middle, end)");
}

TEST(ConcatenateTest, KeepsEmptyPiecesAndBytesPastANul) {
    // The length keeps the byte after the NUL, which the literal alone would lose.
    const std::string withNul("a\0b", 3);
    EXPECT_EQ(Concatenate("", withNul, std::string()), withNul);
    EXPECT_EQ(Concatenate(), "");
}

TEST(ConcatenateTest, TakesAPieceOfTheResultItIsBuiltFrom) {
    std::string text = "ab";
    // The result must be complete before text is overwritten.
    text = Concatenate(text, "-", text);
    EXPECT_EQ(text, "ab-ab");
}

} // namespace
} // namespace engine
