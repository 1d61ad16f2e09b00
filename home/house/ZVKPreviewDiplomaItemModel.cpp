/*
 * Fetches the player's profile and publishes just its donated money through a reactive property.
 */
#include "home/house/ZVKPreviewDiplomaItemModel.h"

#include <string>

#include "backend/dto/player/MyProfileDTO.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "services/managers/IPlayerManager.h"

namespace home {

void ZVKPreviewDiplomaItemModel::GetMyProfile() {
    // Only the success callback touches this model, so only it is bound to the lifetime; the
    // failure callback captures nothing.
    m_playerManager.GetMyProfile(
        engine::BindToLifetime(
            GetLifetime(),
            [this](const backend::MyProfileDTO& a_profile) { m_donationAmount.SetValue(a_profile.MoneyDonated()); }),
        [](const std::string& a_error) {
            engine::Log::Error("ZVKPreviewDiplomaItemModel: the profile could not be fetched: " + a_error);
        });
}

} // namespace home
