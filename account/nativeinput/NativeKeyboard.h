#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace account {

// Where the app runs, as the text-input bridge sees it: the phones take the native path, anything else
// (a player without a device) falls back to the engine's own input fields.
enum class KeyboardPlatform { Android, IOS, Other };

// The only code that talks to the platform's text-edit plug-in: one bridge per platform, chosen by the
// hub when it wakes. Messages are JSON objects; the bridge adds "senderId" before sending.
//
//   std::unique_ptr<NativeKeyboard> keyboard = NativeKeyboard::For(KeyboardPlatform::Android,
//   "NativeEditPluginHandler"); keyboard->InitializeHandler(); const Json reply = keyboard->SendMsgToPlugin(3, {{"msg",
//   "SetFocus"}, {"isFocus", true}});
//
// Main thread only; identity types.
class NativeKeyboard {
public:
    using Json = nlohmann::ordered_json;

    virtual ~NativeKeyboard() = default;
    NativeKeyboard(const NativeKeyboard&) = delete;
    NativeKeyboard& operator=(const NativeKeyboard&) = delete;

    // The running platform: the installed device's, Other when none is installed.
    [[nodiscard]] static KeyboardPlatform CurrentPlatform();
    [[nodiscard]] static bool IsMobile(KeyboardPlatform a_platform) noexcept {
        return a_platform != KeyboardPlatform::Other;
    }
    // The bridge of a platform, or null where there is none.
    [[nodiscard]] static std::unique_ptr<NativeKeyboard> For(KeyboardPlatform a_platform, std::string a_name);

    [[nodiscard]] const std::string& Name() const noexcept { return m_name; }
    [[nodiscard]] bool PluginInitialized() const noexcept { return m_pluginInitialized; }

    virtual void InitializeHandler() = 0;
    virtual void FinalizeHandler() = 0;
    // The keyboard's height in screen pixels.
    [[nodiscard]] virtual float GetHeigth() const = 0;
    // The plug-in's reply, an empty object when it gives none.
    [[nodiscard]] virtual Json SendMsgToPlugin(int a_senderId, Json a_message) = 0;

protected:
    explicit NativeKeyboard(std::string a_name) : m_name(std::move(a_name)) {}
    void SetPluginInitialized() noexcept { m_pluginInitialized = true; }

private:
    std::string m_name;
    bool m_pluginInitialized{};
};

// The Android bridge: the plug-in's Android class, opened by its qualified name on every call so that a
// plug-in that went away is never reached. Without the class, a creation is answered with an error reply.
class AndroidKeyboard final : public NativeKeyboard {
public:
    // The plug-in's Android class, a setting.
    static constexpr std::string_view PLUGIN_CLASS_NAME{"com.zvk.nativeedit.EditBoxPlugin"};

    explicit AndroidKeyboard(std::string a_name) : NativeKeyboard(std::move(a_name)) {}

    void InitializeHandler() override;
    void FinalizeHandler() override;
    [[nodiscard]] float GetHeigth() const override;
    [[nodiscard]] Json SendMsgToPlugin(int a_senderId, Json a_message) override;
};

// The iOS bridge: no plug-in is shipped there, so nothing is sent and every reply is empty.
class IOSKeyboard final : public NativeKeyboard {
public:
    explicit IOSKeyboard(std::string a_name) : NativeKeyboard(std::move(a_name)) {}

    void InitializeHandler() override { SetPluginInitialized(); }
    void FinalizeHandler() override {}
    // Throws InvalidOperationError before InitializeHandler.
    [[nodiscard]] float GetHeigth() const override;
    [[nodiscard]] Json SendMsgToPlugin(int a_senderId, Json a_message) override;
};

} // namespace account
