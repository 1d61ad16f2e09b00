#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/dto/fiscal/FiscalDataDTO.h"
#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/dto/player/ProfileData.h"
#include "backend/gateways/IFiscalDataGateway.h"
#include "engine/core/Event.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "frame/utils/DateTime.h"
#include "services/ar/IARManager.h"
#include "services/managers/IPlayerManager.h"
#include "services/media/IMediaManager.h"

namespace engine {
class Sprite;
class Texture2D;
} // namespace engine

namespace services {
class IAuthenticationManager;
}

namespace home {

class AvatarUIComponent;

// The profile edit screen's model: the record being edited, its gender, birthday and photo, the dirty
// flag, the fiscal-data status, and the save with its photo upload.
//
//   auto model = std::make_unique<ZVKProfileEditViewModel>(session, make.NewPlayerManager(), make.NewMediaManager(),
//                                                          make.NewFiscalDataGateway(), std::nullopt, navigator,
//                                                          make.NewARManager());   // none: the logged player
//   model->Gender().SetValue(ProfileEditGender::Female);       // a real change sets AbleToContinue
//   model->OnClickSave();                                      // photo first, then the profile
//
// A failed save keeps the changes as unsaved: the dirty flag (and a photo still to send) come back and
// OnNotSaved is raised. Answers that arrive after the model is gone are dropped. Main thread only; owned
// by its view.
class ZVKProfileEditViewModel final : public frame::ZVKViewModelBase {
public:
    enum class ProfileEditGender : int { Unespecified = 0, Male = 1, Female = 2, Other = 3 };

    // The size of the uploaded thumbnail and the quality of both uploads.
    static constexpr int THUMBNAIL_SIDE{128};
    static constexpr int JPEG_QUALITY{80};
    // Birthdays at or below this are none given.
    static constexpr double UNDEFINED_BIRTHDAY_MS{-2208987916000.0};

    ZVKProfileEditViewModel(services::IAuthenticationManager& a_authenticationManager,
                            std::unique_ptr<services::IPlayerManager> a_playerManager,
                            std::unique_ptr<services::IMediaManager> a_mediaManager,
                            std::shared_ptr<backend::IFiscalDataGateway> a_fiscalDataGateway,
                            std::optional<backend::ProfileData> a_playerData, frame::INavigator& a_navigator,
                            std::unique_ptr<services::IARManager> a_arManager);
    ~ZVKProfileEditViewModel() override;

    // The stored texts of a gender; a value outside the four throws std::out_of_range naming "a_gender".
    [[nodiscard]] static std::string GenderToString(ProfileEditGender a_gender);
    [[nodiscard]] static ProfileEditGender StringToGenre(std::string_view a_genre);

    // Events
    [[nodiscard]] engine::EventSink<> OnRemoveAvatarPhoto() noexcept { return m_onRemoveAvatarPhoto.Sink(); }
    [[nodiscard]] engine::EventSink<const std::shared_ptr<engine::Sprite>&> OnChangeAvatarPhoto() noexcept {
        return m_onChangeAvatarPhoto.Sink();
    }
    [[nodiscard]] engine::EventSink<> OnSaveSucess() noexcept { return m_onSaveSucess.Sink(); }
    [[nodiscard]] engine::EventSink<> OnNotSaved() noexcept { return m_onNotSaved.Sink(); }

    // What the screen shows
    [[nodiscard]] frame::ZVKReactiveProperty<std::string>& UserName() noexcept { return m_userName; }
    [[nodiscard]] frame::ZVKReactiveProperty<std::string>& Mail() noexcept { return m_mail; }
    [[nodiscard]] frame::ZVKReactiveProperty<ProfileEditGender>& Gender() noexcept { return m_gender; }
    [[nodiscard]] frame::ZVKReactiveProperty<frame::DateTime>& PlayerBirthDayDate() noexcept {
        return m_playerBirthDayDate;
    }
    [[nodiscard]] frame::ZVKReactiveProperty<bool>& AbleToContinue() noexcept { return m_ableToContinue; }
    // Empty until the fiscal data has arrived.
    [[nodiscard]] const std::optional<store::FiscalDataStatus>& FiscalStatus() const noexcept { return m_fiscalStatus; }
    [[nodiscard]] frame::ZVKReactiveProperty<std::optional<backend::FiscalDataDTO>>& FiscalDataDTO() noexcept {
        return m_fiscalDataDTO;
    }
    [[nodiscard]] const backend::ProfileData& PlayerData() const noexcept { return m_playerData; }
    [[nodiscard]] services::IARManager& ARManager() noexcept { return *m_arManager; }

    // Profile and photo
    void CheckIfCanBeSaved() { m_ableToContinue.SetValue(true); }
    void NotSaved() { m_onNotSaved.Raise(); }
    [[nodiscard]] bool AvatarHasPhoto() const { return m_playerData.HasPicture(); }
    [[nodiscard]] bool IsBirthdayDefined() const;
    void InitializeAvatarPhoto(AvatarUIComponent& a_avatar);
    // A new photo, or none to go back to the character's picture.
    void ChangeAvatarPhoto(std::shared_ptr<engine::Texture2D> a_texture);
    void OnClickSave();

    // Leaving
    void OnClickSettings();
    void OnClickChangeFiscalData();
    void BackToHome();
    void GoToChangePassword();
    void GotoChangeEmail();
    void Logout();
    void RemoveAccount();

private:
    void OnBirthdayChanged(const frame::DateTime& a_date);
    void OnGenderChanged(const ProfileEditGender& a_gender);
    void OnFiscalData(const backend::FiscalDataDTO& a_data);
    void SaveProfile(services::IPlayerManager::CachedPhoto a_cleancache);
    void SaveFailed(std::string_view a_what, const std::string& a_error, bool a_photoPending);
    void SaveSucess();
    void RaiseNotSavedIfDirty();

    services::IAuthenticationManager& m_authenticationManager;
    std::unique_ptr<services::IPlayerManager> m_playerManager;
    std::unique_ptr<services::IMediaManager> m_mediaManager;
    std::shared_ptr<backend::IFiscalDataGateway> m_fiscalDataGateway;
    std::unique_ptr<services::IARManager> m_arManager;
    std::optional<backend::AuthenticatedPlayer> m_loggedPlayer;
    backend::ProfileData m_playerData;
    engine::Event<> m_onRemoveAvatarPhoto;
    engine::Event<const std::shared_ptr<engine::Sprite>&> m_onChangeAvatarPhoto;
    engine::Event<> m_onSaveSucess;
    engine::Event<> m_onNotSaved;
    frame::ZVKReactiveProperty<std::string> m_userName{std::string()};
    frame::ZVKReactiveProperty<std::string> m_mail{std::string()};
    frame::ZVKReactiveProperty<ProfileEditGender> m_gender{ProfileEditGender::Unespecified};
    frame::ZVKReactiveProperty<frame::DateTime> m_playerBirthDayDate{frame::DateTime()};
    frame::ZVKReactiveProperty<bool> m_ableToContinue{false};
    std::optional<store::FiscalDataStatus> m_fiscalStatus{};
    frame::ZVKReactiveProperty<std::optional<backend::FiscalDataDTO>> m_fiscalDataDTO{std::nullopt};
    bool m_photoChanged{};
    std::shared_ptr<engine::Texture2D> m_newPhoto{};
};

} // namespace home
