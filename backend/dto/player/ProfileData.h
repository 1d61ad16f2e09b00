#pragma once

#include <string>

#include "backend/dto/player/ProfilePlayerData.h"

namespace backend {

class AuthenticatedPlayer;

// The profile-edit model of the home and profile-edit screens: the editable profile of the logged player.
class ProfileData {
public:
    // Starts from the player's birthday and picture ids; gender and e-mail start empty.
    explicit ProfileData(const AuthenticatedPlayer& a_player);

    // Operations
    // Shows the character avatar instead of a photo.
    void SetPimboAvatar();
    void UpdateBirthday(double a_birthday) { m_profilePlayerData.SetBirthday(a_birthday); }
    void UpdateEmail(std::string a_email) { m_profilePlayerData.SetEmail(std::move(a_email)); }
    void UpdateGenre(std::string a_genre) { m_profilePlayerData.SetGenre(std::move(a_genre)); }
    [[nodiscard]] bool HasPicture() const { return m_profilePlayerData.HasPicture(); }
    [[nodiscard]] ProfileData Clone() const { return *this; }

    // Fields
    [[nodiscard]] const backend::ProfilePlayerData& ProfilePlayerData() const { return m_profilePlayerData; }
    void SetProfilePlayerData(backend::ProfilePlayerData a_data) { m_profilePlayerData = std::move(a_data); }

private:
    backend::ProfilePlayerData m_profilePlayerData;
};

} // namespace backend
