#pragma once

#include <string_view>

#include "backend/cipher/LocationPreProcessor.h"
#include "backend/dto/tapper/ZVKGameplayTapperParticipationDTO.h"
#include "backend/requests/EventResponse.h"
#include "backend/requests/ZVKEventRequest.h"

namespace backend {

// "Tapper_SubscribeToTapper": enters the player in a tournament, with the enciphered device text as
// "location". Part of the protocol; nothing sends it.
using Tapper_SubscribeToTapper_Response = RecordResponse<"response", ZVKGameplayTapperParticipationDTO>;

class Tapper_SubscribeToTapper_Request final
    : public ZVKEventRequest<Tapper_SubscribeToTapper_Request, Tapper_SubscribeToTapper_Response,
                             EventTimeLimit::SdkDefault> {
public:
    // The enciphered device text goes first, as "location".
    explicit Tapper_SubscribeToTapper_Request(const LocationPreProcessor& a_location)
        : ZVKEventRequest("Tapper_SubscribeToTapper") {
        Text("location", a_location.GetLocationFromGPS());
    }

    Tapper_SubscribeToTapper_Request& SetTapperId(std::string_view a_tapperId) { return Text("tapperId", a_tapperId); }
};

} // namespace backend
