/*
 * Checks how an identity-document field shows its style through a border colour, an icon colour
 * and an icon sprite. A table drives the three known styles through one parameterised test, and a
 * derived fixture holds the rules that need no table: the native size of the filled icon, the
 * error shortcut and the refusal of an unknown style. Both use the same field, built from two
 * images and three sprites.
 */
#include "frame/photo/SimpleTexureField.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "tests/engine/core/RecordingComponent.h"

namespace frame {
namespace {

using account::ZVKFormStateStyle;
using engine::Color32;

enum class Icon { Base, Fill, Error };

// One row of the table: the style to set and the border colour, icon colour and sprite that must
// follow from it.
struct StyleCase {
    std::string_view m_name;
    ZVKFormStateStyle m_style;
    Color32 m_border;
    Color32 m_icon;
    Icon m_sprite;
};

constexpr Color32 kPaleSky{107, 120, 134, 255};
constexpr Color32 kSalmon{255, 122, 118, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

// An identity-document field: a border and an icon whose three sprites have distinct sizes.
class SimpleTexureFieldTest : public engine::test::RuntimeFixture, public testing::WithParamInterface<StyleCase> {
protected:
    // Runs after the sprites below have been created, so the field receives real sprites and not
    // empty pointers.
    SimpleTexureFieldTest() { m_field.SetParts(&m_border, &m_icon, m_base, m_fill, m_error); }

    // Makes a square sprite that covers its whole texture, with the pivot in the middle. Its
    // native size is therefore the side given: 64 becomes 64 by 64.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> SpriteOf(int a_side) {
        return engine::Sprite::Create(std::make_shared<engine::Texture2D>(a_side, a_side),
                                      engine::Rect{0, 0, static_cast<float>(a_side), static_cast<float>(a_side)},
                                      {0.5f, 0.5f});
    }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& SpriteFor(Icon a_icon) const {
        return a_icon == Icon::Base ? m_base : a_icon == Icon::Fill ? m_fill : m_error;
    }

    // The border and the icon are created as children of this object, so it has to be declared
    // before them.
    engine::SceneObject& m_object{engine::ui::CreateUiObject("DniFront")};
    engine::ui::Image& m_border{engine::ui::CreateUiObject("Border", &m_object).AddComponent<engine::ui::Image>()};
    engine::ui::Image& m_icon{engine::ui::CreateUiObject("Check", &m_object).AddComponent<engine::ui::Image>()};
    std::shared_ptr<engine::Sprite> m_base{SpriteOf(10)};
    std::shared_ptr<engine::Sprite> m_fill{SpriteOf(64)};
    std::shared_ptr<engine::Sprite> m_error{SpriteOf(20)};
    SimpleTexureField& m_field{m_object.AddComponent<SimpleTexureField>()};
};

TEST_P(SimpleTexureFieldTest, ShowsTheStyle) {
    const StyleCase& row = GetParam();

    m_field.SetStyle(row.m_style);

    EXPECT_EQ(m_field.GetActualStyle(), row.m_style);
    EXPECT_EQ(Color32::FromColor(m_border.GetColor()), row.m_border);
    EXPECT_EQ(Color32::FromColor(m_icon.GetColor()), row.m_icon);
    // Compares pointers, so the icon must hold the very sprite that was passed to SetParts, not
    // one that looks the same.
    EXPECT_EQ(m_icon.GetSprite(), SpriteFor(row.m_sprite));
}

INSTANTIATE_TEST_SUITE_P(Table, SimpleTexureFieldTest,
                         testing::Values(StyleCase{"Idle", ZVKFormStateStyle::Idle, kPaleSky, kPaleSky, Icon::Base},
                                         StyleCase{"Selected", ZVKFormStateStyle::Selected, kPaleSky, kWhite,
                                                   Icon::Fill},
                                         StyleCase{"Error", ZVKFormStateStyle::Error, kSalmon, kSalmon, Icon::Error}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

// GoogleTest does not allow TEST_F and TEST_P in the same suite, so the plain tests get a class of
// their own. They have no parameter, so GetParam must not be called in them.
class SimpleTexureFieldRulesTest : public SimpleTexureFieldTest {};

TEST_F(SimpleTexureFieldRulesTest, TheFilledIconTakesItsNativeSize) {
    m_field.SetFillImage();

    // 64 is the side of the fill sprite alone, as the others are 10 and 20, so the size must have
    // come from the sprite now shown.
    EXPECT_EQ(engine::ui::GetRectTransform(m_icon.Object()).SizeDelta(), (engine::Vector2{64.0f, 64.0f}));
}

TEST_F(SimpleTexureFieldRulesTest, SetErrorStyleIsTheErrorStyle) {
    m_field.SetErrorStyle();

    EXPECT_EQ(m_field.GetActualStyle(), ZVKFormStateStyle::Error);
    EXPECT_EQ(m_icon.GetSprite(), m_error);
}

TEST_F(SimpleTexureFieldRulesTest, AnUnknownStyleIsStoredThenRefusedNamingTheParameter) {
    // No style used in the table has this number. The cast itself is well defined, because a
    // scoped enum has a fixed underlying type.
    const auto unknown = static_cast<ZVKFormStateStyle>(7);

    try {
        m_field.SetStyle(unknown);
        // Reached only when SetStyle does not throw. ADD_FAILURE marks the test as failed and lets
        // it run on.
        ADD_FAILURE() << "an unknown style was accepted";
    } catch (const std::out_of_range& a_error) {
        EXPECT_NE(std::string(a_error.what()).find("a_style: 7"), std::string::npos);
    }
    // The field stores the style before it refuses it, so after the exception the getter returns
    // the unknown value and not the earlier one.
    EXPECT_EQ(m_field.GetActualStyle(), unknown);
}

} // namespace
} // namespace frame
