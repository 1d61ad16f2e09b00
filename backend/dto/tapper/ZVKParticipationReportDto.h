/*
 * Gathers the tap records, a score, a list of tap numbers and a device id into one JSON object.
 * The score is stored apart from the taps and not summed from them, so whoever fills a report must
 * keep the two in step. A report made from a device id starts with empty lists and score 0.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/dto/tapper/ZVKTapDTO.h"
#include "engine/json/FieldList.h"

namespace backend {

// The detailed end-of-game report, sent as "participationReportDTO".
class ZVKParticipationReportDto {
public:
    ZVKParticipationReportDto() = default;
    explicit ZVKParticipationReportDto(std::string a_deviceId) : m_deviceId(std::move(a_deviceId)) {}

    // Fields
    [[nodiscard]] const std::vector<ZVKTapDTO>& Taps() const { return m_taps; }
    [[nodiscard]] int Score() const { return m_score; }
    // Refers to the report's own vector, so the reference must not outlive the report.
    [[nodiscard]] const std::vector<int>& TapsGoldenEggsWon() const { return m_tapsGoldenEggsWon; }
    [[nodiscard]] const std::string& DeviceId() const { return m_deviceId; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("taps", &ZVKParticipationReportDto::m_taps),
                                       Field("score", &ZVKParticipationReportDto::m_score),
                                       Field("tapsGoldenEggsWon", &ZVKParticipationReportDto::m_tapsGoldenEggsWon),
                                       Field("deviceId", &ZVKParticipationReportDto::m_deviceId));
    }
    // Compares both lists element by element and in order; the floats inside each tap must match
    // exactly.
    bool operator==(const ZVKParticipationReportDto&) const = default;

private:
    std::vector<ZVKTapDTO> m_taps;
    int m_score{};
    std::vector<int> m_tapsGoldenEggsWon;
    std::string m_deviceId;
};

} // namespace backend
