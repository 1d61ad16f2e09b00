/*
 * Holds the game's outcome for the summary view and turns its exits into navigation. It owns the
 * asset bundle manager that the streak pop-up borrows.
 */
#include "tournament/results/FinishedParticipationModel.h"

#include <utility>

#include "frame/navigation/INavigator.h"
#include "tournament/results/DailyParticipationPrizeViewpartModel.h"

namespace tournament {

FinishedParticipationModel::FinishedParticipationModel(
    std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
    backend::FinishedParticipationDTO a_participation, int a_score, frame::INavigator& a_navigator)
    : ZVKViewModelBase(a_navigator), m_assetBundleManager(std::move(a_assetBundleManager)),
      m_participation(std::move(a_participation)), m_score(a_score) {}

void FinishedParticipationModel::Exit() {
    Navigator().Home(frame::NavigateFrom::Undefined);
}

void FinishedParticipationModel::Retry() {
    Navigator().TournamentIntro(frame::NavigateFrom::Undefined, 0.0f);
}

// The pop-up's model gets its own copy of the answer but only a pointer to the manager, so this
// model must outlive it and the manager must not be null.
std::shared_ptr<DailyParticipationPrizeViewpartModel> FinishedParticipationModel::DailyParticipationModel() const {
    return std::make_shared<DailyParticipationPrizeViewpartModel>(*m_assetBundleManager, m_participation);
}

} // namespace tournament
