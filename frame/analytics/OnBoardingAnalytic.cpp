/*
 * Reports onboarding pages by a zero-based index, creating the events of all pages on the first
 * report and reusing them afterwards.
 */
#include "frame/analytics/OnBoardingAnalytic.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace frame {

void OnBoardingAnalytic::BoardingProgress(int a_index) {
    // Checked before the cast, which would turn a negative index into a huge one.
    if (a_index < 0 || a_index >= NUM_OF_ANALYTICS)
        throw std::out_of_range("OnBoardingAnalytic::BoardingProgress: there is no onboarding page " +
                                std::to_string(a_index) + "; pages run from 0 to 3");
    std::optional<Analytic>& page = m_analitics[static_cast<std::size_t>(a_index)];
    if (!page) {
        // Texts count from 1: index 2 sends "BotonPant3onboarding".
        for (std::size_t slot = 0; slot < m_analitics.size(); ++slot)
            m_analitics[slot].emplace("Onboarding", "BotonPant" + std::to_string(slot + 1) + "onboarding");
    }
    page->Send();
}

} // namespace frame
