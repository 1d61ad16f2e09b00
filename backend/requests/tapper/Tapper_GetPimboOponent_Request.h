/*
 * Builds the event that asks for an opponent, and ties it to an answer read as a PimboOponentDTO
 * under "opponent". It takes the SDK's default time limit, not the configured one.
 */
#pragma once

#include <string_view>

#include "backend/dto/tapper/PimboOponentDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Tapper_GetPimboOponent": an opponent for the device. Sent by TapperGateway::GetPimboOponent.
using Tapper_GetPimboOponent_Response = RecordResponse<"opponent", PimboOponentDTO>;

class Tapper_GetPimboOponent_Request final
    : public ZVKEventRequest<Tapper_GetPimboOponent_Request, Tapper_GetPimboOponent_Response,
                             EventTimeLimit::SdkDefault> {
public:
    Tapper_GetPimboOponent_Request() : ZVKEventRequest("Tapper_GetPimboOponent") {}

    // The identifier is passed on as given, with no test for an empty one.
    Tapper_GetPimboOponent_Request& SetDeviceId(std::string_view a_deviceId) { return Text("deviceId", a_deviceId); }
};

} // namespace backend
