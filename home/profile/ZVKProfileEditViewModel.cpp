/*
 * Holds the record being edited, saves it and leads away from the screen. Edits arrive through the
 * reactive birthday and gender properties or through ChangeAvatarPhoto, and go straight into
 * m_playerData. OnClickSave uploads a new photo first, if there is one, and sends the profile only
 * after that upload succeeds; a failure of either request ends in SaveFailed. m_ableToContinue is
 * both the switch for Save and the mark of unsaved changes that the navigation methods test.
 * Requests answer through callbacks, so those that use the view model are bound to its lifetime.
 */
#include "home/profile/ZVKProfileEditViewModel.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "backend/media/Resource.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/graphics/Texture2DExtensions.h"
#include "frame/navigation/INavigator.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "frame/utils/DateTimeExtensions.h"
#include "home/profile/SettingsLogout.h"
#include "home/widgets/AvatarUIComponent.h"
#include "services/session/IAuthenticationManager.h"

namespace home {
namespace {

constexpr std::string_view OWNER{"ZVKProfileEditViewModel"};

// Builds one line from three parts, for example "ZVKProfileEditViewModel: the photo was not
// uploaded: " followed by the error text.
void LogError(std::string_view a_what, const std::string& a_error) {
    engine::Log::Error(std::string(OWNER) + ": " + std::string(a_what) + ": " + a_error);
}

} // namespace

// m_playerData is initialised from m_loggedPlayer, and members are initialised in the order the
// class declares them, so m_loggedPlayer must stay declared before m_playerData. The managers
// passed as unique_ptr belong to the view model; the authentication manager and the navigator come
// by reference and have to outlive it.
ZVKProfileEditViewModel::ZVKProfileEditViewModel(services::IAuthenticationManager& a_authenticationManager,
                                                 std::unique_ptr<services::IPlayerManager> a_playerManager,
                                                 std::unique_ptr<services::IMediaManager> a_mediaManager,
                                                 std::shared_ptr<backend::IFiscalDataGateway> a_fiscalDataGateway,
                                                 std::optional<backend::ProfileData> a_playerData,
                                                 frame::INavigator& a_navigator,
                                                 std::unique_ptr<services::IARManager> a_arManager)
    : ZVKViewModelBase(a_navigator), m_authenticationManager(a_authenticationManager),
      m_playerManager(std::move(a_playerManager)), m_mediaManager(std::move(a_mediaManager)),
      m_fiscalDataGateway(std::move(a_fiscalDataGateway)), m_arManager(std::move(a_arManager)),
      m_loggedPlayer(a_authenticationManager.WhoIsLogged()),
      // With no record given the screen edits the logged player's.
      m_playerData(a_playerData ? std::move(*a_playerData)
                                : backend::ProfileData(m_loggedPlayer.value_or(backend::AuthenticatedPlayer()))) {
    // A failure is only logged and the rest of the screen goes on without fiscal data. The error
    // callback captures nothing, so unlike the first one it needs no binding to the lifetime.
    m_fiscalDataGateway->GetData(
        engine::BindToLifetime(GetLifetime(), [this](const backend::FiscalDataDTO& a_data) { OnFiscalData(a_data); }),
        [](const std::string& a_error) { LogError("the fiscal data did not arrive", a_error); });

    // With nobody logged a default player supplies the starting values.
    const backend::AuthenticatedPlayer player = m_loggedPlayer.value_or(backend::AuthenticatedPlayer());
    m_userName.SetValue(player.UserName());
    m_mail.SetValue(player.Email());
    // The property holds local time; OnBirthdayChanged converts back to a universal timestamp
    // before it compares or stores.
    m_playerBirthDayDate.SetValue(player.BirthdayDate().ToLocalTime());
    m_gender.SetValue(StringToGenre(player.Genre()));
    m_ableToContinue.SetValue(false);

    using Extensions = frame::ZVKReactivePropertyExtensions;
    using Self = ZVKProfileEditViewModel;
    // Subscribed after the starting values are set, so those writes do not themselves run the
    // handlers. Disposables keeps both subscriptions for the view model.
    Extensions::AddTo(
        m_playerBirthDayDate.Subscribe(frame::Listener<frame::DateTime>::Bind<&Self::OnBirthdayChanged>(*this)),
        Disposables());
    Extensions::AddTo(m_gender.Subscribe(frame::Listener<ProfileEditGender>::Bind<&Self::OnGenderChanged>(*this)),
                      Disposables());
}

ZVKProfileEditViewModel::~ZVKProfileEditViewModel() = default;

std::string ZVKProfileEditViewModel::GenderToString(ProfileEditGender a_gender) {
    switch (a_gender) {
    case ProfileEditGender::Unespecified:
        return "";
    case ProfileEditGender::Male:
        return "male";
    case ProfileEditGender::Female:
        return "female";
    case ProfileEditGender::Other:
        return "other";
    }
    // Reached only by a number cast to the enum that matches none of its cases. With no default
    // label in the switch, the compiler can warn when a new gender is left out.
    throw std::out_of_range("a_gender: no stored text for gender " + std::to_string(static_cast<int>(a_gender)));
}

// The match is exact and case-sensitive: "male" gives Male, while "Male" or any other unknown text
// gives Unespecified and raises no error.
ZVKProfileEditViewModel::ProfileEditGender ZVKProfileEditViewModel::StringToGenre(std::string_view a_genre) {
    if (a_genre == "male") return ProfileEditGender::Male;
    if (a_genre == "female") return ProfileEditGender::Female;
    if (a_genre == "other") return ProfileEditGender::Other;
    return ProfileEditGender::Unespecified;
}

void ZVKProfileEditViewModel::OnBirthdayChanged(const frame::DateTime& a_date) {
    const double timestamp = frame::DateTimeExtensions::ToUniversalTimeStamp(a_date);
    // Stops a write that brings nothing new from marking the record as changed. The comparison is
    // with the latest edit, not with the saved value, so moving to another day and back counts as
    // two changes.
    if (timestamp == m_playerData.ProfilePlayerData().Birthday()) return;
    m_playerData.UpdateBirthday(timestamp);
    CheckIfCanBeSaved();
}

void ZVKProfileEditViewModel::OnGenderChanged(const ProfileEditGender& a_gender) {
    // Compares genders, not texts: a stored text that StringToGenre does not know counts as
    // Unespecified, and setting Unespecified then leaves that text untouched. With "male" stored,
    // Female writes "female", and a second Female stops here.
    if (a_gender == StringToGenre(m_playerData.ProfilePlayerData().Genre())) return;
    m_playerData.UpdateGenre(GenderToString(a_gender));
    CheckIfCanBeSaved();
}

void ZVKProfileEditViewModel::OnFiscalData(const backend::FiscalDataDTO& a_data) {
    m_fiscalDataDTO.SetValue(a_data);
    // Kept apart from the reactive value so that OnClickChangeFiscalData can test the status
    // directly.
    m_fiscalStatus = a_data.DataStatus();
}

bool ZVKProfileEditViewModel::IsBirthdayDefined() const {
    // The bound is strict, so a birthday equal to UNDEFINED_BIRTHDAY_MS counts as undefined, as
    // does having nobody logged.
    return m_loggedPlayer && m_loggedPlayer->Birthday() > UNDEFINED_BIRTHDAY_MS;
}

void ZVKProfileEditViewModel::InitializeAvatarPhoto(AvatarUIComponent& a_avatar) {
    // The upload id comes from the logged player, so a record with a picture is not enough without
    // one.
    if (!m_playerData.HasPicture() || !m_loggedPlayer) {
        a_avatar.Init(false, false, true);
        return;
    }
    a_avatar.Init(false, true, true);
    // The avatar may be gone before the photo arrives; a failure is logged by the media manager.
    const std::string& uploadId = m_loggedPlayer->UploadIdMain();
    // The success callback holds only a reference to the avatar and never touches the view model,
    // so it needs no binding to its lifetime.
    m_mediaManager->GetResourceFromCacheOrDownload(
        uploadId, uploadId,
        [avatar = engine::Ref<AvatarUIComponent>(a_avatar)](const backend::Resource& a_photo) {
            if (AvatarUIComponent* live = avatar.Get()) live->SetPhoto(a_photo.ToSprite());
        },
        nullptr, backend::SaveIntoCache::Yes, backend::ForceDownload::No);
}

// A null texture means that the photo is removed. The flag is needed beside m_newPhoto because a
// null m_newPhoto alone cannot tell a removed photo from one never touched.
void ZVKProfileEditViewModel::ChangeAvatarPhoto(std::shared_ptr<engine::Texture2D> a_texture) {
    m_newPhoto = std::move(a_texture);
    m_photoChanged = true;
    if (!m_newPhoto) {
        m_playerData.SetPimboAvatar();
        m_onRemoveAvatarPhoto.Raise();
    } else {
        // Covers the whole texture: a picture of 640 by 480 gives the rectangle 0, 0, 640, 480.
        const engine::Rect whole{0.0f, 0.0f, static_cast<float>(m_newPhoto->Width()),
                                 static_cast<float>(m_newPhoto->Height())};
        m_onChangeAvatarPhoto.Raise(engine::Sprite::Create(m_newPhoto, whole, {0.5f, 0.5f}));
    }
    CheckIfCanBeSaved();
}

void ZVKProfileEditViewModel::OnClickSave() {
    // Switched off before any request goes out, so leaving during the save raises no notice unless
    // something has marked the record as changed again.
    m_ableToContinue.SetValue(false);
    if (!m_photoChanged) {
        SaveProfile(services::IPlayerManager::CachedPhoto::Keep);
        return;
    }
    // Cleared before the upload, not in its callback, so a photo chosen while the request is out
    // keeps its own mark. SaveFailed sets it again if the upload fails.
    m_photoChanged = false;
    if (!m_newPhoto) {
        SaveProfile(services::IPlayerManager::CachedPhoto::Drop);
        return;
    }
    std::vector<services::IPlayerManager::ImageBytes> binaries;
    // The full-size picture goes first and the square thumbnail second, both as JPEG of the same
    // quality.
    binaries.push_back(m_newPhoto->EncodeToJPG(JPEG_QUALITY));
    binaries.push_back(
        frame::Texture2DExtensions::Scale(*m_newPhoto, THUMBNAIL_SIDE, THUMBNAIL_SIDE)->EncodeToJPG(JPEG_QUALITY));
    m_playerManager->UpdatePlayerPhoto(m_playerData.ProfilePlayerData(), std::move(binaries),
                                       engine::BindToLifetime(GetLifetime(),
                                                              [this](const backend::ProfilePlayerData& a_uploaded) {
                                                                  // The record returned by the upload must be in place
                                                                  // before SaveProfile, which sends whatever
                                                                  // m_playerData holds at that moment.
                                                                  m_playerData.SetProfilePlayerData(a_uploaded);
                                                                  SaveProfile(
                                                                      services::IPlayerManager::CachedPhoto::Drop);
                                                              }),
                                       engine::BindToLifetime(GetLifetime(), [this](const std::string& a_error) {
                                           SaveFailed("the photo was not uploaded", a_error, true);
                                       }));
}

// The argument tells the player manager what to do with the cached photo: OnClickSave passes Keep
// when the photo was not touched, and Drop when it was removed or replaced.
void ZVKProfileEditViewModel::SaveProfile(services::IPlayerManager::CachedPhoto a_cleancache) {
    // A failed update after a successful upload sends the profile again on the next save, with the
    // photo's new ids already in the record.
    m_playerManager->UpdatePlayerProfile(
        m_playerData.ProfilePlayerData(),
        engine::BindToLifetime(GetLifetime(), [this](const backend::AuthenticatedPlayer&) { SaveSucess(); }),
        engine::BindToLifetime(
            GetLifetime(),
            [this](const std::string& a_error) { SaveFailed("the profile was not saved", a_error, false); }),
        a_cleancache);
}

// Leaves m_ableToContinue alone, since OnClickSave has already switched it off.
void ZVKProfileEditViewModel::SaveSucess() {
    frame::MyAnalytics::EditProfile()[frame::EditMyProfileAction::SaveProfile].Send();
    m_onSaveSucess.Raise();
}

// a_photoPending is true only when the upload itself failed; the next save then encodes and
// uploads m_newPhoto again. After a failed profile update it is false, so an uploaded photo is not
// sent twice.
void ZVKProfileEditViewModel::SaveFailed(std::string_view a_what, const std::string& a_error, bool a_photoPending) {
    LogError(a_what, a_error);
    // Nothing was saved: the changes stay unsaved, so Save works again and leaving asks first.
    if (a_photoPending) m_photoChanged = true;
    // Set before the event is raised, so its listeners already find the record marked as unsaved.
    m_ableToContinue.SetValue(true);
    m_onNotSaved.Raise();
}

void ZVKProfileEditViewModel::RaiseNotSavedIfDirty() {
    // Must run before the navigation call in each method that leaves, while this screen can still
    // give the notice.
    if (m_ableToContinue.Value()) NotSaved();
}

void ZVKProfileEditViewModel::OnClickSettings() {
    RaiseNotSavedIfDirty();
    Navigator().ProfileSettings();
}

void ZVKProfileEditViewModel::OnClickChangeFiscalData() {
    // With any other status the click does nothing, and not even the notice of unsaved changes is
    // raised.
    if (m_fiscalStatus != store::FiscalDataStatus::Validated && m_fiscalStatus != store::FiscalDataStatus::Error)
        return;
    RaiseNotSavedIfDirty();
    Navigator().FiscalData(frame::FiscalDataNavigateFrom::ProfieleEdit);
}

void ZVKProfileEditViewModel::BackToHome() {
    RaiseNotSavedIfDirty();
    Navigator().Home(frame::NavigateFrom::Profile);
}

void ZVKProfileEditViewModel::GoToChangePassword() {
    RaiseNotSavedIfDirty();
    // The record passed on already contains the edits not yet saved, because the handlers write
    // straight into it; GotoChangeEmail does the same.
    Navigator().UpdatePassword(m_playerData);
}

void ZVKProfileEditViewModel::GotoChangeEmail() {
    RaiseNotSavedIfDirty();
    Navigator().UpdateEmail(m_playerData);
}

void ZVKProfileEditViewModel::Logout() {
    // Unlike the navigation methods above, this raises no notice of unsaved changes. OWNER goes
    // along as the name of the caller.
    LogOutToWelcome(m_authenticationManager, Navigator(), OWNER);
}

void ZVKProfileEditViewModel::RemoveAccount() {
    // The player manager is dereferenced here, so it must not be null.
    RemoveAccountAndLogOut(*m_playerManager, m_authenticationManager, Navigator(), OWNER);
}

} // namespace home
