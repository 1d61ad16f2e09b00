#pragma once
// The records the embedded backend answers with, built from its accounts in the members and order the
// client's records read. No record ever carries a password or its hash.
//
//   answer["scriptData"]["player"] = AuthenticatedPlayerJson(account, {29, store.HasUnreadNotifications(id)});
//
// Pure functions; any thread.

#include <cstdint>
#include <string>

#include "localbackend/Account.h"
#include "localbackend/EmbeddedBackendSettings.h"
#include "localbackend/LivesRule.h"
#include "localbackend/TournamentSchedule.h"
#include "localbackend/WireAnswers.h"

namespace localbackend {

struct SignInFacts {
    std::int32_t m_compilationNumber{};
    bool m_hasPendingNotifications{};
};

// What the home's tournament card shows of one player at one moment.
struct HomeFacts {
    TournamentMoment m_moment;
    LivesNow m_lives;
    std::int32_t m_prize{};
    std::int32_t m_retriesLeft{};
    bool m_played{};
    // The closed tournament's results are made and the player has none left to fetch: the home shows no
    // current tournament until the next one opens.
    bool m_resultsHandedOver{};
    std::int64_t m_nowMs{};
};

// A player's own invitation code, which other players enter when they register: the user name.
[[nodiscard]] std::string InvitationCodeOf(const Account& a_account);

// The guest who entered an inviter's invitation code.
struct InvitationGuest {
    std::string m_playerId;
    std::string m_userName;
};

[[nodiscard]] Json AuthenticatedPlayerJson(const Account& a_account, const SignInFacts& a_facts);
[[nodiscard]] Json MyProfileJson(const Account& a_account);
[[nodiscard]] Json OtherPlayerJson(const Account& a_account);
[[nodiscard]] Json HomeViewJson(const Account& a_account, const HomeFacts& a_facts);
[[nodiscard]] Json BuyLivesJson(const Account& a_account, const LivesNow& a_lives, const LivesSettings& a_settings);
[[nodiscard]] Json WalletJson(const Account& a_account, const WalletSettings& a_settings);
// The inviter's notification that a guest entered their code, worth a_retries more games.
[[nodiscard]] Json InvitationRetryJson(const Account& a_inviter, const InvitationGuest& a_guest,
                                       const std::string& a_notificationId, std::int32_t a_retries);

} // namespace localbackend
