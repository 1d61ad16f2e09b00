#pragma once
// The native plug-in pack's share builder: a text (and no image) shared to one messaging app, which the
// headless device records as an intent.
//
//   NativeShare().SetText(message).SetTarget(NativeShare::WHATSAPP_PACKAGE).Share();
//   // intent: android.intent.action.SEND type=text/plain package=com.whatsapp android.intent.extra.TEXT="…"
//
// A share without a target lets the system choose the app. Main thread only; reads engine::Device.

#include <string>
#include <string_view>

namespace platform::nativeplugins {

class NativeShare {
public:
    static constexpr std::string_view WHATSAPP_PACKAGE{"com.whatsapp"};

    NativeShare() = default;

    NativeShare& SetText(std::string_view a_text);
    NativeShare& SetTarget(std::string_view a_package);
    // Starts the share through the device; throws std::logic_error when no device is installed.
    void Share() const;

private:
    std::string m_text{};
    std::string m_package{};
};

} // namespace platform::nativeplugins
