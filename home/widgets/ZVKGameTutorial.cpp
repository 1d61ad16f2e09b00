/*
 * Gives each page button its index in the list, which serves both as the onboarding step to report
 * and as the test for turning the page or finishing. The list must therefore be in page order.
 */
#include "home/widgets/ZVKGameTutorial.h"

#include "engine/core/Log.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/analytics/OnBoardingAnalytic.h"

namespace home {

void ZVKGameTutorial::OnFirstRun() {
    if (m_nextPageButtons.size() > static_cast<std::size_t>(frame::OnBoardingAnalytic::NUM_OF_ANALYTICS))
        engine::Log::Warning("ZVKGameTutorial: more page buttons than onboarding steps; the later ones report none");
    // An unset button gets no listener but still uses up its index, so later pages keep their
    // steps.
    for (std::size_t page = 0; page < m_nextPageButtons.size(); ++page)
        if (engine::ui::Button* button = m_nextPageButtons[page].Get())
            button->OnClick().AddListener(GetLifetime(), [this, page] { OnPageButton(page); });
}

void ZVKGameTutorial::OnPageButton(std::size_t a_page) {
    if (a_page < static_cast<std::size_t>(frame::OnBoardingAnalytic::NUM_OF_ANALYTICS))
        frame::MyAnalytics::OnBoarding().BoardingProgress(static_cast<int>(a_page));
    // With three buttons, 0 and 1 turn the page and 2 ends the tutorial.
    if (a_page + 1 == m_nextPageButtons.size()) {
        Model().BackButtonPressed();
        return;
    }
    if (uiextensions::HorizontalScrollSnap* pager = m_horizontalScrollSnap.Get()) pager->NextScreen();
}

} // namespace home
