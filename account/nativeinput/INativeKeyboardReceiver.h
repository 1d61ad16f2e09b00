#pragma once

#include <nlohmann/json.hpp>

#include "account/nativeinput/PluginMessage.h"

namespace account {

// What owns a native edit box: an id from the hub, a start and a destruction step that join and leave
// the hub's registry, sending to the plug-in in its own name, and taking the plug-in's messages for it.
class INativeKeyboardReceiver {
public:
    using Json = nlohmann::ordered_json;

    virtual ~INativeKeyboardReceiver() = default;

    [[nodiscard]] virtual int ReceiverId() const = 0;
    virtual void StartReceiving() = 0;
    virtual void StopReceiving() = 0;
    virtual Json SendPluginMsg(Json a_message) = 0;
    virtual void MessageFromPlugin(const PluginReceiverMessage& a_message) = 0;

protected:
    INativeKeyboardReceiver() = default;
    INativeKeyboardReceiver(const INativeKeyboardReceiver&) = default;
    INativeKeyboardReceiver& operator=(const INativeKeyboardReceiver&) = default;
};

} // namespace account
