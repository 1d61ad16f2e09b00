#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "backend/dto/store/BuyLivesDTO.h"
#include "engine/core/Connection.h"
#include "frame/mvvm/ZVKViewPartModel.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "store/lives/FromView.h"

namespace services {
class IPlayerManager;
class IStoreManager;
} // namespace services

namespace store {

class BuyLivesViewpartModel;

// The lives panel's model: the lives data asked of the backend, the pack selected on the strip, and the
// opener's callbacks (a new free life, the view to reset after a purchase, the close).
//
//   auto lives = std::make_shared<LivesViewpartModel>(FromView::Home, player, store, onNewLife, onReset, onClose);
//   lives->GetBuyLivesDTO();                         // BuyLivesDTO() is set when the answer comes
//   dialog.Construct(lives->BuyLivesModel());        // the purchase dialog of the selected pack
//
// The data is nothing until the first answer; a failed request is logged, and a pack credited after its
// purchase was reported failed asks for the data again. Answers after the model is gone are dropped. The managers
// outlive the model (the opener's screen keeps them). Main thread only.
class LivesViewpartModel final : public frame::ZVKViewPartModel {
public:
    using Action = std::function<void()>;

    LivesViewpartModel(FromView a_fromView, services::IPlayerManager& a_playerManager,
                       services::IStoreManager& a_storeManager, Action a_onAddNewFreeLive, Action a_onNeedResetView,
                       Action a_onCloseAction);

    [[nodiscard]] FromView From() const noexcept { return m_fromView; }
    [[nodiscard]] frame::ZVKReactiveProperty<std::optional<backend::BuyLivesDTO>>& BuyLivesDTO() noexcept {
        return m_buyLivesDTO;
    }
    // The pack shown on the strip, 0 to 2.
    [[nodiscard]] int SelectedItem() const noexcept { return m_selectedItem; }
    void SetSelectedItem(int a_pack) noexcept { m_selectedItem = a_pack; }

    // Requests
    void GetBuyLivesDTO();

    // The opener's callbacks
    void AddNewLive() const;
    void NeedResetView() const;
    [[nodiscard]] bool HasCloseAction() const noexcept { return static_cast<bool>(m_onCloseAction); }
    void Close() const;

    // The purchase dialog of the selected pack, over the current data (empty data before the first answer).
    [[nodiscard]] std::shared_ptr<BuyLivesViewpartModel> BuyLivesModel() const;
    // What the panel gives its purchase dialog.
    Action OnBack{};
    Action OnBuyConfirmed{};

private:
    // A life the backend credits after its purchase was reported failed: the data again.
    void OnLateCredit() { GetBuyLivesDTO(); }

    FromView m_fromView;
    services::IPlayerManager& m_playerManager;
    services::IStoreManager& m_storeManager;
    frame::ZVKReactiveProperty<std::optional<backend::BuyLivesDTO>> m_buyLivesDTO;
    int m_selectedItem{};
    Action m_onAddNewFreeLive;
    Action m_onNeedResetView;
    Action m_onCloseAction;
    engine::Connection m_lateCredit{};
};

} // namespace store
