#pragma once
// The embedded backend's rate-the-app prompt: when to ask a player to rate the app, and the two answers.
//
//   RateUsEvents rateUs;
//   rateUs.AddTo(events);
//
// A player who has won prize money is asked, on leaving the wallet ("Player_RateUsWalletBack") and on a
// won tournament's result ("Player_RateUsWon"), until the player rates the app ("Player_RateUsYes", never
// asked again) or puts it off ("Player_RateUsLater", not asked for the next three days). Main thread.

#include <cstdint>

#include "localbackend/EventTable.h"

namespace localbackend {

class RateUsEvents {
public:
    static constexpr std::int64_t LATER_MS = 3LL * 24 * 3600 * 1000;

    RateUsEvents() = default;
    RateUsEvents(const RateUsEvents&) = delete;
    RateUsEvents& operator=(const RateUsEvents&) = delete;

    void AddTo(EventTable& a_table) const;
    [[nodiscard]] static bool ShouldAsk(const Account& a_account, std::int64_t a_nowMs);
};

} // namespace localbackend
