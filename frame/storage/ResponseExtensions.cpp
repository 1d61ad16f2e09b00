#include "frame/storage/ResponseExtensions.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonError.h"
#include "platform/backendsdk/BackendAnswer.h"

namespace frame {
namespace {

backend::ApplicationDTO ReadPlayer(const platform::backendsdk::BackendAnswer& a_answer) {
    // The script data is an object or, when the answer has none, null, which contains nothing.
    const engine::json::Json& scriptData = a_answer.ScriptData();
    if (!scriptData.contains("player"))
        throw engine::json::JsonError("the " + a_answer.Kind() + " has no \"player\" in its script data");
    return backend::ApplicationDTO(engine::json::FromJson<backend::AuthenticatedPlayer>(scriptData.at("player")));
}

} // namespace

backend::ApplicationDTO ResponseExtensions::Deserialize(const platform::backendsdk::BackendAnswer& a_answer,
                                                        AccountAnswer a_kind) {
    if (a_kind == AccountAnswer::Registration) return ReadPlayer(a_answer);
    try {
        return ReadPlayer(a_answer);
    } catch (const engine::json::JsonError& error) {
        // The error names the field and the kinds, never a value, so no password reaches the log.
        engine::Log::Error(std::string("ResponseExtensions: cannot read the signed-in player: ") + error.what());
        throw;
    }
}

} // namespace frame
