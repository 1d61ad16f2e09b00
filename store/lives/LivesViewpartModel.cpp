/*
 * Links the lives panel to the player and store managers. A request writes its answer into the
 * reactive property, while a failure goes to the log and leaves the last value in place. The
 * opener's actions are optional, so an empty one is skipped.
 */
#include "store/lives/LivesViewpartModel.h"

#include <string>
#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "services/managers/IPlayerManager.h"
#include "services/managers/IStoreManager.h"
#include "store/lives/BuyLivesViewpartModel.h"

namespace store {

// m_lateCredit is declared last, so the property and both manager references are ready before the
// store can call OnLateCredit, which starts a request at once.
LivesViewpartModel::LivesViewpartModel(FromView a_fromView, services::IPlayerManager& a_playerManager,
                                       services::IStoreManager& a_storeManager, Action a_onAddNewFreeLive,
                                       Action a_onNeedResetView, Action a_onCloseAction)
    : m_fromView(a_fromView), m_playerManager(a_playerManager), m_storeManager(a_storeManager),
      m_onAddNewFreeLive(std::move(a_onAddNewFreeLive)), m_onNeedResetView(std::move(a_onNeedResetView)),
      m_onCloseAction(std::move(a_onCloseAction)),
      m_lateCredit(
          m_storeManager.ConnectLateCredit(engine::Delegate<>::Bind<&LivesViewpartModel::OnLateCredit>(*this))) {}

void LivesViewpartModel::GetBuyLivesDTO() {
    // The success callback touches this and is therefore bound to the model's lifetime. The error
    // callback captures nothing, so it needs no such binding.
    m_playerManager.GetBuyLivesInfo(
        engine::BindToLifetime(GetLifetime(),
                               [this](const backend::BuyLivesDTO& a_lives) { m_buyLivesDTO.SetValue(a_lives); }),
        [](const std::string& a_error) { engine::Log::Error(a_error); });
}

void LivesViewpartModel::AddNewLive() const {
    if (m_onAddNewFreeLive) m_onAddNewFreeLive();
}

void LivesViewpartModel::NeedResetView() const {
    if (m_onNeedResetView) m_onNeedResetView();
}

void LivesViewpartModel::Close() const {
    if (m_onCloseAction) m_onCloseAction();
}

std::shared_ptr<BuyLivesViewpartModel> LivesViewpartModel::BuyLivesModel() const {
    return std::make_shared<BuyLivesViewpartModel>(
        m_storeManager, m_selectedItem, m_buyLivesDTO.Value().value_or(backend::BuyLivesDTO()), OnBack, OnBuyConfirmed);
}

} // namespace store
