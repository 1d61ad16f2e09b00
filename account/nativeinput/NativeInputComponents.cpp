/*
 * Ties component types to the text names by which they are looked up, so changing a string here
 * breaks templates that use it.
 */
#include "account/nativeinput/NativeInputComponents.h"

#include "account/nativeinput/PluginMsgHandler.h"
#include "account/nativeinput/ZVKNativeInputFieldBus.h"
#include "engine/core/ComponentRegistry.h"

namespace account {

void RegisterNativeInputComponents() {
    engine::ComponentRegistry::Register<PluginMsgHandler>("PluginMsgHandler");
    engine::ComponentRegistry::Register<ZVKNativeInputFieldBus>("ZVKNativeInputFieldBus");
}

} // namespace account
