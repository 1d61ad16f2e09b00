#pragma once

#include "backend/dto/tapper/TournamentPowerUp.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Tapper_CanPlayToTapper": whether the player may play the tournament with these power-ups. Sent by
// TapperGateway::CanPlayToTapper. An unreadable value is a failure, not false: false tells the player the
// tournament has no time left, and the server may well have let the game in.
using Tapper_CanPlayToTapper_Response = ValueResponse<"response", bool, IfMissing::FallsBackOnlyWhenAbsent>;

class Tapper_CanPlayToTapper_Request final
    : public ZVKEventRequest<Tapper_CanPlayToTapper_Request, Tapper_CanPlayToTapper_Response,
                             EventTimeLimit::Configured> {
public:
    Tapper_CanPlayToTapper_Request() : ZVKEventRequest("Tapper_CanPlayToTapper") {}

    Tapper_CanPlayToTapper_Request& SetPowerUps(const TournamentPowerUpList& a_powerUps) {
        return Record("powerUps", a_powerUps);
    }
};

} // namespace backend
