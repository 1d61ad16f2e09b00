/*
 * Feeds key events to the keyboard state frame by frame and checks when a key reads as down, held
 * and up. A key changes at most once per frame: a second change waits for a later frame, so a
 * quick press and release is still seen as both. Events that make no sense for the key's state are
 * dropped with a warning in the log. Most cases are table rows, run through the shared
 * frame-sequence check.
 */
#include "engine/input/KeyboardState.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/input/FrameSequenceCase.h"
#include "tests/engine/math/MathTestSupport.h"

namespace engine {
namespace {

constexpr KeyEvent Down(KeyCode a_key = KeyCode::Escape) {
    return {a_key, KeyAction::Down};
}
constexpr KeyEvent Up(KeyCode a_key = KeyCode::Escape) {
    return {a_key, KeyAction::Up};
}

class KeyboardStateTest : public testing::Test {
protected:
    void Frame(const std::vector<KeyEvent>& a_events = {}) {
        // Has to come before the new events: it ends the previous frame's down and up marks and
        // lets an event that was waiting take effect.
        m_keyboard.BeginFrame();
        for (const KeyEvent& event : a_events)
            m_keyboard.Apply(event);
    }

    // The Escape key's state: "down", "held" and "up" as they hold, in that order.
    [[nodiscard]] std::string Describe(KeyCode a_key = KeyCode::Escape) const {
        std::string text;
        const auto add = [&text](bool a_holds, std::string_view a_word) {
            if (!a_holds) return;
            // The space goes in only between words, so a key with no state gives an empty string
            // and not a blank.
            if (!text.empty()) text += ' ';
            text += a_word;
        };
        add(m_keyboard.IsDown(a_key), "down");
        add(m_keyboard.IsHeld(a_key), "held");
        add(m_keyboard.IsUp(a_key), "up");
        return text;
    }

    LogCapture m_log;
    KeyboardState m_keyboard;
};

using KeyCase = FrameSequenceCase<KeyEvent>;

// Takes the parameter through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class KeySequenceTest : public KeyboardStateTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeySequenceTest, DownHeldAndUpFallOnTheirFrames) {
    ExpectFrameSequence(
        GetParam(), m_log, [this](const std::vector<KeyEvent>& a_events) { Frame(a_events); },
        [this] { return Describe(); });
}

// In LaterEventsOfAWaitingKeyFollowIt the first press applies at once, the release waits, and the
// second press queues behind it, giving down, up and down over three frames. Taken at once, that
// second press would have been dropped as one of a held key. A trailing true means that the run
// must log a warning; rows without it must log nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, KeySequenceTest,
    testing::Values(
        KeyCase{"PressHoldRelease", {{Down()}, {}, {Up()}, {}}, {"down held", "held", "up", ""}},
        KeyCase{"UpInTheDownFrameWaitsAFrame", {{Down(), Up()}, {}, {}}, {"down held", "up", ""}},
        KeyCase{"DownInTheUpFrameWaitsAFrame", {{Down()}, {Up(), Down()}, {}}, {"down held", "up", "down held"}},
        KeyCase{"LaterEventsOfAWaitingKeyFollowIt", {{Down(), Up(), Down()}, {}, {}}, {"down held", "up", "down held"}},
        KeyCase{"OtherKeysDoNotCount", {{Down(KeyCode::Return)}, {Up(KeyCode::Return)}}, {"", ""}},
        KeyCase{"UpOfAKeyNotHeldIsIgnored", {{Up()}, {}}, {"", ""}, true},
        KeyCase{"DownOfAHeldKeyIsIgnored", {{Down()}, {Down()}}, {"down held", "held"}, true}),
    kRowName);

TEST_F(KeyboardStateTest, KeysAreIndependent) {
    Frame({Down(KeyCode::LeftArrow), Down(KeyCode::RightArrow)});
    // Only the left key gets an event, so the right one passes from down to held by the start of
    // the frame alone.
    Frame({Up(KeyCode::LeftArrow)});
    EXPECT_EQ(Describe(KeyCode::LeftArrow), "up");
    EXPECT_EQ(Describe(KeyCode::RightArrow), "held");
}

TEST_F(KeyboardStateTest, NoneIsNoKey) {
    // The press is dropped with a warning, so None never reads as down or held.
    Frame({Down(KeyCode::None)});
    EXPECT_EQ(Describe(KeyCode::None), "");
    EXPECT_TRUE(m_log.Contains(LogLevel::Warning, "Input: the press of key None is ignored because it is no key"));
}

TEST_F(KeyboardStateTest, TypedTextLastsOneFrame) {
    Frame();
    // Typed after the frame begins, because BeginFrame clears the text. The two calls are joined,
    // and the line break is kept as typed.
    m_keyboard.Type("ho");
    m_keyboard.Type("la\n");
    EXPECT_EQ(m_keyboard.TypedText(), "hola\n");
    Frame();
    EXPECT_EQ(m_keyboard.TypedText(), "");
}

} // namespace
} // namespace engine
