/*
 * Reports a finished arcade level as three integers and pairs the event with the record that its
 * answer is read into. The event key and the 10000 ms limit are fixed on construction; the setters
 * then add the attributes.
 */
#pragma once

#include <cstdint>

#include "backend/dto/arcade/ArcadeLevelCompletedDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Arcade_LevelCompleted": reports a finished arcade level. Sent by PlayerGateway::ArcadeLevelCompleted.
using Arcade_ArcadeLevelCompleted_Response = RecordResponse<"myLevelCompleted", ArcadeLevelCompletedDTO>;

class Arcade_ArcadeLevelCompleted_Request final
    : public ZVKEventRequest<Arcade_ArcadeLevelCompleted_Request, Arcade_ArcadeLevelCompleted_Response,
                             EventTimeLimit::Configured> {
public:
    Arcade_ArcadeLevelCompleted_Request() : ZVKEventRequest("Arcade_LevelCompleted") {}

    // Each setter returns the request itself, so the three calls chain in one expression. The
    // constructor adds none of these attributes, so a skipped setter leaves its attribute out of
    // the event.
    Arcade_ArcadeLevelCompleted_Request& SetWorld(std::int32_t a_world) { return Integer("world", a_world); }
    Arcade_ArcadeLevelCompleted_Request& SetLevel(std::int32_t a_level) { return Integer("level", a_level); }
    Arcade_ArcadeLevelCompleted_Request& SetScore(std::int32_t a_score) { return Integer("score", a_score); }
};

} // namespace backend
