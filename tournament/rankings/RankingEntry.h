#pragma once

#include <string>

#include "backend/dto/tapper/TicketsNumber.h"

namespace tournament {

// The style of a ranking row: as the template shows it, another player's, the logged player's, or the
// footer's row of a player outside the listed ranking.
enum class RankingEntryStyle { None, Other, Own, OutOfRanking };

// One row of a ranking as the rows show it. A row is public when its player accepted the current terms
// or it is the logged player's own; the name and photos of any other row stay hidden.
//
//   RankingEntry row(player.UserName(), player.IsUpToDateTermsOfService(), isMe, player.UploadIdThumb(),
//                    player.UploadIdMain());
//   row.m_position = 4;   row.m_prize = 2.5f;
//   label.SetText(row.UserName());                // "Ranking_UnknownUser", localised, when not public
//
// A plain copyable record; UserName reads the localisation on the main thread.
class RankingEntry {
public:
    RankingEntry() = default;
    RankingEntry(std::string a_userName, bool a_acceptedTerms, bool a_itsMe, std::string a_uploadIdThumb,
                 std::string a_photoBig);

    [[nodiscard]] bool UserIsPublic() const noexcept { return m_acceptedTerms || m_itsMe; }
    [[nodiscard]] bool ItsMe() const noexcept { return m_itsMe; }
    [[nodiscard]] std::string UserName() const;
    [[nodiscard]] std::string UploadIdThumb() const { return UserIsPublic() ? m_uploadIdThumb : std::string(); }
    [[nodiscard]] std::string PhotoBig() const { return UserIsPublic() ? m_photoBig : std::string(); }

    // Tickets by league; none in the donations ranking.
    backend::TicketsNumber m_tickets{};
    // The league (0 bronze to 4 diamond) in a tournament ranking; the money donated in the donations one.
    float m_rightData{};
    // The money prize of the tournament, or the money won of the donations ranking.
    float m_prize{};
    std::string m_playerId{};
    // The place shown, from 1; 0 for the footer's row, which has none.
    int m_position{};

private:
    std::string m_userName;
    bool m_acceptedTerms{};
    bool m_itsMe{};
    std::string m_uploadIdThumb;
    std::string m_photoBig;
};

} // namespace tournament
