/*
 * Pairs the list of ranking rows with a separate copy of the player's own row. Both are whole
 * ParticipationDTO objects, filled through Fields() or the setters.
 */
#pragma once

#include <utility>
#include <vector>

#include "backend/dto/tapper/ParticipationDTO.h"
#include "engine/json/FieldList.h"

namespace backend {

// A tournament ranking: the player's own row and the ranked rows in order.
class RankingDTO {
public:
    // Fields
    [[nodiscard]] const ParticipationDTO& PlayerParticipation() const { return m_playerParticipation; }
    [[nodiscard]] const std::vector<ParticipationDTO>& Participations() const { return m_participations; }

    // Does not touch the list: if the player also appears among the ranked rows, that row has to
    // be changed separately.
    void SetPlayerParticipation(ParticipationDTO a_row) { m_playerParticipation = std::move(a_row); }
    // Takes the rows in the order given and does not sort them, so the caller must pass them
    // already ranked.
    void SetParticipations(std::vector<ParticipationDTO> a_rows) { m_participations = std::move(a_rows); }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("playerParticipation", &RankingDTO::m_playerParticipation),
                                       Field("participations", &RankingDTO::m_participations));
    }
    bool operator==(const RankingDTO&) const = default;

private:
    ParticipationDTO m_playerParticipation;
    std::vector<ParticipationDTO> m_participations;
};

} // namespace backend
