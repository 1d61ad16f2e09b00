#pragma once
// Test helper: the shared panels' scene with the account screens, the forms' and the native input's
// components registered, a navigator stub installed and analytics collected; it opens a screen's
// template and constructs its view with a model, as the navigator does.
//
//   auto& view = OpenScreen<ZVKCongratulationsView>("Presentation/Views/CongratulationsUIView",
//                                                    std::make_unique<ZVKCongratulationsViewModel>(m_navigator,
//                                                    m_sdk));

#include <memory>
#include <string_view>

#include "account/AccountScreens.h"
#include "engine/core/Objects.h"
#include "frame/FrameComponents.h"
#include "home/widgets/HomeWidgets.h"
#include "frame/application/ZVKApplicationConfiguration.h"
#include "tests/frame/analytics/InstalledAnalytics.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/frame/ui/PanelScene.h"

namespace account::test {

class AccountScreenScene : public frame::test::PanelScene {
protected:
    AccountScreenScene() {
        frame::RegisterFrameComponents();
        RegisterAccountScreens();
        home::RegisterHomeWidgets();
        frame::ZVKApplicationConfiguration::SetNavigator(&m_navigator);
    }
    ~AccountScreenScene() override { frame::ZVKApplicationConfiguration::SetNavigator(nullptr); }

    frame::test::NavigatorStub m_navigator;
    frame::test::InstalledAnalytics m_analytics;
};

} // namespace account::test
