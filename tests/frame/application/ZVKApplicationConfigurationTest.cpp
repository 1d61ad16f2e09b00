/*
 * Tests static application queries, most of which depend on the current runtime. Two parameterised
 * suites build a runtime from a scene name, make it current through a scope, and compare the
 * tracking ID, the environment flags and the push ID with a table row. The force-update suite sets
 * up no runtime, as its rule is given the server number and the user name directly. The last
 * fixture looks up the camera and the light in a live scene.
 */
#include "frame/application/ZVKApplicationConfiguration.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "tests/engine/core/RecordingComponent.h"

namespace frame {
namespace {

struct TrackingCase {
    // Becomes the suffix of the test's name, so it must be unique within the table and, as
    // GoogleTest requires, hold no spaces or punctuation.
    const char* m_name;
    const char* m_sceneName;
    std::string_view m_expected;
};

class AnalyticsTrackingIdTest : public testing::TestWithParam<TrackingCase> {};

TEST_P(AnalyticsTrackingIdTest, FollowsTheActiveScenesEnvironment) {
    engine::Runtime runtime(engine::RuntimeSettings{.m_sceneName = GetParam().m_sceneName});
    // Declared after the runtime so that it is destroyed first: the scope must not outlive the
    // runtime it refers to.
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

// No scope is opened here, so there is no active scene to read a name from, and the query must
// throw instead of falling back to the ID for other scenes.
TEST(ZVKApplicationConfigurationTest, TheTrackingIdNeedsACurrentRuntime) {
    EXPECT_THROW((void)ZVKApplicationConfiguration::GetAnalyticsTrackingID(), std::logic_error);
}

// The environment each scene name selects, and what follows from it.
struct EnvironmentCase {
    const char* m_name;
    const char* m_sceneName;
    // Two flags instead of one environment value, because both can be true at once:
    // TestingProduction counts as a production scene and as a test scene.
    bool m_production;
    bool m_testing;
    // Follows the production flag alone. The two rows with that flag set expect the production ID,
    // and the other three expect the testing ID, even Sandbox, for which the tracking table above
    // expects an ID constant of its own.
    std::string_view m_pushId;
};

class SceneEnvironmentRulesTest : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(SceneEnvironmentRulesTest, FollowTheActiveScenesName) {
    engine::Runtime runtime(engine::RuntimeSettings{.m_sceneName = GetParam().m_sceneName});
    const engine::RuntimeScope current(runtime);

    EXPECT_EQ(ZVKApplicationConfiguration::IsProductionScene(), GetParam().m_production);
    EXPECT_EQ(ZVKApplicationConfiguration::IsTestScene(), GetParam().m_testing);
    EXPECT_EQ(ZVKApplicationConfiguration::GetPushNotificationID(), GetParam().m_pushId);
}

INSTANTIATE_TEST_SUITE_P(Table, SceneEnvironmentRulesTest,
                         testing::Values(EnvironmentCase{"Production", "Production", true, false,
                                                         ZVKApplicationConfiguration::PRODUCTION_PUSH_APPLICATION_ID},
                                         EnvironmentCase{"Testing", "Testing", false, true,
                                                         ZVKApplicationConfiguration::TESTING_PUSH_APPLICATION_ID},
                                         EnvironmentCase{"BothNamesProductionFirst", "TestingProduction", true, true,
                                                         ZVKApplicationConfiguration::PRODUCTION_PUSH_APPLICATION_ID},
                                         EnvironmentCase{"LowerCaseIsNeither", "production", false, false,
                                                         ZVKApplicationConfiguration::TESTING_PUSH_APPLICATION_ID},
                                         EnvironmentCase{"Other", "Sandbox", false, false,
                                                         ZVKApplicationConfiguration::TESTING_PUSH_APPLICATION_ID}),
                         [](const testing::TestParamInfo<EnvironmentCase>& a_info) {
                             return std::string(a_info.param.m_name);
                         });

// Who must update the app for a server compilation number.
struct ForceUpdateCase {
    const char* m_name;
    int m_serverCompilationNumber;
    // An empty optional means that nobody is logged in, which earns no exemption: with server
    // number 30 the update is still demanded.
    std::optional<std::string> m_loggedUserName;
    bool m_mustUpdate;
};

class ForceUpdateRuleTest : public testing::TestWithParam<ForceUpdateCase> {};

TEST_P(ForceUpdateRuleTest, ExemptsOnlyTheReservedTesters) {
    EXPECT_EQ(
        ZVKApplicationConfiguration::MustForceUpdate(GetParam().m_serverCompilationNumber, GetParam().m_loggedUserName),
        GetParam().m_mustUpdate);
}

// The rows take 29 as the app's own compilation number, which the call does not receive, so they
// have to change along with it. Number 30 forces an update on an ordinary user, while the two
// reserved names are let through, one with 30 and the other with the lower 28. Changing one
// letter's case loses the exemption.
INSTANTIATE_TEST_SUITE_P(Table, ForceUpdateRuleTest,
                         testing::Values(ForceUpdateCase{"SameNumber", 29, "mika", false},
                                         ForceUpdateCase{"OtherNumber", 30, "mika", true},
                                         ForceUpdateCase{"OtherNumberFirstTester", 30, "qolvex", false},
                                         ForceUpdateCase{"OtherNumberSecondTester", 28, "brisk", false},
                                         ForceUpdateCase{"TesterNamesAreCaseSensitive", 30, "Brisk", true},
                                         ForceUpdateCase{"NobodyLoggedIsNotExempt", 30, std::nullopt, true},
                                         ForceUpdateCase{"NobodyLoggedSameNumber", 29, std::nullopt, false}),
                         [](const testing::TestParamInfo<ForceUpdateCase>& a_info) {
                             return std::string(a_info.param.m_name);
                         });

class SceneLookupTest : public engine::test::RuntimeFixture {};

TEST_F(SceneLookupTest, FindTheAppCameraAndTheMainLightAndLookAgainWhileThereIsNone) {
    // These first queries run before either object exists. They must not store the null as a final
    // answer, or the same queries at the end of the test would miss the objects created in
    // between.
    EXPECT_EQ(ZVKApplicationConfiguration::AppCamera(), nullptr);
    EXPECT_EQ(ZVKApplicationConfiguration::MainLight(), nullptr);

    engine::Camera& camera = ActiveScene().CreateObject("Main Camera").AddComponent<engine::Camera>();
    // The light goes on a child and not on this object, so the lookup has to go one level below
    // LightingGeneral.
    engine::SceneObject& lighting = ActiveScene().CreateObject("LightingGeneral");
    engine::Light& light = lighting.CreateChild("Directional Light").AddComponent<engine::Light>();

    EXPECT_EQ(ZVKApplicationConfiguration::AppCamera(), &camera);
    EXPECT_EQ(ZVKApplicationConfiguration::MainLight(), &light);
}

} // namespace
} // namespace frame
