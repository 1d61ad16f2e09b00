// The first-run introduction over its shipped template: three pages in their order, then it closes.
#include "home/widgets/GameIntroductionUIComponent.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "tests/home/widgets/HomeWidgetScene.h"

namespace home {
namespace {

// Walks the introduction from its first page to its end with three presses of the same button,
// checking the title and button text on the way and that the last press removes the pop-up.
class GameIntroductionUIComponentTest : public test::HomeWidgetScene {};

TEST_F(GameIntroductionUIComponentTest, ShowsTheSecondTextFirstAndClosesOnTheThirdPress) {
    engine::SceneObject& popUp = InstantiatePopUp("Presentation/Components/GameIntroductionUIComponent");
    // Turns false once the pop-up is destroyed, so it can still be tested after the last press,
    // when popUp must not be used.
    const engine::Ref<engine::SceneObject> shown(popUp);
    m_runtime.Step();
    // Looks the label up at each call, so every check reads the page shown at that moment.
    const auto title = [&] { return FindIn(popUp, "Window/Title").GetComponent<engine::ui::Label>()->Text(); };
    const auto button = [&] { return FindIn(popUp, "Window/Button/Text").GetComponent<engine::ui::Label>()->Text(); };
    EXPECT_EQ(title(), "Welcome to Pimbo!");
    EXPECT_EQ(button(), "NEXT");
    Click(FindIn(popUp, "Window/Button"));
    EXPECT_EQ(title(), "Real prizes");
    Click(FindIn(popUp, "Window/Button"));
    EXPECT_EQ(title(), "Lives");
    EXPECT_EQ(button(), "OK");
    Click(FindIn(popUp, "Window/Button"));
    m_runtime.Step();
    EXPECT_FALSE(shown) << "the third press closes it";
}

} // namespace
} // namespace home
