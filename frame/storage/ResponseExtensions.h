#pragma once

#include "backend/dto/player/ApplicationDTO.h"

namespace platform::backendsdk {
class BackendAnswer;
}

namespace frame {

// Which account request an answer belongs to: the two are read alike but fail differently.
enum class AccountAnswer {
    // A failure is written to the log at error level before it is thrown on.
    Authentication,
    // A failure is thrown on without logging.
    Registration,
};

// Reads the signed-in player out of the backend's login and registration answers.
class ResponseExtensions {
public:
    ResponseExtensions() = delete;

    // The answer's script data member "player" as the logged player. Throws engine::json::JsonError when the
    // answer has no player or the player does not fit the record.
    [[nodiscard]] static backend::ApplicationDTO Deserialize(const platform::backendsdk::BackendAnswer& a_answer,
                                                             AccountAnswer a_kind);
};

} // namespace frame
