// The tutorial markers over their shipped templates: they grow from nothing and then keep turning.
#include "home/tutorial/TutorialMarker.h"

#include <cmath>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "tests/home/widgets/HomeWidgetScene.h"

namespace home {
namespace {

// Runs the same check over both marker templates: the image starts small, reaches full size when
// the appearing time is over and then turns steadily. Time moves only as the test advances the
// runtime, so scale and angle can be read at chosen moments.
struct MarkerCase {
    std::string_view m_name;
    std::string_view m_template;
    std::string_view m_image;
};

class TutorialMarkerTest : public test::HomeWidgetScene, public testing::WithParamInterface<MarkerCase> {};

TEST_P(TutorialMarkerTest, GrowsInFourTenthsOfASecondAndTurnsNinetyDegreesASecond) {
    // With frames of 0.05 s the first one covers an eighth of the four tenths, early enough to
    // catch the image while it is small.
    m_runtime.SetFrameDelta(0.05);
    engine::SceneObject& marker = InstantiatePopUp(GetParam().m_template);
    const engine::Transform& image = FindIn(marker, GetParam().m_image).GetTransform();
    m_runtime.Step();
    EXPECT_LT(image.LocalScale().x, 0.5f) << "it grows from nothing";
    // Added to the frame already run, this carries the marker past the end of its growth.
    m_runtime.AdvanceSeconds(TutorialMarker::APPEAR_SECONDS);
    EXPECT_FLOAT_EQ(image.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(image.LocalScale().y, 1.0f);

    const float before = image.LocalEulerAngles().z;
    m_runtime.AdvanceSeconds(0.5);
    // The angle may wrap during the half second. From 350 to 35 the difference is -315, and adding
    // 360 gives 45. Without a wrap, 45 becomes 405 and fmod brings it back to 45.
    const float turned = std::fmod(image.LocalEulerAngles().z - before + 360.0f, 360.0f);
    EXPECT_NEAR(turned, 45.0f, 0.5f);
}

// The image sits at a different depth in each template, so each row brings its own path.
INSTANTIATE_TEST_SUITE_P(Templates, TutorialMarkerTest,
                         testing::Values(MarkerCase{"OnScreen", "Presentation/Components/Tutorial2DMarker", "Marker"},
                                         MarkerCase{"InTheScene", "Presentation/Components/Tutorial3DMarker",
                                                    "Canvas/Marker"}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace home
