// The three screens without content over their shipped templates: each leads home, by its back button
// where it has one and by the device back key, and none wakes the AR camera.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"
#include "home/placeholders/ClosetView.h"
#include "home/placeholders/ZVKAchievementsView.h"
#include "home/placeholders/ZVKFriendsView.h"
#include "tests/home/profile/ProfileScreenScene.h"

namespace home {
namespace {

// The two enums select a case: which screen is opened and how it is left. Closet appears in the
// table with BackKey alone, so a BackButton case for it would look for a "Back" object that no
// test here relies on.
enum class Screen { Achievements, Friends, Closet };
enum class Way { BackButton, BackKey };

struct PlaceholderCase {
    std::string_view m_name;
    Screen m_screen;
    Way m_way;
};

class ZVKPlaceholderViewsTest : public test::ProfileScreenScene, public testing::WithParamInterface<PlaceholderCase> {
protected:
    // Turns the enum value into a view type, its template path and its model. The view type is a
    // template argument, so it has to be picked by a switch, and the shared base reference lets
    // one test body serve the three screens. The models receive m_navigator, the stub whose record
    // the test reads afterwards.
    frame::ZVKViewBase<>& Open(Screen a_screen) {
        switch (a_screen) {
        case Screen::Achievements:
            return OpenScreen<ZVKAchievementsView>("Presentation/Views/ArchivementsUIView",
                                                   std::make_unique<ZVKAchievementsModel>(m_navigator));
        case Screen::Friends:
            return OpenScreen<ZVKFriendsView>("Presentation/Views/FriendsUIView",
                                              std::make_unique<ZVKFriendsViewModel>(m_navigator));
        case Screen::Closet:
            return OpenScreen<ClosetView>("Presentation/Views/ClosetUIView",
                                          std::make_unique<ClosetViewModel>(m_navigator));
        }
        // Reached when a_screen holds a value outside the enumerators. Throwing also keeps control
        // from running off the end of a function that must return a reference.
        throw std::out_of_range("no such placeholder screen");
    }
};

TEST_P(ZVKPlaceholderViewsTest, LeadsHomeAndKeepsTheARCameraAsleep) {
    frame::ZVKViewBase<>& view = Open(GetParam().m_screen);
    // An empty optional is how a view says it wants no AR camera.
    EXPECT_FALSE(view.ARView().has_value());
    if (GetParam().m_way == Way::BackButton) {
        Click(FindIn(view.Object(), "Back"));
    } else {
        // The key press is scripted input, so frames must run before the view can react to it. The
        // button path needs none, because its effect is checked right after the click.
        m_systems.m_input.State().Script().PressKey(engine::KeyCode::Escape);
        m_runtime.RunFrames(2);
    }
    // Comparing the whole list also catches a second navigation caused by the same press.
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Home"});
    EXPECT_EQ(m_navigator.LastFrom(), frame::NavigateFrom::Undefined);
}

// The lambda gives each case its m_name as test name. GoogleTest requires these names to be unique
// within the suite and free of spaces.
INSTANTIATE_TEST_SUITE_P(Screens, ZVKPlaceholderViewsTest,
                         testing::Values(PlaceholderCase{"AchievementsButton", Screen::Achievements, Way::BackButton},
                                         PlaceholderCase{"AchievementsKey", Screen::Achievements, Way::BackKey},
                                         PlaceholderCase{"FriendsButton", Screen::Friends, Way::BackButton},
                                         PlaceholderCase{"FriendsKey", Screen::Friends, Way::BackKey},
                                         PlaceholderCase{"ClosetKey", Screen::Closet, Way::BackKey}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace home
