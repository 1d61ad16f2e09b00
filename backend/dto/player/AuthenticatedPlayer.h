/*
 * Holds the signed-in player in memory and maps it to JSON. Data comes in through the long
 * constructor, the setters or the field list, and goes out through the getters or the same field
 * list. There are two ways to change a record: the setters edit it in place and keep the rest,
 * while the const Update methods and SetPushNotificationsEnabled build a new record from the
 * constructor's fields. The texture is the one member that the JSON form leaves out.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "backend/dto/SecretText.h"
#include "backend/dto/fiscal/FiscalDataStatus.h"
#include "backend/dto/player/TrackingConfiguration.h"
#include "engine/json/FieldList.h"
#include "frame/utils/DateTime.h"

namespace engine {
// A forward declaration is enough because the class only holds a shared_ptr to the texture. Code
// that uses the texture itself needs its full definition.
class Texture2D;
}

namespace backend {

// The logged player, as the backend's login, registration and profile answers send it and as it is kept
// under LastAuthenticatedPlayerKey. It is replaced rather than edited: the Update operations return a new
// record. Its JSON form always writes "password" as the empty text, so no stored copy holds a password.
class AuthenticatedPlayer {
public:
    // Upload keys of the profile picture and its thumbnail.
    static constexpr std::string_view RenderedImageKey{"messageTemporalRenderedImage"};
    static constexpr std::string_view RenderedThumbnailKey{"messageTemporalRenderedThumbnail"};
    // The preference key of the persisted logged player.
    static constexpr std::string_view LastAuthenticatedPlayerKey{"lastAuthenticatedPlayer"};

    // Gives empty texts, zero numbers, false flags, no texture and an Unespecified fiscal status.
    // ApplicationDTO's default constructor depends on it.
    AuthenticatedPlayer() = default;
    // pushId, emailActivated, compilationNumber, hasPendingNotifications and dudid come only from JSON.
    AuthenticatedPlayer(std::string a_playerId, std::string a_userName, std::string a_password,
                        std::string a_displayName, std::string a_biography, double a_birthday, std::string a_genre,
                        std::string a_email, std::string a_uploadIdMain, std::string a_uploadIdThumb,
                        std::shared_ptr<engine::Texture2D> a_phototexture2d,
                        TrackingConfiguration a_backgroundedTrackingConfiguration, int a_activeGames,
                        bool a_invitationValidated, bool a_isUpToDateTermsOfService, bool a_pushNotificationsEnabled,
                        store::FiscalDataStatus a_fiscalDataStatus, int a_worldToUnlock, int a_levelToUnlock,
                        bool a_playerHasChest);

    // Copies that differ in one field. Like every copy they leave out pushId, emailActivated,
    // compilationNumber, hasPendingNotifications and dudid, which only a fresh backend answer holds.
    [[nodiscard]] AuthenticatedPlayer UpdateInvitation(bool a_validated) const;
    // The result has to be stored by the caller; dropping it loses the change, which is why these
    // methods are marked nodiscard.
    [[nodiscard]] AuthenticatedPlayer UpdateDataStatus(store::FiscalDataStatus a_status) const;
    // Named like a setter, but it is const and leaves this record unchanged.
    [[nodiscard]] AuthenticatedPlayer SetPushNotificationsEnabled(bool a_isEnabled) const;
    // Unlike SetEmail, which edits this record and keeps its pushId and dudid, the returned copy
    // has those reset to their defaults.
    [[nodiscard]] AuthenticatedPlayer UpdateEmail(std::string a_email) const;

    // Whether the player has a profile picture rather than the character avatar.
    [[nodiscard]] bool HasPicture() const { return !m_uploadIdMain.empty(); }
    // The birthday timestamp as a date; a player without one was born on 1970-01-01.
    [[nodiscard]] frame::DateTime BirthdayDate() const;

    // Fields
    [[nodiscard]] const std::string& PlayerId() const { return m_playerId; }
    // The text getters return references into this record. A caller that needs a value after the
    // record is gone, or after its setter has run, must take a copy.
    [[nodiscard]] const std::string& UserName() const { return m_userName; }
    // Gives the real text held in memory, while the JSON form writes it empty. A record restored
    // from its stored JSON therefore has no password to give.
    [[nodiscard]] const std::string& Password() const { return m_password.Text(); }
    [[nodiscard]] const std::string& DisplayName() const { return m_displayName; }
    [[nodiscard]] double Birthday() const { return m_birthday; }
    [[nodiscard]] const std::string& Genre() const { return m_genre; }
    [[nodiscard]] const std::string& Biography() const { return m_biography; }
    [[nodiscard]] const std::string& PushId() const { return m_pushId; }
    [[nodiscard]] const TrackingConfiguration& BackgroundedTrackingConfiguration() const {
        return m_backgroundedTrackingConfiguration;
    }
    [[nodiscard]] const std::string& Email() const { return m_email; }
    [[nodiscard]] const std::string& UploadIdMain() const { return m_uploadIdMain; }
    [[nodiscard]] const std::string& UploadIdThumb() const { return m_uploadIdThumb; }
    // Null until the constructor or SetPhototexture2d supplies a texture; reading JSON does not
    // fill it. HasPicture looks at the upload id, so it can be true while this is still null.
    [[nodiscard]] const std::shared_ptr<engine::Texture2D>& Phototexture2d() const { return m_phototexture2d; }
    [[nodiscard]] bool PushNotificationsEnabled() const { return m_pushNotificationsEnabled; }
    [[nodiscard]] bool EmailActivated() const { return m_emailActivated; }
    [[nodiscard]] int CompilationNumber() const { return m_compilationNumber; }
    [[nodiscard]] int ActiveGames() const { return m_activeGames; }
    [[nodiscard]] bool InvitationValidated() const { return m_invitationValidated; }
    // Has no setter, so a value other than false can only come in through the JSON fields.
    [[nodiscard]] bool HasPendingNotifications() const { return m_hasPendingNotifications; }
    [[nodiscard]] store::FiscalDataStatus FiscalDataStatus() const { return m_fiscalDataStatus; }
    [[nodiscard]] bool IsUpToDateTermsOfService() const { return m_isUpToDateTermsOfService; }
    // Has no setter either: it is 0 unless JSON supplied it, and 0 again in a copy made by an
    // Update method.
    [[nodiscard]] int Dudid() const { return m_dudid; }
    [[nodiscard]] int WorldToUnlock() const { return m_worldToUnlock; }
    [[nodiscard]] int LevelToUnlock() const { return m_levelToUnlock; }
    [[nodiscard]] bool PlayerHasChest() const { return m_playerHasChest; }

    // Writable fields. The push setting changes through the copy SetPushNotificationsEnabled above.
    void SetPlayerId(std::string a_playerId) { m_playerId = std::move(a_playerId); }
    void SetUserName(std::string a_userName) { m_userName = std::move(a_userName); }
    // Takes plain text and wraps it in a new SecretText, so the member keeps the type that decides
    // its JSON form.
    void SetPassword(std::string a_password) { m_password = SecretText(std::move(a_password)); }
    void SetDisplayName(std::string a_displayName) { m_displayName = std::move(a_displayName); }
    void SetBirthday(double a_birthday) { m_birthday = a_birthday; }
    void SetGenre(std::string a_genre) { m_genre = std::move(a_genre); }
    void SetBiography(std::string a_biography) { m_biography = std::move(a_biography); }
    void SetPushId(std::string a_pushId) { m_pushId = std::move(a_pushId); }
    void SetBackgroundedTrackingConfiguration(TrackingConfiguration a_configuration) {
        m_backgroundedTrackingConfiguration = a_configuration;
    }
    void SetEmail(std::string a_email) { m_email = std::move(a_email); }
    // An empty id makes HasPicture false. The thumbnail id is a separate field and has to be set
    // or cleared with its own setter.
    void SetUploadIdMain(std::string a_uploadId) { m_uploadIdMain = std::move(a_uploadId); }
    void SetUploadIdThumb(std::string a_uploadId) { m_uploadIdThumb = std::move(a_uploadId); }
    void SetPhototexture2d(std::shared_ptr<engine::Texture2D> a_texture) { m_phototexture2d = std::move(a_texture); }
    void SetEmailActivated(bool a_activated) { m_emailActivated = a_activated; }
    void SetCompilationNumber(int a_compilationNumber) { m_compilationNumber = a_compilationNumber; }
    void SetActiveGames(int a_activeGames) { m_activeGames = a_activeGames; }
    void SetInvitationValidated(bool a_validated) { m_invitationValidated = a_validated; }
    void SetIsUpToDateTermsOfService(bool a_upToDate) { m_isUpToDateTermsOfService = a_upToDate; }

    // JSON form. The picture slot is memory only.
    static constexpr auto Fields() {
        using engine::json::Field;
        using Self = AuthenticatedPlayer;
        // Ties each JSON name to its member. The names are shared with the backend and with the
        // record kept in the preferences, so a renamed one no longer matches data already written.
        // A new member that must survive storage needs an entry here as well as its declaration.
        return engine::json::FieldList(
            Field("playerId", &Self::m_playerId), Field("userName", &Self::m_userName),
            Field("password", &Self::m_password), Field("displayName", &Self::m_displayName),
            Field("birthday", &Self::m_birthday), Field("genre", &Self::m_genre),
            Field("biography", &Self::m_biography), Field("pushId", &Self::m_pushId),
            Field("backgroundedTrackingConfiguration", &Self::m_backgroundedTrackingConfiguration),
            Field("email", &Self::m_email), Field("uploadIdMain", &Self::m_uploadIdMain),
            Field("uploadIdThumb", &Self::m_uploadIdThumb),
            Field("pushNotificationsEnabled", &Self::m_pushNotificationsEnabled),
            Field("emailActivated", &Self::m_emailActivated), Field("compilationNumber", &Self::m_compilationNumber),
            Field("activeGames", &Self::m_activeGames), Field("invitationValidated", &Self::m_invitationValidated),
            Field("hasPendingNotifications", &Self::m_hasPendingNotifications),
            Field("fiscalDataStatus", &Self::m_fiscalDataStatus),
            Field("isUpToDateTermsOfService", &Self::m_isUpToDateTermsOfService), Field("dudid", &Self::m_dudid),
            Field("worldToUnlock", &Self::m_worldToUnlock), Field("levelToUnlock", &Self::m_levelToUnlock),
            Field("playerHasChest", &Self::m_playerHasChest));
    }
    // Compares all members, including the password and the address of the texture rather than its
    // pixels. Two records with the same JSON form can therefore be unequal, for example a
    // signed-in player with a password and the same player restored from storage.
    bool operator==(const AuthenticatedPlayer&) const = default;

private:
    // A new record from the constructor's twenty fields, with one of them replaced.
    template <typename Member>
    [[nodiscard]] AuthenticatedPlayer CopyWith(Member AuthenticatedPlayer::*a_field, Member a_value) const;

    // A member added below that copies should keep also needs a constructor parameter, an
    // initialiser at the matching place and an argument in CopyWith.
    std::string m_playerId;
    std::string m_userName;
    // Kept as SecretText rather than a plain string so that writing the record to JSON cannot put
    // the password in the output.
    SecretText m_password;
    std::string m_displayName;
    // Zero reads as 1970-01-01 through BirthdayDate, so a missing birthday and that real date look
    // the same.
    double m_birthday{};
    std::string m_genre;
    std::string m_biography;
    // Not a constructor parameter, so it starts empty in each copy made by CopyWith.
    std::string m_pushId;
    TrackingConfiguration m_backgroundedTrackingConfiguration;
    std::string m_email;
    std::string m_uploadIdMain;
    std::string m_uploadIdThumb;
    // Shared ownership: the texture lives as long as the last record or other holder that points
    // to it.
    std::shared_ptr<engine::Texture2D> m_phototexture2d;
    bool m_pushNotificationsEnabled{};
    bool m_emailActivated{};
    int m_compilationNumber{};
    int m_activeGames{};
    bool m_invitationValidated{};
    bool m_hasPendingNotifications{};
    // Stays Unespecified until the constructor, JSON or, in a copy, UpdateDataStatus gives another
    // status.
    store::FiscalDataStatus m_fiscalDataStatus{store::FiscalDataStatus::Unespecified};
    bool m_isUpToDateTermsOfService{};
    int m_dudid{};
    int m_worldToUnlock{};
    int m_levelToUnlock{};
    bool m_playerHasChest{};
};

} // namespace backend
