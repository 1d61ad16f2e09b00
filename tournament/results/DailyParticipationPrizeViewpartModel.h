#pragma once

#include <utility>

#include "backend/dto/tapper/FinishedParticipationDTO.h"
#include "frame/mvvm/ZVKViewPartModel.h"

namespace services {
class IAssetBundleManager;
}

namespace tournament {

// What the daily participation prize shows: the report answer's streak and prize, and the loader of the
// prize's icon, which belongs to the after-game summary and outlives the pop-up.
class DailyParticipationPrizeViewpartModel final : public frame::ZVKViewPartModel {
public:
    DailyParticipationPrizeViewpartModel(services::IAssetBundleManager& a_assetBundleManager,
                                         backend::FinishedParticipationDTO a_participation)
        : m_assetBundleManager(&a_assetBundleManager), m_participation(std::move(a_participation)) {}

    [[nodiscard]] services::IAssetBundleManager& AssetBundleManager() const noexcept { return *m_assetBundleManager; }
    [[nodiscard]] const backend::FinishedParticipationDTO& FinishedParticipationDTO() const noexcept {
        return m_participation;
    }

private:
    services::IAssetBundleManager* m_assetBundleManager;
    backend::FinishedParticipationDTO m_participation;
};

} // namespace tournament
