/*
 * Declares the store screens as pairs of a model and a view, the view naming its model as a
 * template argument. A model takes its collaborators through its constructor, passes the navigator
 * to the base and moves the rest into members. Ownership shows in the member types: a unique_ptr
 * belongs to the one model and dies with it, a reference is borrowed, and the shop client is
 * shared. RegisterStoreScreens has to run before a template that names one of these views is
 * built.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "backend/dto/store/StoreItem.h"
#include "backend/gateways/IFiscalDataGateway.h"
#include "backend/gateways/IWalletGateway.h"
#include "frame/mvvm/ZVKPlainView.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/navigation/FiscalDataNavigateFrom.h"
#include "frame/navigation/NavigateFrom.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "services/managers/IPlayerManager.h"
#include "services/managers/IStoreManager.h"
#include "services/session/IAuthenticationManager.h"
#include "tapgame/dressing/IDressingManager.h"

namespace store {

// Declaring the class is enough here: a shared_ptr fixes its deleter where the object is created,
// so the model's destructor needs no full definition. A unique_ptr member would need one.
class HostedShopManager;

// The store, wallet, fiscal-data, power-up and merchandising screens as far as their models'
// construction goes: each model keeps what its screen is opened with, and the views bind nothing yet.
// Main thread only.

class PowerUpViewModel final : public frame::ZVKViewModelBase {
public:
    using ZVKViewModelBase::ZVKViewModelBase;
};

// Owns its two gateways and the player manager and only borrows the authentication manager. The
// gateways are not shared with the fiscal-data screen, whose model takes a fiscal-data gateway of
// its own.
class ZVKWalletViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKWalletViewModel(frame::NavigateFrom a_from, frame::INavigator& a_navigator,
                       services::IAuthenticationManager& a_authentication,
                       std::unique_ptr<backend::IWalletGateway> a_walletGateway,
                       std::unique_ptr<backend::IFiscalDataGateway> a_fiscalDataGateway,
                       std::unique_ptr<services::IPlayerManager> a_playerManager)
        : ZVKViewModelBase(a_navigator), m_from(a_from), m_authentication(a_authentication),
          m_walletGateway(std::move(a_walletGateway)), m_fiscalDataGateway(std::move(a_fiscalDataGateway)),
          m_playerManager(std::move(a_playerManager)) {}

    // The origin is fixed at construction, so it answers the same for the life of the model.
    [[nodiscard]] frame::NavigateFrom From() const noexcept { return m_from; }

private:
    frame::NavigateFrom m_from;
    // Borrowed: the authentication manager has to outlive this model. The reference cannot be
    // reseated, which also rules out assigning one model to another.
    services::IAuthenticationManager& m_authentication;
    std::unique_ptr<backend::IWalletGateway> m_walletGateway;
    std::unique_ptr<backend::IFiscalDataGateway> m_fiscalDataGateway;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
};

// Its origin has its own type, FiscalDataNavigateFrom, so the compiler refuses a plain
// NavigateFrom passed by mistake.
class ZVKFiscalDataViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKFiscalDataViewModel(services::IAuthenticationManager& a_authentication,
                           std::unique_ptr<backend::IFiscalDataGateway> a_fiscalDataGateway,
                           frame::INavigator& a_navigator, frame::FiscalDataNavigateFrom a_from)
        : ZVKViewModelBase(a_navigator), m_authentication(a_authentication),
          m_fiscalDataGateway(std::move(a_fiscalDataGateway)), m_from(a_from) {}

    [[nodiscard]] frame::FiscalDataNavigateFrom From() const noexcept { return m_from; }

private:
    // Borrowed, and so has to live longer than the model.
    services::IAuthenticationManager& m_authentication;
    std::unique_ptr<backend::IFiscalDataGateway> m_fiscalDataGateway;
    frame::FiscalDataNavigateFrom m_from;
};

// Keeps the application's shop client, which outlives the screen.
class ZVKMerchandisingViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKMerchandisingViewModel(frame::INavigator& a_navigator, std::shared_ptr<HostedShopManager> a_shop)
        : ZVKViewModelBase(a_navigator), m_shop(std::move(a_shop)) {}

private:
    std::shared_ptr<HostedShopManager> m_shop;
};

// Owns the four managers it is given; they are destroyed with the model, in the reverse of their
// declaration order. The constructor's initialisers follow that same order, which has to be kept
// when a member is added.
class StoreViewModel final : public frame::ZVKViewModelBase {
public:
    StoreViewModel(frame::INavigator& a_navigator, std::unique_ptr<services::IStoreManager> a_storeManager,
                   std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                   std::unique_ptr<services::IPlayerManager> a_playerManager,
                   std::unique_ptr<tapgame::IDressingManager> a_dressingManager, frame::NavigateFrom a_from,
                   std::optional<backend::StoreItem> a_item)
        : ZVKViewModelBase(a_navigator), m_storeManager(std::move(a_storeManager)),
          m_assetBundleManager(std::move(a_assetBundleManager)), m_playerManager(std::move(a_playerManager)),
          m_dressingManager(std::move(a_dressingManager)), m_from(a_from), m_item(std::move(a_item)) {}

    [[nodiscard]] frame::NavigateFrom From() const noexcept { return m_from; }

private:
    std::unique_ptr<services::IStoreManager> m_storeManager;
    std::unique_ptr<services::IAssetBundleManager> m_assetBundleManager;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    std::unique_ptr<tapgame::IDressingManager> m_dressingManager;
    frame::NavigateFrom m_from;
    // Empty when the screen is opened without an item, so a reader has to test it before using the
    // value.
    std::optional<backend::StoreItem> m_item;
};

// Views
class PowerUpView final : public frame::ZVKPlainView<PowerUpView, PowerUpViewModel> {};
class ZVKWalletView final : public frame::ZVKPlainView<ZVKWalletView, ZVKWalletViewModel> {};
class ZVKFiscalDataView final : public frame::ZVKPlainView<ZVKFiscalDataView, ZVKFiscalDataViewModel> {};
class ZVKMerchandisingView final : public frame::ZVKPlainView<ZVKMerchandisingView, ZVKMerchandisingViewModel> {};
class StoreView final : public frame::ZVKPlainView<StoreView, StoreViewModel> {};

// Registers the views above as components that templates may name.
void RegisterStoreScreens();

} // namespace store
