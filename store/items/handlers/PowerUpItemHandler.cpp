/*
 * Presents a power-up in the viewer and lets the player buy or try it. The base handler reads the
 * price, description and currency picture once in Start, and calls DrawButton whenever its
 * subscription delivers a profile, so the button follows the balance. A try-on goes straight to
 * the viewer, as no outfit has to be loaded first.
 */
#include "store/items/handlers/PowerUpItemHandler.h"

#include <utility>

#include "backend/dto/store/ItemNomenclature.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/utils/NumberText.h"
#include "store/items/viewer/IStoreScreen.h"
#include "store/items/viewer/StoreItemViewer.h"
#include "tapgame/pimbo/PimboOutfit.h"
#include "tapgame/powerups/PowerUpGroup.h"

namespace store {

using tapgame::PowerUps;

PowerUpItemHandler::PowerUpItemHandler(StoreItemViewer& a_viewer, std::shared_ptr<backend::StoreItemPowerUp> a_item,
                                       StoreViewModel& a_model)
    : StoreItemHandler(a_viewer, std::move(a_item), a_model) {}

std::string PowerUpItemHandler::Price() const {
    return frame::NumberText::Invariant(Item()->Price());
}

std::string PowerUpItemHandler::DescriptionText() const {
    return frame::ZVKLocalizationService::GetTextByKey(services::ItemNomenclature::GetItemDescription(*Item()));
}

std::shared_ptr<engine::Sprite> PowerUpItemHandler::CurrencyImage() const {
    return Viewer().m_currencySpriteDudid.Shared();
}

StoreItemHandlerBase::TryConfiguration PowerUpItemHandler::TestConfiguration() {
    return {frame::ZVKLocalizationService::GetTextByKey("ProveAttack_btn"), [this] { TestAction(); }};
}

void PowerUpItemHandler::TestAction() {
    // A power-up's id is its store sub-category.
    Viewer().OnTryItem(tapgame::PimboOutfit(), tapgame::PowerUpGroup(static_cast<PowerUps>(Item()->SubcategoryId()),
                                                                     PowerUps::None, PowerUps::None, PowerUps::None));
}

void PowerUpItemHandler::DrawButton(const backend::MyProfileDTO& a_profile) {
    // BuyCondition compares the price of one with the balance, equality included: at a price of
    // 30, a balance of 30 gives the active button and 29 the one that shakes the price.
    if (!BuyCondition(a_profile)) {
        ButtonBuyInactive();
        return;
    }
    ButtonBuyActive([this] { Viewer().View().OpenBuyPowerUpWindow(Item()); });
}

bool PowerUpItemHandler::BuyCondition(const backend::MyProfileDTO& a_profile) const {
    return Item()->Price() <= static_cast<float>(a_profile.Dudid());
}

} // namespace store
