/*
 * Stores one tap as five numbers and ties them to JSON keys; the score alone has a getter, and the
 * rest are reached through Fields.
 */
#pragma once

#include <cstdint>

#include "engine/json/FieldList.h"

namespace backend {

// One tap of the detailed participation report.
class ZVKTapDTO {
public:
    ZVKTapDTO() = default;
    // The parameter order is not the member order: a_taps comes last here, but m_taps is the
    // second member.
    ZVKTapDTO(std::int64_t a_timeTap, int a_score, float a_angleX, float a_angleY, float a_taps)
        : m_timeTap(a_timeTap), m_taps(a_taps), m_score(a_score), m_angleX(a_angleX), m_angleY(a_angleY) {}

    [[nodiscard]] int Score() const { return m_score; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("timeTap", &ZVKTapDTO::m_timeTap), Field("taps", &ZVKTapDTO::m_taps),
                                       Field("score", &ZVKTapDTO::m_score), Field("angleX", &ZVKTapDTO::m_angleX),
                                       Field("angleY", &ZVKTapDTO::m_angleY));
    }
    bool operator==(const ZVKTapDTO&) const = default;

private:
    std::int64_t m_timeTap{};
    // A float, unlike the int tap count of ZVKGameplayTapperParticipationDTO; it holds each whole
    // number exactly up to 16777216.
    float m_taps{};
    int m_score{};
    float m_angleX{};
    float m_angleY{};
};

} // namespace backend
