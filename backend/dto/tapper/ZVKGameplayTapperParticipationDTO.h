/*
 * Carries one participation as a value whose members are tied to JSON keys. ToString and
 * operator== differ in reach: the text covers the tapper id and the taps, while equality compares
 * all five members. Two messages with the same id and taps therefore share a text even when their
 * scores differ.
 */
#pragma once

#include <string>

#include "backend/dto/tapper/TapperParticipationStatus.h"
#include "engine/json/FieldList.h"

namespace backend {

// The data of the "FinishedParticipation" server message: a participation the backend has settled.
class ZVKGameplayTapperParticipationDTO {
public:
    // "GameplayTapperParticipationDTO_" + tapperId + "_" + taps; the notification queue compares these texts.
    [[nodiscard]] std::string ToString() const;

    // Fields
    [[nodiscard]] const std::string& TapperId() const { return m_tapperId; }
    [[nodiscard]] int Taps() const { return m_taps; }
    [[nodiscard]] int Score() const { return m_score; }
    // Leaves ToString's result as it was, since the score is no part of that text, but does change
    // what operator== finds.
    void SetScore(int a_score) { m_score = a_score; }
    [[nodiscard]] TapperParticipationStatus Status() const { return m_status; }
    [[nodiscard]] bool PendingGolden() const { return m_pendingGolden; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        using Self = ZVKGameplayTapperParticipationDTO;
        return engine::json::FieldList(Field("tapperId", &Self::m_tapperId), Field("taps", &Self::m_taps),
                                       Field("score", &Self::m_score), Field("status", &Self::m_status),
                                       Field("pendingGolden", &Self::m_pendingGolden));
    }
    bool operator==(const ZVKGameplayTapperParticipationDTO&) const = default;

private:
    std::string m_tapperId;
    int m_taps{};
    int m_score{};
    TapperParticipationStatus m_status{};
    bool m_pendingGolden{};
};

} // namespace backend
