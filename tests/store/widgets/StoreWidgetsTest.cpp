// The store's widgets built in code on the shared panels' scene.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/core/TemplateReader.h"
#include "engine/json/Json.h"
#include "engine/ui/UiObjects.h"
#include "store/widgets/ItemBoughtUIComponent.h"
#include "store/widgets/StoreCategoryButton.h"
#include "store/widgets/StoreWidgets.h"
#include "tests/frame/ui/PanelScene.h"

namespace store {
namespace {

using engine::SceneObject;
using engine::ui::CreateUiObject;

class StoreWidgetsTest : public frame::test::PanelScene {
protected:
    // Runs before a template is read, since ITEM_BOUGHT names its component types as text and the
    // reader has to find ItemBoughtUIComponent by that name.
    StoreWidgetsTest() { RegisterStoreWidgets(); }

    // Without a parent the object goes under m_popUpCanvas. The scene tree owns it; callers keep a
    // plain reference.
    [[nodiscard]] SceneObject& Widget(std::string a_name, SceneObject* a_parent = nullptr) {
        SceneObject& object = CreateUiObject(std::move(a_name), a_parent != nullptr ? a_parent : m_popUpCanvas);
        engine::ui::GetRectTransform(object).SetSizeDelta({200.0f, 80.0f});
        return object;
    }
};

TEST_F(StoreWidgetsTest, ACategoryButtonHighlightedAndBackShowsItsRegularLook) {
    // Stands on its own, outside the scene, so its fields are filled by hand here; the label and
    // the image they point to belong to scene objects.
    StoreCategoryButton category;
    category.m_text = &Widget("Text").AddComponent<engine::ui::Label>();
    category.m_highlight = &Widget("Highlight").AddComponent<engine::ui::Image>();
    const auto regular = std::make_shared<engine::ui::Font>("Regular");
    const auto bold = std::make_shared<engine::ui::Font>("Bold");
    category.SetFonts(regular, bold);

    // Highlighted first, so that the checks after Highlight(false) prove that font, colour and
    // highlight image are set back and do not merely keep their starting look.
    category.Highlight(true);
    EXPECT_EQ(category.m_text->GetFont().Name(), "Bold");
    EXPECT_EQ(category.m_text->GetColor(), engine::Color::White());
    EXPECT_TRUE(category.m_highlight->IsEnabled());

    category.Highlight(false);
    EXPECT_EQ(category.m_text->GetFont().Name(), "Regular");
    EXPECT_EQ(category.m_text->GetColor(), StoreCategoryButton::DEFAULT_REGULAR_TEXT_COLOR);
    EXPECT_FALSE(category.m_highlight->IsEnabled());
}

// The panel as a template describes it: a name, an amount, a picture and the OK button.
constexpr std::string_view ITEM_BOUGHT{R"({"layer": "UI", "transform": {"type": "RectTransform"},
  "components": [{"type": "ItemBoughtUIComponent", "fields": {"m_productName": "Name", "m_productAmount": "Amount",
                  "m_productImage": "Picture", "m_okButton": "Ok"}}],
  "children": [
    {"name": "Name", "layer": "UI", "transform": {"type": "RectTransform"}, "components": [{"type": "Label"}]},
    {"name": "Amount", "layer": "UI", "transform": {"type": "RectTransform"}, "components": [{"type": "Label"}]},
    {"name": "Picture", "layer": "UI", "transform": {"type": "RectTransform"}, "components": [{"type": "RawImage"}]},
    {"name": "Ok", "layer": "UI", "transform": {"type": "RectTransform", "fields": {"m_sizeDelta": [200, 80]}},
     "components": [{"type": "Image"}, {"type": "Button"}]}]})"};

TEST_F(StoreWidgetsTest, AnItemBoughtPanelShowsTheAmountAndAddsEachOkAction) {
    // ITEM_BOUGHT nests no other template, so the lookup given to the reader can return an empty
    // pointer.
    const std::unique_ptr<SceneObject> tree =
        engine::TemplateReader::Read(engine::json::Parse(ITEM_BOUGHT), "Tests/ItemBought", "ItemBought",
                                     [](std::string_view) { return std::shared_ptr<const engine::Template>(); });
    // The panel under test is a copy made from the tree, which is why the component is fetched
    // from panel and not from tree.
    SceneObject& panel = engine::Instantiate(*tree, m_popUpCanvas);
    auto& bought = *panel.GetComponent<ItemBoughtUIComponent>();
    const auto texture = std::make_shared<engine::Texture2D>(4, 4);

    int oks = 0;
    bought.Initialize("5 lives", 3, engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}), [&oks] { ++oks; });
    // A second call on the same panel, this time with a null sprite; its action joins the first
    // one.
    bought.Initialize("5 lives", 3, nullptr, [&oks] { oks += 10; });
    // One click runs both actions, 1 + 10 = 11. Replacing the first would give 10 and ignoring the
    // second 1, so the total tells the cases apart.
    Click(FindIn(panel, "Ok"));

    EXPECT_EQ(FindIn(panel, "Name").GetComponent<engine::ui::Label>()->Text(), "5 lives");
    EXPECT_EQ(FindIn(panel, "Amount").GetComponent<engine::ui::Label>()->Text(), "3");
    EXPECT_EQ(oks, 11) << "each Initialize adds its action";
}

} // namespace
} // namespace store
