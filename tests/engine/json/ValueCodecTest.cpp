/*
 * Checks the conversion between single JSON values and C++ fields, above all at the edges of each
 * type. Two tables drive most of it: accepted texts must give exactly one expected Narrow record,
 * and rejected texts must throw a JsonError whose message names the field and the problem. Many
 * rows come in pairs, with the last value that fits in one table and the first that does not in
 * the other. The remaining tests cover round trips, optionals and lists.
 */
#include "engine/json/ValueCodec.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "tests/engine/json/JsonTestRecords.h"

namespace engine::json {
namespace {

using namespace testrecords;

struct AcceptedCase {
    std::string_view m_name;
    std::string_view m_text;
    // The complete record, so a row also proves that the fields not named in its text kept their
    // defaults.
    Narrow m_expected;
};

// Lets GoogleTest print the row's name when a test fails, instead of the bytes of the struct.
void PrintTo(const AcceptedCase& a_case, std::ostream* a_stream) {
    *a_stream << a_case.m_name;
}

// Builds a default record with one member changed. The member type and the value type are deduced
// separately, so the value is converted by the assignment when the two differ.
Narrow With(auto Narrow::*a_member, auto a_value) {
    Narrow record;
    record.*a_member = a_value;
    return record;
}

class ValueCodecAcceptedTest : public testing::TestWithParam<AcceptedCase> {};

TEST_P(ValueCodecAcceptedTest, ReadsTheValueExactly) {
    const std::optional<Narrow> record = Deserialize<Narrow>(GetParam().m_text);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(*record, GetParam().m_expected);
}

// A number counts as an integer by its value, not its spelling, so 3.0 and 1e3 are accepted. The
// 64-bit limits must not pass through a double, which is exact only up to 2^53. FloatMax is the
// largest float written with double digits. An enum number without a name is kept, here 9. Dates
// count milliseconds from 1970, so -1000 is one second before it.
INSTANTIATE_TEST_SUITE_P(Table, ValueCodecAcceptedTest,
                         testing::Values(AcceptedCase{"WholeFloatIntoInt", R"({"whole":3.0})", With(&Narrow::whole, 3)},
                                         AcceptedCase{"ExponentIntoInt", R"({"whole":1e3})",
                                                      With(&Narrow::whole, 1000)},
                                         AcceptedCase{"IntegerIntoFloat", R"({"real":2})", With(&Narrow::real, 2.0f)},
                                         AcceptedCase{"IntegerIntoDouble", R"({"precise":-7})",
                                                      With(&Narrow::precise, -7.0)},
                                         AcceptedCase{"IntMin", R"({"whole":-2147483648})",
                                                      With(&Narrow::whole, std::numeric_limits<int>::min())},
                                         AcceptedCase{"ByteMax", R"({"byte":255})",
                                                      With(&Narrow::byte, std::uint8_t{255})},
                                         AcceptedCase{"Int64Max", R"({"wide":9223372036854775807})",
                                                      With(&Narrow::wide, std::numeric_limits<std::int64_t>::max())},
                                         AcceptedCase{"Int64Min", R"({"wide":-9223372036854775808})",
                                                      With(&Narrow::wide, std::numeric_limits<std::int64_t>::min())},
                                         AcceptedCase{
                                             "Uint64Max", R"({"wideUnsigned":18446744073709551615})",
                                             With(&Narrow::wideUnsigned, std::numeric_limits<std::uint64_t>::max())},
                                         AcceptedCase{"FloatMax", R"({"real":3.4028234663852886e38})",
                                                      With(&Narrow::real, std::numeric_limits<float>::max())},
                                         AcceptedCase{"EnumWithoutName", R"({"league":9})",
                                                      With(&Narrow::league, static_cast<League>(9))},
                                         AcceptedCase{"DateBefore1970", R"({"date":-1000})",
                                                      With(&Narrow::date, Date{std::chrono::seconds{-1}})},
                                         AcceptedCase{
                                             "WholeFloatDate", R"({"date":1.6e12})",
                                             With(&Narrow::date, Date{std::chrono::milliseconds{1'600'000'000'000}})},
                                         AcceptedCase{"InfinityText", R"({"real":"Infinity","precise":"-Infinity"})",
                                                      [] {
                                                          // With changes one member and this row needs two, so
                                                          // a lambda called on the spot builds the record.
                                                          Narrow record;
                                                          record.real = std::numeric_limits<float>::infinity();
                                                          record.precise = -std::numeric_limits<double>::infinity();
                                                          return record;
                                                      }()}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

struct RejectedCase {
    std::string_view m_name;
    std::string_view m_text;
    // A part of the message, so a row can leave out wording that another row already covers in
    // full.
    std::string_view m_expected;
    // Deserialize is a template, so each row carries a plain function that fixes the record type
    // to decode into.
    bool (*m_decode)(std::string_view){};
};

void PrintTo(const RejectedCase& a_case, std::ostream* a_stream) {
    *a_stream << a_case.m_name;
}

// The result is of no interest to the test, which expects an exception before anything is
// returned.
bool DecodeNarrow(std::string_view a_text) {
    return Deserialize<Narrow>(a_text).has_value();
}
bool DecodeEvent(std::string_view a_text) {
    return Deserialize<FinishedEventData>(a_text).has_value();
}

class ValueCodecRejectedTest : public testing::TestWithParam<RejectedCase> {};

TEST_P(ValueCodecRejectedTest, ThrowsJsonErrorNamingTheFieldAndTheProblem) {
    try {
        GetParam().m_decode(GetParam().m_text);
        // Reached only when decoding did not throw. The try block is used instead of EXPECT_THROW
        // because the message must be examined too.
        ADD_FAILURE() << "no error";
    } catch (const JsonError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().m_expected), std::string::npos) << error.what();
    }
}

// Range and kind are separate errors: 1e20 is whole but too large and gives "out of range", while
// 3.5 gives "expected an integer". The integer limits are missed by one, such as 2147483648 or
// 256. The field is named by its full path with list positions from 0: in [{},{"league":"gold"}]
// the empty first element is fine and the second fails, hence participations[1].league. The texts
// for infinity are matched by case, so "infinity" is just a string.
INSTANTIATE_TEST_SUITE_P(
    Table, ValueCodecRejectedTest,
    testing::Values(
        RejectedCase{"IntAboveRange", R"({"whole":2147483648})",
                     "JSON field 'whole': the number 2147483648 is out of range for a 32-bit signed integer",
                     DecodeNarrow},
        RejectedCase{"IntBelowRange", R"({"whole":-2147483649})", "out of range for a 32-bit signed integer",
                     DecodeNarrow},
        RejectedCase{"ByteAboveRange", R"({"byte":256})", "'byte': the number 256 is out of range for a 8-bit unsigned",
                     DecodeNarrow},
        RejectedCase{"NegativeByte", R"({"byte":-1})", "out of range for a 8-bit unsigned integer", DecodeNarrow},
        RejectedCase{"NegativeUnsigned", R"({"wideUnsigned":-1})", "out of range for a 64-bit unsigned integer",
                     DecodeNarrow},
        RejectedCase{"Int64AboveRange", R"({"wide":9223372036854775808})", "out of range for a 64-bit signed integer",
                     DecodeNarrow},
        RejectedCase{"BeyondEvery64BitInteger", R"({"wide":123456789012345678901234567890})",
                     "out of range for a 64-bit signed integer", DecodeNarrow},
        RejectedCase{"HugeWholeFloatIntoInt", R"({"whole":1e20})", "out of range for a 32-bit signed integer",
                     DecodeNarrow},
        RejectedCase{"FractionIntoInt", R"({"whole":3.5})", "'whole': expected an integer, found number", DecodeNarrow},
        RejectedCase{"FloatAboveRange", R"({"real":1e39})",
                     "'real': the number 1e+39 is out of range for a 32-bit float", DecodeNarrow},
        RejectedCase{"TextIntoInt", R"({"whole":"5"})", "'whole': expected an integer, found string", DecodeNarrow},
        RejectedCase{"NullIntoInt", R"({"whole":null})", "'whole': expected an integer, found null", DecodeNarrow},
        RejectedCase{"NumberIntoBool", R"({"flag":1})", "'flag': expected a boolean, found number", DecodeNarrow},
        RejectedCase{"NumberIntoText", R"({"text":5})", "'text': expected a string, found number", DecodeNarrow},
        RejectedCase{"OtherTextIntoFloat", R"({"real":"infinity"})", "'real': expected a number, found string",
                     DecodeNarrow},
        RejectedCase{"ObjectIntoList", R"({"list":{}})", "'list': expected an array, found object", DecodeNarrow},
        RejectedCase{"TextInList", R"({"list":[1,"2"]})", "'list[1]': expected an integer, found string", DecodeNarrow},
        RejectedCase{"FractionIntoDate", R"({"date":1.5})", "'date': expected an integer, found number", DecodeNarrow},
        RejectedCase{"TextIntoEnum", R"({"participations":[{},{"league":"gold"}]})",
                     "JSON field 'participations[1].league': expected an integer, found string", DecodeEvent},
        RejectedCase{"ArrayIntoRecord", R"({"medals":[1]})", "'medals': expected an object, found array", DecodeEvent},
        RejectedCase{"ByteInBytes", R"({"binary":[0,300]})", "'binary[1]': the number 300 is out of range",
                     DecodeEvent},
        RejectedCase{"InsideOptional", R"({"bonus":{"gold":true}})", "'bonus.gold': expected an integer", DecodeEvent},
        RejectedCase{"InheritedField", R"({"createdAt":"yesterday"})", "'createdAt': expected an integer",
                     DecodeEvent}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(ValueCodecTest, NonFiniteFloatsTravelAsTextsAndRoundTrip) {
    Narrow record;
    // JSON has no number for NaN or infinity, so they are written as texts.
    record.real = std::numeric_limits<float>::quiet_NaN();
    record.precise = std::numeric_limits<double>::infinity();
    const std::string text = Serialize(record);
    EXPECT_NE(text.find(R"("real":"NaN","precise":"Infinity")"), std::string::npos) << text;

    const std::optional<Narrow> back = Deserialize<Narrow>(text);
    ASSERT_TRUE(back.has_value());
    // NaN is not equal to itself, so comparing whole records would fail here even after a correct
    // round trip.
    EXPECT_TRUE(std::isnan(back->real));
    EXPECT_EQ(back->precise, std::numeric_limits<double>::infinity());
}

TEST(ValueCodecTest, ExtremeValuesRoundTripExactly) {
    Narrow record;
    record.whole = std::numeric_limits<int>::min();
    record.wide = std::numeric_limits<std::int64_t>::min();
    record.wideUnsigned = std::numeric_limits<std::uint64_t>::max();
    // The smallest positive float, about 1.4e-45; rounding on the way would turn it into zero or
    // another value.
    record.real = std::numeric_limits<float>::denorm_min();
    // Gives 0.30000000000000004, which needs all 17 digits to read back as the same double.
    record.precise = 0.1 + 0.2;
    record.date = Date{std::chrono::milliseconds{std::numeric_limits<std::int64_t>::max()}};
    // Deserialize returns an optional, and an empty one does not equal the record, so this also
    // checks that a record came back.
    EXPECT_EQ(Deserialize<Narrow>(Serialize(record)), record);
}

TEST(ValueCodecTest, EmptyOptionalIsLeftOutAndAPresentOneIsWritten) {
    FinishedEventData record;
    // count tells a missing member from one that is present with the value null.
    EXPECT_EQ(ToJson(record).count("bonus"), 0u);
    // All zeros, yet it must be written: whether the optional holds a value decides, not what the
    // value is.
    record.bonus = Medals{};
    EXPECT_EQ(ToJson(record)["bonus"], Parse(R"({"bronze":0,"silver":0,"gold":0})"));
}

TEST(ValueCodecTest, AListIsReplacedNotAppendedTo) {
    FinishedEventData record;
    record.dudidByDifficulty = {1, 2, 3};
    // Appending would give 1, 2, 3, 9. Lists differ here from nested records, whose unnamed
    // members keep their old values.
    FromJson(Parse(R"({"dudidByDifficulty":[9]})"), record);
    EXPECT_EQ(record.dudidByDifficulty, std::vector<int>{9});
}

} // namespace
} // namespace engine::json
