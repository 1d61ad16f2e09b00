#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "backend/dto/store/StoreItem.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/navigation/NavigateFrom.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "services/managers/IPlayerManager.h"
#include "services/managers/IStoreManager.h"
#include "tapgame/pimbo/IDressingManager.h"

namespace store {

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
    std::optional<backend::StoreItem> m_item;
};

} // namespace store
