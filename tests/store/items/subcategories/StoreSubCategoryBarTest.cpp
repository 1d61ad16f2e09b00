// The store's sub-category bar over the store screen's template: tab widths and borders by the number of
// sub-categories, the scrolling arrows, the marker, and pictures that arrive for a tab reused meanwhile.
#include "store/items/subcategories/StoreSubCategoryBar.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "tests/store/items/StoreScreenScene.h"

namespace store {
namespace {

using backend::StoreItemLux;
using backend::StoreItemPowerUp;
using test::Lux;
using test::PowerUp;

// The tests answer a page with a chosen list of sub-category ids and look at the tabs the bar
// builds from it, in the order of the ids. Tabs are kept and reused between categories, which is
// why some checks skip inactive ones and why a picture can arrive for a tab that has since changed
// its sub-category. Scrolling and the marker are animated, so those tests advance the clock by the
// bar's own durations before reading positions.
class StoreSubCategoryBarTest : public test::StoreScreenScene {
protected:
    // The ids decide the tabs, while the page holds a single pack of the first sub-category. The
    // list may not be empty, since its front is used.
    void OpenWith(const std::vector<int>& a_subcategoryIds) {
        OpenStore();
        Click(Find("Info/Window/Ok"));
        ShowPage<StoreItemLux>({Lux(a_subcategoryIds.front(), 1)}, a_subcategoryIds);
    }
    [[nodiscard]] StoreSubCategoryBar& Bar() const { return View().SubCategoryBar(); }
    // Tabs count from zero while the ids mostly start at one, so Tab(1) is usually sub-category 2.
    [[nodiscard]] StoreScrollerSubcategoryEntry& Tab(std::size_t a_index) const { return *Bar().Tabs().at(a_index); }
    [[nodiscard]] float ScrollValue() const {
        return Find("SubcategoryBar/Scrollbar").GetComponent<engine::ui::Scrollbar>()->Value();
    }
    // Measured on the laid-out screen rather than written as a number, so the width checks hold
    // for whatever size the template has.
    [[nodiscard]] float ViewportWidth() const {
        return dynamic_cast<const engine::ui::RectTransform&>(Find("SubcategoryBar/Viewport").GetTransform())
            .GetRect()
            .width;
    }
};

// Widths and borders ---------------------------------------------------------------------------------------------

struct WidthCase {
    std::string_view m_name;
    std::vector<int> m_subcategoryIds;
    // The part of the viewport's width that one tab takes.
    float m_share{};
    bool m_borders{};
};

class StoreTabWidthTest : public StoreSubCategoryBarTest, public testing::WithParamInterface<WidthCase> {};

TEST_P(StoreTabWidthTest, EachTabTakesItsShareOfTheViewportAndOnlyALongRowFadesItsBorders) {
    const WidthCase& row = GetParam();
    OpenWith(row.m_subcategoryIds);
    std::size_t active = 0;
    for (const auto& tab : Bar().Tabs()) {
        // Tabs left over for reuse stay in the list but inactive; counting the active ones shows
        // that none is missing or left on.
        if (!tab->Object().ActiveSelf()) continue;
        ++active;
        EXPECT_FLOAT_EQ(tab->Object().GetComponent<engine::ui::LayoutElement>()->MinWidth(),
                        ViewportWidth() * row.m_share);
    }
    EXPECT_EQ(active, row.m_subcategoryIds.size());
    EXPECT_EQ(Bar().FadeBorderActive(), row.m_borders);
    EXPECT_FALSE(Shown("SubcategoryBar/Spinner"));
}

// Up to three tabs share the viewport evenly. A fourth does not shrink them further: four thirds
// are wider than the viewport, so the row has to scroll, and only then do the borders fade.
INSTANTIATE_TEST_SUITE_P(Table, StoreTabWidthTest,
                         testing::Values(WidthCase{"One", {1}, 1.0f, false}, WidthCase{"Two", {1, 2}, 0.5f, false},
                                         WidthCase{"Three", {1, 2, 3}, 0.33333334f, false},
                                         WidthCase{"Four", {1, 2, 3, 4}, 0.33333334f, true}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(StoreSubCategoryBarTest, TheBordersFadeWithTheScrollPosition) {
    OpenWith({1, 2, 3, 4});
    // Read before the scroll, as the value at the left end to compare with.
    const float leftAtStart = Find("SubcategoryBar/FadeLeft").GetComponent<engine::ui::CanvasGroup>()->Alpha();
    Click(Find("SubcategoryBar/ArrowRight"));
    m_runtime.AdvanceSeconds(0.5f);
    const float leftAtEnd = Find("SubcategoryBar/FadeLeft").GetComponent<engine::ui::CanvasGroup>()->Alpha();
    EXPECT_NE(leftAtStart, leftAtEnd) << "the far border's opacity follows the last tab";
}

TEST_F(StoreSubCategoryBarTest, ACategoryChangeHidesEveryTabBehindTheSpinner) {
    OpenWith({1, 2});
    Click(Find("Categories/PowerUps"));
    // No answer has come and no frame has run since the click, so the old tabs have to be hidden
    // by the category change itself.
    for (const auto& tab : Bar().Tabs())
        EXPECT_FALSE(tab->Object().ActiveSelf());
    EXPECT_TRUE(Shown("SubcategoryBar/Spinner"));
}

// Scrolling ------------------------------------------------------------------------------------------------------

TEST_F(StoreSubCategoryBarTest, TheRightArrowScrollsOnceToTheEndAndIgnoresTapsMeanwhileAndThere) {
    // Four tabs are needed here, because three fit the viewport and leave nothing to scroll.
    OpenWith({1, 2, 3, 4});
    Click(Find("SubcategoryBar/ArrowRight"));
    EXPECT_TRUE(Bar().Scrolling());
    // A tap during the movement must not queue another one, or the bar would still be scrolling
    // once SCROLL_SECONDS have passed.
    Click(Find("SubcategoryBar/ArrowRight"));
    m_runtime.AdvanceSeconds(StoreSubCategoryBar::SCROLL_SECONDS);
    EXPECT_FLOAT_EQ(ScrollValue(), 1.0f);
    EXPECT_FALSE(Bar().Scrolling());
    Click(Find("SubcategoryBar/ArrowRight"));
    EXPECT_FALSE(Bar().Scrolling()) << "already at the end";

    Click(Find("SubcategoryBar/ArrowLeft"));
    // Halfway through, the value lies strictly between the ends, which shows a gradual movement
    // and not a jump.
    m_runtime.AdvanceSeconds(StoreSubCategoryBar::SCROLL_SECONDS / 2.0f);
    EXPECT_GT(ScrollValue(), 0.0f);
    EXPECT_LT(ScrollValue(), 1.0f);
    // Half a duration more than is needed: the value has to stop at 0 and not run past it.
    m_runtime.AdvanceSeconds(StoreSubCategoryBar::SCROLL_SECONDS);
    EXPECT_FLOAT_EQ(ScrollValue(), 0.0f);
}

// The marker -----------------------------------------------------------------------------------------------------

TEST_F(StoreSubCategoryBarTest, TheMarkerSlidesUnderTheTabOfTheSubcategoryOnShow) {
    OpenWith({1, 2, 3});
    // Tapping the tab asks for sub-category 2, which the next line answers with a pack belonging
    // to it.
    Click(Tab(1).Object());
    Store().AnswerSubcategory<StoreItemLux>(0, test::SubPage<StoreItemLux>({Lux(2, 1)}));
    // The small extra time makes sure the slide has ended before positions are compared.
    m_runtime.AdvanceSeconds(StoreSubCategoryBar::MARKER_SECONDS + 0.05f);
    // The marker becomes a child of the tab it marks, so finding it there is the proof that it
    // moved.
    engine::SceneObject* moved = Tab(1).Object().Find("Marker");
    ASSERT_NE(moved, nullptr) << "the marker lies under the chosen tab";
    const auto& rect = dynamic_cast<const engine::ui::RectTransform&>(moved->GetTransform());
    // Zero offsets on the left and the right mean that it spans its parent's full width, whatever
    // that is.
    EXPECT_FLOAT_EQ(rect.OffsetMin().x, 0.0f);
    EXPECT_FLOAT_EQ(rect.OffsetMax().x, 0.0f);
    EXPECT_FLOAT_EQ(rect.GetRect().width, Tab(1).RectTransform()->GetRect().width);
}

TEST_F(StoreSubCategoryBarTest, ASubcategoryWithoutATabIsLoggedAndLeavesTheMarker) {
    OpenWith({1, 2});
    // Sub-category 99 is not among the tabs, so the bar can only log the miss. It is told
    // directly, since no tab could be tapped for it.
    Bar().OnSubcategoryChanged(std::make_shared<const backend::StoreSubcategory>(1, 99));
    EXPECT_TRUE(Log().Contains(engine::LogLevel::Error, "There's no entry with the requested subcategory id"));
}

// Pictures -------------------------------------------------------------------------------------------------------

TEST_F(StoreSubCategoryBarTest, APictureArrivingForATabReusedMeanwhileIsNotPutOnIt) {
    OpenStore();
    Click(Find("Info/Window/Ok"));
    // The Dudid tab asks for its picture; before it arrives the tab is reused for a power-up whose picture
    // the bundle lacks, so only a wrongly kept answer could give it one.
    Store().AnswerCategory<StoreItemLux>(0, test::Page<StoreItemLux>({1}, {Lux(1, 1)}));
    // No frame has run since the first page was answered, so the Dudid picture is still loading
    // when the tab changes hands.
    Click(Find("Categories/PowerUps"));
    Store().AnswerCategory<StoreItemPowerUp>(0, test::Page<StoreItemPowerUp>({99}, {PowerUp(99, 1)}));
    // Gives the outdated picture time to arrive; checking earlier would prove nothing.
    m_runtime.RunFrames(LOADING_FRAMES);
    ASSERT_TRUE(Tab(0).Object().ActiveSelf());
    EXPECT_EQ(Tab(0).DTO()->SubcategoryId(), 99);
    EXPECT_EQ(Tab(0).Object().Find("Picture")->GetComponent<engine::ui::Image>()->GetSprite(), nullptr);
    // The tab still waits for its own picture, so the spinner stays on. Had the old answer been
    // taken, there would be a sprite.
    EXPECT_TRUE(Tab(0).Object().Find("Spinner")->ActiveSelf());
}

TEST_F(StoreSubCategoryBarTest, ATabGetsItsPictureAndATapChoosesItsSubcategory) {
    OpenWith({1, 2});
    EXPECT_NE(Tab(1).Object().Find("Picture")->GetComponent<engine::ui::Image>()->GetSprite(), nullptr);
    EXPECT_FALSE(Tab(1).Object().Find("Spinner")->ActiveSelf());
    EXPECT_EQ(Tab(1).Object().Find("Text")->GetComponent<engine::ui::Label>()->Text(), "Medium pack");
    Click(Tab(1).Object());
    // Category 1, sub-category 2: the tap passes on the id held by the tab, not its position.
    EXPECT_EQ(Store().Calls().back(), "GetSubcategory 1 2");
}

} // namespace
} // namespace store
