#pragma once
// A custom event: the one request that reaches the game's server scripts. The event key names the script and
// is always the first attribute; the typed setters add the script's arguments in the order the caller sets them.
//
//   CustomEventRequest request("Player_ClaimMoney");
//   request.SetFloat("donated", 2.5f).SetTimeLimitMs(10000);
//   sdk.Send(request, [](const BackendAnswer& a_answer) { Read(a_answer.ScriptData()); }, onError);
//
// The game's request classes derive from it and add setters named after their attributes. Main thread.

#include <string>
#include <string_view>

#include "platform/backendsdk/BackendRequest.h"

namespace platform::backendsdk {

class CustomEventRequest : public BackendRequestBuilder<CustomEventRequest> {
public:
    static constexpr std::string_view s_eventKeyAttribute{"eventKey"};

    explicit CustomEventRequest(std::string_view a_eventKey);

    [[nodiscard]] std::string EventKey() const;
};

} // namespace platform::backendsdk
