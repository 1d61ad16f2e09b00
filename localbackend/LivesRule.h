#pragma once
// A player's lives: free lives that come back over time, one every regeneration interval until the player
// has the maximum, and extra lives bought in packs, which never come back by themselves.
//
//   LivesRule rule(settings.m_lives);
//   const LivesNow now = rule.At(account, clockMs);     // free and extra lives, and when the next free one comes
//   if (rule.Spend(account, clockMs)) Play();
//
// Free lives go first: a game takes a free life while there is one, so that the clock of the next free life
// runs as early as it can, and the bought lives are kept for when the free ones are gone. An account keeps
// the free count it had at one moment; the rule derives every later count from it, so no timer runs on the
// server. Pure; any thread.

#include <cstdint>

#include "localbackend/Account.h"
#include "localbackend/EmbeddedBackendSettings.h"

namespace localbackend {

struct LivesNow {
    std::int32_t m_lives{};
    std::int32_t m_extraLives{};
    // Millisecond timestamp of the next free life; 0 when the player has the maximum.
    std::int64_t m_nextLifeAtMs{};

    [[nodiscard]] std::int32_t Total() const { return m_lives + m_extraLives; }
};

class LivesRule {
public:
    // Throws std::invalid_argument for a maximum below 1, an interval below 1 ms or a pack of no lives.
    explicit LivesRule(LivesSettings a_settings);

    [[nodiscard]] const LivesSettings& Settings() const { return m_settings; }
    [[nodiscard]] LivesNow At(const Account& a_account, std::int64_t a_nowMs) const;
    // Gives a new account its full free lives.
    void Fill(Account& a_account, std::int64_t a_nowMs) const;
    // Takes one life, a free one first; false, and nothing changes, when the player has none.
    [[nodiscard]] bool Spend(Account& a_account, std::int64_t a_nowMs) const;
    // Sets the free lives (at most the maximum) and the extra lives, as the server's operator does.
    void Set(Account& a_account, std::int32_t a_free, std::int32_t a_extra, std::int64_t a_nowMs) const;

private:
    // Moves the account's count forward to a_nowMs.
    void Settle(Account& a_account, std::int64_t a_nowMs) const;

    LivesSettings m_settings;
};

} // namespace localbackend
