/*
 * Builds a comic strip with a chosen number of pages, turns them by calling the button handlers,
 * and checks the page number, the turning state and the strip's horizontal offset. Pages are
 * numbered from 1. An accepted press changes the page number at once, while the strip slides on
 * afterwards and further presses are ignored until simulated time has carried it to the end.
 */
#include "frame/components/StoryComicViewPart.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/ui/UiObjects.h"
#include "tests/frame/components/FrameComponentsFixture.h"

namespace frame {
namespace {

class StoryComicViewPartTest : public test::FrameComponentsFixture {
protected:
    // The fields refer to the children Content, Left and Right by name, so both places in the
    // template must agree.
    StoryComicViewPart& Comic(int a_pages) {
        std::string pages;
        // Only pages after the first get a leading comma, because a stray one would break the JSON
        // array.
        for (int page = 0; page < a_pages; ++page)
            pages += std::string(page == 0 ? "" : ",") + R"({"name": "Page", "transform": {"type": "RectTransform"}})";
        engine::SceneObject& comic = Live(R"({"transform": {"type": "RectTransform"},
            "components": [{"type": "StoryComicViewPart", "fields": {"Content": "Content", "LeftBtn": "Left", "RightBtn": "Right"}}],
            "children": [{"name": "Content", "transform": {"type": "RectTransform"}, "children": [)" +
                                          pages + R"(]},
                         {"name": "Left", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}, {"type": "Button"}]},
                         {"name": "Right", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}, {"type": "Button"}]}]})");
        m_runtime.Step();
        return *comic.GetComponent<StoryComicViewPart>();
    }
    static float ContentX(const StoryComicViewPart& a_comic) {
        return engine::ui::GetRectTransform(*a_comic.Object().FindChild("Content")).AnchoredPosition().x;
    }
};

TEST_F(StoryComicViewPartTest, TurnsAPageIn045SecondsAndBlocksTurnsMeanwhile) {
    StoryComicViewPart& comic = Comic(3);
    ASSERT_EQ(comic.NumberOfPages(), 3);

    comic.OnGoRight();
    comic.OnGoRight();
    EXPECT_EQ(comic.CurrentPage(), 2) << "a second press within the turn is ignored";
    EXPECT_TRUE(comic.IsTurning());
    // Half a second is just longer than the 0.45 second turn, so the slide has ended at the
    // checks.
    m_runtime.AdvanceSeconds(0.5);

    EXPECT_FALSE(comic.IsTurning());
    // Page 2 rests one step of 750 to the left, and going back returns the strip to 0.
    EXPECT_FLOAT_EQ(ContentX(comic), -750.0f);
    comic.OnGoLeft();
    m_runtime.AdvanceSeconds(0.5);
    EXPECT_EQ(comic.CurrentPage(), 1);
    EXPECT_FLOAT_EQ(ContentX(comic), 0.0f);
}

TEST_F(StoryComicViewPartTest, ThePageStaysWithinTheStrip) {
    StoryComicViewPart& comic = Comic(2);
    // Page 1 is the left end, so the press must not even start a turn.
    comic.OnGoLeft();
    EXPECT_EQ(comic.CurrentPage(), 1);
    EXPECT_FALSE(comic.IsTurning());

    comic.OnGoRight();
    m_runtime.AdvanceSeconds(0.5);
    comic.OnGoRight();

    EXPECT_EQ(comic.CurrentPage(), 2);
    EXPECT_FALSE(comic.IsTurning());
}

TEST_F(StoryComicViewPartTest, AOnePageComicIgnoresBothButtons) {
    StoryComicViewPart& comic = Comic(1);

    comic.OnGoRight();
    comic.OnGoLeft();

    EXPECT_EQ(comic.CurrentPage(), 1);
    EXPECT_FLOAT_EQ(ContentX(comic), 0.0f);
}

} // namespace
} // namespace frame
