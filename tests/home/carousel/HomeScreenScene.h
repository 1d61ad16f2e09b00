#pragma once
// Test helper: the home widgets' running scene with the home's model collaborators, every component the
// home's templates name registered (frame, rankings, home screens, store widgets, lives panel), and the
// navigator stub installed as the app's navigator.
//
//   class MyCardTest : public home::test::HomeScreenScene {};
//   SceneObject& card = engine::Instantiate(*LoadTemplate("Presentation/Components/HomeTournamentItem"));

#include "frame/FrameComponents.h"
#include "frame/application/ZVKApplicationConfiguration.h"
#include "home/HomeScreens.h"
#include "store/lives/LivesViews.h"
#include "store/widgets/StoreWidgets.h"
#include "tests/home/carousel/HomeModelFixture.h"
#include "tests/home/widgets/HomeWidgetScene.h"
#include "tournament/rankings/RankingComponents.h"

namespace home::test {

class HomeScreenScene : public HomeWidgetScene, public HomeModelFixture {
protected:
    HomeScreenScene() {
        frame::RegisterFrameComponents();
        tournament::RegisterRankingComponents();
        RegisterHomeScreens();
        store::RegisterStoreWidgets();
        store::RegisterLivesViews();
        frame::ZVKApplicationConfiguration::SetNavigator(&m_navigator);
    }
    ~HomeScreenScene() override { frame::ZVKApplicationConfiguration::SetNavigator(nullptr); }
};

} // namespace home::test
