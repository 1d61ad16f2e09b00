#pragma once
// One player account as the embedded backend keeps it. The password is held only as its salted hash; an
// empty hash means the registration's password step never ran, and such an account cannot be signed in to.
//
// Plain copyable record.

#include <cstdint>
#include <string>
#include <vector>

#include "localbackend/ItemRef.h"

namespace localbackend {

struct Account {
    std::string m_playerId;
    std::string m_userName;
    std::string m_passwordHash;
    std::string m_email;

    // Profile
    std::string m_displayName;
    double m_birthday{};
    std::string m_genre;
    std::string m_biography;
    std::string m_uploadIdMain;
    std::string m_uploadIdThumb;
    // The language code the client sends: other -1, spanish 0, english 1.
    std::int32_t m_language{-1};
    bool m_isUpToDateTermsOfService{};
    bool m_invitationValidated{};
    std::int32_t m_fiscalDataStatus{};

    // Device and push
    bool m_pushNotificationsEnabled{true};
    std::string m_pushId;
    std::string m_pushRegistrationId;
    std::string m_deviceOS;
    std::string m_deviceModel;

    // Game state
    std::int32_t m_dudid{};
    double m_moneyPending{};
    double m_moneyWon{};
    double m_moneyDonated{};
    // The lives the player had at m_livesCountedAtMs; the rule in LivesRule gives the lives of any later time.
    std::int32_t m_lives{};
    std::int64_t m_livesCountedAtMs{};
    // The tournament the player last played and the games played in it.
    std::string m_playedTapperId;
    std::int32_t m_gamesPlayed{};
    // Games won through invitations: played once a tournament's own games are used up, in any tournament.
    std::int32_t m_extraGames{};

    // Tournament profile
    // League: bronze 0, silver 1, gold 2, platinum 3, diamond 4; the skill climbs towards the next one.
    std::int32_t m_league{};
    std::int32_t m_skill{};
    LeagueTickets m_tickets{};
    std::int32_t m_tappersPlayed{};
    std::int32_t m_tappersWon{};
    // The calendar day (days since 1970-01-01 UTC) of the last reported game, and the days in a row up to it.
    std::int64_t m_lastPlayedDay{-1};
    std::int32_t m_daysInARow{};

    // Store
    // The dressed accessories, which rivals face: at most one per slot (sub-category).
    std::vector<ItemRef> m_outfit;
    std::vector<OwnedItem> m_ownedItems;

    [[nodiscard]] bool HasPassword() const { return !m_passwordHash.empty(); }
    [[nodiscard]] std::int32_t GamesPlayedIn(const std::string& a_tapperId) const {
        return m_playedTapperId == a_tapperId ? m_gamesPlayed : 0;
    }
};

} // namespace localbackend
