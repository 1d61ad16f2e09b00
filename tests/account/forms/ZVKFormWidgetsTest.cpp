/*
 * Checks the toggle field and the submit button of the account forms on widgets built in a
 * FormScene. The fixtures hold their widget by reference and build it anew for each test; the
 * tests drive it through the field or button interface, then read the colours straight from the
 * engine's graphics. Taps go through the scene, so a value change is also checked from the touch
 * end.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "account/forms/ZVKFormButtonUI.h"
#include "account/forms/ZVKFormToggle.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "frame/ui/ZVKCommonColors.h"
#include "tests/account/forms/FormScene.h"

namespace account {
namespace {

// Bytes 107, 120 and 134 as fractions; the disabled label carries the same three with alpha 76.
constexpr engine::Color PALE_SKY{107.0f / 255.0f, 120.0f / 255.0f, 134.0f / 255.0f, 1.0f};

class ZVKFormToggleTest : public test::FormScene {
protected:
    ZVKFormToggleUI& m_widget{MakeToggleWidget("Terms", {0, 0, 100, 100})};
    // Has to stay below m_widget: members are initialised in declaration order, and this one binds
    // to that reference.
    ZVKFormToggle m_field{m_widget};
};

TEST_F(ZVKFormToggleTest, IsAlwaysValidAndNeverEmpty) {
    EXPECT_EQ(m_field.Validate(), ZVKLocalRegistryValidation::Valid);
    EXPECT_FALSE(m_field.IsEmpty());
    m_field.SetValue(true);
    EXPECT_TRUE(m_field.Value());
}

TEST_F(ZVKFormToggleTest, ErrorIsSalmonAndTheOtherStylesItsMainColour) {
    const engine::ui::Image& check = *m_widget.Object().FindChild("Check")->GetComponent<engine::ui::Image>();
    const engine::ui::Image& unselected = *m_widget.Object().GetComponent<engine::ui::Image>();
    // Error comes first so that both images are salmon, and the pale sky read further down must
    // come from the later style calls.
    m_field.SetStyle(ZVKFormStateStyle::Error);
    EXPECT_EQ(check.GetColor(), ZVKCommonColors::Salmon.ToColor());
    EXPECT_EQ(unselected.GetColor(), ZVKCommonColors::Salmon.ToColor());
    m_field.SetStyle(ZVKFormStateStyle::Selected);
    EXPECT_EQ(check.GetColor(), PALE_SKY);
    m_field.SetStyle(ZVKFormStateStyle::Idle);
    EXPECT_EQ(unselected.GetColor(), PALE_SKY);
    // The cast gives a value with no style behind it, which has to throw and not paint some
    // default colour.
    EXPECT_THROW(m_field.SetStyle(static_cast<ZVKFormStateStyle>(3)), std::out_of_range);
}

TEST_F(ZVKFormToggleTest, SelectionIsTheEventSystemsAndModificationsAreReported) {
    int modifications = 0;
    m_field.AddListenerOnModify([&] { ++modifications; });
    m_field.Select();
    EXPECT_TRUE(m_field.IsSelected());
    m_field.Unselect();
    EXPECT_FALSE(m_field.IsSelected());
    // The middle of the 100 by 100 widget. The count of 1 at the end also shows that Select and
    // Unselect above report no modification.
    Tap({50, 50});
    EXPECT_TRUE(m_field.Value());
    EXPECT_EQ(modifications, 1);
}

class ZVKFormButtonUITest : public test::FormScene {
protected:
    ZVKFormButtonUI& m_button{MakeSubmitButton({0, 0, 100, 100})};

    [[nodiscard]] engine::Color ColorOf(std::string_view a_child) const {
        // Nothing is checked for null here, so a_child must name an existing child that has a
        // Graphic.
        return m_button.Object().FindChild(a_child)->GetComponent<engine::ui::Graphic>()->GetColor();
    }
};

TEST_F(ZVKFormButtonUITest, EnabledAndDisabledLooks) {
    m_button.SetInteractuable(true);
    EXPECT_TRUE(m_button.Button()->Interactable());
    EXPECT_EQ(ColorOf("Shadow"), (engine::Color{1.0f, 1.0f, 1.0f, 0.5f}));
    EXPECT_EQ(m_button.Object().GetComponent<engine::ui::Image>()->GetColor(), engine::Color::White());
    EXPECT_EQ(ColorOf("Border"), engine::Color::Clear());
    EXPECT_EQ(ColorOf("Label"), PALE_SKY);
    m_button.SetInteractuable(false);
    EXPECT_FALSE(m_button.Button()->Interactable());
    EXPECT_EQ(ColorOf("Shadow"), engine::Color::Clear());
    // Disabled parts fade through alpha: 51 of 255 is 0.2 for background and border, 76 of 255
    // about 0.3 for the label.
    EXPECT_EQ(m_button.Object().GetComponent<engine::ui::Image>()->GetColor(),
              (engine::Color32{255, 255, 255, 51}.ToColor()));
    EXPECT_EQ(ColorOf("Border"), (engine::Color32{0, 0, 0, 51}.ToColor()));
    EXPECT_EQ(ColorOf("Label"), (engine::Color32{107, 120, 134, 76}.ToColor()));
}

TEST_F(ZVKFormButtonUITest, TextWithoutALabelChangesNothing) {
    m_button.SetText("Enter");
    EXPECT_EQ(m_button.Text(), "Enter");
    // Keeps the button and drops the other parts. Without a label SetText has nowhere to write,
    // and Text gives an empty string, not the earlier "Enter".
    m_button.SetParts(nullptr, nullptr, nullptr, m_button.Button(), nullptr);
    m_button.SetText("Other");
    EXPECT_EQ(m_button.Text(), "");
    EXPECT_EQ(m_button.TextGUI(), nullptr);
}

} // namespace
} // namespace account
