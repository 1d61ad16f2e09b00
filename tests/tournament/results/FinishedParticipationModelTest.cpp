/*
 * Drives the results model without a scene: a navigator stub records where leaving leads, and the
 * model's getters must give back the answer and score it was built with.
 */
#include "tournament/results/FinishedParticipationModel.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "services/assetbundles/AssetBundleManager.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tournament/results/DailyParticipationPrizeViewpartModel.h"

namespace tournament {
namespace {

TEST(FinishedParticipationModelTest, ExitGoesHomeRetryBackToTheLobbyWithTheMusicFromItsStart) {
    frame::test::NavigatorStub navigator;
    FinishedParticipationModel model(std::make_unique<services::AssetBundleManager>(), {}, 42, navigator);
    model.Exit();
    EXPECT_EQ(navigator.LastFrom(), frame::NavigateFrom::Undefined);
    model.Retry();
    // The stub keeps its record across both calls, so the list proves the order as well: Exit
    // opened Home, then Retry opened TournamentIntro.
    EXPECT_EQ(navigator.Opened(), (std::vector<std::string>{"Home", "TournamentIntro"}));
    EXPECT_EQ(navigator.LastFrom(), frame::NavigateFrom::Undefined);
    EXPECT_EQ(navigator.LastMusicTime(), 0.0f);
}

TEST(FinishedParticipationModelTest, TheDailyPrizeIsShownWithTheReportsAnswer) {
    frame::test::NavigatorStub navigator;
    const backend::FinishedParticipationDTO answer(3, 100, 40, 2, 7, backend::DailyParticipationPrize{});
    FinishedParticipationModel model(std::make_unique<services::AssetBundleManager>(), answer, 42, navigator);
    // The daily prize model must carry the whole answer, not just its prize. The score of 42 is a
    // separate argument and does not come from the answer.
    EXPECT_EQ(model.DailyParticipationModel()->FinishedParticipationDTO(), answer);
    EXPECT_EQ(model.Score(), 42);
}

} // namespace
} // namespace tournament
