#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/json/Json.h"
#include "frame/utils/FixedString.h"
#include "platform/backendsdk/BackendAnswer.h"
#include "platform/backendsdk/CustomEventRequest.h"

namespace backend {

// The answer time limit of the backend's requests, in milliseconds despite its name.
inline constexpr std::int64_t DefaultMaxResponseTimeInSeconds{10000};

// Whether an event's sender limits the answer time to DefaultMaxResponseTimeInSeconds or leaves the SDK's
// own default in force.
enum class EventTimeLimit { Configured, SdkDefault };

// The base of the game's custom-event request classes: the event key as the first attribute, the sender's
// time limit, typed attribute setters that chain, and the paired response class.
//
//   class Store_BuyLives_Request final
//       : public ZVKEventRequest<Store_BuyLives_Request, Store_BuyLives_Response, EventTimeLimit::Configured> {
//   public:
//       Store_BuyLives_Request() : ZVKEventRequest("Store_BuyLives") {}
//       Store_BuyLives_Request& SetSubcategoryId(std::int32_t a_id) { return Integer("subcategoryId", a_id); }
//   };
//   sdk.Send(Store_BuyLives_Request().SetSubcategoryId(2), …);
//
// Attributes travel in the order the sender sets them. A new request is built for every send and re-send.
// Plain copyable records; main thread.
template <typename Self, typename ResponseType, EventTimeLimit Limit>
class ZVKEventRequest : public platform::backendsdk::CustomEventRequest {
public:
    using Response = ResponseType;
    static constexpr EventTimeLimit s_timeLimit{Limit};

    [[nodiscard]] static Response BuildResponse(const platform::backendsdk::BackendAnswer& a_answer) {
        return Response(a_answer);
    }

protected:
    explicit ZVKEventRequest(std::string_view a_eventKey) : CustomEventRequest(a_eventKey) {
        if constexpr (Limit == EventTimeLimit::Configured) SetTimeLimitMs(DefaultMaxResponseTimeInSeconds);
    }

    // Attribute kinds --------------------------------------------------------------------------------------
    Self& Text(std::string_view a_name, std::string_view a_value) {
        SetString(a_name, a_value);
        return Me();
    }
    // A text masked wherever traffic is printed: a password.
    Self& SecretText(std::string_view a_name, std::string_view a_value) {
        SetSecretString(a_name, a_value);
        return Me();
    }
    // A 32-bit value, widened to the SDK's 64-bit integer; enumerations travel as their integer values.
    Self& Integer(std::string_view a_name, std::int32_t a_value) {
        SetInteger(a_name, a_value);
        return Me();
    }
    template <typename E>
    requires std::is_enum_v<E> Self& Integer(std::string_view a_name, E a_value) {
        return Integer(a_name, static_cast<std::int32_t>(static_cast<std::underlying_type_t<E>>(a_value)));
    }
    Self& Number(std::string_view a_name, float a_value) {
        SetFloat(a_name, a_value);
        return Me();
    }
    // A record, added as a JSON object of its serialised fields rather than as text.
    template <engine::json::Record R> Self& Record(std::string_view a_name, const R& a_record) {
        SetJson(a_name, engine::json::ToJson(a_record));
        return Me();
    }

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

// The request class of an event without attributes of its own: the event key, the time limit and the
// response are all there is to it.
//
//   using Player_GetWallet_Request = ZVKPlainEventRequest<"Player_GetWallet", Player_GetWallet_Response>;
template <frame::FixedString EventKey, typename ResponseType, EventTimeLimit Limit = EventTimeLimit::Configured>
class ZVKPlainEventRequest final
    : public ZVKEventRequest<ZVKPlainEventRequest<EventKey, ResponseType, Limit>, ResponseType, Limit> {
public:
    ZVKPlainEventRequest() : ZVKPlainEventRequest::ZVKEventRequest(EventKey.View()) {}
};

} // namespace backend
