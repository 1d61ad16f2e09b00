// The congratulations over their shipped template: the texts replace each other over 3 s and the home
// opens at 5.12 s, with the general light off meanwhile.
#include "account/registration/ZVKCongratulationsView.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "platform/social/SocialSdk.h"
#include "tests/account/AccountScreenScene.h"

namespace account {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs the congratulations screen frame by frame and checks what its timeline shows, opens and
// reports. The fixture makes the light before the screen, and each test then moves the clock by
// Advance. Text states are read from the live object tree by path, while screen changes and
// analytics lines are read from the scene's recorders. All the tests start from a screen just
// opened, so times count from there.
constexpr const char* TEXTS[] = {"Texts/Welcome", "Texts/Registered", "Texts/Ready", "Texts/Play"};

class ZVKCongratulationsViewTest : public test::AccountScreenScene {
protected:
    ZVKCongratulationsViewTest() {
        // The light has to exist under this name before the screen opens, because the first test
        // finds it already off before any Advance.
        m_light = &engine::CreateObject(std::string(ZVKCongratulationsView::GENERAL_LIGHT_NAME));
        m_view = &OpenScreen<ZVKCongratulationsView>(
            "Presentation/Views/CongratulationsUIView",
            std::make_unique<ZVKCongratulationsViewModel>(m_navigator, m_socialSdk));
    }

    // Which of the four texts are active, in order.
    [[nodiscard]] std::vector<bool> ActiveTexts() {
        std::vector<bool> active;
        for (const char* path : TEXTS)
            active.push_back(FindIn(m_view->Object(), path).ActiveSelf());
        return active;
    }
    // Frames of a hundredth of a second, as the clock would run them.
    void Advance(double a_seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: 0.1875 s gives 18.75 + 0.5 =
        // 19.25, so 19 frames.
        for (int frame = 0; frame < static_cast<int>(a_seconds * 100.0 + 0.5); ++frame)
            m_runtime.Step(0.01);
    }

    platform::SocialSdk m_socialSdk;
    engine::SceneObject* m_light{};
    ZVKCongratulationsView* m_view{};
};

TEST_F(ZVKCongratulationsViewTest, FourTextsPopInAQuarterOfTheirSlotEachAndReplaceEachOther) {
    EXPECT_FALSE(m_light->ActiveSelf());
    Advance(0.01);
    EXPECT_EQ(ActiveTexts(), (std::vector<bool>{true, false, false, false}));
    EXPECT_LT(FindIn(m_view->Object(), TEXTS[0]).GetTransform().LocalScale().x, 1.0f);
    // A slot is 3 s / 4 = 0.75 s and its quarter 0.1875 s; with 1 + 19 frames the clock stands at
    // 0.20 s, just past the pop.
    Advance(0.1875);
    EXPECT_FLOAT_EQ(FindIn(m_view->Object(), TEXTS[0]).GetTransform().LocalScale().x, 1.0f);
    // Another 55 frames make 75, or 0.75 s, where the second slot begins; the 150 after them reach
    // 2.25 s, the start of the fourth.
    Advance(0.55);
    EXPECT_EQ(ActiveTexts(), (std::vector<bool>{false, true, false, false}));
    Advance(1.5);
    EXPECT_EQ(ActiveTexts(), (std::vector<bool>{false, false, false, true}));
    EXPECT_THAT(m_navigator.Opened(), IsEmpty());
}

TEST_F(ZVKCongratulationsViewTest, TheHomeOpensAt5Point12SecondsAfterTheRegistrationIsReported) {
    Advance(5.1);
    EXPECT_THAT(m_navigator.Opened(), IsEmpty());
    EXPECT_THAT(m_analytics.Lines(), IsEmpty());
    // Three more frames go from 5.10 s to 5.13 s, across the 5.12 s mark.
    Advance(0.03);
    EXPECT_THAT(m_navigator.Opened(), ElementsAre("Home"));
    // The size is asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(m_analytics.Lines().size(), 3u);
    EXPECT_NE(m_analytics.Lines()[0].find(R"(action="Register Complete" label=")"), std::string::npos);
    EXPECT_EQ(m_analytics.Lines()[2],
              R"(analytics: event category="Register" action="RegisterGiro" label="True" value=0)");
}

TEST_F(ZVKCongratulationsViewTest, TheGeneralLightComesBackWithTheScreensEnd) {
    engine::Destroy(m_view->Object());
    // A frame runs between the Destroy and the check, so the light need not return within the
    // Destroy call itself.
    m_runtime.Step();
    EXPECT_TRUE(m_light->ActiveSelf());
}

} // namespace
} // namespace account
