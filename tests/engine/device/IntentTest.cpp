/*
 * Builds intents and compares the single line that Describe prints for each with the exact
 * expected text. The line starts with the action, and the parts that are set follow it, such as
 * data, type, package, extras and chooser title. Most cases are rows of one table; two helpers
 * build the intents that need fields set by hand, and a last test checks the fields that SendText
 * fills in.
 */
#include "engine/device/Intent.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

Intent OpenSettings() {
    Intent intent{"android.settings.APPLICATION_DETAILS_SETTINGS", "package:com.zvk.pimbo"};
    intent.m_categories = {"android.intent.category.DEFAULT"};
    // Describe prints the flags in hexadecimal with a 0x prefix, so the table row repeats this
    // number as written here.
    intent.m_flags = 0x10000000;
    return intent;
}

// Names a package and no chooser title, so its line has a package part before the extras and no
// chooser part at the end.
Intent ShareToOneApp() {
    Intent intent{std::string(Intent::ActionSend)};
    intent.m_type = "text/plain";
    intent.m_package = "com.example.messenger";
    intent.m_extras = {{std::string(Intent::ExtraText), "Juega conmigo"}};
    return intent;
}

struct DescribeCase {
    std::string_view m_name;
    Intent m_intent;
    std::string_view m_line;

    // GoogleTest finds this function by argument-dependent lookup and prints the row's name in
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const DescribeCase& a_case, std::ostream* a_out) { *a_out << a_case.m_name; }
};

class IntentDescribeTest : public testing::TestWithParam<DescribeCase> {};

TEST_P(IntentDescribeTest, PrintsOneLine) {
    EXPECT_EQ(GetParam().m_intent.Describe(), GetParam().m_line);
}

// Plain values stand bare, while a value that is empty or holds a space, a quote or a line break
// is put in quotes. An empty subject is still printed, as SUBJECT="". In the row with a bad byte,
// 0xff cannot occur in UTF-8, so it becomes the three bytes ef bf bd, the replacement character
// U+FFFD, and the value is quoted even though it has no space.
INSTANTIATE_TEST_SUITE_P(
    Table, IntentDescribeTest,
    testing::Values(DescribeCase{"StorePage", Intent::View("market://details?id=com.zvk.pimbo"),
                                 "android.intent.action.VIEW market://details?id=com.zvk.pimbo"},
                    DescribeCase{"ShareThroughTheChooser", Intent::SendText("Pimbo", "Play with me", "Share via"),
                                 "android.intent.action.SEND type=text/plain android.intent.extra.SUBJECT=Pimbo "
                                 "android.intent.extra.TEXT=\"Play with me\" chooser=\"Share via\""},
                    DescribeCase{"LineBreaksAndQuotesAreEscaped", Intent::SendText("", "one\ntwo \"three\""),
                                 "android.intent.action.SEND type=text/plain android.intent.extra.SUBJECT=\"\" "
                                 "android.intent.extra.TEXT=\"one\\ntwo \\\"three\\\"\""},
                    DescribeCase{"BytesThatAreNotTextAreReplaced", Intent::View("http://x/\xff"),
                                 "android.intent.action.VIEW \"http://x/\xef\xbf\xbd\""},
                    DescribeCase{"SettingsPage", OpenSettings(),
                                 "android.settings.APPLICATION_DETAILS_SETTINGS package:com.zvk.pimbo "
                                 "category=android.intent.category.DEFAULT flags=0x10000000"},
                    DescribeCase{"OneTargetApplication", ShareToOneApp(),
                                 "android.intent.action.SEND type=text/plain package=com.example.messenger "
                                 "android.intent.extra.TEXT=\"Juega conmigo\""}),
    kRowName);

TEST(IntentTest, SendTextCarriesSubjectAndText) {
    const Intent intent = Intent::SendText("Subject", "Text", "Title");
    EXPECT_EQ(intent.m_action, Intent::ActionSend);
    EXPECT_EQ(intent.m_type, "text/plain");
    // Vector comparison includes the order, so the subject has to come before the text, which is
    // also the order Describe prints them in.
    EXPECT_EQ(intent.m_extras, (std::vector<IntentExtra>{{std::string(Intent::ExtraSubject), "Subject"},
                                                         {std::string(Intent::ExtraText), "Text"}}));
    EXPECT_EQ(intent.m_chooserTitle, "Title");
}

} // namespace
} // namespace engine
