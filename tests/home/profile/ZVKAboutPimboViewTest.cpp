// The about screen over its shipped template: the version, the build number and the way back.
#include "home/profile/ZVKAboutPimboView.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"
#include "tests/home/profile/ProfileScreenScene.h"

namespace home {
namespace {

// Opens the screen once per test and checks its labels and its two ways out. Both lead to the
// settings and not home.
class ZVKAboutPimboViewTest : public test::ProfileScreenScene {
protected:
    // a_path is relative to the view's root object, and the object found there must carry a Label.
    [[nodiscard]] std::string TextAt(std::string_view a_path) {
        return FindIn(m_view.Object(), a_path).GetComponent<engine::ui::Label>()->Text();
    }

    // Opened by the member initializer, which runs after the base class is constructed. The
    // screens are therefore registered and the navigator stub is installed by the time the
    // template is loaded.
    ZVKAboutPimboView& m_view{OpenScreen<ZVKAboutPimboView>("Presentation/Views/AboutPimboUIView",
                                                            std::make_unique<ZVKAboutPimboViewModel>(m_navigator))};
};

TEST_F(ZVKAboutPimboViewTest, ShowsTheVersionAndTheBuildNumberAfterItsLabel) {
    EXPECT_EQ(TextAt("Window/Version"), "Pimbo v1.0.0");
    EXPECT_EQ(TextAt("Window/Compilation"), "Build number 29");
    EXPECT_FALSE(m_view.ARView().has_value()) << "the AR camera sleeps";
}

TEST_F(ZVKAboutPimboViewTest, BackLeadsToTheSettings) {
    Click(FindIn(m_view.Object(), "Window/Back"));
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"ProfileSettings"});
}

TEST_F(ZVKAboutPimboViewTest, TheDeviceBackKeyLeadsToTheSettingsToo) {
    // Scripted input takes effect as frames run, so the navigation is checked after them.
    m_systems.m_input.State().Script().PressKey(engine::KeyCode::Escape);
    m_runtime.RunFrames(2);
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"ProfileSettings"});
}

} // namespace
} // namespace home
