/*
 * Reports pages of the onboarding by index and checks the event that each index sends. The tests
 * read the lines collected by InstalledAnalytics, which has to exist before the first report.
 */
#include "frame/analytics/OnBoardingAnalytic.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/frame/analytics/InstalledAnalytics.h"

namespace frame {
namespace {

TEST(OnBoardingAnalyticTest, EachPageSendsItsOwnNumberedEvent) {
    test::InstalledAnalytics analytics;
    OnBoardingAnalytic onBoarding;

    // Indexes start at zero while the texts count from one, so 2 gives BotonPant3onboarding and 0
    // gives BotonPant1onboarding. Going backwards shows that the index alone chooses the event.
    onBoarding.BoardingProgress(2);
    onBoarding.BoardingProgress(0);

    EXPECT_EQ(analytics.Lines(), (std::vector<std::string>{
                                     "analytics: event category=\"Onboarding\" action=\"BotonPant3onboarding\" value=0",
                                     "analytics: event category=\"Onboarding\" action=\"BotonPant1onboarding\" value=0",
                                 }));
}

TEST(OnBoardingAnalyticTest, APageOutsideTheTableThrowsBeforeSending) {
    test::InstalledAnalytics analytics;
    OnBoardingAnalytic onBoarding;

    // Both ends are checked: a negative index must be refused just like one past the end.
    EXPECT_THROW(onBoarding.BoardingProgress(4), std::out_of_range);
    EXPECT_THROW(onBoarding.BoardingProgress(-1), std::out_of_range);

    EXPECT_TRUE(analytics.Lines().empty());
}

} // namespace
} // namespace frame
