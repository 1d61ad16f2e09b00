#pragma once
// What the native text-edit plug-in delivers its messages to: the component on the scene object whose
// name the app handed over when it initialised the plug-in.
//
//   class Hub : public engine::CopyableComponent<Hub>, public IPluginMessageReceiver {
//       void OnMsgFromPlugin(std::string_view a_text) override { Route(a_text); }
//   };
//
// The text is one JSON object as the plug-in wrote it; the receiver decodes it defensively. Main thread.

#include <string_view>

namespace platform::nativeedit {

class IPluginMessageReceiver {
public:
    virtual ~IPluginMessageReceiver() = default;
    virtual void OnMsgFromPlugin(std::string_view a_text) = 0;

protected:
    IPluginMessageReceiver() = default;
    IPluginMessageReceiver(const IPluginMessageReceiver&) = default;
    IPluginMessageReceiver& operator=(const IPluginMessageReceiver&) = default;
};

} // namespace platform::nativeedit
