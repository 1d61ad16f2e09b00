/*
 * Carries messages between the text-input hub and the platform's text-edit plug-in.
 * CurrentPlatform and For choose the bridge, then InitializeHandler gives the plug-in the bridge's
 * name. The Android bridge opens the plug-in class anew in each method and has a fallback for its
 * absence, while the iOS bridge answers with empty objects. Replies reach the caller as JSON.
 */
#include "account/nativeinput/NativeKeyboard.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "frame/utils/InvalidOperationError.h"
#include "platform/nativeedit/EditMessageJson.h"
#include "platform/nativeedit/NativeEditPlugin.h"

namespace account {
namespace {

using platform::nativeedit::EditMessageJson;
using platform::nativeedit::NativeEditPlugin;

NativeEditPlugin* PluginClass() {
    return NativeEditPlugin::Open(AndroidKeyboard::PLUGIN_CLASS_NAME);
}

} // namespace

KeyboardPlatform NativeKeyboard::CurrentPlatform() {
    // Checked first, so the platform is read only from an installed device. Any installed device
    // other than iOS counts as Android.
    if (!engine::Device::IsInstalled()) return KeyboardPlatform::Other;
    return engine::Device::Platform() == engine::DevicePlatform::IOS ? KeyboardPlatform::IOS
                                                                     : KeyboardPlatform::Android;
}

std::unique_ptr<NativeKeyboard> NativeKeyboard::For(KeyboardPlatform a_platform, std::string a_name) {
    switch (a_platform) {
    case KeyboardPlatform::Android:
        return std::make_unique<AndroidKeyboard>(std::move(a_name));
    case KeyboardPlatform::IOS:
        return std::make_unique<IOSKeyboard>(std::move(a_name));
    case KeyboardPlatform::Other:
        return nullptr;
    }
    // Covers a value outside the enumerators, which gets no bridge either.
    return nullptr;
}

void AndroidKeyboard::InitializeHandler() {
    NativeEditPlugin* plugin = PluginClass();
    // The bridge stays usable without the class: later calls try to open it again, and
    // PluginInitialized remains false.
    if (plugin == nullptr) {
        engine::Log::Error("AndroidKeyboard: the plug-in class " + std::string(PLUGIN_CLASS_NAME) +
                           " is not available; text fields cannot open native edit boxes");
        return;
    }
    plugin->InitPluginMsgHandler(Name());
    SetPluginInitialized();
}

// PluginInitialized is left as it was; closing does not reset it.
void AndroidKeyboard::FinalizeHandler() {
    if (NativeEditPlugin* plugin = PluginClass()) plugin->ClosePluginMsgHandler();
}

float AndroidKeyboard::GetHeigth() const {
    const NativeEditPlugin* plugin = PluginClass();
    // Without a focused edit box the keyboard counts as hidden and takes no height. Otherwise the
    // height is a fixed share of the screen's, not a measured one.
    if (plugin == nullptr || !plugin->FocusedSender()) return 0.0f;
    return NativeEditPlugin::KEYBOARD_HEIGHT * static_cast<float>(engine::Screen::Height());
}

NativeKeyboard::Json AndroidKeyboard::SendMsgToPlugin(int a_senderId, Json a_message) {
    NativeEditPlugin* plugin = PluginClass();
    if (plugin == nullptr) return Json{{"bError", true}, {"strError", "the native text-edit plug-in is not available"}};
    // Written into the bridge's own copy of the message, replacing any "senderId" the caller had
    // set.
    a_message["senderId"] = a_senderId;
    const std::string reply = plugin->SendAppMsgToPlugin(a_senderId, EditMessageJson::Write(a_message));
    // A reply that does not parse as an object becomes an empty one, so callers can look up
    // members without checking for a failed parse.
    return EditMessageJson::ParseObject(reply).value_or(Json::object());
}

float IOSKeyboard::GetHeigth() const {
    if (!PluginInitialized()) throw frame::InvalidOperationError("Keyboard iOS Native Plugin was not initialized");
    return 0.0f;
}

NativeKeyboard::Json IOSKeyboard::SendMsgToPlugin(int a_senderId, Json a_message) {
    a_message["senderId"] = a_senderId;
    return Json::object();
}

} // namespace account
