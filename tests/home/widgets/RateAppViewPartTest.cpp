// The rate-the-app prompt over its shipped template: each answer reaches the backend and ends the prompt.
#include "home/widgets/RateAppViewPart.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "tests/frame/analytics/InstalledAnalytics.h"
#include "tests/home/widgets/HomeWidgetScene.h"
#include "tests/home/widgets/RecordingPlayerManager.h"

namespace home {
namespace {

using engine::SceneObject;

// Answers the rate prompt with Yes or Later and checks the traces it leaves: the recorded player
// call, the device's intents, the analytics line and whether the prompt still exists. The member
// initialisers instantiate the prompt; the constructor then gives it the model and runs one frame,
// so each test starts with it ready for a click. After the click m_object must not be used any
// more, and m_handle tells whether the prompt is gone.
class RateAppViewPartTest : public test::HomeWidgetScene {
protected:
    RateAppViewPartTest() {
        m_object.GetComponent<RateAppViewPart>()->Construct(m_model);
        m_runtime.Step();
    }

    [[nodiscard]] const std::deque<engine::Intent>& Intents() const {
        return engine::Device::Current().Intents().Recorded();
    }

    // Comes before m_model, which is built from it; in the same way m_object has to precede
    // m_handle.
    test::RecordingPlayerManager m_player;
    frame::test::InstalledAnalytics m_analytics;
    std::shared_ptr<RateAppViewPartModel> m_model{std::make_shared<RateAppViewPartModel>(m_player)};
    SceneObject& m_object{InstantiatePopUp(RateAppViewPart::TEMPLATE_PATH)};
    const engine::Ref<SceneObject> m_handle{m_object};
};

TEST_F(RateAppViewPartTest, YesSendsTheRequestOpensTheStorePageAndGoes) {
    Click(FindIn(m_object, "Window/Yes"));

    EXPECT_EQ(m_player.Calls(), std::vector<std::string>{"RateUsYes"});
    ASSERT_EQ(Intents().size(), 1U);
    EXPECT_EQ(Intents().front().m_data, "market://details?id=com.zvk.pimbo");
    EXPECT_EQ(m_analytics.Lines(), std::vector<std::string>{AnalyticsHit("Torneo", "BotonSiValorarApp")});
    EXPECT_FALSE(m_handle);
}

TEST_F(RateAppViewPartTest, LaterSendsTheRequestOpensNothingAndGoes) {
    Click(FindIn(m_object, "Window/Later"));

    EXPECT_EQ(m_player.Calls(), std::vector<std::string>{"RateUsLater"});
    EXPECT_TRUE(Intents().empty());
    EXPECT_EQ(m_analytics.Lines(), std::vector<std::string>{AnalyticsHit("Torneo", "BotonAhoranoValorarApp")});
    EXPECT_FALSE(m_handle);
}

TEST_F(RateAppViewPartTest, AFailedRequestIsOnlyLoggedAfterThePromptWent) {
    // Set up before the click so that it is already listening when the failure is logged.
    engine::LogCapture expectedErrors;
    Click(FindIn(m_object, "Window/Yes"));
    ASSERT_FALSE(m_handle);
    // Runs the stored failure callback after the prompt is destroyed, so that callback must not
    // depend on the view.
    EXPECT_NO_THROW(m_player.FailRate("timeout"));
    EXPECT_EQ(Intents().size(), 1U) << "the store page opened anyway";
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "the answer to the rate prompt was not sent"));
}

} // namespace
} // namespace home
