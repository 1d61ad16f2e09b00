/*
 * Runs a form of five steps over one working copy, m_playerFiscalDataDTO. OnData fills the copy
 * and the field properties, then subscribes to those properties so that later edits flow back into
 * the copy. The checks read the copy, never the properties, and Next moves on only when the
 * current step passes. Save is started from the summary's model and ends in OnSaved or
 * OnSaveFailed, which both clear m_saving. The view follows through the reactive properties and
 * the m_on hooks.
 */
#include "store/fiscaldata/ZVKFiscalDataViewModel.h"

#include <utility>
#include <vector>

#include "account/forms/ZVKFormTextRules.h"
#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/dto/player/ProfileData.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/render/Texture2D.h"
#include "frame/navigation/INavigator.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "frame/storage/ComplexLocalStorage.h"
#include "frame/utils/DateTimeExtensions.h"
#include "store/fiscaldata/FiscalResumeViewPartModel.h"

namespace store {
namespace {

using Content = ZVKFiscalDataViewModel::Content;

// The string_view is turned into a std::string first, since the concatenation needs one.
void LogError(std::string_view a_what, const std::string& a_error) {
    engine::Log::Error("ZVKFiscalDataViewModel: " + std::string(a_what) + ": " + a_error);
}

} // namespace

// The gateway is shared, but the authentication manager is kept as a plain reference and must
// outlive this model.
ZVKFiscalDataViewModel::ZVKFiscalDataViewModel(services::IAuthenticationManager& a_authentication,
                                               std::shared_ptr<backend::IFiscalDataGateway> a_fiscalDataGateway,
                                               frame::INavigator& a_navigator, frame::FiscalDataNavigateFrom a_from)
    : ZVKViewModelBase(a_navigator), m_fiscalGateway(std::move(a_fiscalDataGateway)),
      m_authenticationManager(a_authentication), m_navigateFrom(a_from) {}

ZVKFiscalDataViewModel::~ZVKFiscalDataViewModel() = default;

// Loading -----------------------------------------------------------------------------------------------------

void ZVKFiscalDataViewModel::GetData() {
    // The success callback uses this, so it is bound to the model's lifetime; the error callback
    // captures nothing and needs no binding. After an error the loaded-data hook does not run.
    m_fiscalGateway->GetData(
        engine::BindToLifetime(GetLifetime(), [this](const backend::FiscalDataDTO& a_data) { OnData(a_data); }),
        [](const std::string& a_error) { LogError("the fiscal data did not arrive", a_error); });
}

// With 1 January 9999 the added day gives 2 January 9999; 31 December would spill into the year
// 10000.
frame::DateTime ZVKFiscalDataViewModel::NoExpiry() {
    // Sent a day later, which must stay inside the year.
    return frame::DateTime::FromCalendar(NO_EXPIRY_YEAR, 1, 1);
}

frame::DateTime ZVKFiscalDataViewModel::LoadedExpiry(double a_timestamp) {
    // The negated comparison also catches NaN, which a plain "less or equal" would let through.
    // Zero, negative values and exactly one day (86,400,000 ms) count as no expiry; 172,800,000
    // passes and becomes 86,400,000.
    if (!(a_timestamp > frame::DateTimeExtensions::OneDayInMilliseconds)) return NoExpiry();
    // A timestamp beyond the range of the conversion falls back to no expiry, so it cannot
    // interrupt the rest of the load.
    try {
        return frame::DateTimeExtensions::TimeStampToDateTime(a_timestamp -
                                                              frame::DateTimeExtensions::OneDayInMilliseconds);
    } catch (const std::out_of_range&) {
        return NoExpiry();
    }
}

void ZVKFiscalDataViewModel::OnData(const backend::FiscalDataDTO& a_data) {
    m_fiscalDataState = a_data.DataStatus();
    // Validated data are finished, so the player starts a new set: the texts and photo ids below
    // are skipped and the loaded expiry is ignored.
    const bool fresh = m_fiscalDataState == store::FiscalDataStatus::Validated;
    backend::PlayerFiscalDataDTO copy;
    copy.UpdateExpirationDate(fresh ? NoExpiry() : LoadedExpiry(a_data.ExpirationDateDni()));
    if (!fresh) {
        copy.UpdateName(a_data.Name());
        copy.UpdateSurnames(a_data.LastName());
        copy.UpdateFiscalAdress(a_data.FiscalAdress());
        copy.UpdateAccountPaypal(a_data.PaypalEmail());
        copy.UpdateIdFrontDni(a_data.UploadDniFront());
        copy.UpdateIdBackDni(a_data.UploadDniBack());
    }
    // The form never downloads earlier photos: both start as none.
    m_playerFiscalDataDTO = std::move(copy);
    // Read from the member, because the local copy has just been moved from.
    m_name.SetValue(m_playerFiscalDataDTO.Name());
    m_surname.SetValue(m_playerFiscalDataDTO.Surnames());
    m_fiscalAdress.SetValue(m_playerFiscalDataDTO.FiscalAdress());
    m_accountPaypal.SetValue(m_playerFiscalDataDTO.AccountPaypal());
    // Comes after the properties have their loaded values. Until this call no edit can reach the
    // working copy.
    SubscribeWorkingCopy();
    // Without errors DetectedErrors is left untouched; it begins as an empty optional, which
    // differs from a set of flags that are all false.
    if (a_data.HaveErrors()) m_initErrors.DetectedErrors = a_data.ErrorField();
    // Last, so that the hook finds the working copy, the properties and the rejections in place.
    m_onLoadedData();
}

void ZVKFiscalDataViewModel::SubscribeWorkingCopy() {
    using Extensions = frame::ZVKReactivePropertyExtensions;
    // Each field reaches the working copy only while its own step is shown.
    const auto text = [this](Content a_step, void (backend::PlayerFiscalDataDTO::*a_update)(std::string)) {
        // The step and the member pointer are captured by value, since the helper's parameters are
        // gone by the time the listener runs.
        return frame::Listener<std::string>::FromClosure([this, a_step, a_update](const std::string& a_text) {
            // Example: a change of m_name while Photos is the current step leaves the name in the
            // copy as it was.
            if (m_currentContent == a_step) (m_playerFiscalDataDTO.*a_update)(a_text);
        });
    };
    const auto image = [this](void (backend::PlayerFiscalDataDTO::*a_update)(Texture)) {
        return frame::Listener<Texture>::FromClosure([this, a_update](const Texture& a_image) {
            if (m_currentContent == Content::Photos) (m_playerFiscalDataDTO.*a_update)(a_image);
        });
    };
    using Copy = backend::PlayerFiscalDataDTO;
    // Each subscription is handed to Disposables(), which the model owns, instead of being tracked
    // one by one.
    Extensions::AddTo(m_name.Subscribe(text(Content::Name, &Copy::UpdateName)), Disposables());
    Extensions::AddTo(m_surname.Subscribe(text(Content::Name, &Copy::UpdateSurnames)), Disposables());
    Extensions::AddTo(m_fiscalAdress.Subscribe(text(Content::Adress, &Copy::UpdateFiscalAdress)), Disposables());
    Extensions::AddTo(m_accountPaypal.Subscribe(text(Content::Adress, &Copy::UpdateAccountPaypal)), Disposables());
    Extensions::AddTo(m_frontDni.Subscribe(image(&Copy::UpdateFrontDni)), Disposables());
    Extensions::AddTo(m_backDni.Subscribe(image(&Copy::UpdateBackDni)), Disposables());
}

// Steps -------------------------------------------------------------------------------------------------------

void ZVKFiscalDataViewModel::GoTo(Content a_content) {
    // Set before the property is published, so a listener of m_showContent that asks
    // CurrentContent() gets the new step, and edits made while a panel is being built already pass
    // the step test in SubscribeWorkingCopy.
    m_currentContent = a_content;
    m_showContent.SetValue(a_content);
}

void ZVKFiscalDataViewModel::Next() {
    switch (m_currentContent) {
    case Content::Welcome:
        GoTo(Content::Name);
        return;
    case Content::Name:
        // Refreshes m_canSave; the check below decides the move. Both read the same copy and both
        // report a failure, so the error hook must bear being called twice with the same flags.
        // The next two steps work alike.
        CheckIfCanBeSaved(true);
        if (ContentNamesValid(true)) GoTo(Content::Photos);
        return;
    case Content::Photos:
        CheckIfCanBeSaved(true);
        if (ContentPhotosValid(true)) GoTo(Content::Adress);
        return;
    case Content::Adress:
        CheckIfCanBeSaved(true);
        // The step stays Adress while the summary is open. End is reached only through OnSaved,
        // after the server has accepted the data.
        if (ContentAdressValid(true)) m_onShowFiscalDatAction();
        return;
    case Content::End:
        CloseView();
        return;
    }
}

// Going back checks nothing and clears nothing: what was entered remains in the working copy.
void ZVKFiscalDataViewModel::Back() {
    switch (m_currentContent) {
    case Content::Welcome:
        CloseView();
        return;
    case Content::Name:
        GoTo(Content::Welcome);
        return;
    case Content::Photos:
        GoTo(Content::Name);
        return;
    case Content::Adress:
        GoTo(Content::Photos);
        return;
    // The data are already saved here, so there is no step to return to; Next is the way out.
    case Content::End:
        return;
    }
}

void ZVKFiscalDataViewModel::CloseView() {
    switch (m_navigateFrom) {
    case frame::FiscalDataNavigateFrom::ProfieleEdit:
        Navigator().ProfileEdit(std::nullopt);
        return;
    case frame::FiscalDataNavigateFrom::Wallet:
        Navigator().Wallet(frame::NavigateFrom::House);
        return;
    // No origin is known, so there is nowhere to navigate and the form stays open.
    case frame::FiscalDataNavigateFrom::Undefined:
        return;
    }
}

// Checks ------------------------------------------------------------------------------------------------------

void ZVKFiscalDataViewModel::CheckIfCanBeSaved(bool a_canThrowErrors) {
    // m_canSave speaks for the current step alone, not for the whole form.
    switch (m_currentContent) {
    case Content::Name:
        m_canSave.SetValue(ContentNamesValid(a_canThrowErrors));
        return;
    case Content::Photos:
        m_canSave.SetValue(ContentPhotosValid(a_canThrowErrors));
        return;
    case Content::Adress:
        m_canSave.SetValue(ContentAdressValid(a_canThrowErrors));
        return;
    // These steps have no fields, so m_canSave keeps its last value: after a complete Name step,
    // going back to Welcome leaves it true.
    case Content::Welcome:
    case Content::End:
        return;
    }
}

bool ZVKFiscalDataViewModel::ContentNamesValid(bool a_canThrowErrors) {
    const bool name = !m_playerFiscalDataDTO.Name().empty();
    const bool surname = !m_playerFiscalDataDTO.Surnames().empty();
    if (name && surname) return true;
    // The flags mark failures, hence the negations. Their order is name, surname, a third that
    // this class always passes as false, address, PayPal, front photo, back photo.
    if (a_canThrowErrors)
        m_onDetectErrorsFields(backend::ErrorFields(!name, !surname, false, false, false, false, false));
    return false;
}

bool ZVKFiscalDataViewModel::ContentPhotosValid(bool a_canThrowErrors) {
    // Tests the pictures, not the ids loaded from the server. Loaded data bring ids only, so both
    // sides must be chosen anew even when the server already has them.
    const bool front = m_playerFiscalDataDTO.FrontDni() != nullptr;
    const bool back = m_playerFiscalDataDTO.BackDni() != nullptr;
    if (front && back) return true;
    if (a_canThrowErrors)
        m_onDetectErrorsFields(backend::ErrorFields(false, false, false, false, false, !front, !back));
    return false;
}

bool ZVKFiscalDataViewModel::ContentAdressValid(bool a_canThrowErrors) {
    const bool adress = !m_playerFiscalDataDTO.FiscalAdress().empty();
    // The account receives the money: anything but an e-mail address would fail only at the transfer.
    const bool paypal = IsPaypalAccount(m_playerFiscalDataDTO.AccountPaypal());
    if (adress && paypal) return true;
    if (a_canThrowErrors)
        m_onDetectErrorsFields(backend::ErrorFields(false, false, false, !adress, !paypal, false, false));
    return false;
}

// Any result of the e-mail rule other than Valid counts as a refusal.
bool ZVKFiscalDataViewModel::IsPaypalAccount(std::string_view a_account) {
    return account::ZVKFormTextRules::Email(a_account) == account::ZVKLocalRegistryValidation::Valid;
}

// PayPal and saving -------------------------------------------------------------------------------------------

void ZVKFiscalDataViewModel::CheckPaypal(std::string_view a_account, std::function<void(bool)> a_callback) {
    // The answer comes later, so the callback is moved into the closure. If the check itself
    // fails, the callback is not run and m_checkPaypalAccount keeps its previous value.
    m_authenticationManager.CheckPaypalAccountFree(
        a_account,
        engine::BindToLifetime(GetLifetime(),
                               [this, callback = std::move(a_callback)](const bool& a_free) {
                                   // Published before the callback, so code run by it reads the
                                   // same answer from CheckPaypalAccount().
                                   m_checkPaypalAccount.SetValue(a_free);
                                   callback(a_free);
                               }),
        [](const std::string& a_error) { LogError("the PayPal check failed", a_error); });
}

// Each call builds a new summary model. m_model keeps the latest one so that OnSaved can close it.
std::shared_ptr<FiscalResumeViewPartModel> ZVKFiscalDataViewModel::ModelViewPart() {
    m_model = std::make_shared<FiscalResumeViewPartModel>(m_playerFiscalDataDTO,
                                                          engine::BindToLifetime(GetLifetime(), [this] { Save(); }));
    return m_model;
}

void ZVKFiscalDataViewModel::Save() {
    // m_canSave still holds the result of the address step, from which the summary was opened.
    // m_saving turns a second press into a no-op while a save runs.
    if (!m_canSave.Value() || m_saving) return;
    const backend::PlayerFiscalDataDTO& copy = m_playerFiscalDataDTO;
    // Here true means missing, the reverse of the flags in the step checks, so they go into
    // ErrorFields without negation.
    const bool name = copy.Name().empty();
    const bool surname = copy.Surnames().empty();
    const bool adress = copy.FiscalAdress().empty();
    const bool paypal = copy.AccountPaypal().empty();
    // The address check knows nothing of the names, so all four texts are tested again before
    // anything is sent. Returning here leaves m_saving false, and the player can correct the field
    // and retry.
    if (name || surname || adress || paypal) {
        m_onDetectErrorsFields(backend::ErrorFields(name, surname, false, adress, paypal, false, false));
        return;
    }
    // Set before the hook and the gateway calls, so that a Save triggered from inside either
    // returns at once.
    m_saving = true;
    m_onUploading();
    // The photos go as a pair. If either is null, the upload is skipped and the data are sent
    // directly.
    if (copy.FrontDni() && copy.BackDni()) {
        // The front comes first, then the back. Both are encoded here, before the upload call.
        std::vector<backend::IFiscalDataGateway::ImageBytes> images{copy.FrontDni()->EncodeToPNG(),
                                                                    copy.BackDni()->EncodeToPNG()};
        m_fiscalGateway->UpdatePlayerDniPhotos(
            copy, std::move(images),
            engine::BindToLifetime(GetLifetime(),
                                   [this](const backend::PlayerFiscalDataDTO& a_uploaded) {
                                       // The ids from the reply must be in the working copy before
                                       // ToFiscalDto builds the data, or the data would go out
                                       // without the ids of these photos. The pictures stay in the
                                       // copy, so a retry after a failed data save uploads them
                                       // again.
                                       m_playerFiscalDataDTO.UpdateIdFrontDni(a_uploaded.UploadIdDniFront());
                                       m_playerFiscalDataDTO.UpdateIdBackDni(a_uploaded.UploadIdDniBack());
                                       UpdateData(m_playerFiscalDataDTO.ToFiscalDto());
                                   }),
            engine::BindToLifetime(GetLifetime(), [this](const std::string& a_error) {
                OnSaveFailed("the photos were not uploaded", a_error);
            }));
        return;
    }
    UpdateData(copy.ToFiscalDto());
}

void ZVKFiscalDataViewModel::UpdateData(const backend::FiscalDataDTO& a_data) {
    m_fiscalGateway->UpdateData(
        a_data,
        engine::BindToLifetime(GetLifetime(), [this](const store::FiscalDataStatus& a_status) { OnSaved(a_status); }),
        engine::BindToLifetime(GetLifetime(), [this](const std::string& a_error) {
            OnSaveFailed("the fiscal data were not saved", a_error);
        }));
}

// Shared by the photo upload and the data save. Clearing m_saving is what lets Save run again; the
// recheck passes false, so it refreshes m_canSave without marking fields.
void ZVKFiscalDataViewModel::OnSaveFailed(std::string_view a_what, const std::string& a_error) {
    m_saving = false;
    LogError(a_what, a_error);
    // The step is as complete as before: the player may try again.
    CheckIfCanBeSaved(false);
}

void ZVKFiscalDataViewModel::OnSaved(store::FiscalDataStatus a_status) {
    m_saving = false;
    // Whichever way the data went, the logged player keeps their new status.
    if (const std::optional<backend::AuthenticatedPlayer> player = m_authenticationManager.WhoIsLogged()) {
        // The update yields a separate player object; that one object goes both to local storage
        // and to the authentication manager, so the two agree. With nobody logged in this part is
        // skipped and the form still moves on to End.
        const backend::AuthenticatedPlayer updated = player->UpdateDataStatus(a_status);
        frame::ComplexLocalStorage<backend::AuthenticatedPlayer>().Save(
            backend::AuthenticatedPlayer::LastAuthenticatedPlayerKey, updated);
        m_authenticationManager.UpdateAuthenticatedPlayer(updated);
    }
    // The thanks step becomes current before the summary closes, and the success hook comes last,
    // when both are done. m_model is null if no summary was ever requested.
    GoTo(Content::End);
    if (m_model) m_model->Close();
    m_onSaveSucess();
}

void ZVKFiscalDataViewModel::OpenPaypal() const {
    engine::Device::OpenURL(URL_ANDROID);
}

std::string ZVKFiscalDataViewModel::GetEmail() const {
    const std::optional<backend::AuthenticatedPlayer> player = m_authenticationManager.WhoIsLogged();
    // With nobody logged in the result is an empty string, so callers need no separate test for a
    // missing player.
    return player ? player->Email() : std::string();
}

} // namespace store
