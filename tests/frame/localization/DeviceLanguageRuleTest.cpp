/*
 * Checks, for a table of device languages, which language is forced and what the localization
 * package is set to afterwards. Each row asks the rule for its answer first and then applies it to
 * a freshly installed package, so the decision and its effect are tested separately.
 */
#include "frame/localization/DeviceLanguageRule.h"

#include <ostream>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/platform/localization/ScopedLocalization.h"

namespace frame {
namespace {

struct LanguageRuleCase {
    std::string_view m_name;
    std::string_view m_systemLanguage;
    // Empty when the rule leaves the package's language alone; m_currentAfter is then the starting
    // language, English.
    std::optional<std::string_view> m_forced;
    std::string_view m_currentAfter;

    // GoogleTest finds this by name and prints the row's name instead of its raw bytes when a case
    // fails.
    friend void PrintTo(const LanguageRuleCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class DeviceLanguageRuleTest : public testing::TestWithParam<LanguageRuleCase> {};

// The package starts on English in every row, as if it had chosen English for the device itself.
TEST_P(DeviceLanguageRuleTest, ForcesCastilianOnlyForCatalanOrUnrecognisedLanguages) {
    const LanguageRuleCase& row = GetParam();
    const platform::ScopedLocalization localization(platform::FIXTURE_TABLES, "English");

    EXPECT_EQ(ForcedLanguageForDevice(row.m_systemLanguage), row.m_forced);
    ApplyDeviceLanguageRule(row.m_systemLanguage, platform::ActiveLocalization::Package());
    EXPECT_EQ(platform::ActiveLocalization::Package().CurrentLanguage(), row.m_currentAfter);
}

// The empty language is labelled NoName because the label becomes part of the test name, which may
// not be empty. Basque shows that Catalan's treatment does not extend to other regional languages.
INSTANTIATE_TEST_SUITE_P(
    Table, DeviceLanguageRuleTest,
    testing::Values(LanguageRuleCase{"Catalan", "Catalan", "Spanish (Castilian)", "Spanish (Castilian)"},
                    LanguageRuleCase{"Unknown", "Unknown", "Spanish (Castilian)", "Spanish (Castilian)"},
                    LanguageRuleCase{"NoName", "", "Spanish (Castilian)", "Spanish (Castilian)"},
                    LanguageRuleCase{"Spanish", "Spanish", std::nullopt, "English"},
                    LanguageRuleCase{"English", "English", std::nullopt, "English"},
                    LanguageRuleCase{"Basque", "Basque", std::nullopt, "English"},
                    LanguageRuleCase{"French", "French", std::nullopt, "English"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace frame
