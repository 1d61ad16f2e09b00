#pragma once
// One player account as the embedded backend keeps it. The password is held only as its salted hash; an
// empty hash means the registration's password step never ran, and such an account cannot be signed in to.
//
// Plain copyable record.

#include <cstdint>
#include <string>
#include <vector>

#include "localbackend/AccountParts.h"
#include "localbackend/ItemRef.h"
#include "localbackend/Money.h"

namespace localbackend {

struct Account {
    std::string m_playerId;
    std::string m_userName;
    std::string m_passwordHash;
    std::string m_email;

    // Profile
    // What an unset birthday is stored as: the client reads any birthday at or below it as none given.
    static constexpr double UNSET_BIRTHDAY_MS = -2208987916000.0;

    std::string m_displayName;
    double m_birthday{UNSET_BIRTHDAY_MS};
    std::string m_genre;
    std::string m_biography;
    std::string m_uploadIdMain;
    std::string m_uploadIdThumb;
    // The language code the client sends: other -1, spanish 0, english 1.
    std::int32_t m_language{-1};
    bool m_isUpToDateTermsOfService{};
    bool m_invitationValidated{};
    // FiscalDataStatus: Unespecified 0, InProcess 1, Validated 2, Error 3.
    std::int32_t m_fiscalDataStatus{};
    FiscalData m_fiscalData{};
    // The rate-the-app prompt: rated for good, or put off until some days after m_rateUsLaterAtMs.
    bool m_ratedApp{};
    std::int64_t m_rateUsLaterAtMs{};

    // Device and push
    bool m_pushNotificationsEnabled{true};
    std::string m_pushId;
    std::string m_pushRegistrationId;
    std::string m_deviceOS;
    std::string m_deviceModel;

    // Game state
    std::int32_t m_dudid{};

    // Wallet, in whole cents. Pending money may be claimed or spent; a claim moves it on hold until its
    // transfer is settled, and m_claimDonatedCents of the hold goes to the charity.
    Cents m_moneyPendingCents{};
    Cents m_moneyWonCents{};
    Cents m_moneyDonatedCents{};
    Cents m_moneyOnHoldCents{};
    Cents m_claimDonatedCents{};

    // Free lives: the count the player had at m_livesCountedAtMs; LivesRule gives the count of any later time.
    std::int32_t m_lives{};
    std::int64_t m_livesCountedAtMs{};
    // Bought lives: they never come back by themselves and are spent only once no free life is left.
    std::int32_t m_extraLives{};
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
    // The tournament in which the outfit was last sent: each tournament's first entry asks for a defence.
    std::string m_dressedTapperId;
    std::vector<OwnedItem> m_ownedItems;
    StoredLoserPrize m_loserPrize{};

    // Arcade: the played levels of its one world, in level order, and the Dudid its medals won.
    std::vector<ArcadeLevelRecord> m_arcadeLevels;
    std::int32_t m_arcadeDudid{};

    [[nodiscard]] bool HasPassword() const { return !m_passwordHash.empty(); }
    [[nodiscard]] bool IsTransferInProcess() const { return m_moneyOnHoldCents > 0; }
    [[nodiscard]] std::int32_t GamesPlayedIn(const std::string& a_tapperId) const {
        return m_playedTapperId == a_tapperId ? m_gamesPlayed : 0;
    }
};

} // namespace localbackend
