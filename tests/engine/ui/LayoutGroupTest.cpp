/*
 * Lays out small trees of UI objects under one canvas and compares the children's positions and
 * sizes with numbers worked out by hand. Row and column groups take their children's size
 * requests, and a content fitter can then size the group itself to fit them. The children get
 * their places in a forced rebuild or at the end of a frame, while the aspect fitter tests read
 * the size straight after a setter. Positions run from the group's top-left corner to the child's
 * centre, so y is negative going down.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::ui {
namespace {

// A child's size request on one axis. -1 marks a value the test leaves unset: the row tests pass
// it for minimum heights, the column tests for both minimums.
struct ChildSize {
    float m_min{-1.0f};
    float m_preferred{-1.0f};
};

class LayoutTest : public test::UiTestScene {
protected:
    // The order of calls becomes the order of the children in the row or column. a_sizeDelta is
    // the rectangle's own size, which counts where the group does not control sizes; otherwise the
    // LayoutElement values decide.
    RectTransform& AddChild(SceneObject& a_group, const std::string& a_name, ChildSize a_width, ChildSize a_height,
                            Vector2 a_sizeDelta = {}) {
        SceneObject& child = CreateUiObject(a_name, &a_group);
        RectTransform& rect = GetRectTransform(child);
        rect.SetSizeDelta(a_sizeDelta);
        auto& element = child.AddComponent<LayoutElement>();
        element.SetMinWidth(a_width.m_min);
        element.SetPreferredWidth(a_width.m_preferred);
        element.SetMinHeight(a_height.m_min);
        element.SetPreferredHeight(a_height.m_preferred);
        return rect;
    }

    // Initialised before the members of derived fixtures, so their own initialisers can already
    // create objects under it.
    SceneObject& m_canvas{MakeCanvas("Canvas")};
};

struct RowCase {
    std::string m_name;
    float m_groupWidth;
    // Applied to width and height alike, so an uncontrolled row keeps the children's own heights
    // too.
    bool m_controlSize;
    bool m_forceExpandWidth;
    TextAnchor m_alignment;
    std::array<float, 3> m_x;     // anchored x of each child
    std::array<float, 3> m_width; // its width
    float m_y;                    // anchored y of every child
    float m_minWidth;             // the group's reported minimum
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside
// RowCase; without it a failing case would be printed as raw bytes.
void PrintTo(const RowCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

// Three children of preferred widths 50, 80 and 60 (minimums 20, 30, 20) and height 30, in a row 100
// high with padding 10 left, 20 right, 5 top, 15 bottom and spacing 10: 240 wide when preferred, 120
// at the minimum. Children sit at the group's top-left corner, pivots centred.
class HorizontalRowTest : public LayoutTest, public testing::WithParamInterface<RowCase> {};

TEST_P(HorizontalRowTest, PlacesTheChildrenAsWorkedOutByHand) {
    const RowCase& row = GetParam();
    SceneObject& groupObject = CreateUiObject("Row", &m_canvas);
    GetRectTransform(groupObject).SetSizeDelta({row.m_groupWidth, 100.0f});
    auto& group = groupObject.AddComponent<HorizontalLayoutGroup>();
    group.SetPadding({.m_left = 10, .m_right = 20, .m_top = 5, .m_bottom = 15});
    group.SetSpacing(10.0f);
    group.SetChildControlWidth(row.m_controlSize);
    group.SetChildControlHeight(row.m_controlSize);
    group.SetChildForceExpandWidth(row.m_forceExpandWidth);
    // Keeps the children 30 high; expansion would hand them the 80 between the top and bottom
    // paddings.
    group.SetChildForceExpandHeight(false);
    group.SetChildAlignment(row.m_alignment);
    // A braced list is evaluated from left to right, so A, B and C are created, and laid out, in
    // that order. The size deltas equal the preferred sizes, which gives the uncontrolled row the
    // same 240 preferred width.
    const std::array<RectTransform*, 3> children{&AddChild(groupObject, "A", {20, 50}, {-1, 30}, {50, 30}),
                                                 &AddChild(groupObject, "B", {30, 80}, {-1, 30}, {80, 30}),
                                                 &AddChild(groupObject, "C", {20, 60}, {-1, 30}, {60, 30})};

    LayoutRebuilder::ForceRebuildLayoutImmediate(GetRectTransform(groupObject));

    for (std::size_t index = 0; index < children.size(); ++index) {
        SCOPED_TRACE(children[index]->Object().Name());
        // The group must have anchored the child to its top-left corner, or the x and y checked
        // below would be measured from elsewhere.
        EXPECT_TRUE(Near(children[index]->AnchorMin(), {0.0f, 1.0f}));
        EXPECT_NEAR(children[index]->AnchoredPosition().x, row.m_x[index], 1e-3f);
        EXPECT_NEAR(children[index]->GetRect().width, row.m_width[index], 1e-3f);
        EXPECT_NEAR(children[index]->AnchoredPosition().y, row.m_y, 1e-3f);
        EXPECT_NEAR(children[index]->GetRect().height, 30.0f, 1e-3f);
    }
    EXPECT_NEAR(group.PreferredWidth(), 240.0f, 1e-3f);
    // Minimum widths 70, spacing 20 and paddings 30 make 120; an uncontrolled row counts the
    // children's real widths, 190, and gets 240.
    EXPECT_NEAR(group.MinWidth(), row.m_minWidth, 1e-3f);
    EXPECT_NEAR(group.PreferredHeight(), 50.0f, 1e-3f);
}

// The y of -20 is the top padding 5 plus half of 30; centred, the cell starts at 5 + (80 - 30) / 2
// = 30, so its middle is at -45. The centred row has 390 between its paddings and 210 of content,
// so it starts at 10 + 90 = 100. In the narrow row 180 - 30 - 20 = 130 is left for widths, 60 of
// the 120 between minimums 70 and preferred 190, so each child gets half its own range: A is 20 +
// 15 = 35.
INSTANTIATE_TEST_SUITE_P(
    Table, HorizontalRowTest,
    testing::Values(
        // Left-aligned at their preferred widths from x = 10: cells 10..60, 70..150, 160..220.
        RowCase{"PreferredWidthsFromTheLeft",
                420,
                true,
                false,
                TextAnchor::UpperLeft,
                {35, 110, 190},
                {50, 80, 60},
                -20,
                120},
        // 180 spare pixels shared out 60 each: cells 10..120, 130..270, 280..400.
        RowCase{"ForcedExpansionSharesTheSpareWidth",
                420,
                true,
                true,
                TextAnchor::UpperLeft,
                {65, 200, 340},
                {110, 140, 120},
                -20,
                120},
        // Sizes left alone, so they are also the minimums; the 240-wide row centred in 420 starts at 100,
        // the 30-high cells at y 30.
        RowCase{"UncontrolledCentred",
                420,
                false,
                false,
                TextAnchor::MiddleCenter,
                {125, 200, 280},
                {50, 80, 60},
                -45,
                240},
        // 180 wide is halfway from the minimum (120) to the preferred size (240): widths 35, 55, 40.
        RowCase{"TooNarrowShrinksTowardsTheMinimums",
                180,
                true,
                false,
                TextAnchor::UpperLeft,
                {27.5f, 82.5f, 140},
                {35, 55, 40},
                -20,
                120}),
    kRowName);

// The members are initialised in the order they are declared, before the constructor body: the
// group needs the column, the children need both, and First has to be created before Second to be
// stacked above it.
class VerticalColumnTest : public LayoutTest {
protected:
    VerticalColumnTest() {
        m_column.SetSizeDelta({200.0f, 400.0f});
        m_group.SetPadding({.m_left = 10, .m_right = 10, .m_top = 20, .m_bottom = 20});
        m_group.SetSpacing(5.0f);
        m_group.SetChildForceExpandHeight(false);
        m_group.SetChildAlignment(TextAnchor::UpperCenter);
    }

    RectTransform& m_column{GetRectTransform(CreateUiObject("Column", &m_canvas))};
    VerticalLayoutGroup& m_group{m_column.Object().AddComponent<VerticalLayoutGroup>()};
    RectTransform& m_first{AddChild(m_column.Object(), "First", {-1, 50}, {-1, 40})};
    RectTransform& m_second{AddChild(m_column.Object(), "Second", {-1, 50}, {-1, 60})};
};

TEST_F(VerticalColumnTest, StacksChildrenDownwardsAndStretchesThemAcross) {
    LayoutRebuilder::ForceRebuildLayoutImmediate(m_column);
    // From y 20 down: 40 high, 5 apart, 60 high. Across, the forced expansion fills the 180 between paddings.
    EXPECT_NEAR(m_first.AnchoredPosition().y, -40.0f, 1e-3f);
    // 20 + 40 + 5 = 65 is where the second child starts, and half its height of 60 brings its
    // centre to 95.
    EXPECT_NEAR(m_second.AnchoredPosition().y, -95.0f, 1e-3f);
    EXPECT_NEAR(m_second.GetRect().height, 60.0f, 1e-3f);
    EXPECT_NEAR(m_first.AnchoredPosition().x, 100.0f, 1e-3f);
    EXPECT_NEAR(m_first.GetRect().width, 180.0f, 1e-3f);
}

TEST_F(VerticalColumnTest, AContentSizeFitterMakesTheColumnAsTallAsItsChildren) {
    m_column.Object().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(m_column);
    // Paddings 40, heights 40 and 60 and spacing 5 make 145, replacing the 400 set by the fixture.
    // The second child keeps its y because it hangs from the top edge, which its position is
    // measured from.
    EXPECT_NEAR(m_column.GetRect().height, 145.0f, 1e-3f);
    EXPECT_NEAR(m_second.AnchoredPosition().y, -95.0f, 1e-3f);
}

TEST_F(VerticalColumnTest, AMarkedLayoutIsRebuiltAtTheEndOfTheFrameNotBefore) {
    LayoutRebuilder::ForceRebuildLayoutImmediate(m_column);
    m_first.Object().GetComponent<LayoutElement>()->SetPreferredHeight(100.0f);
    // The setter only marks the layout, so the old position still holds here. The frame step then
    // starts the second child at 20 + 100 + 5 = 125, its centre at 155.
    EXPECT_NEAR(m_second.AnchoredPosition().y, -95.0f, 1e-3f);
    m_runtime.Step();
    EXPECT_NEAR(m_second.AnchoredPosition().y, -155.0f, 1e-3f);
}

TEST_F(VerticalColumnTest, AChildThatGoesInactiveLeavesItsPlace) {
    LayoutRebuilder::ForceRebuildLayoutImmediate(m_column);
    m_first.Object().SetActive(false);
    m_runtime.Step();
    // The inactive child's spacing goes with its height: the second child starts at the padding,
    // 20, and its centre is 30 further down.
    EXPECT_NEAR(m_second.AnchoredPosition().y, -50.0f, 1e-3f);
}

// The ignored child gives up its slot as an inactive one does, but stays active and keeps the
// position set by hand through the rebuild.
TEST_F(VerticalColumnTest, AnIgnoredChildIsLeftWhereItIs) {
    m_first.Object().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    m_first.SetAnchoredPosition({7.0f, 7.0f});
    LayoutRebuilder::ForceRebuildLayoutImmediate(m_column);
    EXPECT_TRUE(Near(m_first.AnchoredPosition(), {7.0f, 7.0f}));
    EXPECT_NEAR(m_second.AnchoredPosition().y, -50.0f, 1e-3f);
}

// The row is given no width, so the result comes from the label and the paddings alone: 8 + 40 +
// 12 = 60. Were the tags measured as well, eleven characters would make the label 110 wide.
TEST_F(LayoutTest, ALabelReportsItsTextSizeToTheGroup) {
    SceneObject& rowObject = CreateUiObject("Row", &m_canvas);
    auto& row = rowObject.AddComponent<HorizontalLayoutGroup>();
    row.SetPadding({.m_left = 8, .m_right = 12});
    rowObject.AddComponent<ContentSizeFitter>().SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Label& label = CreateUiObject("Title", &rowObject).AddComponent<Label>();
    label.SetFontSize(20);
    label.SetText("<b>Play</b>");
    LayoutRebuilder::ForceRebuildLayoutImmediate(GetRectTransform(rowObject));
    // Four characters of half the font size each; the markup takes no room.
    EXPECT_NEAR(GetRectTransform(rowObject).GetRect().width, 60.0f, 1e-3f);
    EXPECT_NEAR(GetRectTransform(label.Object()).GetRect().width, 40.0f, 1e-3f);
}

TEST_F(LayoutTest, TheHighestPriorityElementAnswers) {
    SceneObject& rowObject = CreateUiObject("Row", &m_canvas);
    // With expansion on, the only child would take up the spare width of the 500-wide row and hide
    // which preferred width was used.
    rowObject.AddComponent<HorizontalLayoutGroup>().SetChildForceExpandWidth(false);
    GetRectTransform(rowObject).SetSizeDelta({500.0f, 50.0f});
    SceneObject& child = CreateUiObject("Title", &rowObject);
    Label& label = child.AddComponent<Label>();
    label.SetText("Play"); // preferred 28 at size 14
    child.AddComponent<LayoutElement>().SetPreferredWidth(90.0f);
    LayoutRebuilder::ForceRebuildLayoutImmediate(GetRectTransform(rowObject));
    EXPECT_NEAR(GetRectTransform(child).GetRect().width, 90.0f, 1e-3f);
}

struct AspectCase {
    std::string m_name;
    AspectRatioFitter::AspectMode m_mode;
    Vector2 m_sizeDelta;
    Vector2 m_size;
};

// Ratio 2 in a 400 × 300 parent.
class AspectRatioTest : public LayoutTest, public testing::WithParamInterface<AspectCase> {};

TEST_P(AspectRatioTest, SizesToTheRatio) {
    const AspectCase& row = GetParam();
    RectTransform& parent = GetRectTransform(CreateUiObject("Frame", &m_canvas));
    parent.SetSizeDelta({400.0f, 300.0f});
    RectTransform& photo = GetRectTransform(CreateUiObject("Photo", &parent.Object()));
    photo.SetSizeDelta(row.m_sizeDelta);
    auto& fitter = photo.Object().AddComponent<AspectRatioFitter>();
    fitter.SetAspectRatio(2.0f);
    fitter.SetAspectMode(row.m_mode);
    // No rebuild or frame step comes first: the fitter has to resize the rectangle as soon as its
    // mode is set.
    EXPECT_TRUE(Near(photo.GetRect().Size(), row.m_size));
}

using AspectMode = AspectRatioFitter::AspectMode;
// The first two modes keep one side of the size delta: 100 / 2 = 50 and 80 × 2 = 160. The parent
// modes ignore the 10 × 10 start. Fitting takes the full width, as 400 / 2 = 200 is within 300;
// enveloping takes the full height, as 300 × 2 = 600 covers 400.
INSTANTIATE_TEST_SUITE_P(
    Table, AspectRatioTest,
    testing::Values(AspectCase{"WidthControlsHeight", AspectMode::WidthControlsHeight, {100, 10}, {100, 50}},
                    AspectCase{"HeightControlsWidth", AspectMode::HeightControlsWidth, {10, 80}, {160, 80}},
                    AspectCase{"FitInParent", AspectMode::FitInParent, {10, 10}, {400, 200}},
                    AspectCase{"EnvelopeParent", AspectMode::EnvelopeParent, {10, 10}, {600, 300}}),
    kRowName);

TEST_F(LayoutTest, AFittedRectangleFollowsItsParent) {
    RectTransform& parent = GetRectTransform(CreateUiObject("Frame", &m_canvas));
    parent.SetSizeDelta({400.0f, 300.0f});
    RectTransform& photo = GetRectTransform(CreateUiObject("Photo", &parent.Object()));
    auto& fitter = photo.Object().AddComponent<AspectRatioFitter>();
    fitter.SetAspectMode(AspectMode::FitInParent);
    // The ratio is left at its default, which the expected square shows to be 1. The parent
    // shrinks after the mode is set, so the fitter has to react to the parent's change: the
    // narrower side, 100, now limits both.
    parent.SetSizeDelta({100.0f, 300.0f});
    EXPECT_TRUE(Near(photo.GetRect().Size(), {100.0f, 100.0f}));
}

} // namespace
} // namespace engine::ui
