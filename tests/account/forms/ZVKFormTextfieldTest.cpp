/*
 * Checks a single form field on its widget: the colours of each style, how the style follows the
 * input box, the limits and keyboard of each field kind, validation, and the eye that shows or
 * hides a password. A field is a layer over a widget owned by the scene, so constructing one
 * configures the widget, and the tests read the result back from the widget's components. Several
 * fields may take over the same widget in turn.
 */
#include "account/forms/ZVKFormTextfield.h"

#include <stdexcept>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "account/forms/ZVKFormTextfieldEmail.h"
#include "account/forms/ZVKFormTextfieldName.h"
#include "account/forms/ZVKFormTextfieldNameOrEmail.h"
#include "account/forms/ZVKFormTextfieldPassword.h"
#include "engine/ui/Image.h"
#include "frame/ui/ZVKCommonColors.h"
#include "tests/account/forms/FormScene.h"

namespace account {
namespace {

// Channels are written as fractions of 255 because engine::Color takes values from 0 to 1; 107
// becomes about 0.42.
constexpr engine::Color PALE_SKY{107.0f / 255.0f, 120.0f / 255.0f, 134.0f / 255.0f, 1.0f};
// The same colour at about half opacity, since 127 / 255 is roughly 0.498.
constexpr engine::Color PALE_SKY_TRANSPARENT{107.0f / 255.0f, 120.0f / 255.0f, 134.0f / 255.0f, 127.0f / 255.0f};

// One style with the four colours it must give to the parts of the widget.
struct StyleCase {
    std::string_view m_name;
    ZVKFormStateStyle m_style;
    engine::Color m_background;
    engine::Color m_border;
    engine::Color m_text;
    engine::Color m_eye;
};

// Rows print by name, so that test names stay the same from run to run.
void PrintTo(const StyleCase& a_row, std::ostream* a_out) {
    *a_out << a_row.m_name;
}

class ZVKFormTextfieldStyleTest : public test::FormScene, public testing::WithParamInterface<StyleCase> {};

// Uses the password kind because the test also reads the image of the eye.
TEST_P(ZVKFormTextfieldStyleTest, ColoursTheWidget) {
    ZVKFormPasswordFieldUI& widget = MakeTextWidget("Password", {0, 0, 500, 100});
    ZVKFormTextfieldPassword field(widget);
    field.SetStyle(GetParam().m_style);
    EXPECT_EQ(field.ActualStyle(), GetParam().m_style);
    // The background is the image on the widget's own object, while the border is a separate image
    // on a child found by name, so renaming that child breaks the next check.
    EXPECT_EQ(widget.Object().GetComponent<engine::ui::Image>()->GetColor(), GetParam().m_background);
    EXPECT_EQ(widget.Object().FindChild("Border")->GetComponent<engine::ui::Image>()->GetColor(), GetParam().m_border);
    EXPECT_EQ(FieldOf(*widget.Object().GetComponent<ZVKNativeInputFieldBus>()).TextComponent()->GetColor(),
              GetParam().m_text);
    EXPECT_EQ(widget.ToggleVisibilityImage()->GetColor(), GetParam().m_eye);
}

// Error differs from Idle in the border and text alone; its background stays clear and its eye
// keeps the idle colour. Selected keeps the idle border, fills the background and turns the text
// white.
INSTANTIATE_TEST_SUITE_P(Table, ZVKFormTextfieldStyleTest,
                         testing::Values(StyleCase{"Idle", ZVKFormStateStyle::Idle, engine::Color::Clear(), PALE_SKY,
                                                   PALE_SKY, PALE_SKY_TRANSPARENT},
                                         StyleCase{"Selected", ZVKFormStateStyle::Selected, PALE_SKY_TRANSPARENT,
                                                   PALE_SKY, engine::Color::White(),
                                                   engine::Color{1.0f, 1.0f, 1.0f, 127.0f / 255.0f}},
                                         StyleCase{"Error", ZVKFormStateStyle::Error, engine::Color::Clear(),
                                                   ZVKCommonColors::Salmon.ToColor(), ZVKCommonColors::Salmon.ToColor(),
                                                   PALE_SKY_TRANSPARENT}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

class ZVKFormTextfieldTest : public test::FormScene {
protected:
    ZVKFormPasswordFieldUI& m_widget{MakeTextWidget("Field", {0, 0, 500, 100})};
};

TEST_F(ZVKFormTextfieldTest, AStyleOutsideTheThreeFailsNamingIt) {
    ZVKFormTextfieldName field(m_widget);
    try {
        // The cast is well defined because a scoped enum has a fixed underlying type, so 7 is a
        // value that simply matches no style.
        field.SetStyle(static_cast<ZVKFormStateStyle>(7));
        FAIL() << "no error";
    } catch (const std::out_of_range& a_error) {
        // rfind with position 0 can match just at the start, so a result of 0 means that the
        // message begins with the parameter's name.
        EXPECT_EQ(std::string(a_error.what()).rfind("a_style", 0), 0U) << a_error.what();
    }
}

TEST_F(ZVKFormTextfieldTest, FollowsTheNativeBoxUnlessInError) {
    ZVKFormTextfieldName field(m_widget);
    // One frame runs before the first reading, so the box has had its chance to start and the
    // field is still idle.
    m_runtime.Step();
    EXPECT_EQ(field.ActualStyle(), ZVKFormStateStyle::Idle);
    field.Select();
    EXPECT_TRUE(field.IsSelected());
    EXPECT_EQ(field.ActualStyle(), ZVKFormStateStyle::Selected);
    field.Unselect();
    EXPECT_EQ(field.ActualStyle(), ZVKFormStateStyle::Idle);
    // From here on selecting and unselecting must leave the style alone. An error stays until
    // SetStyle replaces it, so moving between boxes does not wipe the mark.
    field.SetStyle(ZVKFormStateStyle::Error);
    field.Select();
    EXPECT_EQ(field.ActualStyle(), ZVKFormStateStyle::Error);
    field.Unselect();
    EXPECT_EQ(field.ActualStyle(), ZVKFormStateStyle::Error);
}

// The limit reads 20, 0, 20 and 0 as the four kinds take over one widget in turn, so a kind cannot
// rely on what the one before it left behind. The inner blocks end each field before the next is
// made.
TEST_F(ZVKFormTextfieldTest, EachKindTakesItsLimitAndKeyboard) {
    const auto& field = FieldOf(*m_widget.Object().GetComponent<ZVKNativeInputFieldBus>());
    {
        const ZVKFormTextfieldName name(m_widget);
        EXPECT_EQ(field.CharacterLimit(), 20);
    }
    {
        const ZVKFormTextfieldEmail email(m_widget);
        EXPECT_EQ(field.CharacterLimit(), 0);
        EXPECT_EQ(field.GetContentType(), engine::ui::InputField::ContentType::EmailAddress);
    }
    {
        const ZVKFormTextfieldPassword password(m_widget);
        EXPECT_EQ(field.CharacterLimit(), 20);
        EXPECT_EQ(field.GetContentType(), engine::ui::InputField::ContentType::Password);
    }
    const ZVKFormTextfieldNameOrEmail nameOrEmail(m_widget);
    EXPECT_EQ(field.CharacterLimit(), 0);
}

TEST_F(ZVKFormTextfieldTest, ChecksItsOwnText) {
    const ZVKFormTextfieldName name(m_widget);
    EXPECT_TRUE(name.IsEmpty());
    // The text is set on the widget after the field was made, so the field has to read it afresh
    // at each call instead of keeping a copy.
    m_widget.SetText("1abc");
    EXPECT_FALSE(name.IsEmpty());
    EXPECT_EQ(name.Validate(), ZVKLocalRegistryValidation::UsernameIncorrectFormat);
    m_widget.SetText("abcd");
    EXPECT_EQ(name.Validate(), ZVKLocalRegistryValidation::Valid);
}

// Two taps make a full round: the first shows the text and the shown icon, the second brings back
// the password type and the hidden icon. Text type, sprite and Visible have to change together.
TEST_F(ZVKFormTextfieldTest, TheEyeSwitchesTheTextAndThenTheIcon) {
    const ZVKFormTextfieldPassword field(m_widget);
    auto& eye = *engine::FindObject("Canvas/FieldEye")->GetComponent<engine::ui::Button>();
    (void)eye;
    Tap({5, 5});
    EXPECT_EQ(m_widget.GetContentType(), engine::ui::InputField::ContentType::Standard);
    EXPECT_EQ(m_widget.ToggleVisibilityImage()->GetSprite(), m_shown.Shared());
    EXPECT_TRUE(m_widget.Visible());
    Tap({5, 5});
    EXPECT_EQ(m_widget.GetContentType(), engine::ui::InputField::ContentType::Password);
    EXPECT_EQ(m_widget.ToggleVisibilityImage()->GetSprite(), m_hidden.Shared());
    EXPECT_FALSE(m_widget.Visible());
}

TEST_F(ZVKFormTextfieldTest, WithoutBothSpritesTheEyeSwitchesOnlyTheText) {
    // Replaces the pair of sprites before the field is made, leaving the second one null.
    m_widget.SetVisibilityParts(engine::FindObject("Canvas/FieldEye")->GetComponent<engine::ui::Button>(),
                                m_widget.ToggleVisibilityImage(), {m_shown, nullptr});
    const ZVKFormTextfieldPassword field(m_widget);
    Tap({5, 5});
    EXPECT_EQ(m_widget.GetContentType(), engine::ui::InputField::ContentType::Standard);
    EXPECT_EQ(m_widget.ToggleVisibilityImage()->GetSprite(), nullptr);
    // Visible follows the icon and not the text: the text is readable after the tap, yet the icon
    // was not switched, so this stays false.
    EXPECT_FALSE(m_widget.Visible());
}

} // namespace
} // namespace account
