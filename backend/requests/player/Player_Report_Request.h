/*
 * Reports a player to the backend with two attributes, the reported player's id as text and the
 * subject as an integer.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Player_ReportPlayer": reports another player. Sent by PlayerGateway::ReportPlayer.
using PlayerReport_Response = UnreadResponse;

class Player_Report_Request final
    : public ZVKEventRequest<Player_Report_Request, PlayerReport_Response, EventTimeLimit::Configured> {
public:
    Player_Report_Request() : ZVKEventRequest("Player_ReportPlayer") {}

    Player_Report_Request& SetReportedPlayerId(std::string_view a_reportedPlayerId) {
        return Text("reportedPlayerId", a_reportedPlayerId);
    }
    // A plain integer, not an enumeration, so the compiler accepts whatever 32-bit value the
    // caller passes and it is sent unchanged.
    Player_Report_Request& SetSubject(std::int32_t a_subject) { return Integer("subject", a_subject); }
};

} // namespace backend
