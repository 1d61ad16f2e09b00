// The store's item viewer over the store screen's template: colour changing by the backdrop, the arrows of
// a one-item sub-category, the item spinner's delay and the framing of an item in front of the camera.
#include "store/items/viewer/StoreItemViewer.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "frame/components/StoreViewerBounds.h"
#include "frame/itembackground/ItemBackground.h"
#include "tests/store/items/StoreScreenScene.h"

namespace store {
namespace {

using backend::StoreItemLux;
using test::Lux;

// The tests drive the viewer through pages of packs or call it directly, then read colours,
// arrows, spinner and scale from the scene. Colours follow the backdrop: while one is set, each
// changer takes the backdrop's colour for its type, and without one it goes back to the colour it
// had before. Framing stands apart from this and needs only the capture camera and an item with or
// without bounds.
class StoreItemViewerTest : public test::StoreScreenScene {
protected:
    StoreItemViewer& Viewer() const { return View().ItemViewer(); }
    // Asks for the base class Graphic, so one helper serves texts and images alike.
    [[nodiscard]] engine::Color ColorOf(std::string_view a_path) const {
        return Find(a_path).GetComponent<engine::ui::Graphic>()->GetColor();
    }
    // Follows the property's pointer without a check, so it may be used only after a page has
    // brought a backdrop.
    [[nodiscard]] const frame::ItemBackground& Backdrop() const { return *Viewer().BackgroundProperty().Value(); }
};

// Colour changing ------------------------------------------------------------------------------------------------

TEST_F(StoreItemViewerTest, TextsAndArrowsTakeTheBackdropColoursAndTheirOwnWithoutOne) {
    OpenStore();
    // The template's own colours are read before the page arrives, because the backdrop repaints
    // both graphics.
    const engine::Color title = ColorOf("Header/Title");
    const engine::Color arrow = ColorOf("Viewer/Content/Next");
    ShowPage<StoreItemLux>({Lux(1, 1), Lux(1, 2)});
    ASSERT_TRUE(Viewer().BackgroundProperty().Value());
    EXPECT_EQ(ColorOf("Header/Title"), Backdrop().TextColor());
    EXPECT_EQ(ColorOf("Viewer/Content/Title"), Backdrop().TextColor());
    EXPECT_EQ(ColorOf("Viewer/Content/Next"), Backdrop().ArrowColor());
    // Keeps the test meaningful: with equal colours, the arrow checks would pass even if nothing
    // had been repainted.
    EXPECT_NE(Backdrop().ArrowColor(), arrow) << "the shipped backdrop's arrows differ from the template's";

    // An empty value stands for no backdrop and repaints at once, so the original colours must
    // have been remembered.
    Viewer().BackgroundProperty().SetValue({});
    EXPECT_EQ(ColorOf("Header/Title"), title);
    EXPECT_EQ(ColorOf("Viewer/Content/Next"), arrow);
}

TEST_F(StoreItemViewerTest, APriceChangerIsRefusedWhileABackdropIsShown) {
    OpenStore();
    ShowPage<StoreItemLux>({Lux(1, 1)});
    auto* price = Find("Viewer/Content/PriceRow/Price").GetComponent<engine::ui::Graphic>();
    // The backdrop offers no colour for the Price type. Since one is on show, the colour is looked
    // up during the subscription, and the exception comes from there.
    EXPECT_THROW((void)Viewer().SubscribeToColorChanging({{price, ColorChanger::ChangerType::Price}}),
                 std::out_of_range);
    // Had the refused changer been stored before the lookup failed, this repaint would meet it and
    // throw again.
    EXPECT_NO_THROW(Viewer().ChangeColor()) << "the refused changer is not kept";
}

TEST_F(StoreItemViewerTest, ADisposedChangerNoLongerFollowsTheBackdrop) {
    OpenStore();
    auto* quantity = Find("Viewer/Content/Quantity").GetComponent<engine::ui::Graphic>();
    // The label already belongs to the viewer's own changers as a Main graphic; the Arrow changer
    // added here wins for as long as it lives.
    const std::vector<std::shared_ptr<ColorChanger>> changers =
        Viewer().SubscribeToColorChanging({{quantity, ColorChanger::ChangerType::Arrow}});
    ShowPage<StoreItemLux>({Lux(1, 1)});
    EXPECT_EQ(quantity->GetColor(), Backdrop().ArrowColor());
    changers.front()->Dispose();
    // Painted over by hand so that the colour checked next must come from the ChangeColor call and
    // cannot be left from an earlier one.
    quantity->SetColor(engine::Color::Red());
    Viewer().ChangeColor();
    EXPECT_EQ(quantity->GetColor(), Backdrop().TextColor()) << "it is a Main graphic of the viewer again";
}

// Arrows and spinner ---------------------------------------------------------------------------------------------

TEST_F(StoreItemViewerTest, ASubcategoryWithOneItemHidesBothArrowImages) {
    OpenStore();
    ShowPage<StoreItemLux>({Lux(1, 1)});
    // Only the image component is switched off, which is why IsEnabled is asked here and not
    // whether the object is active.
    EXPECT_FALSE(Find("Viewer/Content/Next").GetComponent<engine::ui::Image>()->IsEnabled());
    EXPECT_FALSE(Find("Viewer/Content/Previous").GetComponent<engine::ui::Image>()->IsEnabled());
    // The item count alone brings the arrows back, without a new page.
    Viewer().OnCurrentSubcategoryItemCountChanged(2);
    EXPECT_TRUE(Find("Viewer/Content/Next").GetComponent<engine::ui::Image>()->IsEnabled());
    EXPECT_TRUE(Find("Viewer/Content/Previous").GetComponent<engine::ui::Image>()->IsEnabled());
}

TEST_F(StoreItemViewerTest, TheItemSpinnerShowsOnlyWhenLoadingTakesLongerThanATenth) {
    OpenStore();
    Viewer().LoadingItemImage(true);
    // 0.05 seconds lie below the delay of 0.1, and the further 0.1 makes 0.15, which lies above
    // it. A quick load therefore never flashes the spinner, while the end of loading hides it with
    // no delay.
    m_runtime.AdvanceSeconds(0.05f);
    EXPECT_FALSE(Shown("Viewer/ItemSpinner"));
    m_runtime.AdvanceSeconds(0.1f);
    EXPECT_TRUE(Shown("Viewer/ItemSpinner"));
    Viewer().LoadingItemImage(false);
    EXPECT_FALSE(Shown("Viewer/ItemSpinner"));
}

// Framing --------------------------------------------------------------------------------------------------------

struct FramingCase {
    std::string_view m_name;
    // The item's bounds in widths and heights of the camera's view at half its far plane; none for none.
    std::optional<engine::Vector2> m_viewShare;
    // The scale expected on the item, which starts at 1.
    float m_scale{};
    bool m_logsError{};
};

class StoreFramingTest : public StoreItemViewerTest, public testing::WithParamInterface<FramingCase> {};

TEST_P(StoreFramingTest, TheItemIsScaledToFitTheViewAtHalfTheFarPlane) {
    const FramingCase& row = GetParam();
    OpenStore();
    const engine::Camera& camera = *Find("CaptureCamera").GetComponent<engine::Camera>();
    const float depth = camera.FarClipPlane() * 0.5f;
    // Two opposite corners of the view, taken at the framing depth, give its size in world units.
    // Subtracting x and y separately is right only for a camera that looks along the z axis.
    const engine::Vector3 topLeft = camera.ViewportToWorldPoint({0.0f, 1.0f, depth});
    const engine::Vector3 bottomRight = camera.ViewportToWorldPoint({1.0f, 0.0f, depth});
    const engine::Vector2 view{bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};

    engine::SceneObject& item = engine::CreateObject("Item");
    // Stays empty for the case without bounds.
    std::vector<frame::StoreViewerBounds*> bounds;
    if (row.m_viewShare) {
        auto& box = item.AddComponent<frame::StoreViewerBounds>();
        box.SetBounds(
            engine::Bounds({0.0f, 0.0f, 0.0f}, {view.x * row.m_viewShare->x, view.y * row.m_viewShare->y, 1.0f}));
        bounds.push_back(&box);
    }
    Viewer().FrameItem(item, bounds);

    EXPECT_NEAR(item.GetTransform().LocalScale().x, row.m_scale, 1e-4f);
    EXPECT_EQ(Log().Contains(engine::LogLevel::Error, "has no viewer bounds of any size"), row.m_logsError);
    // Without a usable size the item is still placed on the camera's line of sight, at its usual
    // scale. The check for NaN matters for the flat item, whose width of zero would spoil a
    // division.
    if (row.m_logsError) {
        const engine::Transform& eye = camera.Object().GetTransform();
        const engine::Vector3 expected = eye.Position() + eye.Forward() * depth;
        EXPECT_NEAR(item.GetTransform().Position().z, expected.z, 1e-3f) << "placed at half the far plane";
        EXPECT_FALSE(std::isnan(item.GetTransform().Position().x));
    }
    // The test made this item itself, so it also removes it.
    engine::Destroy(item);
}

INSTANTIATE_TEST_SUITE_P(Table, StoreFramingTest,
                         testing::Values(FramingCase{"TwiceTooWide", engine::Vector2{2.0f, 0.5f}, 0.5f, false},
                                         FramingCase{"TwiceTooTall", engine::Vector2{0.25f, 2.0f}, 0.5f, false},
                                         FramingCase{"HalfTheView", engine::Vector2{0.5f, 0.5f}, 2.0f, false},
                                         FramingCase{"FlatAcross", engine::Vector2{0.0f, 1.0f}, 1.0f, true},
                                         FramingCase{"NoBounds", std::nullopt, 1.0f, true}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace store
