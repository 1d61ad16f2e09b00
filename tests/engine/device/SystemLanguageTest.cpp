#include "engine/device/SystemLanguage.h"

#include <ostream>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/math/MathTestSupport.h"

namespace engine {
namespace {

struct LanguageCase {
    std::string_view m_name;
    std::string_view m_text;
    SystemLanguage m_language;

    friend void PrintTo(const LanguageCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class ParseSystemLanguageTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(ParseSystemLanguageTest, ReadsLanguageNames) {
    EXPECT_EQ(ParseSystemLanguage(GetParam().m_text), GetParam().m_language);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseSystemLanguageTest,
    testing::Values(LanguageCase{"Catalan", "Catalan", SystemLanguage::Catalan},
                    LanguageCase{"CaseIsIgnored", "spanish", SystemLanguage::Spanish},
                    LanguageCase{"TwoWords", "ChineseSimplified", SystemLanguage::ChineseSimplified},
                    LanguageCase{"UnknownByName", "Unknown", SystemLanguage::Unknown},
                    LanguageCase{"NotALanguage", "Klingon", SystemLanguage::Unknown},
                    LanguageCase{"Empty", "", SystemLanguage::Unknown},
                    LanguageCase{"PackageNameIsNotASystemName", "Spanish (Castilian)", SystemLanguage::Unknown}),
    kRowName);

TEST(SystemLanguageTest, NamesAreTheOnesTheLanguageRuleCompares) {
    EXPECT_EQ(SystemLanguageName(SystemLanguage::Catalan), "Catalan");
    EXPECT_EQ(SystemLanguageName(SystemLanguage::Unknown), "Unknown");
    for (int index = 0; index <= static_cast<int>(SystemLanguage::Unknown); ++index) {
        const auto language = static_cast<SystemLanguage>(index);
        EXPECT_EQ(ParseSystemLanguage(SystemLanguageName(language)), language) << SystemLanguageName(language);
    }
}

} // namespace
} // namespace engine
