/*
 * Drives one text field of a name panel through its styles, in a simulated scene where editing
 * goes through the native text-edit plug-in. The fixture registers the components, instantiates
 * the panel, runs a step, then fetches the field and initialises it. From there the tests act by
 * clicks, scripted typing or direct calls, and read back the style and the colours it gave to the
 * background, border and text. The parameterised group checks the colours of each listed style;
 * the others check how errors, the keyboard and edits move the field between styles.
 */
#include "store/fiscaldata/SimpleTextField.h"

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "account/nativeinput/ZVKNativeInputFieldBus.h"
#include "engine/core/Objects.h"
#include "frame/ui/ZVKCommonColors.h"
#include "account/nativeinput/NativeInputComponents.h"
#include "platform/nativeedit/NativeEditPluginSystem.h"
#include "store/StoreScreens.h"
#include "store/fiscaldata/FiscalDataContents.h"
#include "tests/frame/ui/PanelScene.h"

namespace store {
namespace {

using account::ZVKFormStateStyle;

// Spelled out in bytes, so a change of the field's grey fails the style table until this value
// follows.
const engine::Color PALE_SKY = engine::Color32{107, 120, 134, 255}.ToColor();
const engine::Color SALMON = account::ZVKCommonColors::Salmon.ToColor();

class SimpleTextFieldTest : public frame::test::PanelScene {
protected:
    SimpleTextFieldTest() {
        // The member initialisers have already run, so the plug-in system is in the runtime before
        // the panel and its field exist.
        RegisterStoreScreens();
        account::RegisterNativeInputComponents();
        m_panel = InstantiatePopUp("Presentation/Components/FiscalDataContentName");
        m_runtime.Step();
        m_field = m_panel->GetComponent<FiscalDataContentNameUIComponent>()->NameTextField();
        m_field->Initalize();
    }

    [[nodiscard]] engine::Color Background() const {
        return FindIn(*m_panel, "Name").GetComponent<engine::ui::Image>()->GetColor();
    }
    [[nodiscard]] engine::Color Border() const {
        return FindIn(*m_panel, "Name/Border").GetComponent<engine::ui::Image>()->GetColor();
    }
    [[nodiscard]] engine::Color TextColour() const { return m_field->Text()->GetColor(); }
    // Takes no target: the text goes to whatever is being edited, so a test clicks the field
    // first.
    void Type(std::string_view a_text) {
        m_systems.m_input.State().Script().Type(a_text);
        // The plug-in's echo of the text arrives, and is handled, over the next frames.
        m_runtime.RunFrames(3);
    }

    // The device is a phone: its fields edit through the native text-edit plug-in.
    platform::nativeedit::NativeEditPluginSystem& m_edits{
        platform::nativeedit::NativeEditPluginSystem::AddTo(m_runtime)};
    engine::Ref<engine::SceneObject> m_panel{};
    SimpleTextField* m_field{};
};

struct StyleCase {
    // Also becomes the suffix of the test's name, so it must be unique in the table and made of
    // letters and digits only.
    std::string_view m_name;
    ZVKFormStateStyle m_style{};
    engine::Color m_background{};
    engine::Color m_border{};
    engine::Color m_text{};
};

// GoogleTest finds this by argument-dependent lookup, which is why it stands in the namespace of
// StyleCase. Failures then show the name, not the raw bytes.
void PrintTo(const StyleCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class SimpleTextFieldStyleTest : public SimpleTextFieldTest, public testing::WithParamInterface<StyleCase> {};

TEST_P(SimpleTextFieldStyleTest, ColoursTheBackgroundTheBorderAndTheText) {
    const StyleCase& row = GetParam();
    m_field->SetStyle(row.m_style);
    EXPECT_EQ(m_field->ActualStyle(), row.m_style);
    EXPECT_EQ(Background(), row.m_background);
    EXPECT_EQ(Border(), row.m_border);
    EXPECT_EQ(TextColour(), row.m_text);
}

// Idle and Error both clear the background and use one colour for border and text. Selected fills
// the background and is the only row where text and border differ.
INSTANTIATE_TEST_SUITE_P(
    Table, SimpleTextFieldStyleTest,
    testing::Values(StyleCase{"Idle", ZVKFormStateStyle::Idle, engine::Color::Clear(), PALE_SKY, PALE_SKY},
                    StyleCase{"Selected", ZVKFormStateStyle::Selected, SimpleTextField::PaleSkyTransparent, PALE_SKY,
                              engine::Color::White()},
                    StyleCase{"Error", ZVKFormStateStyle::Error, engine::Color::Clear(), SALMON, SALMON}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(SimpleTextFieldTest, AnUnknownStyleIsKeptThenRefused) {
    EXPECT_THROW(m_field->SetStyle(static_cast<ZVKFormStateStyle>(5)), std::out_of_range);
    // The style is stored before the colours are refused, so after the exception the field reports
    // 5, not the style it had before.
    EXPECT_EQ(static_cast<int>(m_field->ActualStyle()), 5);
}

TEST_F(SimpleTextFieldTest, AnErrorOutlivesTheKeyboardUntilAnEdit) {
    m_field->SetErrorStyle();
    Click(FindIn(*m_panel, "Name"));
    // Without an open native box, the Hide below would prove nothing about the error outliving it.
    ASSERT_TRUE(m_field->IsNativeFieldActive());
    EXPECT_EQ(m_field->ActualStyle(), ZVKFormStateStyle::Error);
    m_field->Hide();
    EXPECT_EQ(m_field->ActualStyle(), ZVKFormStateStyle::Error);

    Click(FindIn(*m_panel, "Name"));
    Type("A");
    // Onchange picks the style from the text, whatever it was before: "A" turns Error into
    // Selected, and the emptied text below gives Idle.
    m_field->Onchange();
    EXPECT_EQ(m_field->ActualStyle(), ZVKFormStateStyle::Selected);
    m_field->Input()->SetText("");
    m_field->Onchange();
    EXPECT_EQ(m_field->ActualStyle(), ZVKFormStateStyle::Idle);
}

TEST_F(SimpleTextFieldTest, TheKeyboardSelectsAndIdlesAFieldNotInError) {
    Click(FindIn(*m_panel, "Name"));
    EXPECT_EQ(m_field->ActualStyle(), ZVKFormStateStyle::Selected);
    // The field is empty here, so this covers the return to Idle of an empty field only.
    m_field->Hide();
    EXPECT_EQ(m_field->ActualStyle(), ZVKFormStateStyle::Idle);
}

TEST_F(SimpleTextFieldTest, ReturnHidesTheNativeBox) {
    Click(FindIn(*m_panel, "Name"));
    ASSERT_TRUE(m_field->IsNativeFieldActive());
    // Hide is not called: the key alone has to close the box within four frames.
    m_systems.m_input.State().Script().KeyDown(engine::KeyCode::Return);
    m_runtime.RunFrames(4);
    EXPECT_FALSE(m_field->IsNativeFieldActive());
}

} // namespace
} // namespace store
