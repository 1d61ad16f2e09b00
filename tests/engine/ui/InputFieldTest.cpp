/*
 * Types into an input field by simulated touches, characters and keys, and checks the text it
 * keeps, the events it raises and what its labels show. Focus() taps the field, and Type() and
 * PressKey() each queue input and run one frame, so text must follow the focus in a later frame to
 * arrive. The change, end and submit listeners write to one list, which fixes their order as well
 * as their number.
 */
#include "engine/ui/InputField.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"
#include "engine/ui/Label.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;

// A field at (100, 800, 600, 100) with its text label and placeholder, its events recorded.
class InputFieldTest : public test::UiTestScene {
protected:
    // Wires up the members once they all exist: the labels are children of the field but serve it
    // only after they are set here.
    InputFieldTest() {
        m_field.SetTextComponent(&m_text);
        m_field.SetPlaceholder(&m_placeholder);
        m_placeholder.SetText("Your name");
        m_field.OnValueChanged().AddListener(
            [this](const std::string& a_text) { m_events.push_back("changed " + a_text); });
        m_field.OnEndEdit().AddListener([this](const std::string& a_text) { m_events.push_back("ended " + a_text); });
        m_field.OnSubmit().AddListener(
            [this](const std::string& a_text) { m_events.push_back("submitted " + a_text); });
    }

    // Taps the middle of the field: 100 + 600 / 2 and 800 + 100 / 2.
    void Focus() { Tap({400, 850}); }
    // The whole text arrives in a single frame; the field still takes it one character at a time.
    void Type(std::string_view a_text) {
        Touches().Type(a_text);
        m_runtime.Step();
    }
    void PressKey(KeyCode a_key) {
        Touches().PressKey(a_key);
        m_runtime.Step();
    }

    SceneObject& m_canvas{MakeCanvas("Canvas")};
    // Must come before the field and the two labels, which are all built on this object.
    SceneObject& m_fieldObject{MakeImage(m_canvas, "Name", {100, 800, 600, 100}).Object()};
    InputField& m_field{m_fieldObject.AddComponent<InputField>()};
    Label& m_text{CreateUiObject("Text", &m_fieldObject).AddComponent<Label>()};
    Label& m_placeholder{CreateUiObject("Placeholder", &m_fieldObject).AddComponent<Label>()};
};

// One row of the table: how the field is set up, what is typed into it and what must be left.
struct TypingCase {
    std::string m_name;
    InputField::ContentType m_contentType;
    // The largest number of characters, where 0 means no limit.
    int m_limit;
    std::string m_typed;
    std::string m_expected;
};

// Lets GoogleTest show the row by its name.
void PrintTo(const TypingCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class InputFieldTypingTest : public InputFieldTest, public testing::WithParamInterface<TypingCase> {};

TEST_P(InputFieldTypingTest, KeepsWhatTheFieldAccepts) {
    const TypingCase& row = GetParam();
    m_field.SetContentType(row.m_contentType);
    m_field.SetCharacterLimit(row.m_limit);
    Focus();
    // Stops here if the tap gave no focus; otherwise an empty text would look like a fault in the
    // filter.
    ASSERT_TRUE(m_field.IsFocused());
    Type(row.m_typed);
    EXPECT_EQ(m_field.Text(), row.m_expected);
}

using Content = InputField::ContentType;
// Characters are judged one by one against the text so far. In "-12a3-4" the first minus stands at
// the start and is kept, while the second comes after digits and is dropped. In "a@b@c..d" the
// second "@" and the second dot go. In "ab\ncd" the new line ends the edit, so "cd" has no field
// to go to.
INSTANTIATE_TEST_SUITE_P(
    Table, InputFieldTypingTest,
    testing::Values(TypingCase{"LimitCutsTyping", Content::Standard, 5, "abcdefg", "abcde"},
                    TypingCase{"NoLimit", Content::Standard, 0, "abcdefg", "abcdefg"},
                    TypingCase{"LimitCountsCharactersNotBytes", Content::Standard, 3,
                               "\xC3\xA9\xC3\xBC\xC3\xB1\xC3\xB6", "\xC3\xA9\xC3\xBC\xC3\xB1"},
                    TypingCase{"IntegerKeepsDigitsAndALeadingMinus", Content::IntegerNumber, 0, "-12a3-4", "-1234"},
                    TypingCase{"DecimalTakesOneSeparator", Content::DecimalNumber, 0, "3.1.4", "3.14"},
                    TypingCase{"AlphanumericDropsPunctuation", Content::Alphanumeric, 0, "ab-c_1!", "abc1"},
                    TypingCase{"NameCapitalisesWords", Content::Name, 0, "jOHN  smith", "John Smith"},
                    TypingCase{"EmailTakesOneAtAndNoDoubleDot", Content::EmailAddress, 0, "a@b@c..d", "a@bc.d"},
                    TypingCase{"PinTakesDigitsOnly", Content::Pin, 0, "12ab34", "1234"},
                    TypingCase{"ReturnEndsASingleLineField", Content::Standard, 0, "ab\ncd", "ab"},
                    TypingCase{"BackspaceDeletes", Content::Standard, 0, "abc\bd", "abd"},
                    TypingCase{"InvalidBytesAreDropped", Content::Standard, 0,
                               "a\xFF"
                               "b",
                               "ab"}),
    kRowName);

TEST_F(InputFieldTest, FocusComesAfterTheFrameOfThePress) {
    Touches().Press(0, {400, 850});
    // Queued for the same frame as the press. The field is focused by the end of that frame, yet
    // this character is not taken.
    Touches().Type("x");
    m_runtime.Step();
    EXPECT_EQ(m_eventSystem.CurrentSelectedGameObject(), &m_fieldObject);
    EXPECT_TRUE(m_field.IsFocused());
    EXPECT_EQ(m_field.Text(), "");
    Type("y");
    EXPECT_EQ(m_field.Text(), "y");
}

TEST_F(InputFieldTest, EditingRaisesChangesThenEndAndSubmit) {
    m_field.SetCharacterLimit(3);
    Focus();
    Type("abcd");
    PressKey(KeyCode::Return);
    // One change for each character kept and none for the "d" that no longer fits. Return ends the
    // edit first and submits after that.
    EXPECT_THAT(m_events, ElementsAre("changed a", "changed ab", "changed abc", "ended abc", "submitted abc"));
    EXPECT_FALSE(m_field.IsFocused());
    Type("z");
    EXPECT_EQ(m_field.Text(), "abc");
}

TEST_F(InputFieldTest, EscapeCancelsTheEditAndRestoresTheText) {
    m_field.SetText("Ann");
    // Drops the change raised by SetText, so that the list starts with the edit.
    m_events.clear();
    Focus();
    Type("Bob");
    PressKey(KeyCode::Escape);
    EXPECT_EQ(m_field.Text(), "Ann");
    // Focus selected the old text, so the first letter replaces all of "Ann". Escape reports the
    // restored text as one more change and then ends the edit, without a submit.
    EXPECT_THAT(m_events, ElementsAre("changed B", "changed Bo", "changed Bob", "changed Ann", "ended Ann"));
}

TEST_F(InputFieldTest, TypingReplacesTheTextSelectedOnFocusUnlessToldOtherwise) {
    m_field.SetText("old");
    Focus();
    Type("new");
    EXPECT_EQ(m_field.Text(), "new");

    m_field.SetOnFocusSelectAll(false);
    // Ends the first edit. The setting matters at the moment of focus, so the field has to be
    // focused anew.
    Tap({900, 1500});
    Focus();
    Type("er");
    // With nothing selected, the typed text goes in after what is there.
    EXPECT_EQ(m_field.Text(), "newer");
}

TEST_F(InputFieldTest, ABackspaceKeyDeletesLikeATypedBackspace) {
    Focus();
    Type("abc");
    // This goes in as a key press and not as a typed character, the other way a backspace can
    // reach the field.
    PressKey(KeyCode::Backspace);
    EXPECT_EQ(m_field.Text(), "ab");
}

TEST_F(InputFieldTest, ATypedCharacterThatDoesNotFitStillReportsTheSelectionItReplaced) {
    m_field.SetCharacterLimit(3);
    m_field.SetText("abc");
    m_field.SetOnFocusSelectAll(false);
    Focus();
    // Selects only the "b" of "abc". The field is full, so there is room for one character just
    // because this one is replaced.
    m_field.SetSelection(1, 2);
    m_events.clear();
    Type("XY");
    // "b" is replaced by "X"; then "Y" no longer fits.
    EXPECT_EQ(m_field.Text(), "aXc");
    // A single event, for the "X". The refused "Y" changes nothing and so reports nothing.
    EXPECT_THAT(m_events, ElementsAre("changed aXc"));
    m_field.SetSelection(0, 1);
    Type("Z");
    EXPECT_EQ(m_field.Text(), "ZXc");
}

TEST_F(InputFieldTest, SetTextObeysTheLimitAndTheContentType) {
    m_field.SetContentType(Content::IntegerNumber);
    m_field.SetCharacterLimit(4);
    m_field.SetText("12a345");
    // The letter is dropped before the limit is applied: "12345" is cut to "1234". Cutting to four
    // characters first would have left only "123".
    EXPECT_EQ(m_field.Text(), "1234");
    m_field.SetTextWithoutNotify("99");
    EXPECT_EQ(m_field.Text(), "99");
    // The silent setter changed the text but added no second entry.
    EXPECT_THAT(m_events, ElementsAre("changed 1234"));
}

TEST_F(InputFieldTest, TheLabelShowsTheTextOrAsterisksAndThePlaceholderOnlyWhenEmpty) {
    EXPECT_TRUE(m_placeholder.IsEnabled());
    m_field.SetText("secret");
    EXPECT_EQ(m_text.Text(), "secret");
    EXPECT_FALSE(m_placeholder.IsEnabled());
    m_field.SetContentType(Content::Password);
    // Changing the content type redraws the label at once, with one asterisk for each of the six
    // characters.
    EXPECT_EQ(m_text.Text(), "******");
    m_field.SetText("");
    EXPECT_TRUE(m_placeholder.IsEnabled());
}

TEST_F(InputFieldTest, AFieldThatIsNotInteractableTakesNoFocus) {
    m_field.SetInteractable(false);
    Focus();
    Type("abc");
    EXPECT_FALSE(m_field.IsFocused());
    EXPECT_EQ(m_field.Text(), "");
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEdit) {
    Focus();
    Type("Al");
    Tap({900, 1500});
    EXPECT_FALSE(m_field.IsFocused());
    // Losing the focus ends the edit and keeps the text, but unlike Return it does not submit.
    EXPECT_THAT(m_events, ElementsAre("changed A", "changed Al", "ended Al"));
}

TEST_F(InputFieldTest, AMultiLineFieldKeepsNewLines) {
    m_field.SetLineType(InputField::LineType::MultiLineNewline);
    Focus();
    Type("one\ntwo");
    EXPECT_EQ(m_field.Text(), "one\ntwo");
    // In this mode a new line is ordinary text, so it does not end the edit as it does in a
    // single-line field.
    EXPECT_TRUE(m_field.IsFocused());
    EXPECT_EQ(EnumName(m_field.GetLineType()), "MultiLineNewline");
}

} // namespace
} // namespace engine::ui
