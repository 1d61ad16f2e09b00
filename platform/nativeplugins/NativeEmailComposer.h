#pragma once
// The native plug-in pack's e-mail composer: a text, a subject and recipients, handed to the device's
// mail app, which the headless device records as an intent.
//
//   NativeEmailComposer().SetText(" ").SetSubject(" ").AddRecipient("contact@pimbo.example").Share([] { … });
//   // intent: android.intent.action.SENDTO mailto:contact@pimbo.example android.intent.extra.SUBJECT=" " …
//
// The headless device has no mail app to stay in, so the player is back at once: a_onFinished runs before
// Share returns. Main thread only; reads engine::Device.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::nativeplugins {

class NativeEmailComposer {
public:
    static constexpr std::string_view ACTION_SEND_TO{"android.intent.action.SENDTO"};

    NativeEmailComposer() = default;

    NativeEmailComposer& SetText(std::string_view a_text);
    NativeEmailComposer& SetSubject(std::string_view a_subject);
    NativeEmailComposer& AddRecipient(std::string_view a_address);
    // Opens the mail app through the device, then runs a_onFinished (when given) once the player is back;
    // throws std::logic_error when no device is installed.
    void Share(const std::function<void()>& a_onFinished) const;

private:
    std::string m_text{};
    std::string m_subject{};
    std::vector<std::string> m_recipients{};
};

} // namespace platform::nativeplugins
