/*
 * Table test of PluginMessageReader::Read, which turns a JSON text from the native plug-in into a
 * keyboard message, a receiver message or nothing. A row pairs a text with the optional result,
 * where nullopt means that the text is refused as a whole. A separate test covers turning the
 * keyboard's share of the screen height into pixels.
 */
#include "account/nativeinput/PluginMessage.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace account {
namespace {

struct ReadCase {
    std::string_view m_name;
    std::string_view m_text;
    std::optional<PluginMessage> m_expected;
};

// Rows print by name, so that test names stay the same from run to run.
void PrintTo(const ReadCase& a_row, std::ostream* a_out) {
    *a_out << a_row.m_name;
}

class PluginMessageReaderTest : public testing::TestWithParam<ReadCase> {};

TEST_P(PluginMessageReaderTest, ReadsOnlyWhatItsKindNeeds) {
    // Compares the whole optional, so a message of the wrong kind fails just as a wrong field
    // does.
    EXPECT_EQ(PluginMessageReader::Read(GetParam().m_text), GetParam().m_expected);
}

// Values out of range and values of the wrong type are treated differently. A keyheight of 1e300
// is cut to 1 and -3 is raised to 0, but "big" refuses the message. A text that is not a string is
// merely left out, while a bad senderId refuses everything: 4294967296 is 2 to the 32nd and, cut
// to 32 bits, would become 0 and address the wrong receiver.
INSTANTIATE_TEST_SUITE_P(
    Table, PluginMessageReaderTest,
    testing::Values(
        ReadCase{"Keyboard", R"({"msg":"ShowKeyboard","show":true,"keyheight":0.25})",
                 PluginKeyboardMessage{true, 0.25f}},
        ReadCase{"KeyboardHeightAboveTheScreenIsKeptToIt", R"({"msg":"ShowKeyboard","show":true,"keyheight":1e300})",
                 PluginKeyboardMessage{true, 1.0f}},
        ReadCase{"NegativeKeyboardHeightIsNone", R"({"msg":"ShowKeyboard","show":false,"keyheight":-3})",
                 PluginKeyboardMessage{false, 0.0f}},
        ReadCase{"KeyboardWithoutShow", R"({"msg":"ShowKeyboard","keyheight":0.25})", std::nullopt},
        ReadCase{"KeyboardWithTextHeight", R"({"msg":"ShowKeyboard","show":true,"keyheight":"big"})", std::nullopt},
        ReadCase{"TextChange", R"({"senderId":3,"msg":"TextChange","text":"ana"})",
                 PluginReceiverMessage{3, "TextChange", "ana"}},
        ReadCase{"ReturnWithoutText", R"({"senderId":0,"msg":"ReturnPressed"})",
                 PluginReceiverMessage{0, "ReturnPressed", std::nullopt}},
        ReadCase{"TextOfAnotherTypeIsNoText", R"({"senderId":0,"msg":"TextChange","text":5})",
                 PluginReceiverMessage{0, "TextChange", std::nullopt}},
        ReadCase{"SenderIdBeyondAnInt", R"({"senderId":4294967296,"msg":"ReturnPressed"})", std::nullopt},
        ReadCase{"SenderIdAsText", R"({"senderId":"1","msg":"ReturnPressed"})", std::nullopt},
        ReadCase{"FractionalSenderId", R"({"senderId":1.5,"msg":"ReturnPressed"})", std::nullopt},
        ReadCase{"NoMsg", R"({"senderId":1})", std::nullopt}, ReadCase{"MsgNotText", R"({"msg":3})", std::nullopt},
        ReadCase{"NotAnObject", R"(["ShowKeyboard"])", std::nullopt}, ReadCase{"NotJson", "{msg:", std::nullopt},
        ReadCase{"Empty", "", std::nullopt}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

// 0.25 of 1920 is exactly 480; 0.3333 of 1000 is about 333.3 and loses its fraction.
TEST(PluginKeyboardMessageTest, TruncatesThePixelsTowardZero) {
    EXPECT_EQ((PluginKeyboardMessage{true, 0.25f}.HeightInPixels(1920)), 480);
    EXPECT_EQ((PluginKeyboardMessage{true, 0.3333f}.HeightInPixels(1000)), 333);
}

} // namespace
} // namespace account
