/*
 * Builds a tournament preview from its eight values, moving the id into place and copying the
 * plain ones. The status is stored as the number given, without a check against
 * CurrentTapperStatus.
 */
#include "backend/dto/tapper/PreviewTapperDTO.h"

#include <utility>

namespace backend {

PreviewTapperDTO::PreviewTapperDTO(std::string a_tapperId, std::int64_t a_countdownToFinish, int a_taps, int a_prize,
                                   float a_prizeByPlayerPosition, int a_status, bool a_playerHasDressedPimbo,
                                   int a_myPosition)
    : m_tapperId(std::move(a_tapperId)), m_countdownToFinish(a_countdownToFinish), m_taps(a_taps), m_prize(a_prize),
      m_prizeByPlayerPosition(a_prizeByPlayerPosition), m_status(a_status),
      m_playerHasDressedPimbo(a_playerHasDressedPimbo), m_myPosition(a_myPosition) {}

} // namespace backend
