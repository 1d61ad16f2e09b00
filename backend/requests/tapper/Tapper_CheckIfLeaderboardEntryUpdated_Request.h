#pragma once

#include <string_view>

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Tapper_CheckIfLeaderboardEntryUpdated": whether the ranking holds the participation yet. Sent by
// TapperGateway::CheckIfLeaderboardEntryUpdated.
using Tapper_CheckIfLeaderboardEntryUpdated_Response = ValueResponse<"entryUpdated", bool, IfMissing::FallsBackAndLogs>;

class Tapper_CheckIfLeaderboardEntryUpdated_Request final
    : public ZVKEventRequest<Tapper_CheckIfLeaderboardEntryUpdated_Request,
                             Tapper_CheckIfLeaderboardEntryUpdated_Response, EventTimeLimit::SdkDefault> {
public:
    Tapper_CheckIfLeaderboardEntryUpdated_Request() : ZVKEventRequest("Tapper_CheckIfLeaderboardEntryUpdated") {}

    Tapper_CheckIfLeaderboardEntryUpdated_Request& SetParticipationId(std::string_view a_participationId) {
        return Text("participationId", a_participationId);
    }

    // Defined for the protocol; no sender sets it, so the event goes out without it.
    Tapper_CheckIfLeaderboardEntryUpdated_Request& SetTapperId(std::string_view a_tapperId) {
        return Text("tapperId", a_tapperId);
    }
};

} // namespace backend
