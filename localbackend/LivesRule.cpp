/*
 * Derives a player's lives from a stored count and the moment it was taken. Settle brings both up
 * to date; Spend runs it on the account itself, At on a copy, so that asking changes nothing.
 */
#include "localbackend/LivesRule.h"

#include <algorithm>
#include <stdexcept>

namespace localbackend {

LivesRule::LivesRule(LivesSettings a_settings) : m_settings(a_settings) {
    // Settle divides by the interval, so 0 must never get past here.
    if (m_settings.m_maxLives < 1 || m_settings.m_regenerationMs < 1)
        throw std::invalid_argument("LivesRule: needs at least one life and an interval of at least 1 ms");
    for (const std::int32_t lives : m_settings.m_packLives)
        if (lives < 1) throw std::invalid_argument("LivesRule: every lives pack must give at least one life");
}

LivesNow LivesRule::At(const Account& a_account, std::int64_t a_nowMs) const {
    Account settled = a_account;
    Settle(settled, a_nowMs);
    const bool full = settled.m_lives >= m_settings.m_maxLives;
    return LivesNow{settled.m_lives, std::max(0, settled.m_extraLives),
                    full ? 0 : settled.m_livesCountedAtMs + m_settings.m_regenerationMs};
}

void LivesRule::Fill(Account& a_account, std::int64_t a_nowMs) const {
    a_account.m_lives = m_settings.m_maxLives;
    a_account.m_livesCountedAtMs = a_nowMs;
}

bool LivesRule::Spend(Account& a_account, std::int64_t a_nowMs) const {
    Settle(a_account, a_nowMs);
    if (a_account.m_lives <= 0) {
        if (a_account.m_extraLives <= 0) return false;
        --a_account.m_extraLives;
        return true;
    }
    // A full player's clock starts with the first life spent.
    if (a_account.m_lives >= m_settings.m_maxLives) a_account.m_livesCountedAtMs = a_nowMs;
    --a_account.m_lives;
    return true;
}

void LivesRule::Set(Account& a_account, std::int32_t a_free, std::int32_t a_extra, std::int64_t a_nowMs) const {
    a_account.m_lives = std::clamp(a_free, 0, m_settings.m_maxLives);
    a_account.m_livesCountedAtMs = a_nowMs;
    a_account.m_extraLives = std::max(0, a_extra);
}

void LivesRule::Settle(Account& a_account, std::int64_t a_nowMs) const {
    if (a_account.m_lives >= m_settings.m_maxLives) {
        // A full player gains nothing, so the moment just follows the clock, never backwards.
        a_account.m_livesCountedAtMs = std::max(a_account.m_livesCountedAtMs, a_nowMs);
        return;
    }
    // A clock that stands still or went back must not yield a negative gain.
    if (a_nowMs <= a_account.m_livesCountedAtMs) return;
    const std::int64_t gained = (a_nowMs - a_account.m_livesCountedAtMs) / m_settings.m_regenerationMs;
    const std::int64_t lives = std::min<std::int64_t>(m_settings.m_maxLives, a_account.m_lives + gained);
    // The moment advances by whole intervals only, so a started one is not lost. With a maximum of
    // 5, an interval of 1000 and 2 lives counted at 0, the time 2500 gives 2 + 2 = 4 lives counted
    // at 2000, and At reports the next life at 3000.
    a_account.m_livesCountedAtMs =
        lives >= m_settings.m_maxLives ? a_nowMs : a_account.m_livesCountedAtMs + gained * m_settings.m_regenerationMs;
    a_account.m_lives = static_cast<std::int32_t>(lives);
}

} // namespace localbackend
