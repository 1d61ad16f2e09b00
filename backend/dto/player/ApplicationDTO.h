#pragma once

#include <utility>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "engine/json/FieldList.h"

namespace backend {

// The answer of login and registration: the player the backend signed in.
class ApplicationDTO {
public:
    ApplicationDTO() = default;
    explicit ApplicationDTO(AuthenticatedPlayer a_player) : m_player(std::move(a_player)) {}

    // Fields
    [[nodiscard]] const AuthenticatedPlayer& Player() const { return m_player; }

    // JSON form
    static constexpr auto Fields() {
        return engine::json::FieldList(engine::json::Field("player", &ApplicationDTO::m_player));
    }
    bool operator==(const ApplicationDTO&) const = default;

private:
    AuthenticatedPlayer m_player;
};

} // namespace backend
