#pragma once
// Lives that come back over time: one every regeneration interval until the player has the maximum.
//
//   LivesRule rule(settings.m_lives);
//   const LivesNow now = rule.At(account, clockMs);     // lives and when the next one arrives (0: none coming)
//   if (rule.Spend(account, clockMs)) Play();
//
// An account keeps the count it had at one moment; the rule derives every later count from it, so no timer
// runs on the server. Pure; any thread.

#include <cstdint>

#include "localbackend/Account.h"
#include "localbackend/EmbeddedBackendSettings.h"

namespace localbackend {

struct LivesNow {
    std::int32_t m_lives{};
    // Millisecond timestamp of the next life; 0 when the player has the maximum.
    std::int64_t m_nextLifeAtMs{};
};

class LivesRule {
public:
    // Throws std::invalid_argument for a maximum below 1 or an interval below 1 ms.
    explicit LivesRule(LivesSettings a_settings);

    [[nodiscard]] LivesNow At(const Account& a_account, std::int64_t a_nowMs) const;
    // Gives a new account its full lives.
    void Fill(Account& a_account, std::int64_t a_nowMs) const;
    // Takes one life; false, and nothing changes, when the player has none.
    [[nodiscard]] bool Spend(Account& a_account, std::int64_t a_nowMs) const;

private:
    // Moves the account's count forward to a_nowMs.
    void Settle(Account& a_account, std::int64_t a_nowMs) const;

    LivesSettings m_settings;
};

} // namespace localbackend
