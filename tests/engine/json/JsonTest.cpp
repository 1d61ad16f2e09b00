/*
 * Exercises JSON reading and writing end to end: records go through Serialize and Deserialize,
 * while Parse, Dump and FromJson are also called on their own. The test records supply the field
 * lists that decide member names and order. Failures are expected as JsonError, and ErrorOf turns
 * the exception into its message so that a test can search it. Nesting depth and value count are
 * tested both at the limit and one past it.
 */
#include "engine/json/Json.h"

#include <chrono>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/JsonLimits.h"
#include "tests/engine/json/JsonTestRecords.h"

namespace engine::json {
namespace {

using namespace testrecords;

// Gives the listed fields values that would show a loss. The countdown is 400 days in
// milliseconds, 34,560,000,000, which does not fit in 32 bits; the bytes lie around the signed and
// unsigned edges; 0.1f has no exact binary form. cachedOnly stays 0 because it is not written and
// would break the round-trip comparison.
FinishedEventData FullRecord() {
    FinishedEventData record;
    record.tapperId = "t1";
    record.createdAt = Date{std::chrono::milliseconds{1700000000123}};
    record.countdownToFinish = 86'400'000LL * 400;
    record.progress = 0.125;
    record.binary = {0, 1, 127, 128, 255};
    record.dudidByDifficulty = {3, -1, 0};
    record.participations = {RankingRow{"ana", 12.5f, League::gold, true},
                             RankingRow{"bo", 0.1f, League::diamond, false}};
    record.medals = Medals{1, 2, 3};
    record.bonus = Medals{0, 0, 9};
    return record;
}

// Returns the message of a JsonError, or "no error", in which the searched texts do not occur.
// Another exception type is not caught here, so it fails the test.
std::string ErrorOf(const auto& a_action) {
    try {
        a_action();
    } catch (const JsonError& error) {
        return error.what();
    }
    return "no error";
}

TEST(JsonTest, RecordWithEveryKindRoundTrips) {
    const FinishedEventData record = FullRecord();
    const std::optional<FinishedEventData> back = Deserialize<FinishedEventData>(Serialize(record));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, record);
}

TEST(JsonTest, TextIsCompactInFieldOrderWithBaseFieldsFirst) {
    FinishedEventData record = FullRecord();
    // One row keeps the expected text short. The empty bonus and cachedOnly must both be missing
    // from it, although cachedOnly is set.
    record.participations.resize(1);
    record.bonus.reset();
    record.cachedOnly = 5;

    // The base fields come first because the derived field list starts with them. The league is
    // written as its number, so gold appears as 2.
    EXPECT_EQ(Serialize(record),
              R"({"tapperId":"t1","createdAt":1700000000123,"countdownToFinish":34560000000,"progress":0.125,)"
              R"("binary":[0,1,127,128,255],"dudidByDifficulty":[3,-1,0],)"
              R"("participations":[{"userName":"ana","moneyWon":12.5,"league":2,"itsMe":true}],)"
              R"("medals":{"bronze":1,"silver":2,"gold":3}})");
}

TEST(JsonTest, FloatsAreWrittenInTheirShortestForm) {
    EXPECT_EQ(Serialize(RankingRow{"", 0.1f, League::bronze, false}),
              R"({"userName":"","moneyWon":0.1,"league":0,"itsMe":false})");
    // The digits are the fewest that read back as the same float; widened to double, 0.1f would
    // show as 0.10000000149011612. A whole value keeps its ".0".
    EXPECT_EQ(Serialize(std::vector<float>{27.777779f, 1e-7f, 3.0f}), "[27.777779,1e-07,3.0]");
}

TEST(JsonTest, MissingMembersKeepTheRecordsOwnDefaults) {
    // Defaults survive at both levels: reward starts as 1, 2, 3 and only its gold is replaced,
    // giving 1, 2, 7.
    const std::optional<Lives> lives = Deserialize<Lives>(R"({"reward":{"gold":7}})");
    ASSERT_TRUE(lives.has_value());
    EXPECT_EQ(lives->Total(), 3);
    EXPECT_EQ(lives->Reward(), (Medals{1, 2, 7}));
    EXPECT_EQ(Serialize(*lives), R"({"totalLives":3,"reward":{"bronze":1,"silver":2,"gold":7},"label":"lives"})");
}

TEST(JsonTest, UnknownMembersAreIgnoredAndOrderDoesNotMatter) {
    // Names are matched by case, so "Gold" is unknown and does not overwrite the 3. The nested
    // value of "platinum" is skipped whole.
    const auto medals = Deserialize<Medals>(R"({"platinum":{"deep":[1,{"x":null}]},"gold":3,"Gold":9,"bronze":1})");
    ASSERT_TRUE(medals.has_value());
    EXPECT_EQ(*medals, (Medals{1, 0, 3}));
}

TEST(JsonTest, EmptyTextGivesNothing) {
    EXPECT_FALSE(Deserialize<Medals>("").has_value());
}

TEST(JsonTest, NullForTextsListsAndOptionalsReadsAsEmpty) {
    // An integer field is stricter: null there is an error, as the table of rejected values in
    // ValueCodecTest shows.
    const auto record = Deserialize<FinishedEventData>(
        R"({"tapperId":null,"dudidByDifficulty":null,"bonus":null,"participations":[{"userName":null}]})");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->tapperId, "");
    EXPECT_TRUE(record->dudidByDifficulty.empty());
    EXPECT_FALSE(record->bonus.has_value());
    ASSERT_EQ(record->participations.size(), 1u);
    EXPECT_EQ(record->participations[0].userName, "");
}

TEST(JsonTest, TopLevelListsOfRecordsRoundTrip) {
    const std::vector<Medals> medals{{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(Deserialize<std::vector<Medals>>(Serialize(medals)), medals);
}

TEST(JsonTest, FromJsonFillsAnExistingRecordAndLeavesItUnchangedWhenItFails) {
    Medals medals{1, 1, 1};
    FromJson(Parse(R"({"silver":5})"), medals);
    EXPECT_EQ(medals, (Medals{1, 5, 1}));

    // bronze is valid and comes before the bad gold, so reading straight into the record would
    // leave 8 behind. The target may change only once the whole value has been read.
    EXPECT_THROW(FromJson(Parse(R"({"bronze":8,"gold":"x"})"), medals), JsonError);
    EXPECT_EQ(medals, (Medals{1, 5, 1}));
}

struct InvalidTextCase {
    std::string_view m_name;
    std::string_view m_text;
    // A part of the message, not all of it.
    std::string_view m_expected;
};

// GoogleTest finds this overload by argument type and uses it to print the parameter; without it,
// the struct would be shown as raw bytes.
void PrintTo(const InvalidTextCase& a_case, std::ostream* a_stream) {
    *a_stream << a_case.m_name;
}

class JsonInvalidTextTest : public testing::TestWithParam<InvalidTextCase> {};

TEST_P(JsonInvalidTextTest, ThrowsJsonErrorSayingWhatFailed) {
    // GetParam is static, so the lambda needs no capture.
    const std::string message = ErrorOf([] { static_cast<void>(Deserialize<Medals>(GetParam().m_text)); });
    EXPECT_NE(message.find(GetParam().m_expected), std::string::npos) << message;
}

// Columns count from 1, and a text that ends too early is reported just past its end: {"gold":1
// has nine characters, hence column 10. 1e400 is well formed but larger than a double can hold.
// The TopLevel rows are valid JSON of the wrong kind, and their message says "JSON value" because
// no field is involved.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonInvalidTextTest,
    testing::Values(InvalidTextCase{"Unclosed", "{\"gold\":1", "invalid JSON: parse error at line 1, column 10"},
                    InvalidTextCase{"MissingValue", "{\"gold\":}", "line 1, column 9"},
                    InvalidTextCase{"BadLiteral", "{\"gold\":tru}", "invalid literal"},
                    InvalidTextCase{"TrailingText", "{} {}", "line 1, column 4"},
                    InvalidTextCase{"SecondLine", "{\n\"gold\" 1}", "line 2, column 8"},
                    InvalidTextCase{"NotUtf8", "{\"gold\":\"\xff\"}", "ill-formed UTF-8"},
                    InvalidTextCase{"OnlySpace", "  ", "unexpected end of input"},
                    InvalidTextCase{"HugeExponent", "{\"gold\":1e400}", "number overflow"},
                    InvalidTextCase{"TopLevelArray", "[1]", "JSON value: expected an object, found array"},
                    InvalidTextCase{"TopLevelNull", "null", "JSON value: expected an object, found null"},
                    InvalidTextCase{"TopLevelText", "\"true\"", "JSON value: expected an object, found string"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(JsonTest, ParseErrorsGiveThePositionButNeverQuoteTheText) {
    // The text has 20 characters, so the error lies at column 21. The message may end up in logs,
    // so it must not carry the content.
    const std::string message = ErrorOf([] { static_cast<void>(Parse(R"({"password":"hunter2)")); });
    EXPECT_NE(message.find("line 1, column 21: syntax error"), std::string::npos) << message;
    EXPECT_EQ(message.find("hunter2"), std::string::npos) << message;
}

// Writes all openers and then all closers, with nothing in between: depth 2 with brackets gives
// [[]].
std::string Nested(std::size_t a_depth, std::string_view a_open, std::string_view a_close) {
    std::string text;
    text.reserve(a_depth * (a_open.size() + a_close.size()));
    for (std::size_t level = 0; level < a_depth; ++level)
        text += a_open;
    for (std::size_t level = 0; level < a_depth; ++level)
        text += a_close;
    return text;
}

TEST(JsonDepthTest, ParsesUpToTheLimitAndRefusesDeeperNesting) {
    // The limit is inclusive: 512 levels pass and 513 are refused.
    EXPECT_NO_THROW(static_cast<void>(Parse(Nested(MaxDepth, "[", "]"))));
    const std::string message = ErrorOf([] { static_cast<void>(Parse(Nested(MaxDepth + 1, "[", "]"))); });
    EXPECT_NE(message.find("nested deeper than 512 levels"), std::string::npos) << message;
}

// Three members give {"m0":0,"m1":1,"m2":2}, and zero gives {}. Names and values follow the
// position, so tests can compute what to expect.
std::string ObjectOfMembers(std::size_t a_count) {
    std::string text = "{";
    for (std::size_t member = 0; member < a_count; ++member)
        text += (member == 0 ? "\"m" : ",\"m") + std::to_string(member) + "\":" + std::to_string(member);
    return text + "}";
}

TEST(JsonLimitsTest, ObjectsOfManyMembersKeepTheirOrderAndLookups) {
    // Comparing each new name with all earlier ones would take about five billion comparisons at
    // this size.
    const Json parsed = Parse(ObjectOfMembers(100'000));
    ASSERT_EQ(parsed.size(), 100'000U);
    EXPECT_EQ(parsed.begin().key(), "m0");
    EXPECT_EQ(parsed.at("m99999"), 99'999);
    EXPECT_EQ(std::prev(parsed.end()).key(), "m99999");
}

TEST(JsonLimitsTest, ARepeatedNameKeepsTheLastValueAtTheFirstPlace) {
    // Below and above the size at which names are found through an index.
    for (const std::size_t members : {std::size_t{3}, std::size_t{40}}) {
        std::string text = ObjectOfMembers(members);
        // Inserted before the closing brace and in reverse order, m1 then m0. The result must
        // still start with m0, holding the new values, and the size must not grow.
        text.insert(text.size() - 1, ",\"m1\":\"last\",\"m0\":{\"deep\":[1]}");
        const Json parsed = Parse(text);
        EXPECT_EQ(parsed.size(), members);
        EXPECT_TRUE(Dump(parsed).starts_with(R"({"m0":{"deep":[1]},"m1":"last","m2":2)")) << Dump(parsed);
    }
}

TEST(JsonLimitsTest, TextBeyondTheSizeOrValueCountIsRefused) {
    // The array is a value of its own.
    std::string values = "[0";
    // "[0" already holds two values, the array and its first element, so counting starts at 2 and
    // ends at exactly MaxValues. One more ",0" goes over.
    for (std::size_t value = 2; value < MaxValues; ++value)
        values += ",0";
    EXPECT_NO_THROW(static_cast<void>(Parse(values + "]")));
    EXPECT_NE(ErrorOf([&] { static_cast<void>(Parse(values + ",0]")); }).find("more than 250000 values"),
              std::string::npos);
    // The letters alone fill the limit, so the two quotes put the text over it.
    const std::string huge = "\"" + std::string(MaxTextBytes, 'a') + "\"";
    EXPECT_NE(ErrorOf([&] { static_cast<void>(Parse(huge)); }).find("longer than 8388608 bytes"), std::string::npos);
}

TEST(JsonDepthTest, VeryDeepObjectsAndUnclosedArraysFailWithoutCrashing) {
    // A parser that calls itself for each level could exhaust the stack here; what must come out
    // is an ordinary JsonError.
    EXPECT_THROW(static_cast<void>(Parse(Nested(200'000, "{\"a\":", "}"))), JsonError);
    EXPECT_THROW(static_cast<void>(Parse(std::string(1'000'000, '['))), JsonError);
    EXPECT_THROW(
        static_cast<void>(Deserialize<FinishedEventData>("{\"participations\":" + Nested(100'000, "[", "]") + "}")),
        JsonError);
}

TEST(JsonTest, ParseAndDumpKeepMemberOrderCompactly) {
    // "z" stands before "a", so a parser that sorts names would be noticed.
    const Json json = Parse("{ \"z\" : 1 ,\n \"a\" : [ true , null ] }");
    EXPECT_EQ(Dump(json), R"({"z":1,"a":[true,null]})");
    EXPECT_EQ(json["a"][0], true);
}

TEST(JsonTest, DumpOfATextThatIsNotUtf8IsAJsonError) {
    // The byte C3 opens a two-byte UTF-8 sequence that nothing completes, so the text cannot be
    // written.
    const RankingRow row{"bad \xc3", 0.0f, League::bronze, false};
    const std::string message = ErrorOf([&] { static_cast<void>(Serialize(row)); });
    EXPECT_NE(message.find("cannot write JSON"), std::string::npos) << message;
}

TEST(JsonTest, NonAsciiTextsTravelAsUtf8) {
    const RankingRow row{"José 日本 🎲 \"quoted\" \\ \n", 0.0f, League::bronze, false};
    const std::string text = Serialize(row);
    EXPECT_NE(text.find("José 日本 🎲"), std::string::npos) << text;
    EXPECT_EQ(Deserialize<RankingRow>(text), row);
}

} // namespace
} // namespace engine::json
