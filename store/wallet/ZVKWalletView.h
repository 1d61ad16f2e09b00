#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/dto/wallet/WalletDTO.h"
#include "backend/dto/wallet/WalletTransaction.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "frame/components/ActivableChangingColorResource.h"
#include "frame/components/ActivableChangingImageResource.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "store/wallet/ZVKWalletViewModel.h"

namespace store {

// The prize wallet ("Wallet"): the pending balance, the claim button whose label, look and tap follow the
// fiscal-data status and the transfer, the history that pages in as the player scrolls, the claim panel
// with its donation slider and confirmation, the charity panel, and the way back to the tournament.
//
//   Navigator().Wallet(NavigateFrom::Home);
//
// Back peels off the charity panel, then the claim panel, then asks the rate question. A refused tap
// shakes the text that says why, once per shake. While a claim is sent its confirmation cannot be
// tapped again; a failed claim shows the store's error notice. Main thread only.
class ZVKWalletView final : public engine::CopyableComponent<ZVKWalletView, frame::ZVKViewBase<ZVKWalletViewModel>> {
public:
    static constexpr std::string_view BTN_KEY_CLAIM_MONEY{"Wallet_BtnClaimMoney"};
    static constexpr std::string_view BTN_KEY_VALIDATING_DATA{"CheckingData_Btn"};
    static constexpr std::string_view BTN_KEY_TRANSFERRING_MONEY{"Wallet_BtnTansferInProgress"};
    static constexpr std::string_view TITLE_KEY{"Wallet_TitleView"};
    // The history asks the next page when less than this is left below the visible part.
    static constexpr float DISTANCE_TO_PAGINATE{700.0f};
    static constexpr float HISTORY_PAGE_PAUSE_SECONDS{1.0f};
    static constexpr float BACK_BUTTON_DELAY_SECONDS{1.0f};
    static constexpr float STARTING_DONATION{0.2f};
    // The refusal shake.
    static constexpr float SHAKE_SECONDS{0.5f};
    static constexpr float SHAKE_STRENGTH{0.2f};
    static constexpr int SHAKE_VIBRATO{20};
    static constexpr float SHAKE_RANDOMNESS{90.0f};
    // The store's notice of a failure.
    static constexpr const char* FAILURE_TITLE{"Error"};
    static constexpr std::string_view FAILURE_KEY{"Shop_ButonMarket_Error"};
    static constexpr float FAILURE_NOTICE_SECONDS{4.0f};

    // The panels of m_walletViews.
    enum class Panel : std::size_t { Main = 0, Claim = 1, Charity = 2 };
    // What a tap on the claim button does.
    enum class ClaimTap { FiscalDataForm, ShakeInfo, ShakeLabel, ClaimPanel };
    // The claim button for a wallet: its toggles' look, its label and its tap.
    struct ClaimButton {
        bool m_active{};
        std::string_view m_labelKey;
        ClaimTap m_tap{ClaimTap::ShakeLabel};
        bool operator==(const ClaimButton&) const = default;
    };
    // Nothing for a fiscal-data status the game does not know.
    [[nodiscard]] static std::optional<ClaimButton> ClaimButtonFor(const backend::WalletDTO& a_wallet);

    // The description key of a movement type; nothing for a type the game does not know.
    [[nodiscard]] static std::optional<std::string_view> HistoryEventText(int a_descriptionType);

    ZVKWalletView() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKWalletView;
        return engine::json::FieldList(
            Field("m_walletViews", &Self::m_walletViews), Field("m_btnBack", &Self::m_btnBack),
            Field("m_btnInfo", &Self::m_btnInfo), Field("m_goTournamentBtn", &Self::m_goTournamentBtn),
            Field("m_claimMoneyBtn", &Self::m_claimMoneyBtn), Field("m_ONGScreenButton", &Self::m_ONGScreenButton),
            Field("m_ONGLinkButton", &Self::m_ONGLinkButton), Field("m_withdrawDonateBtn", &Self::m_withdrawDonateBtn),
            Field("m_topTitle", &Self::m_topTitle), Field("m_totalMoneyWallet", &Self::m_totalMoneyWallet),
            Field("m_walletInfo", &Self::m_walletInfo), Field("m_claimMoneyText", &Self::m_claimMoneyText),
            Field("m_totalMoneyClaim", &Self::m_totalMoneyClaim),
            Field("m_donationSliderPercent", &Self::m_donationSliderPercent),
            Field("m_totalDonationClaim", &Self::m_totalDonationClaim),
            Field("m_totalWithdrawClaim", &Self::m_totalWithdrawClaim), Field("m_canvas", &Self::m_canvas),
            Field("m_scrollRect", &Self::m_scrollRect), Field("m_historyContent", &Self::m_historyContent),
            Field("m_historyHeadContent", &Self::m_historyHeadContent),
            Field("WalletHistoryUIComponent", &Self::m_walletHistoryUIComponent),
            Field("m_donationSlider", &Self::m_donationSlider), Field("m_infoViewPart", &Self::m_infoViewPart),
            Field("m_claimMoneyTemplate", &Self::m_claimMoneyTemplate),
            Field("RateAppViewPartTemplate", &Self::m_rateAppViewPartTemplate));
    }

    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return std::nullopt; }
    void BackButtonAction() override;

    // The refusal: the element turns pure red and its scale shakes, then both come back. An element that
    // is pure red already is shaking, and is left alone.
    static void DoShakeScaleElement(engine::ui::Graphic& a_element);

    // Switches every two-state toggle of the screen to its active or inactive look.
    void EnableButtons(bool a_enabled);

protected:
    void OnCreate() override;
    void OnConstruct() override;
    // Back in the app: a claim made on the web, if one was started, is taken.
    void OnFocus(bool a_hasFocus) override;

private:
    // Wallet
    void LoadInfo(const backend::WalletDTO& a_wallet);
    void OnClaimTap(ClaimTap a_tap);
    void InfoWallet();
    void ShowRateApp(const bool& a_show);
    void OnClaimRunning(const bool& a_running);
    void OnClaimFailed();

    // History
    void TryToGetNewHistoryTransactionsPage();
    void NewHistoryTransactionsPage(const backend::WalletTransactionsHistoryDTO& a_page);
    void AddHistoryComponent(const backend::WalletTransaction& a_movement);
    void CanRequestHistoryPage();

    // Claim
    void OpenClaimPanel();
    void OnDonationChanged(float a_fraction);
    void OpenClaimConfirmation();

    // Panels
    void ShowPanel(Panel a_panel, bool a_shown);
    [[nodiscard]] bool IsPanelShown(Panel a_panel) const;

    std::vector<engine::Ref<engine::SceneObject>> m_walletViews;
    engine::Ref<engine::ui::Button> m_btnBack;
    engine::Ref<engine::ui::Button> m_btnInfo;
    engine::Ref<engine::ui::Button> m_goTournamentBtn;
    engine::Ref<engine::ui::Button> m_claimMoneyBtn;
    engine::Ref<engine::ui::Button> m_ONGScreenButton;
    engine::Ref<engine::ui::Button> m_ONGLinkButton;
    engine::Ref<engine::ui::Button> m_withdrawDonateBtn;
    engine::Ref<engine::ui::Label> m_topTitle;
    engine::Ref<engine::ui::Label> m_totalMoneyWallet;
    engine::Ref<engine::ui::Label> m_walletInfo;
    engine::Ref<engine::ui::Label> m_claimMoneyText;
    engine::Ref<engine::ui::Label> m_totalMoneyClaim;
    engine::Ref<engine::ui::Label> m_donationSliderPercent;
    engine::Ref<engine::ui::Label> m_totalDonationClaim;
    engine::Ref<engine::ui::Label> m_totalWithdrawClaim;
    engine::Ref<engine::SceneObject> m_canvas;
    engine::Ref<engine::ui::ScrollRect> m_scrollRect;
    engine::Ref<engine::ui::RectTransform> m_historyContent;
    engine::Ref<engine::SceneObject> m_historyHeadContent;
    engine::TemplateRef m_walletHistoryUIComponent;
    engine::Ref<engine::ui::Slider> m_donationSlider;
    engine::TemplateRef m_infoViewPart;
    engine::TemplateRef m_claimMoneyTemplate;
    engine::TemplateRef m_rateAppViewPartTemplate;

    std::vector<engine::Ref<frame::ActivableChangingColorResource>> m_activableChangingColorResources{};
    std::vector<engine::Ref<frame::ActivableChangingImageResource>> m_activableChangingSpriteResources{};
    // The claim panel's total with its "*", and the withdraw caption, as the template wrote them.
    std::string m_totalMoneyClaimText{};
    std::string m_withdrawCaption{};
};

} // namespace store
