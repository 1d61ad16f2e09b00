#pragma once

#include <memory>

#include "frame/subscription/Subscribable.h"
#include "services/managers/ITapperManager.h"

namespace backend {
class ITapperGateway;
}

namespace services {

class ReportOutbox;

// The tournament facade of the main game: score hits go to its tapper gateway unchanged, reports through
// the app's report outbox while it lives (straight to the gateway without one).
//
//   TapperManager tapper(std::make_shared<TapperGateway>(context), outbox);
//   tapper.ScoreHit([](const std::string& a_errors) { engine::Log::Error(a_errors); });
//
// Main thread; identity type.
class TapperManager final : public frame::Subscribable, public ITapperManager {
public:
    explicit TapperManager(std::shared_ptr<backend::ITapperGateway> a_gateway,
                           std::weak_ptr<ReportOutbox> a_outbox = {});

    void SendParticipationReport(backend::ParticipationReport a_participationReport, std::string a_clientRequestId,
                                 backend::Success<backend::FinishedParticipationDTO> a_success,
                                 backend::TextFailure a_failure) override;
    void KeepParticipationReport(backend::ParticipationReport a_participationReport,
                                 std::string a_clientRequestId) override;
    void ScoreHit(backend::TextFailure a_failure) override;

private:
    std::shared_ptr<backend::ITapperGateway> m_gateway;
    std::weak_ptr<ReportOutbox> m_outbox;
};

} // namespace services
