/*
 * Sells a Dudid pack for money: the price is written in the culture's number format with a euro
 * sign, and the buy button opens the pack's dialog whatever the balance, so the profile is
 * ignored.
 */
#include "store/items/handlers/LuxItemHandler.h"

#include <utility>

#include "frame/utils/NumberText.h"
#include "store/items/viewer/IStoreScreen.h"
#include "store/items/viewer/StoreItemViewer.h"

namespace store {

LuxItemHandler::LuxItemHandler(StoreItemViewer& a_viewer, std::shared_ptr<backend::StoreItemLux> a_item,
                               StoreViewModel& a_model)
    : StoreItemHandler(a_viewer, std::move(a_item), a_model) {}

std::string LuxItemHandler::Price() const {
    return frame::NumberText::Culture(Item()->Price()) + "€";
}

void LuxItemHandler::DrawButton(const backend::MyProfileDTO& /*a_profile*/) {
    ButtonBuyActive([this] { Viewer().View().OpenBuyDudidWindow(Item()); });
}

} // namespace store
