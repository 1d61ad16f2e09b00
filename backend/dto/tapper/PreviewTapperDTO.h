/*
 * Holds the current tournament for the home, from its id and remaining time to the player's
 * position. It is filled by the constructor or through Fields() and has no setters, so an update
 * means replacing the whole object, as HomeViewDTO::UpdateCurrentTapper does. The status stays a
 * plain int inside and is given its enum type on reading.
 */
#pragma once

#include <cstdint>
#include <string>

#include "backend/dto/tapper/CurrentTapperStatus.h"
#include "engine/json/FieldList.h"

namespace backend {

// The current tournament as the home sees it. An empty id means there is none.
class PreviewTapperDTO {
public:
    // Leaves the id empty and the status at 0, which reads as onGoing. Check the id before
    // trusting the status.
    PreviewTapperDTO() = default;
    // Several neighbouring parameters are numbers that convert to each other silently, so the
    // order matters: taps before prize, and the status before the flag and the position.
    PreviewTapperDTO(std::string a_tapperId, std::int64_t a_countdownToFinish, int a_taps, int a_prize,
                     float a_prizeByPlayerPosition, int a_status, bool a_playerHasDressedPimbo, int a_myPosition);

    // Fields
    [[nodiscard]] const std::string& TapperId() const { return m_tapperId; }
    // Milliseconds until the tournament closes.
    [[nodiscard]] std::int64_t CountdownToFinish() const { return m_countdownToFinish; }
    [[nodiscard]] int Taps() const { return m_taps; }
    [[nodiscard]] int Prize() const { return m_prize; }
    [[nodiscard]] float PrizeByPlayerPosition() const { return m_prizeByPlayerPosition; }
    // The status as it came; a number without a member is kept, and HomeViewDTO::Status refuses it.
    [[nodiscard]] CurrentTapperStatus CurrentStatus() const { return static_cast<CurrentTapperStatus>(m_status); }
    [[nodiscard]] bool PlayerHasDressedPimbo() const { return m_playerHasDressedPimbo; }
    [[nodiscard]] int MyPosition() const { return m_myPosition; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        // "status" is tied to the int member, so the JSON side deals with a number and not with
        // the enum.
        return engine::json::FieldList(Field("tapperId", &PreviewTapperDTO::m_tapperId),
                                       Field("countdownToFinish", &PreviewTapperDTO::m_countdownToFinish),
                                       Field("taps", &PreviewTapperDTO::m_taps),
                                       Field("prize", &PreviewTapperDTO::m_prize),
                                       Field("prizeByPlayerPosition", &PreviewTapperDTO::m_prizeByPlayerPosition),
                                       Field("status", &PreviewTapperDTO::m_status),
                                       Field("playerHasDressedPimbo", &PreviewTapperDTO::m_playerHasDressedPimbo),
                                       Field("myPosition", &PreviewTapperDTO::m_myPosition));
    }
    // Includes the countdown, so two snapshots of one tournament taken at different times are
    // usually unequal; HomeViewDTO::SameAs compares only id and status from here.
    bool operator==(const PreviewTapperDTO&) const = default;

private:
    std::string m_tapperId;
    std::int64_t m_countdownToFinish{};
    int m_taps{};
    int m_prize{};
    float m_prizeByPlayerPosition{};
    // Kept as an int so that an unknown number, say 7, survives unchanged in the JSON form and in
    // ==.
    int m_status{};
    bool m_playerHasDressedPimbo{};
    int m_myPosition{};
};

} // namespace backend
