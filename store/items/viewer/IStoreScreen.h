#pragma once

#include <memory>

namespace backend {
class StoreItemAccessory;
class StoreItemLux;
class StoreItemPowerUp;
} // namespace backend

namespace engine {
class SceneObject;
}

namespace frame {
class NotificationPanelUIComponent;
}

namespace tapgame {
class PimboOutfit;
class PowerUpGroup;
} // namespace tapgame

namespace store {

// What the item viewer and its handlers need of the store screen: where backdrops, item models and
// notices go, the buy dialogs and the try-on game. The store screen implements it.
//
//   screen.OpenBuyPowerUpWindow(powerUp);      // a handler's buy button
//
// The screen outlives its viewer and the viewer's handlers. Main thread only.
class IStoreScreen {
public:
    virtual ~IStoreScreen() = default;
    IStoreScreen& operator=(const IStoreScreen&) = delete;

    // Places
    // The holder of the item's backdrop.
    [[nodiscard]] virtual engine::SceneObject& Background() = 0;
    // The parent of the notices and panels made at run time.
    [[nodiscard]] virtual engine::SceneObject& CanvasScaler() = 0;
    // The screen's root, under which the item models are made.
    [[nodiscard]] virtual engine::SceneObject& Root() = 0;
    // The notice template copied for messages; null when the screen has none.
    [[nodiscard]] virtual const frame::NotificationPanelUIComponent* NoticeTemplate() const = 0;

    // Actions
    virtual void OpenBuyDudidWindow(const std::shared_ptr<backend::StoreItemLux>& a_item) = 0;
    virtual void OpenBuyPowerUpWindow(const std::shared_ptr<backend::StoreItemPowerUp>& a_item) = 0;
    virtual void OpenBuyAccessoriesWindow(const std::shared_ptr<backend::StoreItemAccessory>& a_item) = 0;
    // Opens the detail panel of the accessory on show.
    virtual void OpenAccessoryDetail(const std::shared_ptr<backend::StoreItemAccessory>& a_item) = 0;
    virtual void OnTryItem(const tapgame::PimboOutfit& a_outfit, const tapgame::PowerUpGroup& a_powerUps) = 0;

protected:
    IStoreScreen() = default;
    // The screen's component is copied when its template is instantiated.
    IStoreScreen(const IStoreScreen&) = default;
};

} // namespace store
