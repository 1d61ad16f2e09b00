// The crop part over its shipped template: fitting, the pinch floor, quarter turns and the cut.
#include "home/photo/ZVKCropUIComponent.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Quaternion.h"
#include "tests/home/photo/PhotoScene.h"

namespace home {
namespace {

// Builds the crop part around a blank texture of a chosen size and works it as a player would,
// with two scripted fingers and taps on its buttons. The picture's rectangle shows the effect of
// fitting, pinching and turning, while the owner record receives the cut or the close. Each test
// stores what Open returns in m_crop before using Picture, which reads through that pointer.
class ZVKCropUIComponentTest : public test::PhotoScene {
protected:
    ZVKCropUIComponent& Open(int a_width, int a_height) {
        engine::SceneObject& object = engine::Instantiate(*LoadTemplate(ZVKCropUIComponent::TEMPLATE_PATH));
        m_object = engine::Ref<engine::SceneObject>(object);
        auto& crop = *object.GetComponent<ZVKCropUIComponent>();
        crop.Construct(std::make_shared<ZVKMonoCropModel>(CropMode::ProfilePicture,
                                                          std::make_shared<engine::Texture2D>(a_width, a_height),
                                                          m_owner.OnSelected(), [this] { ++m_owner.m_closes; }));
        m_runtime.Step();
        return crop;
    }
    [[nodiscard]] engine::ui::RectTransform& Picture() { return *m_crop->CurrentSettings()->RawRectTransform(); }
    [[nodiscard]] engine::Rect CanvasRect() {
        // The cast to a reference throws std::bad_cast if the template's root has no rectangle
        // transform, so a wrong template fails at once.
        return dynamic_cast<engine::ui::RectTransform&>(m_object->GetTransform()).GetRect();
    }
    // Two fingers that start a_from apart and end a_to apart, around the screen's centre.
    void Pinch(float a_from, float a_to) {
        engine::ScriptedInput& script = m_systems.m_input.State().Script();
        const engine::Vector2 centre{540.0f, 960.0f};
        // Each finger stands half the distance from the centre: 400 apart puts them at x 340 and
        // 740.
        script.Press(0, centre - engine::Vector2{a_from / 2, 0});
        script.Press(1, centre + engine::Vector2{a_from / 2, 0});
        // Frames run with the fingers still, so the starting distance is taken before they move.
        // Without them the press and the move would merge and there would be no change to measure.
        m_runtime.RunFrames(2);
        script.Move(0, centre - engine::Vector2{a_to / 2, 0});
        script.Move(1, centre + engine::Vector2{a_to / 2, 0});
        m_runtime.RunFrames(2);
        // Both fingers lift before the last frames, which end the gesture and let a following
        // pinch begin afresh.
        script.Release(0);
        script.Release(1);
        m_runtime.RunFrames(2);
    }

    engine::Ref<engine::SceneObject> m_object;
    // Null until a test assigns the result of Open.
    ZVKCropUIComponent* m_crop{};
};

// A picture size and the side expected to match the canvas: width when m_fitsWidth is set, height
// otherwise.
struct FitCase {
    std::string_view m_name;
    int m_width;
    int m_height;
    bool m_fitsWidth;
};

class ZVKCropUIComponentFitTest : public ZVKCropUIComponentTest, public testing::WithParamInterface<FitCase> {};

TEST_P(ZVKCropUIComponentFitTest, FitsThePictureToTheCanvasWidthOrHeight) {
    const FitCase& row = GetParam();
    m_crop = &Open(row.m_width, row.m_height);
    const engine::Rect canvas = CanvasRect();
    const engine::Vector2 size = Picture().SizeDelta();
    // The other side follows from this ratio. For 1024 by 512 it is 2, so the height is half the
    // canvas width; for 480 by 960 it is 0.5, so the width is half the canvas height.
    const float ratio = static_cast<float>(row.m_width) / static_cast<float>(row.m_height);
    if (row.m_fitsWidth) {
        EXPECT_FLOAT_EQ(size.x, canvas.width);
        EXPECT_FLOAT_EQ(size.y, canvas.width / ratio);
    } else {
        EXPECT_FLOAT_EQ(size.y, canvas.height);
        EXPECT_FLOAT_EQ(size.x, canvas.height * ratio);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ZVKCropUIComponentFitTest,
                         testing::Values(FitCase{"TwoToOne", 1024, 512, true}, FitCase{"Square", 600, 600, false},
                                         FitCase{"Portrait", 480, 960, false}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(ZVKCropUIComponentTest, PinchingInNeverTakesTheShorterSideBelowItsFloor) {
    m_crop = &Open(1024, 512);
    // Measured before the pinch, as the floor is expressed against the fitted size.
    const float shorter = std::min(Picture().GetRect().width, Picture().GetRect().height);
    Pinch(400.0f, 40.0f);
    // The fingers ask for a tenth of the scale, 40 / 400, but the shorter side stops at 512 units.
    // If it were fitted at 1024, for example, the scale would end at 0.5.
    EXPECT_FLOAT_EQ(Picture().LocalScale().x, 512.0f / shorter);
}

TEST_F(ZVKCropUIComponentTest, ASecondPinchStartsFromTheScaleTheFirstReached) {
    m_crop = &Open(600, 600);
    Pinch(200.0f, 400.0f);
    EXPECT_FLOAT_EQ(Picture().LocalScale().x, 2.0f);
    Pinch(200.0f, 300.0f);
    // The second pinch asks for 300 / 200 = 1.5 on top of the 2 already reached, giving 3.
    // Starting again from 1 would give 1.5.
    EXPECT_FLOAT_EQ(Picture().LocalScale().x, 3.0f);
    EXPECT_TRUE(m_crop->CurrentSettings()->Object().GetComponent<engine::ui::ScrollRect>()->IsEnabled())
        << "one-finger panning is back once the fingers lift";
}

TEST_F(ZVKCropUIComponentTest, FourQuarterTurnsBringThePictureBack) {
    m_crop = &Open(600, 600);
    for (int press = 0; press < 4; ++press) {
        Click(FindIn(*m_object, "Buttons/Rotate"));
        // Checked after the first press, because a button that did nothing would also pass the
        // final check. The angle has no sign, so either direction of turn is accepted.
        if (press == 0) {
            EXPECT_NEAR(engine::Quaternion::Angle(Picture().LocalRotation(), engine::Quaternion::Identity()), 90.0f,
                        0.01f);
        }
    }
    // The angle is compared and not the components, since a full turn can end at the negated
    // quaternion, which is the same rotation.
    EXPECT_NEAR(engine::Quaternion::Angle(Picture().LocalRotation(), engine::Quaternion::Identity()), 0.0f, 0.01f);
}

TEST_F(ZVKCropUIComponentTest, ConfirmHandsOverTheCentredFrameSizedCut) {
    // Neither side of the source is 600, so the square result shows a real cut and not the texture
    // passed through.
    m_crop = &Open(1024, 768);
    Click(FindIn(*m_object, "Buttons/Confirm"));
    ASSERT_EQ(m_owner.m_pictures.size(), 1U);
    ASSERT_NE(m_owner.m_pictures[0], nullptr);
    EXPECT_EQ(m_owner.m_pictures[0]->Width(), 600) << "the frame's size, whatever the screen";
    EXPECT_EQ(m_owner.m_pictures[0]->Height(), 600);
    m_runtime.Step();
    EXPECT_FALSE(m_object);
}

TEST_F(ZVKCropUIComponentTest, CloseCallsTheOwnerAndEndsThePart) {
    m_crop = &Open(600, 600);
    Click(FindIn(*m_object, "Buttons/Close"));
    // The count comes from the tap, and the frame below then shows the part gone without the
    // owner's help.
    EXPECT_EQ(m_owner.m_closes, 1);
    EXPECT_TRUE(m_owner.m_pictures.empty());
    m_runtime.Step();
    EXPECT_FALSE(m_object);
}

} // namespace
} // namespace home
