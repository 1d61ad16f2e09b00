/*
 * Draws the pay-mode buttons from a shared set of looks and reads them from templates.
 * DrawAffordable settles whether a button can pay and stores that in m_enabled; DrawPayMode later
 * reads the flag to decide whether the wallet may be redrawn. Call them in that order, because a
 * selection made first would lose its look if the wallet then turned out to be unable to pay.
 */
#include "store/widgets/PayingModeBtn.h"

#include <stdexcept>
#include <string_view>

#include "frame/localization/ZVKLocalizationService.h"
#include "frame/ui/ReferenceRecordKind.h"
#include "frame/utils/StringExtensions.h"

namespace store {
namespace {

constexpr std::string_view MARKET_INFO_KEY{"Shop_Confirm_ButonMarket_Info"};
// The app store's name in the market button's text. A setting.
constexpr std::string_view MARKET_NAME{"Google Play"};

} // namespace

void PayingModeBtn::Select(bool a_selected, const PayModeLooks& a_looks) const {
    if (engine::ui::Image* image = Image())
        image->SetSprite(a_selected ? a_looks.m_selectedSprite.Shared() : a_looks.m_unselectedSprite.Shared());
    // This replaces the whole colour, alpha included, so any fading set earlier on the texts is
    // lost.
    const engine::Color color = a_selected ? a_looks.m_selectedColor : a_looks.m_unselectedColor;
    for (const engine::Ref<engine::ui::Label>& text : m_texts)
        if (engine::ui::Label* label = text.Get()) label->SetColor(color);
}

void PayingModeBtn::DrawAffordable(bool a_canPay, const PayModeLooks& a_looks) {
    // Must come before the fading below: Select writes full colours to the texts and would wipe
    // out the reduced alpha.
    if (!a_canPay) Select(false, a_looks);
    if (engine::ui::Button* button = Button()) button->SetInteractable(a_canPay);
    // Only the alpha changes, to 0.5 or back to 1; the red, green and blue of the image and texts
    // stay as they were.
    const float alpha = a_canPay ? 1.0f : UNAFFORDABLE_ALPHA;
    if (engine::ui::Image* image = Image()) image->SetColor(image->GetColor().WithAlpha(alpha));
    for (const engine::Ref<engine::ui::Label>& text : m_texts)
        if (engine::ui::Label* label = text.Get()) label->SetColor(label->GetColor().WithAlpha(alpha));
    m_enabled = a_canPay;
}

void PayingModeBtn::WriteMarketInfo() const {
    // The information line is the text at index 1, so a button with fewer than two texts has none
    // to write.
    if (m_texts.size() < 2) return;
    // The localised text carries the mark "(*)" where the store's name goes.
    if (engine::ui::Label* info = m_texts[1].Get())
        info->SetText(frame::StringExtensions::Replace(frame::ZVKLocalizationService::GetTextByKey(MARKET_INFO_KEY),
                                                       "(*)", MARKET_NAME));
}

void PayingModeBtn::DrawPayMode(const PayModeLooks& a_looks, const PayingModeBtn& a_wallet,
                                const PayingModeBtn& a_market, const ButtonPairImage& a_continue,
                                services::PayMode a_mode) {
    // The mode is checked before anything is drawn, so a bad value throws with all the buttons
    // unchanged.
    switch (a_mode) {
    case services::PayMode::None:
    case services::PayMode::Wallet:
    case services::PayMode::Markets:
        break;
    default:
        throw std::out_of_range("a_mode");
    }
    // A disabled wallet is left alone, since Select would give its texts their full colours again
    // and undo the faint look.
    if (a_wallet.Enabled()) a_wallet.Select(a_mode == services::PayMode::Wallet, a_looks);
    a_market.Select(a_mode == services::PayMode::Markets, a_looks);
    const bool chosen = a_mode != services::PayMode::None;
    if (engine::ui::Button* next = a_continue.Button()) next->SetInteractable(chosen);
    if (engine::ui::Image* image = a_continue.Image())
        image->SetSprite(chosen ? a_looks.m_canContinueSprite.Shared() : a_looks.m_canNotContinueSprite.Shared());
}

} // namespace store

void engine::FieldKind<store::PayingModeBtn>::Read(const Json& a_json, store::PayingModeBtn& a_value,
                                                   const JsonPath& a_path, FieldReadContext& a_context) {
    frame::ReadReferenceRecord(a_json, a_path, a_context, "a pay-mode button",
                               frame::ValueMember<std::vector<Ref<ui::Label>>>{"m_texts", a_value.m_texts},
                               frame::ReferenceMember<ui::Button>{"m_button", a_value.m_button},
                               frame::ReferenceMember<ui::Image>{"m_image", a_value.m_image},
                               frame::ValueMember<bool>{"m_enabled", a_value.m_enabled});
}

void engine::FieldKind<store::PayingModeBtn>::Remap(store::PayingModeBtn& a_value, const CloneContext& a_context) {
    // The texts are a vector of references, so they go through that vector's own field kind;
    // m_enabled refers to nothing and needs no remapping.
    FieldKind<std::vector<Ref<ui::Label>>>::Remap(a_value.m_texts, a_context);
    frame::RemapReferenceRecord(a_context, a_value.m_button, a_value.m_image);
}
