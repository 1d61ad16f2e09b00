/*
 * Checks the JSON the local backend puts on the wire: script data whose quotes are masked, the
 * error shapes, and the reading of request attributes by kind. The masking is proved by a round
 * trip through Unmasked.
 */
#include "localbackend/WireAnswers.h"

#include <string>

#include <gtest/gtest.h>

namespace localbackend {
namespace {

// What the client does with a script message's data: every "@@@###" back to a double quote, then parse.
Json Unmasked(std::string a_text) {
    // The search resumes where the quote was put in; each pass shortens the text, so the loop
    // ends.
    for (std::size_t at = a_text.find("@@@###"); at != std::string::npos; at = a_text.find("@@@###", at))
        a_text.replace(at, 6, "\"");
    return Json::parse(a_text);
}

TEST(WireAnswersTest, MaskedDataHasNoQuoteAndReadsBackAsTheRecord) {
    // The quotes inside the error text are escaped in JSON and must be masked as well, or the
    // search for a bare quote would find them.
    const Json record{{"fiscalDataId", "fd-1"}, {"validated", true}, {"error", R"(say "no")"}};
    const std::string masked = MaskedDataText(record);
    EXPECT_EQ(masked.find('"'), std::string::npos) << masked;
    // rfind from position 0 is a starts-with test.
    EXPECT_EQ(masked.rfind("{@@@###fiscalDataId@@@###:@@@###fd-1@@@###", 0), 0U) << masked;
    EXPECT_EQ(Unmasked(masked), record);
}

TEST(WireAnswersTest, ErrorsHaveTheShapesTheClientReads) {
    EXPECT_EQ(CodeError("LengthExceeded", {{"min", 4}}).dump(),
              R"({"errors":{"error":{"code":"LengthExceeded","data":{"min":4}}}})");
    EXPECT_EQ(NotAuthorizedError().dump(), R"({"errors":{"authentication":"NOTAUTHORIZED"}})");
    EXPECT_TRUE(IsErrorAnswer(PlainError("error", "x")));
    EXPECT_FALSE(IsErrorAnswer(ScriptDataAnswer()));
}

TEST(WireAnswersTest, AttributesOfAnotherKindReadAsAbsent) {
    // Nothing is converted: the text "3" is no integer, 0.5 is not rounded, and the text "{}" is
    // no object.
    const Json attributes{{"name", 3}, {"count", "3"}, {"record", "{}"}, {"ratio", 0.5}};
    EXPECT_FALSE(TextAttribute(attributes, "name").has_value());
    EXPECT_FALSE(IntegerAttribute(attributes, "count").has_value());
    EXPECT_FALSE(IntegerAttribute(attributes, "ratio").has_value());
    EXPECT_EQ(ObjectAttribute(attributes, "record"), nullptr);
    EXPECT_FALSE(TextAttribute(attributes, "missing").has_value());
}

} // namespace
} // namespace localbackend
