/*
 * Reads key names as they are written in scripts and checks that they give the right KeyCode, or
 * no value when the text names no key. Several spellings may lead to one key, but KeyCodeName
 * gives a single name, which has to parse back to the same key.
 */
#include "engine/input/KeyCode.h"

#include <optional>
#include <ostream>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

struct ParseCase {
    std::string_view m_name;
    std::string_view m_text;
    // Empty when the text names no key. That includes "None", which gives no value and not
    // KeyCode::None.
    std::optional<KeyCode> m_key;

    friend void PrintTo(const ParseCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class ParseKeyCodeTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseKeyCodeTest, ReadsScriptNames) {
    EXPECT_EQ(ParseKeyCode(GetParam().m_text), GetParam().m_key);
}

// "back" and "Escape" name one key, as do "return" and "enter". Arrows are read in short and long
// form, and a digit either as the bare character or by its enumerator name.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseKeyCodeTest,
    testing::Values(
        ParseCase{"BackIsEscape", "back", KeyCode::Escape}, ParseCase{"CaseIsIgnored", "BACK", KeyCode::Escape},
        ParseCase{"EnumeratorName", "Escape", KeyCode::Escape}, ParseCase{"Return", "return", KeyCode::Return},
        ParseCase{"EnterIsReturn", "enter", KeyCode::Return}, ParseCase{"Backspace", "backspace", KeyCode::Backspace},
        ParseCase{"ShortArrow", "left", KeyCode::LeftArrow}, ParseCase{"LongArrow", "uparrow", KeyCode::UpArrow},
        ParseCase{"Letter", "q", KeyCode::Q}, ParseCase{"Digit", "7", KeyCode::Digit7},
        ParseCase{"DigitByName", "Digit7", KeyCode::Digit7}, ParseCase{"NoneIsNoKey", "None", std::nullopt},
        ParseCase{"Empty", "", std::nullopt}, ParseCase{"Punctuation", "?", std::nullopt},
        ParseCase{"Unknown", "f13", std::nullopt}),
    kRowName);

TEST(KeyCodeTest, EveryKeyParsesBackFromItsName) {
    // Starts at 1 because index 0 is KeyCode::None, whose name does not parse to a key. The cast
    // relies on the key values running without gaps up to KEY_CODE_COUNT.
    for (std::size_t index = 1; index < KEY_CODE_COUNT; ++index) {
        const auto key = static_cast<KeyCode>(index);
        EXPECT_EQ(ParseKeyCode(KeyCodeName(key)), key) << KeyCodeName(key);
    }
}

} // namespace
} // namespace engine
