#pragma once

#include <memory>

#include "frame/subscription/Subscribable.h"
#include "services/managers/ITapperManager.h"

namespace backend {
class ITapperGateway;
}

namespace services {

// The tournament facade of the main game; it forwards both calls to its tapper gateway unchanged.
//
//   TapperManager tapper(std::make_shared<TapperGateway>(context));
//   tapper.ScoreHit([](const std::string& a_errors) { engine::Log::Error(a_errors); });
//
// Main thread; identity type.
class TapperManager final : public frame::Subscribable, public ITapperManager {
public:
    explicit TapperManager(std::shared_ptr<backend::ITapperGateway> a_gateway);

    void SendParticipationReport(backend::ParticipationReport a_participationReport, std::string a_clientRequestId,
                                 backend::Success<backend::FinishedParticipationDTO> a_success,
                                 backend::TextFailure a_failure) override;
    void ScoreHit(backend::TextFailure a_failure) override;

private:
    std::shared_ptr<backend::ITapperGateway> m_gateway;
};

} // namespace services
