/*
 * Passes the player's answer to the player manager, ignoring success and logging failure; a yes
 * also opens the store page.
 */
#include "home/widgets/RateAppViewPartModel.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "services/managers/IPlayerManager.h"

namespace home {
namespace {

void LogFailure(const std::string& a_error) {
    engine::Log::Error("RateAppViewPartModel: the answer to the rate prompt was not sent: " + a_error);
}

} // namespace

RateAppViewPartModel::RateAppViewPartModel(services::IPlayerManager& a_playerManager)
    : m_androidRateUrl(std::string(STORE_PAGE_PREFIX) + engine::Device::ApplicationIdentifier()),
      m_playerManager(a_playerManager) {}

void RateAppViewPartModel::RateUsYes() {
    m_playerManager.RateUsYes([] {}, LogFailure);
    // Does not depend on the request's outcome: a failed request still takes the player to the
    // store.
    engine::Device::OpenURL(m_androidRateUrl);
}

void RateAppViewPartModel::RateUsLater() {
    m_playerManager.RateUsLater([] {}, LogFailure);
}

} // namespace home
