#pragma once
// Accounts of the embedded backend: registration in stages (the name first, with no password, then the
// password, the e-mail and the invitation code of the player who invited this one), sign-in, the sign-in
// script actions, change of password and e-mail.
//
//   AccountService accounts(store, settings, lives);
//   const SignInResult result = accounts.Authenticate(attributes, nowMs);
//   if (result.m_playerId) session = *result.m_playerId;
//   accounts.AddTo(events);   // "Player_SetPassword", "Player_SetEmail", "Player_ValidateInvitation"
//
// Passwords are kept only as salted PBKDF2 hashes and are never written to a log or an answer. An account
// whose password step never ran cannot be signed in to, with an empty password or any other. Sign-in
// failures do not tell an unknown name from a wrong password. Main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "localbackend/Account.h"
#include "localbackend/EmbeddedBackendSettings.h"
#include "localbackend/EventTable.h"
#include "localbackend/PasswordHasher.h"
#include "localbackend/WireAnswers.h"

namespace localbackend {

class BackendStore;
class LivesRule;

struct SignInResult {
    Json m_answer;
    // The player the session now belongs to; nothing when the request signed no one in.
    std::optional<std::string> m_playerId{};
};

class AccountService {
public:
    AccountService(BackendStore& a_store, const EmbeddedBackendSettings& a_settings, const LivesRule& a_lives);
    AccountService(const AccountService&) = delete;
    AccountService& operator=(const AccountService&) = delete;

    // The account requests of the SDK ---------------------------------------------------------------------
    [[nodiscard]] SignInResult Register(const Json& a_attributes, std::int64_t a_nowMs);
    // A sign-in, or, with "scriptData"."action", one of the script actions riding on a sign-in request.
    [[nodiscard]] SignInResult Authenticate(const Json& a_attributes);
    [[nodiscard]] Json ChangeUserDetails(Account& a_account, const Json& a_attributes) const;

    // The account events --------------------------------------------------------------------------------
    void AddTo(EventTable& a_table) const;

    // The logged player as the client's player record reads it.
    [[nodiscard]] Json PlayerJson(const Account& a_account) const;

private:
    [[nodiscard]] SignInResult SignedIn(const Account& a_account) const;
    [[nodiscard]] Json RunAction(const std::string& a_action, const std::string& a_userName) const;
    [[nodiscard]] Json SetPassword(EventCall& a_call) const;
    [[nodiscard]] Json SetEmail(EventCall& a_call) const;
    [[nodiscard]] Json ValidateInvitation(EventCall& a_call) const;
    // The hash of a password nobody knows, made on first use.
    [[nodiscard]] const std::string& StandInHash();

    BackendStore& m_store;
    const EmbeddedBackendSettings& m_settings;
    const LivesRule& m_lives;
    PasswordHasher m_hasher;
    std::string m_standInHash{};
};

} // namespace localbackend
