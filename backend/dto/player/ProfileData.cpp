/*
 * Starts the edit model from the logged player's record and switches it back to the avatar.
 */
#include "backend/dto/player/ProfileData.h"

#include "backend/dto/player/AuthenticatedPlayer.h"

namespace backend {

ProfileData::ProfileData(const AuthenticatedPlayer& a_player)
    : m_profilePlayerData(a_player.Birthday(), a_player.UploadIdMain(), a_player.UploadIdThumb()) {}

void ProfileData::SetPimboAvatar() {
    // HasPicture checks only the main id, but the thumbnail id is cleared too so that no old one
    // is sent.
    m_profilePlayerData.UpdateUploadId({});
    m_profilePlayerData.UpdateUploadThumbId({});
}

} // namespace backend
