/*
 * Builds the player record and the changed copies that replace it. Each update method hands
 * CopyWith a pointer to one member and the new value; CopyWith rebuilds the record through the
 * long constructor and then overwrites that member. The record the call is made on stays as it
 * was, so the caller has to keep the returned one.
 */
#include "backend/dto/player/AuthenticatedPlayer.h"

#include <utility>

#include "frame/utils/DateTimeExtensions.h"

namespace backend {

// The initialisers follow the declaration order of the members, not the parameter order: biography
// comes before birthday in the parameters but after genre in the list. Several neighbouring
// parameters share a type, so two swapped strings or flags still compile.
AuthenticatedPlayer::AuthenticatedPlayer(std::string a_playerId, std::string a_userName, std::string a_password,
                                         std::string a_displayName, std::string a_biography, double a_birthday,
                                         std::string a_genre, std::string a_email, std::string a_uploadIdMain,
                                         std::string a_uploadIdThumb,
                                         std::shared_ptr<engine::Texture2D> a_phototexture2d,
                                         TrackingConfiguration a_backgroundedTrackingConfiguration, int a_activeGames,
                                         bool a_invitationValidated, bool a_isUpToDateTermsOfService,
                                         bool a_pushNotificationsEnabled, store::FiscalDataStatus a_fiscalDataStatus,
                                         int a_worldToUnlock, int a_levelToUnlock, bool a_playerHasChest)
    : m_playerId(std::move(a_playerId)), m_userName(std::move(a_userName)), m_password(std::move(a_password)),
      m_displayName(std::move(a_displayName)), m_birthday(a_birthday), m_genre(std::move(a_genre)),
      m_biography(std::move(a_biography)), m_backgroundedTrackingConfiguration(a_backgroundedTrackingConfiguration),
      m_email(std::move(a_email)), m_uploadIdMain(std::move(a_uploadIdMain)),
      m_uploadIdThumb(std::move(a_uploadIdThumb)), m_phototexture2d(std::move(a_phototexture2d)),
      m_pushNotificationsEnabled(a_pushNotificationsEnabled), m_activeGames(a_activeGames),
      m_invitationValidated(a_invitationValidated), m_fiscalDataStatus(a_fiscalDataStatus),
      m_isUpToDateTermsOfService(a_isUpToDateTermsOfService), m_worldToUnlock(a_worldToUnlock),
      m_levelToUnlock(a_levelToUnlock), m_playerHasChest(a_playerHasChest) {}

frame::DateTime AuthenticatedPlayer::BirthdayDate() const {
    return frame::DateTimeExtensions::TimeStampToDateTime(m_birthday);
}

// Member is deduced from both arguments, so the value must have exactly the type of the field. The
// template is defined in this source file, which is enough because its callers are the four
// methods below.
template <typename Member>
AuthenticatedPlayer AuthenticatedPlayer::CopyWith(Member AuthenticatedPlayer::*a_field, Member a_value) const {
    // The arguments must keep the constructor's order, with the terms flag before the push flag.
    // The texture pointer is shared, not duplicated, so both records refer to the same picture.
    AuthenticatedPlayer copy(m_playerId, m_userName, m_password.Text(), m_displayName, m_biography, m_birthday, m_genre,
                             m_email, m_uploadIdMain, m_uploadIdThumb, m_phototexture2d,
                             m_backgroundedTrackingConfiguration, m_activeGames, m_invitationValidated,
                             m_isUpToDateTermsOfService, m_pushNotificationsEnabled, m_fiscalDataStatus,
                             m_worldToUnlock, m_levelToUnlock, m_playerHasChest);
    // Runs after the full copy, so it wins over the old value: with 3 active games and an
    // unvalidated invitation, UpdateInvitation(true) first copies 3 and false, then turns the
    // false into true.
    copy.*a_field = std::move(a_value);
    return copy;
}

AuthenticatedPlayer AuthenticatedPlayer::UpdateInvitation(bool a_validated) const {
    return CopyWith(&AuthenticatedPlayer::m_invitationValidated, a_validated);
}

AuthenticatedPlayer AuthenticatedPlayer::UpdateDataStatus(store::FiscalDataStatus a_status) const {
    return CopyWith(&AuthenticatedPlayer::m_fiscalDataStatus, a_status);
}

AuthenticatedPlayer AuthenticatedPlayer::SetPushNotificationsEnabled(bool a_isEnabled) const {
    return CopyWith(&AuthenticatedPlayer::m_pushNotificationsEnabled, a_isEnabled);
}

AuthenticatedPlayer AuthenticatedPlayer::UpdateEmail(std::string a_email) const {
    return CopyWith(&AuthenticatedPlayer::m_email, std::move(a_email));
}

} // namespace backend
