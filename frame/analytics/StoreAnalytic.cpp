/*
 * Turns store operations into analytics events by joining a verb, the item's name and, where it
 * applies, a pay mode, "PowerUp" or a slot word. The public methods differ only in those parts and
 * in the value they pass, and all of them end in SendAction, which logs and sends. The text is
 * complete before SendAction is entered, so when ModeWord or SlotWord throws, that event is
 * neither logged nor sent.
 */
#include "frame/analytics/StoreAnalytic.h"

#include <stdexcept>

#include "backend/dto/store/ItemNomenclature.h"
#include "backend/dto/store/PimboAccessories.h"
#include "backend/dto/store/StoreItem.h"
#include "backend/dto/store/StoreItemIdentifier.h"
#include "engine/core/Log.h"
#include "frame/analytics/Analytic.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/utils/StringExtensions.h"

namespace frame {

void StoreAnalytic::DudidBuyPressed(const backend::StoreItemLux& a_item) {
    SendAction("BotonComprar" + ItemName(a_item), 0);
}

void StoreAnalytic::DudidConfirmBuy(const backend::StoreItemLux& a_item, services::PayMode a_payMode) {
    // The pay mode comes before the item name, unlike the slot word and "PowerUp", which follow
    // it. The explicit std::string is needed because a string_view cannot be added to a string
    // with + here.
    SendAction("BotonConfirmarCompra" + std::string(ModeWord(a_payMode)) + ItemName(a_item), 0);
}

void StoreAnalytic::DudidOkBought(const backend::StoreItemLux& a_item, services::PayMode a_payMode) {
    SendAction("BotonOkCompra" + std::string(ModeWord(a_payMode)) + ItemName(a_item), 0);
}

void StoreAnalytic::PowerUpsBuyPressed(const backend::StoreItemPowerUp& a_item) {
    SendAction("BotonComprar" + ItemName(a_item) + "PowerUp", 0);
}

void StoreAnalytic::PowerUpsConfirmBuy(const backend::StoreItemPowerUp& a_item, int a_amount) {
    SendAction("BotonConfirmarCompra" + ItemName(a_item) + "PowerUp", a_amount);
}

void StoreAnalytic::PowerUpsOkBought(const backend::StoreItemPowerUp& a_item, int a_amount) {
    SendAction("BotonOkCompra" + ItemName(a_item) + "PowerUp", a_amount);
}

void StoreAnalytic::AccesoriesBuyPressed(const backend::StoreItemAccessory& a_item) {
    SendAction("BotonComprar" + ItemName(a_item) + std::string(SlotWord(a_item)), 0);
}

void StoreAnalytic::AccesoriesConfirmBuy(const backend::StoreItemAccessory& a_item) {
    SendAction("BotonConfirmarCompra" + ItemName(a_item) + std::string(SlotWord(a_item)), 0);
}

void StoreAnalytic::AccesoriesOkBought(const backend::StoreItemAccessory& a_item) {
    SendAction("BotonOkCompra" + ItemName(a_item) + std::string(SlotWord(a_item)), 0);
}

void StoreAnalytic::AccesoriesEquipped(const backend::PimboAccessories& a_accessories) {
    // Empty slots are skipped, so with only a top equipped a single event goes out, ending in
    // "Top".
    for (const backend::PimboAccessories::Slot& slot : a_accessories.ToEnumerable())
        if (slot) SendAction("BotonEquipar" + ItemName(*slot) + std::string(SlotWord(slot->SubcategoryId())), 0);
}

std::string StoreAnalytic::ItemName(const backend::StoreItem& a_item) {
    return ItemName(backend::StoreItemIdentifier(a_item));
}

std::string StoreAnalytic::ItemName(const backend::StoreItemIdentifier& a_identifier) {
    // The nomenclature gives a text key, not the name itself; the localization service then turns
    // the key into the text.
    const std::string key = services::ItemNomenclature::GetItemName(a_identifier);
    return StringExtensions::RemoveWhiteSpace(ZVKLocalizationService::GetTextByKeyInLanguage(key));
}

std::string_view StoreAnalytic::ModeWord(services::PayMode a_payMode) {
    // There is no default case, so a compiler that checks enum switches can point out a newly
    // added pay mode. None and any value outside the enum reach the throw below.
    switch (a_payMode) {
    case services::PayMode::Markets:
        return "Markets";
    case services::PayMode::Wallet:
        return "Wallet";
    case services::PayMode::None:
        break;
    }
    throw std::out_of_range("a_payMode: StoreAnalytic names only the Wallet and Markets pay modes, not " +
                            std::to_string(static_cast<int>(a_payMode)));
}

std::string_view StoreAnalytic::SlotWord(const backend::StoreItemAccessory& a_item) {
    return SlotWord(a_item.AccessoryType());
}

// Returns views of string literals, which live as long as the program, so the result never
// dangles. Sub-category 2, for example, gives "Top".
std::string_view StoreAnalytic::SlotWord(int a_subcategoryId) {
    switch (a_subcategoryId) {
    case 1:
        return "Mascota";
    case 2:
        return "Top";
    case 3:
        return "Bottom";
    default:
        throw std::out_of_range("StoreAnalytic: accessory sub-category " + std::to_string(a_subcategoryId) +
                                " is no slot; slots are 1 (pet), 2 (top) and 3 (bottom)");
    }
}

void StoreAnalytic::SendAction(const std::string& a_action, int a_value) {
    engine::Log::Message("Analytic Sent: " + a_action);
    // The event is a temporary that exists only for this call, because its action text depends on
    // the item.
    Analytic(std::string(CATEGORY), a_action).Send(std::string(), a_value);
}

} // namespace frame
