#pragma once

#include <string>
#include <string_view>

#include "backend/dto/store/PayMode.h"

namespace backend {
class PimboAccessories;
class StoreItem;
class StoreItemIdentifier;
class StoreItemAccessory;
class StoreItemLux;
class StoreItemPowerUp;
} // namespace backend

namespace frame {

// The store's analytics events, whose actions are composed from the item's Spanish name (white space
// removed) and, for Dudid packs, the pay mode or, for accessories, the slot.
//
//   MyAnalytics::Store().DudidConfirmBuy(pack, services::PayMode::Wallet);   // "BotonConfirmarCompraWallet…"
//   MyAnalytics::Store().PowerUpsOkBought(powerUp, 3);                      // value 3
//
// Each operation logs "Analytic Sent: " and the action, then sends a new "Store" event with an empty
// label. A pay mode other than Wallet or Markets, or an accessory slot other than 1 to 3, throws
// std::out_of_range before anything is sent. Main thread only.
class StoreAnalytic {
public:
    static constexpr std::string_view CATEGORY{"Store"};

    StoreAnalytic() = default;
    StoreAnalytic(const StoreAnalytic&) = delete;
    StoreAnalytic& operator=(const StoreAnalytic&) = delete;

    // Dudid packs
    void DudidBuyPressed(const backend::StoreItemLux& a_item);
    void DudidConfirmBuy(const backend::StoreItemLux& a_item, services::PayMode a_payMode);
    void DudidOkBought(const backend::StoreItemLux& a_item, services::PayMode a_payMode);

    // Power-ups, with the amount bought as the value
    void PowerUpsBuyPressed(const backend::StoreItemPowerUp& a_item);
    void PowerUpsConfirmBuy(const backend::StoreItemPowerUp& a_item, int a_amount);
    void PowerUpsOkBought(const backend::StoreItemPowerUp& a_item, int a_amount);

    // Accessories
    void AccesoriesBuyPressed(const backend::StoreItemAccessory& a_item);
    void AccesoriesConfirmBuy(const backend::StoreItemAccessory& a_item);
    void AccesoriesOkBought(const backend::StoreItemAccessory& a_item);
    // One "BotonEquipar" event per filled slot, in the order top, bottom, pet.
    void AccesoriesEquipped(const backend::PimboAccessories& a_accessories);

private:
    // The item's name in "Spanish (Castilian)", whatever the current language, without white space.
    [[nodiscard]] static std::string ItemName(const backend::StoreItem& a_item);
    [[nodiscard]] static std::string ItemName(const backend::StoreItemIdentifier& a_identifier);
    [[nodiscard]] static std::string_view ModeWord(services::PayMode a_payMode);
    [[nodiscard]] static std::string_view SlotWord(const backend::StoreItemAccessory& a_item);
    [[nodiscard]] static std::string_view SlotWord(int a_subcategoryId);
    static void SendAction(const std::string& a_action, int a_value);
};

} // namespace frame
