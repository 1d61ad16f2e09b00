#pragma once

#include <vector>

#include "backend/dto/store/PayMode.h"
#include "engine/core/AssetRef.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "store/widgets/ButtonPairs.h"

namespace store {

// How a purchase dialog draws its pay-mode buttons and its continue button.
struct PayModeLooks {
    const engine::Color& m_selectedColor;
    const engine::Color& m_unselectedColor;
    const engine::AssetRef<engine::Sprite>& m_selectedSprite;
    const engine::AssetRef<engine::Sprite>& m_unselectedSprite;
    const engine::AssetRef<engine::Sprite>& m_canContinueSprite;
    const engine::AssetRef<engine::Sprite>& m_canNotContinueSprite;
};

// A pay-mode button of the purchase dialogs (the prize wallet or the app store): its texts and image take
// the selected or unselected look, and a wallet that cannot pay is drawn faint and refuses taps.
//
//   m_btnWallet.DrawAffordable(model.WalletCanPay(), looks);
//   PayingModeBtn::DrawPayMode(looks, m_btnWallet, m_btnMarket, m_continueButton, PayMode::Markets);
//
// A plain record of references set in the template; main thread only.
class PayingModeBtn {
public:
    // The alpha of a wallet button that cannot pay.
    static constexpr float UNAFFORDABLE_ALPHA{0.5f};

    [[nodiscard]] engine::ui::Button* Button() const { return m_button.Get(); }
    [[nodiscard]] const std::vector<engine::Ref<engine::ui::Label>>& Texts() const noexcept { return m_texts; }
    [[nodiscard]] engine::ui::Image* Image() const { return m_image.Get(); }
    [[nodiscard]] bool Enabled() const noexcept { return m_enabled; }
    void SetEnabled(bool a_enabled) noexcept { m_enabled = a_enabled; }

    // Sprite and text colours of the selected or unselected look.
    void Select(bool a_selected, const PayModeLooks& a_looks) const;
    // A button that cannot pay is drawn unselected first; it keeps its colours, fainter, and refuses taps.
    void DrawAffordable(bool a_canPay, const PayModeLooks& a_looks);
    // The market button's information line (its second text): the localised market hint with the app
    // store's name.
    void WriteMarketInfo() const;

    // The buttons for a pay mode: the chosen one selected (the wallet only while enabled), and continue
    // usable once a mode is chosen. A value outside the enumeration throws std::out_of_range naming "a_mode".
    static void DrawPayMode(const PayModeLooks& a_looks, const PayingModeBtn& a_wallet, const PayingModeBtn& a_market,
                            const ButtonPairImage& a_continue, services::PayMode a_mode);

    std::vector<engine::Ref<engine::ui::Label>> m_texts{};
    engine::Ref<engine::ui::Button> m_button{};
    engine::Ref<engine::ui::Image> m_image{};
    bool m_enabled{true};
};

} // namespace store

// Templates give a pay-mode button as {"m_texts": [paths], "m_button": path, "m_image": path, "m_enabled": bool}.
template <> struct engine::FieldKind<store::PayingModeBtn> {
    static void Read(const Json& a_json, store::PayingModeBtn& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(store::PayingModeBtn& a_value, const CloneContext& a_context);
};
