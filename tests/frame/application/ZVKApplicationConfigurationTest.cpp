#include "frame/application/ZVKApplicationConfiguration.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace frame {
namespace {

struct TrackingCase {
    const char* m_name;
    const char* m_sceneName;
    std::string_view m_expected;
};

class AnalyticsTrackingIdTest : public testing::TestWithParam<TrackingCase> {};

TEST_P(AnalyticsTrackingIdTest, FollowsTheActiveScenesEnvironment) {
    engine::Runtime runtime(engine::RuntimeSettings{.m_sceneName = GetParam().m_sceneName});
    const engine::RuntimeScope current(runtime);

    EXPECT_EQ(ZVKApplicationConfiguration::GetAnalyticsTrackingID(), GetParam().m_expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnalyticsTrackingIdTest,
    testing::Values(TrackingCase{"Production", "PimboProduction",
                                 ZVKApplicationConfiguration::PRODUCTION_ANALYTICS_TRACKING_ID},
                    TrackingCase{"Testing", "PimboTesting", ZVKApplicationConfiguration::TESTING_ANALYTICS_TRACKING_ID},
                    TrackingCase{"Other", "Sandbox", ZVKApplicationConfiguration::OTHER_ANALYTICS_TRACKING_ID}),
    [](const testing::TestParamInfo<TrackingCase>& a_info) { return std::string(a_info.param.m_name); });

TEST(ZVKApplicationConfigurationTest, TheTrackingIdNeedsACurrentRuntime) {
    EXPECT_THROW((void)ZVKApplicationConfiguration::GetAnalyticsTrackingID(), std::logic_error);
}

TEST(ZVKApplicationConfigurationTest, LooksTheAppCameraUpAgainWhileThereIsNone) {
    engine::Runtime runtime;
    const engine::RuntimeScope current(runtime);
    EXPECT_EQ(ZVKApplicationConfiguration::AppCamera(), nullptr);

    engine::SceneObject& mainCamera = runtime.ActiveScene().CreateObject("Main Camera");
    engine::Camera& camera = mainCamera.AddComponent<engine::Camera>();
    EXPECT_EQ(ZVKApplicationConfiguration::AppCamera(), &camera);

    // Kept once found: another "Main Camera" made later does not replace it.
    runtime.ActiveScene().CreateObject("Main Camera").AddComponent<engine::Camera>();
    EXPECT_EQ(ZVKApplicationConfiguration::AppCamera(), &camera);
    engine::DestroyImmediate(mainCamera);
    EXPECT_NE(ZVKApplicationConfiguration::AppCamera(), nullptr) << "a destroyed one is looked up again";
}

} // namespace
} // namespace frame
