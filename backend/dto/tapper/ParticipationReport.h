/*
 * Bundles the score of a finished game with the opponent's name and the device id for sending. The
 * values are set at construction and have no setters; Fields() then names them for the JSON code.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/json/FieldList.h"

namespace backend {

// The end-of-game report of a tournament game, sent as "participationReport".
class ParticipationReport {
public:
    ParticipationReport() = default;
    // The two strings are adjacent and of the same type, so swapped arguments still compile: the
    // opponent's name goes first, the device id second. Both are taken by value and moved into
    // place.
    ParticipationReport(int a_score, std::string a_opponentUserName, std::string a_deviceId)
        : m_score(a_score), m_opponentUserName(std::move(a_opponentUserName)), m_deviceId(std::move(a_deviceId)) {}

    // Fields
    [[nodiscard]] int Score() const { return m_score; }
    [[nodiscard]] const std::string& OpponentUserName() const { return m_opponentUserName; }
    [[nodiscard]] const std::string& DeviceId() const { return m_deviceId; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("score", &ParticipationReport::m_score),
                                       Field("opponentUserName", &ParticipationReport::m_opponentUserName),
                                       Field("deviceId", &ParticipationReport::m_deviceId));
    }
    bool operator==(const ParticipationReport&) const = default;

private:
    int m_score{};
    std::string m_opponentUserName;
    std::string m_deviceId;
};

} // namespace backend
