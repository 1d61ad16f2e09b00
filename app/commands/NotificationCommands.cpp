// What the server sends unasked: `push EXTCODE DATA` opens a push notification whose additional data carry
// the code and the data text, and `message EXTCODE DATA` delivers a backend script message. DATA is the rest
// of the line, as the server writes it (double quotes may be masked as "@@@###"). Each runs one frame, in
// whose posted-tasks stage the SDK hands the notification to the app.

#include <string>
#include <utility>

#include "app/CommandRegistry.h"
#include "app/PlayerSession.h"
#include "engine/core/Runtime.h"
#include "platform/backendsdk/BackendMessages.h"
#include "platform/backendsdk/BackendSdkSystem.h"
#include "platform/push/PushSdkSystem.h"

namespace app {
namespace {

struct CodeAndData {
    std::string m_extCode;
    std::string m_data;
};

// The first word is the code; the data are everything after it, spaces and quotes kept.
CodeAndData ReadCodeAndData(const CommandArguments& a_arguments) {
    const std::string& text = a_arguments.Text("EXTCODE DATA");
    const std::string& extCode = a_arguments.Word(0, "EXTCODE");
    if (text.size() <= extCode.size()) throw CommandError("give the data after the code: EXTCODE DATA");
    // A quoted code would not start the text as its bare word does.
    if (text.compare(0, extCode.size(), extCode) != 0) throw CommandError("write the code as one bare word");
    std::string data = text.substr(extCode.size());
    data.erase(0, data.find_first_not_of(' '));
    return {extCode, std::move(data)};
}

const CommandRegistration s_push{
    {"push", "push EXTCODE DATA", "the player opens a push notification with this code and data text (one frame)",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         CodeAndData push = ReadCodeAndData(a_arguments);
         auto* pushes = a_session.GetRuntime().GetSystem<platform::push::PushSdkSystem>();
         if (pushes == nullptr) throw CommandError("this run has no push service");
         (void)pushes->Sdk().Open({{"extCode", std::move(push.m_extCode)}, {"data", std::move(push.m_data)}});
         a_session.GetRuntime().RunFrames(1);
     },
     ArgumentForm::RestOfLine}};

const CommandRegistration s_message{
    {"message", "message EXTCODE DATA", "the backend sends a script message with this code and data text (one frame)",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         const CodeAndData message = ReadCodeAndData(a_arguments);
         auto* backend = a_session.GetRuntime().GetSystem<platform::backendsdk::BackendSdkSystem>();
         if (backend == nullptr) throw CommandError("this run has no backend");
         backend->Sdk().ServerSide().PushMessage(
             platform::backendsdk::ScriptMessage::MakeJson(message.m_extCode, message.m_data));
         a_session.GetRuntime().RunFrames(1);
     },
     ArgumentForm::RestOfLine}};

} // namespace
} // namespace app
