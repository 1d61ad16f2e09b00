#pragma once
// The custom events the embedded backend answers: one handler per event key, run for the signed-in
// player's account.
//
//   a_table.emplace("Player_GetWallet", [](EventCall& a_call) {
//       return ScriptDataAnswer({{"myWallet", WalletJson(a_call.m_account)}});
//   });
//
// A handler changes the account in place; the backend stores it, with the answer, when the answer is a
// success, and drops every change of an error answer. Main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "localbackend/Account.h"
#include "localbackend/WireAnswers.h"

namespace localbackend {

struct EventCall {
    Account& m_account;
    const Json& m_attributes;
    std::int64_t m_nowMs{};
    // Set by the events after which the session is over (logout).
    bool m_endsSession{};
    // Set by the removal of the account: it is deleted instead of stored, and the session ends.
    bool m_removesAccount{};
};

using EventHandler = std::function<Json(EventCall&)>;
using EventTable = std::map<std::string, EventHandler, std::less<>>;

} // namespace localbackend
