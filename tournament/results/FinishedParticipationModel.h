#pragma once

#include <memory>

#include "backend/dto/tapper/FinishedParticipationDTO.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "services/assetbundles/IAssetBundleManager.h"

namespace tournament {

class DailyParticipationPrizeViewpartModel;

// The after-game summary's model ("Game-FinishedParticipation"): the server's answer to the game's report
// and the game's score; exit goes home, retry back to the lobby. It makes no request.
//
// Main thread only.
class FinishedParticipationModel final : public frame::ZVKViewModelBase {
public:
    FinishedParticipationModel(std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                               backend::FinishedParticipationDTO a_participation, int a_score,
                               frame::INavigator& a_navigator);

    void Exit();
    void Retry();
    [[nodiscard]] std::shared_ptr<DailyParticipationPrizeViewpartModel> DailyParticipationModel() const;

    [[nodiscard]] const backend::FinishedParticipationDTO& EndGameDTO() const noexcept { return m_participation; }
    [[nodiscard]] int Score() const noexcept { return m_score; }

private:
    std::unique_ptr<services::IAssetBundleManager> m_assetBundleManager;
    backend::FinishedParticipationDTO m_participation;
    int m_score;
};

} // namespace tournament
