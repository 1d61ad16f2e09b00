#pragma once

#include <string>
#include <string_view>

#include "backend/errors/ZVKException.h"

namespace tournament {

// Why the server will not let the player into a game, read from the opponent request's code or from the
// may-play request's errors text, so that both take the same road.
//
//   const PlayRefusal refusal = PlayRefusal::FromErrorsText(a_errors);
//   if (refusal.Road() == PlayRefusal::Kind::TimeOut) return;            // the gateway sends it again
//
// A plain copyable value. Reading a text never fails: one it cannot place is Other, with a generic error.
class PlayRefusal {
public:
    enum class Kind {
        // The request ran out of time; its gateway sends it again and its answer comes later.
        TimeOut,
        // The tournament closes within its last minute.
        DeathTime,
        // The tournament is no longer running.
        InactiveTapper,
        // This device has played this tournament with another account.
        DeviceAlreadyPlayed,
        Other,
    };

    [[nodiscard]] static PlayRefusal FromException(const backend::ZVKException& a_error);
    [[nodiscard]] static PlayRefusal FromErrorsText(const std::string& a_errors);
    [[nodiscard]] static Kind KindOfCode(std::string_view a_code) noexcept;

    [[nodiscard]] Kind Road() const noexcept { return m_kind; }
    [[nodiscard]] const backend::ZVKException& Error() const noexcept { return m_error; }

private:
    PlayRefusal(Kind a_kind, backend::ZVKException a_error) : m_kind(a_kind), m_error(std::move(a_error)) {}

    Kind m_kind;
    backend::ZVKException m_error;
};

} // namespace tournament
