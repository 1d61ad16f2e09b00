/*
 * Joins tapper id and taps alone; score, status and pendingGolden leave the text unchanged.
 */
#include "backend/dto/tapper/ZVKGameplayTapperParticipationDTO.h"

namespace backend {

std::string ZVKGameplayTapperParticipationDTO::ToString() const {
    return "GameplayTapperParticipationDTO_" + m_tapperId + "_" + std::to_string(m_taps);
}

} // namespace backend
