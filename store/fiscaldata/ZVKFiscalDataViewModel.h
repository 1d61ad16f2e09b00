#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "backend/dto/fiscal/ErrorFields.h"
#include "backend/dto/fiscal/FiscalDataDTO.h"
#include "backend/dto/fiscal/FiscalDataStatus.h"
#include "backend/dto/fiscal/PlayerFiscalDataDTO.h"
#include "backend/gateways/IFiscalDataGateway.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/navigation/FiscalDataNavigateFrom.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "frame/utils/DateTime.h"
#include "services/session/IAuthenticationManager.h"

namespace engine {
class Texture2D;
}

namespace store {

class FiscalResumeViewPartModel;

// The fiscal-data form's model: the steps from the welcome through names, document photos, address and
// PayPal account to the thanks, the working copy the steps fill, the checks of each step, the PayPal
// check, and the save that uploads the photos before the data.
//
//   model.GetData();            // the server's data; OnLoadedData lets the view wire its buttons
//   model.Next();               // checks the step, marks what is missing, moves on
//   model.Save();               // the summary's correct: once, while no save runs
//
// A PayPal account must be an e-mail address. Data that were validated start a new, empty set; others
// start with the server's texts and keep the document's expiry as loaded; a new set sends the expiry as
// none (year 9999). Failures are logged. Main thread only.
class ZVKFiscalDataViewModel final : public frame::ZVKViewModelBase {
public:
    enum class Content { Welcome = 0, Name = 1, Photos = 2, Adress = 3, End = 4 };

    // Which rejections of the server have been dealt with, so that they are no longer marked.
    struct RejectedData {
        std::optional<backend::ErrorFields> DetectedErrors;
        bool Name{};
        bool Surname{};
        bool DNIFront{};
        bool DNIBack{};
        bool Adress{};
        bool Paypal{};
        bool NoErrors{};
    };

    using Texture = std::shared_ptr<engine::Texture2D>;

    // The PayPal web site, a setting.
    static constexpr std::string_view URL_ANDROID{"https://www.paypal.com/"};
    // The expiry sent when none is known.
    static constexpr int NO_EXPIRY_YEAR{9999};

    ZVKFiscalDataViewModel(services::IAuthenticationManager& a_authentication,
                           std::shared_ptr<backend::IFiscalDataGateway> a_fiscalDataGateway,
                           frame::INavigator& a_navigator, frame::FiscalDataNavigateFrom a_from);
    ~ZVKFiscalDataViewModel() override;

    [[nodiscard]] frame::FiscalDataNavigateFrom From() const noexcept { return m_navigateFrom; }

    // State
    [[nodiscard]] store::FiscalDataStatus FiscalDataState() const noexcept { return m_fiscalDataState; }
    [[nodiscard]] Content CurrentContent() const noexcept { return m_currentContent; }
    [[nodiscard]] frame::ZVKReactiveProperty<Content>& ShowContent() noexcept { return m_showContent; }
    [[nodiscard]] frame::ZVKReactiveProperty<bool>& CanSave() noexcept { return m_canSave; }
    [[nodiscard]] frame::ZVKReactiveProperty<bool>& CheckPaypalAccount() noexcept { return m_checkPaypalAccount; }
    [[nodiscard]] frame::ZVKReactiveProperty<std::string>& Name() noexcept { return m_name; }
    [[nodiscard]] frame::ZVKReactiveProperty<std::string>& Surname() noexcept { return m_surname; }
    [[nodiscard]] frame::ZVKReactiveProperty<std::string>& FiscalAdress() noexcept { return m_fiscalAdress; }
    [[nodiscard]] frame::ZVKReactiveProperty<std::string>& AccountPaypal() noexcept { return m_accountPaypal; }
    [[nodiscard]] frame::ZVKReactiveProperty<Texture>& FrontDni() noexcept { return m_frontDni; }
    [[nodiscard]] frame::ZVKReactiveProperty<Texture>& BackDni() noexcept { return m_backDni; }
    [[nodiscard]] RejectedData& InitErrors() noexcept { return m_initErrors; }
    [[nodiscard]] const backend::PlayerFiscalDataDTO& WorkingCopy() const noexcept { return m_playerFiscalDataDTO; }

    // Hooks for the view; they do nothing until it sets them.
    void SetOnLoadedData(std::function<void()> a_hook) { m_onLoadedData = std::move(a_hook); }
    void SetOnUploading(std::function<void()> a_hook) { m_onUploading = std::move(a_hook); }
    void SetOnShowFiscalDatAction(std::function<void()> a_hook) { m_onShowFiscalDatAction = std::move(a_hook); }
    void SetOnSaveSucess(std::function<void()> a_hook) { m_onSaveSucess = std::move(a_hook); }
    void SetOnDetectErrorsFields(std::function<void(const backend::ErrorFields&)> a_hook) {
        m_onDetectErrorsFields = std::move(a_hook);
    }

    // Steps
    void GetData();
    void Next();
    void Back();
    void CloseView();

    // Checks of the working copy; a failing check with a_canThrowErrors marks the missing fields.
    void CheckIfCanBeSaved(bool a_canThrowErrors);
    [[nodiscard]] bool ContentNamesValid(bool a_canThrowErrors);
    [[nodiscard]] bool ContentPhotosValid(bool a_canThrowErrors);
    [[nodiscard]] bool ContentAdressValid(bool a_canThrowErrors);
    // Whether the text is a PayPal account: an e-mail address.
    [[nodiscard]] static bool IsPaypalAccount(std::string_view a_account);

    // PayPal and saving
    void CheckPaypal(std::string_view a_account, std::function<void(bool)> a_callback);
    // The summary's model over the working copy, with Save as its correct action.
    [[nodiscard]] std::shared_ptr<FiscalResumeViewPartModel> ModelViewPart();
    void Save();
    void OpenPaypal() const;
    [[nodiscard]] std::string GetEmail() const;

private:
    void GoTo(Content a_content);
    void OnData(const backend::FiscalDataDTO& a_data);
    void SubscribeWorkingCopy();
    void UpdateData(const backend::FiscalDataDTO& a_data);
    void OnSaved(store::FiscalDataStatus a_status);
    void OnSaveFailed(std::string_view a_what, const std::string& a_error);
    [[nodiscard]] static frame::DateTime NoExpiry();
    // The date of a loaded expiry, undoing the day the working copy adds when it is sent.
    [[nodiscard]] static frame::DateTime LoadedExpiry(double a_timestamp);

    std::shared_ptr<backend::IFiscalDataGateway> m_fiscalGateway;
    services::IAuthenticationManager& m_authenticationManager;
    frame::FiscalDataNavigateFrom m_navigateFrom;
    store::FiscalDataStatus m_fiscalDataState{store::FiscalDataStatus::Unespecified};
    Content m_currentContent{Content::Welcome};
    frame::ZVKReactiveProperty<Content> m_showContent{Content::Welcome};
    frame::ZVKReactiveProperty<bool> m_canSave{false};
    frame::ZVKReactiveProperty<bool> m_checkPaypalAccount{false};
    frame::ZVKReactiveProperty<std::string> m_name;
    frame::ZVKReactiveProperty<std::string> m_surname;
    frame::ZVKReactiveProperty<std::string> m_fiscalAdress;
    frame::ZVKReactiveProperty<std::string> m_accountPaypal;
    frame::ZVKReactiveProperty<Texture> m_frontDni;
    frame::ZVKReactiveProperty<Texture> m_backDni;
    backend::PlayerFiscalDataDTO m_playerFiscalDataDTO;
    std::shared_ptr<FiscalResumeViewPartModel> m_model;
    RejectedData m_initErrors;
    bool m_saving{};
    std::function<void()> m_onLoadedData{[] {}};
    std::function<void()> m_onUploading{[] {}};
    std::function<void()> m_onShowFiscalDatAction{[] {}};
    std::function<void()> m_onSaveSucess{[] {}};
    std::function<void(const backend::ErrorFields&)> m_onDetectErrorsFields{[](const backend::ErrorFields&) {}};
};

} // namespace store
