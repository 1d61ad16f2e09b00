/*
 * Turns language names into SystemLanguage values and back. ParseSystemLanguage answers Unknown
 * for text it does not recognise, while FindSystemLanguage answers nothing, so only the second can
 * tell a bad name from the word "Unknown". The table gives each text to both functions, and the
 * last test sends every enumerator through its name and back.
 */
#include "engine/device/SystemLanguage.h"

#include <optional>
#include <ostream>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

struct LanguageCase {
    std::string_view m_name;
    std::string_view m_text;
    // What ParseSystemLanguage answers, which is Unknown for a name outside the list.
    SystemLanguage m_language;
    // What FindSystemLanguage answers: nothing for a name outside the list.
    std::optional<SystemLanguage> m_found;

    friend void PrintTo(const LanguageCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class ParseSystemLanguageTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(ParseSystemLanguageTest, ReadsLanguageNames) {
    EXPECT_EQ(ParseSystemLanguage(GetParam().m_text), GetParam().m_language);
    EXPECT_EQ(FindSystemLanguage(GetParam().m_text), GetParam().m_found);
}

// "Unknown" and "Klingon" both parse to Unknown, but just the first is found, because it is itself
// a listed name. Case does not matter, yet the whole text has to match: "Spanish (Castilian)" is
// not taken for Spanish.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseSystemLanguageTest,
    testing::Values(LanguageCase{"Catalan", "Catalan", SystemLanguage::Catalan, SystemLanguage::Catalan},
                    LanguageCase{"CaseIsIgnored", "spanish", SystemLanguage::Spanish, SystemLanguage::Spanish},
                    LanguageCase{"TwoWords", "ChineseSimplified", SystemLanguage::ChineseSimplified,
                                 SystemLanguage::ChineseSimplified},
                    LanguageCase{"UnknownByName", "Unknown", SystemLanguage::Unknown, SystemLanguage::Unknown},
                    LanguageCase{"NotALanguage", "Klingon", SystemLanguage::Unknown, std::nullopt},
                    LanguageCase{"Empty", "", SystemLanguage::Unknown, std::nullopt},
                    LanguageCase{"PackageNameIsNotASystemName", "Spanish (Castilian)", SystemLanguage::Unknown,
                                 std::nullopt}),
    kRowName);

TEST(SystemLanguageTest, NamesAreTheOnesTheLanguageRuleCompares) {
    EXPECT_EQ(SystemLanguageName(SystemLanguage::Catalan), "Catalan");
    EXPECT_EQ(SystemLanguageName(SystemLanguage::Unknown), "Unknown");
    // Relies on Unknown being the last enumerator and on the values running from 0 without gaps. A
    // language added after Unknown would not be reached by this loop.
    for (int index = 0; index <= static_cast<int>(SystemLanguage::Unknown); ++index) {
        const auto language = static_cast<SystemLanguage>(index);
        EXPECT_EQ(ParseSystemLanguage(SystemLanguageName(language)), language) << SystemLanguageName(language);
    }
}

} // namespace
} // namespace engine
