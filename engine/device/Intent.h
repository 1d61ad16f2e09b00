#pragma once
// A request to the system to start another application: view an address, share a text, open a
// settings page. The headless device records it and prints it instead of starting anything.
//
//   engine::Device::StartActivity(engine::Intent::SendText("Share Pimbo", message, "Share Pimbo"));
//   engine::Device::OpenURL("market://details?id=" + engine::Device::ApplicationIdentifier());
//   intent.Describe();   // android.intent.action.VIEW market://details?id=com.zvk.pimbo
//
// A plain copyable record; no thread rules.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct IntentExtra {
    std::string m_name;
    std::string m_value;

    bool operator==(const IntentExtra&) const = default;
};

struct Intent {
    static constexpr std::string_view ActionView = "android.intent.action.VIEW";
    static constexpr std::string_view ActionSend = "android.intent.action.SEND";
    static constexpr std::string_view ExtraSubject = "android.intent.extra.SUBJECT";
    static constexpr std::string_view ExtraText = "android.intent.extra.TEXT";

    std::string m_action;
    // The address the action works on: a web page, a store page, "package:…".
    std::string m_data{};
    // The MIME type of what is sent.
    std::string m_type{};
    // The one application that should handle it; empty lets the system choose.
    std::string m_package{};
    std::vector<std::string> m_categories{};
    int m_flags{};
    std::vector<IntentExtra> m_extras{};
    // Not empty: the system's chooser is shown first, with this title.
    std::string m_chooserTitle{};

    // Views an address in whatever application handles it (browser, store).
    [[nodiscard]] static Intent View(std::string_view a_address);
    // Shares a plain text, through the chooser when a_chooserTitle is not empty.
    [[nodiscard]] static Intent SendText(std::string_view a_subject, std::string_view a_text,
                                         std::string_view a_chooserTitle = {});

    // One line: the action, the address, then each set field as name=value. Texts with blanks, quotes
    // or control characters are quoted and escaped, so a line break in a shared text never splits it.
    [[nodiscard]] std::string Describe() const;

    bool operator==(const Intent&) const = default;
};

} // namespace engine
