/*
 * Asks the player manager for the podium and passes the reply on to the model's subscribers
 * through the reactive property.
 */
#include "home/legacy/HomePodiumItemModel.h"

#include <string>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "services/managers/IPlayerManager.h"

namespace home {

void HomePodiumItemModel::GetMyHomePodium() {
    // Only the success callback writes to a member, so it alone is bound to the model's lifetime.
    m_playerManager.GetMyHomePodium(
        engine::BindToLifetime(GetLifetime(),
                               [this](const backend::HomePodiumDTO& a_podium) { m_homePodiumDTO.SetValue(a_podium); }),
        [](const std::string& a_error) {
            engine::Log::Error("HomePodiumItemModel: the podium could not be fetched: " + a_error);
        });
}

} // namespace home
