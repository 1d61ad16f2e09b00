/*
 * Sorts a refused play request into a kind the screens can act on. Both entries end in KindOfCode,
 * which compares the error code exactly; an unknown code becomes Other but keeps its error.
 */
#include "tournament/lobby/PlayRefusal.h"

#include <nlohmann/json.hpp>

#include "backend/errors/ZVKErrorDictionary.h"
#include "platform/backendsdk/BackendError.h"

namespace tournament {

PlayRefusal::Kind PlayRefusal::KindOfCode(std::string_view a_code) noexcept {
    if (a_code == "TapperIsInDeathTime") return Kind::DeathTime;
    if (a_code == "PlayerCanNotPlayToTapperByInactiveTapper") return Kind::InactiveTapper;
    if (a_code == "PlayerCanNotPlayToTapperByDeviceAlreadyPlayed") return Kind::DeviceAlreadyPlayed;
    return Kind::Other;
}

PlayRefusal PlayRefusal::FromException(const backend::ZVKException& a_error) {
    return PlayRefusal(KindOfCode(a_error.Code()), a_error);
}

PlayRefusal PlayRefusal::FromErrorsText(const std::string& a_errors) {
    // With exceptions turned off, malformed text yields a discarded value, caught below.
    nlohmann::ordered_json errors = nlohmann::ordered_json::parse(a_errors, nullptr, false);
    if (errors.is_discarded() || !errors.is_object())
        return PlayRefusal(Kind::Other, backend::ZVKException::UnexpectedError());
    // The bare errors object is wrapped as a backend answer, the form the dictionary reads.
    const platform::backendsdk::BackendError answer(
        nlohmann::ordered_json{{"kind", "CustomEventResponse"}, {"errors", std::move(errors)}});
    // Checked first, because KindOfCode has no code for a time-out.
    if (backend::ZVKErrorDictionary::IsTimeOut(answer))
        return PlayRefusal(Kind::TimeOut, backend::ZVKErrorDictionary::Deserialize(answer));
    return FromException(backend::ZVKErrorDictionary::Deserialize(answer));
}

} // namespace tournament
