// libFuzzer target for the native text-edit plug-in's messages, both ways: what the plug-in sends the
// app (decoded by the hub's reader) and what the app sends the plug-in (decoded by the headless plug-in),
// including a box whose keys, text and rectangle come from the input.
//
//   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DPIMBO_FUZZ=ON -DPIMBO_BENCH=OFF
//   cmake --build build-fuzz --target pimbo_fuzz_nativeedit && build-fuzz/pimbo_fuzz_nativeedit -max_total_time=60

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "account/nativeinput/PluginMessage.h"
#include "platform/nativeedit/NativeEditPlugin.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    const std::string_view text(reinterpret_cast<const char*>(a_data), a_size);
    if (const std::optional<account::PluginMessage> message = account::PluginMessageReader::Read(text)) {
        if (const auto* keyboard = std::get_if<account::PluginKeyboardMessage>(&*message))
            (void)keyboard->HeightInPixels(1920);
    }
    platform::nativeedit::NativeEditPlugin plugin;
    plugin.InitPluginMsgHandler("NativeEditPluginHandler");
    (void)plugin.SendAppMsgToPlugin(0, R"({"msg":"CreateEdit","characterLimit":8})");
    (void)plugin.SendAppMsgToPlugin(0, R"({"msg":"SetVisible","isVisible":true})");
    (void)plugin.SendAppMsgToPlugin(0, text);
    (void)plugin.SendAppMsgToPlugin(0, R"({"msg":"AndroidKeyDown","key":"backspace"})");
    for (const std::string& reply : plugin.TakeMessagesToApp())
        (void)account::PluginMessageReader::Read(reply);
    return 0;
}
