#pragma once

#include <string>
#include <string_view>

#include "frame/mvvm/ZVKViewPartModel.h"

namespace services {
class IPlayerManager;
}

namespace home {

// The two answers of the rate-the-app prompt: rate now (the backend hears it and the store page opens) or
// later (the backend hears it, nothing opens).
//
//   auto rate = std::make_shared<RateAppViewPartModel>(*m_playerManager);
//   ratePart.Construct(rate);
//
// A failed request is only logged. The player manager outlives the model (its owner's screen keeps
// both). Main thread only.
class RateAppViewPartModel final : public frame::ZVKViewPartModel {
public:
    // The store page's address before the application identifier.
    static constexpr std::string_view STORE_PAGE_PREFIX{"market://details?id="};

    explicit RateAppViewPartModel(services::IPlayerManager& a_playerManager);

    void RateUsYes();
    void RateUsLater();

    [[nodiscard]] const std::string& AndroidRateUrl() const noexcept { return m_androidRateUrl; }

private:
    std::string m_androidRateUrl;
    services::IPlayerManager& m_playerManager;
};

} // namespace home
