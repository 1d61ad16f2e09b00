/*
 * Decides from three account fields whether to show the rating prompt and records the player's
 * reply in two of them, where the next question finds it.
 */
#include "localbackend/RateUsEvents.h"

namespace localbackend {

void RateUsEvents::AddTo(EventTable& a_table) const {
    const auto ask = [](EventCall& a_call) {
        return ScriptDataAnswer({{"show", ShouldAsk(a_call.m_account, a_call.m_nowMs)}});
    };
    a_table.emplace("Player_RateUsWalletBack", ask);
    a_table.emplace("Player_RateUsWon", ask);
    a_table.emplace("Player_RateUsYes", [](EventCall& a_call) {
        a_call.m_account.m_ratedApp = true;
        return ScriptDataAnswer();
    });
    a_table.emplace("Player_RateUsLater", [](EventCall& a_call) {
        a_call.m_account.m_rateUsLaterAtMs = a_call.m_nowMs;
        return ScriptDataAnswer();
    });
}

bool RateUsEvents::ShouldAsk(const Account& a_account, std::int64_t a_nowMs) {
    // Zero counts as not put off. The comparison is strict, so the prompt is due again exactly
    // LATER_MS after the reply.
    const bool putOff = a_account.m_rateUsLaterAtMs != 0 && a_nowMs < a_account.m_rateUsLaterAtMs + LATER_MS;
    return !a_account.m_ratedApp && !putOff && a_account.m_moneyWonCents > 0;
}

} // namespace localbackend
