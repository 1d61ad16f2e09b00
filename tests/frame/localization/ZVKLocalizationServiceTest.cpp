/*
 * Checks text lookup by key, in the current language or a named one, against a small set of
 * fixture tables. Lookups return plain text with its placeholders unfilled, and a failed lookup
 * returns an empty text so that callers can go on working with it. Only an absent key is logged.
 */
#include "frame/localization/ZVKLocalizationService.h"

#include <array>
#include <optional>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "frame/utils/StringExtensions.h"
#include "tests/platform/localization/ScopedLocalization.h"

namespace frame {
namespace {

class ZVKLocalizationServiceTest : public testing::Test {
protected:
    platform::ScopedLocalization m_localization{platform::FIXTURE_TABLES, "English"};
    // Built after the tables are installed, so it holds only what the lookups themselves log.
    engine::LogCapture m_log;
};

TEST_F(ZVKLocalizationServiceTest, LooksUpInTheCurrentLanguage) {
    EXPECT_EQ(ZVKLocalizationService::GetTextByKey("Greeting"), "Hello *");
    platform::ActiveLocalization::Package().SetCurrentLanguage("Spanish (Castilian)");
    EXPECT_EQ(ZVKLocalizationService::GetTextByKey("Greeting"), "Hola *");
    EXPECT_TRUE(m_log.Entries().empty());
}

TEST_F(ZVKLocalizationServiceTest, LooksUpInTheNamedLanguageWhateverTheCurrentOne) {
    EXPECT_EQ(ZVKLocalizationService::GetTextByKeyInLanguage("Greeting", "French"), "Bonjour *");
    // Without a language argument the lookup uses Spanish, not the current language, which is
    // English here.
    EXPECT_EQ(ZVKLocalizationService::GetTextByKeyInLanguage("Greeting"), "Hola *");
    EXPECT_EQ(platform::ActiveLocalization::Package().CurrentLanguage(), "English");
}

TEST_F(ZVKLocalizationServiceTest, PlaceholdersComeBackForTheCallerToFill) {
    // Two placeholder styles exist: numbered ones such as [0], filled by position from a list, and
    // a single "*", filled by plain replacement.
    const std::string text = ZVKLocalizationService::GetTextByKey("Score");
    EXPECT_EQ(text, "You scored [0] points in [1]");
    constexpr std::array<std::string_view, 2> parameters{"12", "Arcade"};
    EXPECT_EQ(platform::LocalizationPackage::ApplyParameters(text, parameters), "You scored 12 points in Arcade");
    EXPECT_EQ(StringExtensions::Replace(ZVKLocalizationService::GetTextByKey("Greeting"), "*", "Ana"), "Hello Ana");
}

// A missing text must still be a text: callers replace "*" in it straight away.
TEST_F(ZVKLocalizationServiceTest, MissingKeyOrTextGivesAnEmptyTextWithoutALogLine) {
    EXPECT_EQ(ZVKLocalizationService::GetTextByKey("NoSuchKey"), "");
    EXPECT_EQ(ZVKLocalizationService::GetTextByKey(""), "");
    // The key exists but has no French text. The result is empty and does not fall back to the
    // English one.
    EXPECT_EQ(ZVKLocalizationService::GetTextByKeyInLanguage("Score", "French"), "");
    EXPECT_EQ(ZVKLocalizationService::GetTextByKeyInLanguage("Greeting", "Klingon"), "");
    EXPECT_EQ(StringExtensions::Replace(ZVKLocalizationService::GetTextByKey("NoSuchKey"), "*", "Ana"), "");
    EXPECT_TRUE(m_log.Entries().empty());
}

TEST_F(ZVKLocalizationServiceTest, AbsentKeyLogsTheErrorOnceAndGivesAnEmptyText) {
    // An absent key differs from an empty one: nullopt logs an error, while "" above stays silent.
    EXPECT_EQ(ZVKLocalizationService::GetTextByKey(std::nullopt), "");
    EXPECT_EQ(m_log.Entries(), (std::vector<engine::LogEntry>{{engine::LogLevel::Error, "a_keyNOT FOUNDED"}}));
    // Cleared so that the second lookup is seen to log its own single line.
    m_log.Clear();

    EXPECT_EQ(ZVKLocalizationService::GetTextByKeyInLanguage(std::nullopt, "English"), "");
    EXPECT_EQ(m_log.Entries(), (std::vector<engine::LogEntry>{{engine::LogLevel::Error, "a_keyNOT FOUNDED"}}));
}

TEST(ZVKLocalizationServiceWithoutTablesTest, GivesEmptyTexts) {
    // Install returns what was active before. It is put back at the end, since the active tables
    // are shared by the whole process and later tests would otherwise find none.
    const auto previous = platform::ActiveLocalization::Install(nullptr);
    EXPECT_EQ(ZVKLocalizationService::GetTextByKey("Greeting"), "");
    platform::ActiveLocalization::Install(previous);
}

} // namespace
} // namespace frame
