#pragma once

#include <cstdint>
#include <string>

namespace tournament {

// How the logged player took part in a past tournament.
enum class TapperPlayerStatus { NotPlayed, Played, Won };

// One past tournament as the history shows it.
struct ZVKFinishedTapModel {
    std::string m_tapperId{};
    // Milliseconds since 1970-01-01 UTC.
    std::int64_t m_finishedAt{};
    int m_playersNumber{};
    // Whole money units.
    int m_prize{};
    int m_positionInRanking{};
    TapperPlayerStatus m_playerStatus{TapperPlayerStatus::NotPlayed};
    // The tournament is still running.
    bool m_isActive{};
};

} // namespace tournament
