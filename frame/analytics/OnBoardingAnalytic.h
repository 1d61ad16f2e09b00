#pragma once

#include <array>
#include <optional>

#include "frame/analytics/Analytic.h"

namespace frame {

// The onboarding pages' events: one per page, "BotonPant1onboarding" to "BotonPant4onboarding",
// all built on the first report.
//
//   MyAnalytics::OnBoarding().BoardingProgress(pageIndex);
class OnBoardingAnalytic {
public:
    static constexpr int NUM_OF_ANALYTICS = 4;

    OnBoardingAnalytic() = default;
    OnBoardingAnalytic(const OnBoardingAnalytic&) = delete;
    OnBoardingAnalytic& operator=(const OnBoardingAnalytic&) = delete;

    // Sends the event of the page, 0 to 3, with no label and value 0; throws std::out_of_range for
    // another index before anything is sent.
    void BoardingProgress(int a_index);

private:
    std::array<std::optional<Analytic>, NUM_OF_ANALYTICS> m_analitics{};
};

} // namespace frame
