/*
 * Checks the two sliding doors: their placement, the half-second slide, the opened flag and the
 * callback at the end of a slide. Doors builds a pair under one root, Run steps the runtime in
 * frames of 0.05 s, and LeftX and RightX read how far each door stands from the middle. Tests that
 * depend on the starting position call SetState before the first slide.
 */
#include "tapgame/games/SluiceManager.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "tests/support/EngineRuntimeFixture.h"

namespace tapgame {
namespace {

// Doors of different widths, so that each is seen to slide out by its own width.
class SluiceManagerTest : public tests::EngineRuntimeFixture {
protected:
    static constexpr float LEFT_WIDTH = 540.0f;
    static constexpr float RIGHT_WIDTH = 600.0f;
    static constexpr double FRAME = 0.05;

    // The argument is the template's opened flag. The doors are not moved here, so a test that
    // needs flag and position to agree calls SetState.
    SluiceManager& Doors(bool a_templateOpened) {
        engine::SceneObject& root = engine::ui::CreateUiObject("Sluice");
        m_left = &Door("Left", root, LEFT_WIDTH);
        m_right = &Door("Right", root, RIGHT_WIDTH);
        SluiceManager& doors = root.AddComponent<SluiceManager>();
        doors.SetTemplateFields(a_templateOpened, *m_left, *m_right);
        return doors;
    }

    static engine::ui::RectTransform& Door(const char* a_name, engine::SceneObject& a_root, float a_width) {
        auto& rect =
            static_cast<engine::ui::RectTransform&>(engine::ui::CreateUiObject(a_name, &a_root).GetTransform());
        rect.SetSizeDelta({a_width, 1920.0f});
        return rect;
    }

    void Run(double a_seconds) {
        // Adding 0.05 repeatedly leaves a rounding error, and the small margin keeps it from
        // causing an extra frame. Run(0.3) is six frames.
        for (double done = 0.0; done < a_seconds - 1e-9; done += FRAME)
            m_runtime.Step(FRAME);
    }

    [[nodiscard]] float LeftX() const { return m_left->AnchoredPosition().x; }
    [[nodiscard]] float RightX() const { return m_right->AnchoredPosition().x; }

    engine::ui::RectTransform* m_left{};
    engine::ui::RectTransform* m_right{};
};

TEST_F(SluiceManagerTest, SetStatePlacesEachDoorOutByItsOwnWidthOrBothInTheMiddle) {
    SluiceManager& doors = Doors(false);
    doors.SetState(true);
    // The left door leaves to the negative side and the right one to the positive: -540 and 600.
    EXPECT_FLOAT_EQ(LeftX(), -LEFT_WIDTH);
    EXPECT_FLOAT_EQ(RightX(), RIGHT_WIDTH);
    EXPECT_TRUE(doors.Opened());
    doors.SetState(false);
    EXPECT_FLOAT_EQ(LeftX(), 0.0f);
    EXPECT_FLOAT_EQ(RightX(), 0.0f);
    EXPECT_FALSE(doors.Opened());
}

TEST_F(SluiceManagerTest, OpenSlidesOutInHalfASecondThenRunsItsCallbackOnce) {
    SluiceManager& doors = Doors(false);
    doors.SetState(false);
    int ended = 0;
    doors.Open([&ended] { ++ended; });
    EXPECT_TRUE(doors.Opened()) << "the flag changes when the slide starts";
    // At 0.3 s the slide is still under way, and at 0.6 s it is past its half second. The further
    // second shows that the callback does not run again.
    Run(0.3);
    EXPECT_LT(LeftX(), 0.0f);
    EXPECT_GT(LeftX(), -LEFT_WIDTH);
    EXPECT_EQ(ended, 0);
    Run(0.3);
    EXPECT_FLOAT_EQ(LeftX(), -LEFT_WIDTH);
    EXPECT_FLOAT_EQ(RightX(), RIGHT_WIDTH);
    EXPECT_EQ(ended, 1);
    Run(1.0);
    EXPECT_EQ(ended, 1);
}

TEST_F(SluiceManagerTest, CloseSlidesBothDoorsToTheMiddleThenRunsItsCallback) {
    SluiceManager& doors = Doors(true);
    doors.SetState(true);
    bool ended = false;
    doors.Close([&ended] { ended = true; });
    Run(0.6);
    EXPECT_FLOAT_EQ(LeftX(), 0.0f);
    EXPECT_FLOAT_EQ(RightX(), 0.0f);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(doors.Opened());
}

// The template's first flag counts: doors that start closed do not close again, and the callback of a
// call that does nothing is dropped.
TEST_F(SluiceManagerTest, ACallThatDoesNothingDropsItsCallback) {
    SluiceManager& doors = Doors(false);
    bool closed = false;
    doors.Close([&closed] { closed = true; });
    Run(1.0);
    EXPECT_FALSE(closed);

    doors.Open();
    bool openedTwice = false;
    // The flag is already true from the first call, so this one is ignored. The first slide is not
    // disturbed and still ends at -540.
    doors.Open([&openedTwice] { openedTwice = true; });
    Run(1.0);
    EXPECT_FALSE(openedTwice) << "a second open during the slide does nothing";
    EXPECT_FLOAT_EQ(LeftX(), -LEFT_WIDTH);
}

TEST_F(SluiceManagerTest, ReversingMidSlideStartsFromWhereTheDoorsAreAndDropsTheInterruptedCallback) {
    SluiceManager& doors = Doors(false);
    doors.SetState(false);
    bool opened = false;
    doors.Open([&opened] { opened = true; });
    Run(0.25);
    const float halfway = LeftX();
    ASSERT_LT(halfway, 0.0f);
    bool closed = false;
    doors.Close([&closed] { closed = true; });
    // One frame is enough to see the direction change. A close that began from the fully open
    // place would put the door at or beyond the halfway mark.
    m_runtime.Step(FRAME);
    EXPECT_GT(LeftX(), halfway) << "closing from where the door stood";
    EXPECT_LT(LeftX(), 0.0f);
    // The closing slide has now run 0.05 + 0.4 = 0.45 s, just short of its half second although
    // the doors had only part of the way to go. The next 0.1 s completes it.
    Run(0.4);
    EXPECT_FALSE(closed) << "the reverse slide takes the full half second";
    Run(0.1);
    EXPECT_TRUE(closed);
    // The interrupted opening never reports, not even after the reverse slide has ended.
    EXPECT_FALSE(opened);
    EXPECT_FLOAT_EQ(LeftX(), 0.0f);
}

} // namespace
} // namespace tapgame
