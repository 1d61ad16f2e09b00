#pragma once
// Test helper: the home widgets' scene with the screens, the frame's components and the rankings'
// widgets registered, a navigator stub installed and analytics collected; it opens a screen's template
// and constructs its view with a model, as the navigator does.
//
//   auto& view = OpenScreen<ZVKAboutPimboView>("Presentation/Views/AboutPimboUIView",
//                                               std::make_unique<ZVKAboutPimboViewModel>(m_navigator));

#include <memory>
#include <string_view>

#include "engine/core/Objects.h"
#include "frame/FrameComponents.h"
#include "frame/application/ZVKApplicationConfiguration.h"
#include "home/HomeScreens.h"
#include "tests/frame/analytics/InstalledAnalytics.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/home/widgets/HomeWidgetScene.h"
#include "tournament/rankings/RankingComponents.h"

namespace home::test {

class ProfileScreenScene : public HomeWidgetScene {
protected:
    ProfileScreenScene() {
        frame::RegisterFrameComponents();
        tournament::RegisterRankingComponents();
        RegisterHomeScreens();
        frame::ZVKApplicationConfiguration::SetNavigator(&m_navigator);
    }
    ~ProfileScreenScene() override { frame::ZVKApplicationConfiguration::SetNavigator(nullptr); }

    frame::test::NavigatorStub m_navigator;
    frame::test::InstalledAnalytics m_analytics;
};

} // namespace home::test
