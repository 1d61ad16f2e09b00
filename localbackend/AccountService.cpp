#include "localbackend/AccountService.h"

#include "engine/core/Log.h"
#include "localbackend/AccountRules.h"
#include "localbackend/BackendStore.h"
#include "localbackend/LivesRule.h"
#include "localbackend/PlayerRecords.h"
#include "localbackend/RandomIds.h"
#include "localbackend/ServerNotificationKinds.h"
#include "localbackend/Inventory.h"

namespace localbackend {
namespace {

constexpr std::string_view RECOVERY_ACTION{"registrationRecovery"};

std::string ScriptAction(const Json& a_attributes) {
    const Json* scriptData = ObjectAttribute(a_attributes, "scriptData");
    return scriptData ? TextAttribute(*scriptData, "action").value_or("") : std::string();
}

// Games an inviter wins for each guest, and the attempts the invitation form shows.
constexpr std::int32_t RETRIES_BY_INVITATION{1};
constexpr std::int32_t INVITATION_ATTEMPTS{3};

Json InvalidCredentials() {
    return CodeError("InvalidAuthenticationCredentials");
}

Json AlreadyExists(std::string_view a_field) {
    return CodeError("FieldAlreadyExists", {{"field", a_field}});
}

} // namespace

AccountService::AccountService(BackendStore& a_store, const EmbeddedBackendSettings& a_settings,
                               const LivesRule& a_lives)
    : m_store(a_store), m_settings(a_settings), m_lives(a_lives),
      m_hasher(a_settings.m_passwordIterations, a_settings.m_maxPasswordIterations) {}

SignInResult AccountService::Register(const Json& a_attributes, std::int64_t a_nowMs) {
    const std::string userName = TextAttribute(a_attributes, "userName").value_or("");
    if (std::optional<Json> refused = CheckUserName(userName)) return {std::move(*refused)};
    const std::string password = TextAttribute(a_attributes, "password").value_or("");
    if (!password.empty())
        if (std::optional<Json> refused = CheckPassword(password)) return {std::move(*refused)};

    if (const std::optional<Account> existing = m_store.FindAccountByName(userName)) {
        // Resuming an unfinished registration reopens the account only while its password step has not run,
        // so that nobody takes over a finished account by its name.
        if (ScriptAction(a_attributes) == RECOVERY_ACTION && !existing->HasPassword() && password.empty())
            return SignedIn(*existing);
        return {AlreadyExists("userName")};
    }

    Account account;
    account.m_playerId = NewRandomId("p");
    account.m_userName = userName;
    account.m_displayName = TextAttribute(a_attributes, "displayName").value_or(userName);
    if (!password.empty()) account.m_passwordHash = m_hasher.Hash(password);
    m_lives.Fill(account, a_nowMs);
    GiveStarterItems(m_settings.m_catalogue, account);
    m_store.SaveAccount(account);
    engine::Log::Message("LocalBackend: registered the player " + account.m_playerId);
    return SignedIn(account);
}

SignInResult AccountService::Authenticate(const Json& a_attributes) {
    const std::string userName = TextAttribute(a_attributes, "userName").value_or("");
    if (const std::string action = ScriptAction(a_attributes); !action.empty()) return {RunAction(action, userName)};

    const std::string password = TextAttribute(a_attributes, "password").value_or("");
    const std::optional<Account> account = userName.empty() ? std::nullopt : m_store.FindAccountByName(userName);
    if (!account || !account->HasPassword()) {
        // As long as a real check, so that the answer's delay does not tell an unknown name from a wrong password.
        static_cast<void>(m_hasher.Verify(password, StandInHash()));
        return {InvalidCredentials()};
    }
    if (password.empty() || !m_hasher.Verify(password, account->m_passwordHash)) return {InvalidCredentials()};
    return SignedIn(*account);
}

const std::string& AccountService::StandInHash() {
    if (m_standInHash.empty()) m_standInHash = m_hasher.Hash(NewRandomId("stand-in"));
    return m_standInHash;
}

Json AccountService::ChangeUserDetails(Account& a_account, const Json& a_attributes) const {
    const std::string oldPassword = TextAttribute(a_attributes, "oldPassword").value_or("");
    const std::string newPassword = TextAttribute(a_attributes, "newPassword").value_or("");
    // Without an error code the client reads a refused change as a wrong current password.
    if (oldPassword.empty() || !m_hasher.Verify(oldPassword, a_account.m_passwordHash))
        return PlainError("oldPassword", "INVALID");
    if (std::optional<Json> refused = CheckPassword(newPassword)) return std::move(*refused);
    a_account.m_passwordHash = m_hasher.Hash(newPassword);
    return ScriptDataAnswer();
}

void AccountService::AddTo(EventTable& a_table) const {
    a_table.emplace("Player_SetPassword", [this](EventCall& a_call) { return SetPassword(a_call); });
    a_table.emplace("Player_SetEmail", [this](EventCall& a_call) { return SetEmail(a_call); });
    a_table.emplace("Player_ValidateInvitation", [this](EventCall& a_call) { return ValidateInvitation(a_call); });
}

Json AccountService::PlayerJson(const Account& a_account) const {
    return AuthenticatedPlayerJson(
        a_account, {m_settings.m_compilationNumber, m_store.HasUnreadNotifications(a_account.m_playerId)});
}

SignInResult AccountService::SignedIn(const Account& a_account) const {
    Json answer = Json::object();
    answer["userId"] = a_account.m_playerId;
    answer["displayName"] = a_account.m_displayName;
    answer["scriptData"] = Json{{"player", PlayerJson(a_account)}};
    return {std::move(answer), a_account.m_playerId};
}

Json AccountService::RunAction(const std::string& a_action, const std::string& a_userName) const {
    if (a_action == "sendPasswordRecovery") {
        // The client takes this error code for the recovery mail being on its way; this server sends no mail.
        // The recovery form takes a user name or the account's e-mail address.
        // No account is left out of the address search; an empty view would bind as SQL NULL and match none.
        const bool isEmail = a_userName.find('@') != std::string::npos;
        if (m_store.FindAccountByName(a_userName) || (isEmail && m_store.IsEmailTaken(a_userName, "")))
            return CodeError("ForgotPasswordSuccess");
        return PlainError("error", "unknown user");
    }
    // A device without a gyroscope leaves an e-mail to be told when the game runs on it; nothing to keep here.
    if (a_action == "sendDeviceModel") return ScriptDataAnswer();
    return PlainError("error", "unknown action");
}

Json AccountService::SetPassword(EventCall& a_call) const {
    // The last step of registration; a finished account changes its password through the old one.
    if (a_call.m_account.HasPassword()) return AlreadyExists("password");
    const std::string password = TextAttribute(a_call.m_attributes, "password").value_or("");
    if (std::optional<Json> refused = CheckPassword(password)) return std::move(*refused);
    a_call.m_account.m_passwordHash = m_hasher.Hash(password);
    return ScriptDataAnswer({{"player", PlayerJson(a_call.m_account)}});
}

Json AccountService::SetEmail(EventCall& a_call) const {
    const std::string email = TextAttribute(a_call.m_attributes, "email").value_or("");
    if (std::optional<Json> refused = CheckEmail(email)) return std::move(*refused);
    if (m_store.IsEmailTaken(email, a_call.m_account.m_playerId)) return AlreadyExists("email");
    a_call.m_account.m_email = email;
    return ScriptDataAnswer({{"player", PlayerJson(a_call.m_account)}});
}

Json AccountService::ValidateInvitation(EventCall& a_call) const {
    const std::string code = TextAttribute(a_call.m_attributes, "invitationCode").value_or("");
    Account& guest = a_call.m_account;
    const std::optional<Account> inviter = code.empty() ? std::nullopt : m_store.FindAccountByName(code);
    if (!inviter) return CodeError("ValidateWrongCode");
    if (inviter->m_playerId == guest.m_playerId) return CodeError("ValidateOwnCode");
    // The inviter is told, and wins the games, once, however often the guest's form sends the code.
    if (!guest.m_invitationValidated) {
        guest.m_invitationValidated = true;
        Account rewarded = *inviter;
        rewarded.m_extraGames += RETRIES_BY_INVITATION;
        m_store.SaveAccount(rewarded);
        const std::string id = NewRandomId("rn");
        m_store.AddNotification({id, inviter->m_playerId, std::string(s_invitationValidatedCode),
                                 CompactText(InvitationRetryJson(*inviter, {guest.m_playerId, guest.m_userName}, id,
                                                                 RETRIES_BY_INVITATION))});
    }
    return ScriptDataAnswer(
        {{"invitation",
          {{"retries", 0}, {"maxRetries", INVITATION_ATTEMPTS}, {"invitationCode", InvitationCodeOf(*inviter)}}}});
}

} // namespace localbackend
