/*
 * Tests LocalizationPackage on small fixture tables and checks the shipped tables for keys that
 * must be there. A package joins the term tables of a folder, keeps a current language, and looks
 * up a key in that language or in one named by the caller. The other tests cover the choice of
 * language and the filling of numbered placeholders in a text. A failed lookup gives nullopt,
 * while a folder or a set of tables that cannot be used throws.
 */
#include "platform/localization/LocalizationPackage.h"

#include <array>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/platform/localization/ScopedLocalization.h"
#include "tests/support/BuildPaths.h"

namespace platform {
namespace {

// The path starts at the source folder, so the tests do not depend on the directory they are run
// from. Each call loads a new package, so a language change in one test does not reach another.
LocalizationPackage FixturePackage() {
    return LocalizationPackage::LoadFolder(std::filesystem::path(PIMBO_SOURCE_DIR) / FIXTURE_TABLES);
}

TEST(LocalizationPackageTest, LoadsEveryTableOfTheFolderInNameOrder) {
    const LocalizationPackage package = FixturePackage();
    EXPECT_EQ(package.Languages(), (std::vector<std::string>{"English", "Spanish (Castilian)", "French", "Catalan"}));
    // The first language is the current one until another is chosen.
    EXPECT_EQ(package.CurrentLanguage(), "English");
    EXPECT_EQ(package.GetTranslation("Greeting"), "Hello *");
    // The escapes are the UTF-8 bytes of "é", which makes the comparison independent of the
    // encoding of the source.
    EXPECT_EQ(package.GetTranslation("Farewell", "Catalan"), "Ad\xC3\xA9u");
    EXPECT_EQ(package.GetTranslation("Farewell"), std::nullopt); // that table has no English column
    // A missing text gives nullopt; the lookup does not fall back to another language.
    EXPECT_EQ(package.GetTranslation("Score", "French"), std::nullopt);
    EXPECT_EQ(package.GetTranslation("TwoLines", "English"), "First line\nsecond line");
}

TEST(LocalizationPackageTest, TheShippedTablesHoldEveryDateKeyInEveryLanguage) {
    const LocalizationPackage package =
        LocalizationPackage::LoadFolder(std::filesystem::path(PIMBO_SOURCE_DIR) / SHIPPED_TABLES);
    // Makes sure there is at least one language, as the loop below would pass without checking
    // anything if there were none.
    ASSERT_TRUE(package.HasLanguage("Spanish (Castilian)"));
    for (const std::string& language : package.Languages()) {
        for (int month = 1; month <= 12; ++month) {
            // Months below 10 get a leading zero: 3 gives Date_Month03 and 12 gives Date_Month12.
            const std::string key = (month < 10 ? "Date_Month0" : "Date_Month") + std::to_string(month);
            EXPECT_TRUE(package.GetTranslation(key, language)) << key << " in " << language;
        }
        EXPECT_TRUE(package.GetTranslation("Date_FormatAt", language)) << language;
    }
}

// Keys the game looks up by name: a key missing from the tables would show the player a blank label.
TEST(LocalizationPackageTest, TheShippedTablesHoldEveryKeyThePanelsAndFormsShowInEveryLanguage) {
    const LocalizationPackage package =
        LocalizationPackage::LoadFolder(std::filesystem::path(PIMBO_SOURCE_DIR) / SHIPPED_TABLES);
    // Lookups go by exact spelling, so "Succes" and "Retrail" must stay as they are unless the
    // tables and the callers change with them.
    constexpr std::string_view keys[]{"Common_Ok",
                                      "Common_Good",
                                      "Common_Ups",
                                      "Common_GoToFiscalData",
                                      "Wallet_NotificationSuccesInfo",
                                      "Wallet_NotificationErrorInfo",
                                      "ClaimMoney_FiscalDataVerify_Title",
                                      "ClaimMoney_FiscalDataVerify_Text",
                                      "ClaimMoney_FiscalDataVerify_Btn",
                                      "ClaimMoney_TextMistake1",
                                      "ClaimMoney_TextMistake2",
                                      "PopUp_Retrail_TitleCodeAccepted",
                                      "PopUp_Retrail_SubtitleMaxRetries",
                                      "PopUp_Retrail_InfoMaxRetries",
                                      "PopUp_Dudid_TitleInvitationAccepted",
                                      "PopUp_Dudid_InfoMaxRetries",
                                      "RegisterUser_ErrorUserRegex",
                                      "RegisterMail_ErrorEmailRegex",
                                      "Error_PasswordRegex",
                                      "UpdatePass_Error2",
                                      "Error_UnknownRegex"};
    for (const std::string& language : package.Languages()) {
        for (const std::string_view key : keys) {
            const std::optional<std::string> text = package.GetTranslation(key, language);
            // An empty text fails like a missing one, as both would leave the label blank.
            EXPECT_TRUE(text && !text->empty()) << key << " in " << language;
        }
    }
}

TEST(LocalizationPackageTest, ChangingToAnUnknownLanguageIsRefusedWithAWarning) {
    LocalizationPackage package = FixturePackage();
    engine::LogCapture capture;

    package.SetCurrentLanguage("French");
    package.SetCurrentLanguage("Klingon");

    // The refused change leaves the language chosen before it, French, and does not go back to the
    // first one.
    EXPECT_EQ(package.CurrentLanguage(), "French");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "\"Klingon\""));
    EXPECT_EQ(package.GetTranslation("Greeting"), "Bonjour *");
}

// m_systemLanguage is the name the system reports, and m_chosen is the table language that must be
// current afterwards.
struct SystemLanguageCase {
    std::string_view m_name;
    std::string_view m_systemLanguage;
    std::string_view m_chosen;

    // GoogleTest finds this function by argument-dependent lookup and prints the row's name in
    // place of its raw bytes.
    friend void PrintTo(const SystemLanguageCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class SelectSystemLanguageTest : public testing::TestWithParam<SystemLanguageCase> {};

TEST_P(SelectSystemLanguageTest, ChoosesTheTablesLanguage) {
    // The package is first moved to French, which no row expects. A result of "English" therefore
    // shows that the first language was really chosen and not just left from loading.
    LocalizationPackage package = FixturePackage();
    package.SetCurrentLanguage("French");
    package.SelectSystemLanguage(GetParam().m_systemLanguage);
    EXPECT_EQ(package.CurrentLanguage(), GetParam().m_chosen);
}

// An exact name wins, "Spanish" finds "Spanish (Castilian)", and a name that fits nothing takes
// the first language, English.
INSTANTIATE_TEST_SUITE_P(Table, SelectSystemLanguageTest,
                         testing::Values(SystemLanguageCase{"SameName", "Catalan", "Catalan"},
                                         SystemLanguageCase{"VariantOfTheName", "Spanish", "Spanish (Castilian)"},
                                         SystemLanguageCase{"NoneFitsTakesTheFirst", "German", "English"},
                                         SystemLanguageCase{"UnknownTakesTheFirst", "Unknown", "English"}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(LocalizationPackageTest, TermInTwoTablesIsRefused) {
    std::vector<TermTable> tables;
    // Each table is valid by itself; the repeated key A can only be noticed when the package joins
    // them. Refusing it avoids a text that depends on which table came first.
    tables.push_back(TermTable::Parse("Key\tEnglish\nA\tone\n", "First.tsv"));
    tables.push_back(TermTable::Parse("Key\tEnglish\nA\ttwo\n", "Second.tsv"));
    EXPECT_THROW(LocalizationPackage{std::move(tables)}, std::runtime_error);
}

TEST(LocalizationPackageTest, MissingFolderThrowsAndAnEmptyPackageFindsNothing) {
    EXPECT_THROW((void)LocalizationPackage::LoadFolder(std::filesystem::path(PIMBO_SOURCE_DIR) / "no-such-folder"),
                 std::runtime_error);
    // A package without tables is usable: its current language is the empty name and lookups give
    // nullopt.
    const LocalizationPackage empty;
    EXPECT_EQ(empty.CurrentLanguage(), "");
    EXPECT_EQ(empty.GetTranslation("Greeting"), std::nullopt);
}

// m_text is the text with placeholders, and m_expected is the same text after the two parameters
// are filled in.
struct ParameterCase {
    std::string_view m_name;
    std::string_view m_text;
    std::string_view m_expected;

    friend void PrintTo(const ParameterCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class ApplyParametersTest : public testing::TestWithParam<ParameterCase> {};

// Every row fills the parameters "3" and "[1] Ana".
TEST_P(ApplyParametersTest, FillsNumberedPlaceholders) {
    // The second parameter itself looks like a placeholder. It has to come out unchanged, so
    // inserted text must not be searched again.
    constexpr std::array<std::string_view, 2> parameters{"3", "[1] Ana"};
    EXPECT_EQ(LocalizationPackage::ApplyParameters(GetParam().m_text, parameters), GetParam().m_expected);
}

// Indexes start at 0, so "[1]/[0]/[0]" becomes "[1] Ana/3/3". Text that is not a digit index with
// a matching parameter stays as written, such as "[2]", "[-1]" or "[ 0]". In "[[0]]" only the
// inner pair is a placeholder, which leaves "[3]".
INSTANTIATE_TEST_SUITE_P(
    Table, ApplyParametersTest,
    testing::Values(ParameterCase{"BothInOrder", "You scored [0] points, [1]", "You scored 3 points, [1] Ana"},
                    ParameterCase{"RepeatedAndReversed", "[1]/[0]/[0]", "[1] Ana/3/3"},
                    ParameterCase{"PlaceholderWithoutParameterStays", "[0] of [2]", "3 of [2]"},
                    ParameterCase{"BracketsThatAreNoPlaceholder", "[x] [] [-1] [ 0]", "[x] [] [-1] [ 0]"},
                    ParameterCase{"DoubleOpeningBracket", "[[0]]", "[3]"}, ParameterCase{"UnclosedBracket", "[0", "[0"},
                    ParameterCase{"NoPlaceholders", "plain", "plain"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace platform
