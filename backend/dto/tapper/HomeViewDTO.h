#pragma once

#include <utility>

#include "backend/dto/tapper/NextProgrammedTapperDTO.h"
#include "backend/dto/tapper/PreviewTapperDTO.h"
#include "backend/dto/tapper/ZVKGameState.h"
#include "engine/json/FieldList.h"

namespace backend {

// The home's view of the tournaments: retries left, lives, pending money, the current and the next
// tournament. It yields the home's game state.
class HomeViewDTO {
public:
    HomeViewDTO() = default;
    // Lives, next-life time and pending money start at 0.
    HomeViewDTO(int a_luxes, PreviewTapperDTO a_currentTapper, NextProgrammedTapperDTO a_nextProgrammedTapper);

    // Game state
    [[nodiscard]] bool IsThereCurrentGame() const { return !m_currentTapper.TapperId().empty(); }
    // Throws std::out_of_range for a current tournament whose status has no member.
    [[nodiscard]] home::ZVKGameState Status() const;
    // The same tournament in the same status with the same retries; never true without a tournament.
    [[nodiscard]] bool SameAs(const HomeViewDTO& a_other) const;
    void UpdateCurrentTapper(PreviewTapperDTO a_preview) { m_currentTapper = std::move(a_preview); }
    // The same state with other retries left.
    [[nodiscard]] HomeViewDTO CopyWithDudid(int a_dudid) const {
        HomeViewDTO copy(*this);
        copy.m_dudid = a_dudid;
        return copy;
    }

    // Fields. The backend calls the retries left in the current tournament "dudid".
    [[nodiscard]] int Dudid() const { return m_dudid; }
    [[nodiscard]] int TotalLives() const { return m_totalLives; }
    // When the next life arrives, a millisecond timestamp (UTC); 0 when none is on its way.
    [[nodiscard]] double TimerLives() const { return m_timerLives; }
    [[nodiscard]] float Money() const { return m_moneyPending; }
    [[nodiscard]] const PreviewTapperDTO& CurrentTapper() const { return m_currentTapper; }
    [[nodiscard]] const NextProgrammedTapperDTO& NextProgrammedTapper() const { return m_nextProgrammedTapper; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(
            Field("dudid", &HomeViewDTO::m_dudid), Field("totalLives", &HomeViewDTO::m_totalLives),
            Field("timerLives", &HomeViewDTO::m_timerLives), Field("moneyPending", &HomeViewDTO::m_moneyPending),
            Field("currentTapper", &HomeViewDTO::m_currentTapper),
            Field("nextProgrammedTapper", &HomeViewDTO::m_nextProgrammedTapper));
    }
    bool operator==(const HomeViewDTO&) const = default;

private:
    int m_dudid{};
    int m_totalLives{};
    double m_timerLives{};
    float m_moneyPending{};
    PreviewTapperDTO m_currentTapper;
    NextProgrammedTapperDTO m_nextProgrammedTapper;
};

} // namespace backend
