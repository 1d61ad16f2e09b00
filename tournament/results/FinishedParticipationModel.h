#pragma once

#include <memory>
#include <utility>

#include "backend/dto/tapper/FinishedParticipationDTO.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "services/assetbundles/IAssetBundleManager.h"

namespace tournament {

class FinishedParticipationModel final : public frame::ZVKViewModelBase {
public:
    FinishedParticipationModel(std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                               backend::FinishedParticipationDTO a_participation, int a_score,
                               frame::INavigator& a_navigator)
        : ZVKViewModelBase(a_navigator), m_assetBundleManager(std::move(a_assetBundleManager)),
          m_participation(std::move(a_participation)), m_score(a_score) {}

    [[nodiscard]] int Score() const noexcept { return m_score; }

private:
    std::unique_ptr<services::IAssetBundleManager> m_assetBundleManager;
    backend::FinishedParticipationDTO m_participation;
    int m_score;
};

} // namespace tournament
