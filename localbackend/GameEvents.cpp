/*
 * Answers the player's profile, home and notification events: the table is filled with handlers
 * that each take an EventCall and return the JSON answer. They read and change the calling
 * player's account through the call, while the store supplies other players, tournament rows and
 * notifications. Short handlers are lambdas in the table; longer ones forward to private methods,
 * so that the notification kinds share one path for reading and one for marking. Time comes from
 * the call's own timestamp, so the lives and the tournament state in one home answer belong to the
 * same moment.
 */
#include "localbackend/GameEvents.h"

#include <optional>

#include "localbackend/AccountRules.h"
#include "localbackend/AccountService.h"
#include "localbackend/BackendStore.h"
#include "localbackend/LivesRule.h"
#include "localbackend/Participation.h"
#include "localbackend/PlayerRecords.h"
#include "localbackend/ServerNotificationKinds.h"
#include "localbackend/TournamentSchedule.h"

namespace localbackend {
namespace {

// Language codes of the client: other -1, spanish 0, english 1.
bool IsLanguageCode(std::int64_t a_code) {
    return a_code >= -1 && a_code <= 1;
}

} // namespace

// Keeps references, not copies: the store, accounts, schedule and lives rule must outlive this
// object.
GameEvents::GameEvents(BackendStore& a_store, const AccountService& a_accounts, const TournamentSchedule& a_schedule,
                       const LivesRule& a_lives)
    : m_store(a_store), m_accounts(a_accounts), m_schedule(a_schedule), m_lives(a_lives) {}

// Many of the handlers capture this, so the object must stay alive as long as the table can still
// call them.
void GameEvents::AddTo(EventTable& a_table) const {
    AddProfileEvents(a_table);
    AddTournamentEvents(a_table);
    AddNotificationEvents(a_table);
}

void GameEvents::AddProfileEvents(EventTable& a_table) const {
    a_table.emplace("Player_GetMyProfile", [](EventCall& a_call) {
        return ScriptDataAnswer({{"myProfile", MyProfileJson(a_call.m_account)}});
    });
    a_table.emplace("Player_GetOtherPlayer", [this](EventCall& a_call) {
        const std::string id = TextAttribute(a_call.m_attributes, "otherPlayerId").value_or("");
        // A missing or empty id skips the store lookup and ends in the same answer as an unknown
        // player.
        const std::optional<Account> other = id.empty() ? std::nullopt : m_store.FindAccountById(id);
        if (!other) return CodeError("UserDoesntExists");
        return ScriptDataAnswer({{"otherPlayer", OtherPlayerJson(*other)}});
    });
    a_table.emplace("Player_UpdateLanguage", [](EventCall& a_call) {
        const std::optional<std::int64_t> language = IntegerAttribute(a_call.m_attributes, "language");
        // The range check comes before the cast to 32 bits, so the narrowing cannot change the
        // value.
        if (!language || !IsLanguageCode(*language)) return PlainError("error", "unknown language");
        a_call.m_account.m_language = static_cast<std::int32_t>(*language);
        return ScriptDataAnswer();
    });
    a_table.emplace("Player_SetIsUpToDateTermsOfServiceToTrue", [](EventCall& a_call) {
        a_call.m_account.m_isUpToDateTermsOfService = true;
        return ScriptDataAnswer();
    });
    // The client sends no value: the event flips the setting and answers the new one.
    a_table.emplace("Player_UpdatePushNotificationsEnabled", [](EventCall& a_call) {
        a_call.m_account.m_pushNotificationsEnabled = !a_call.m_account.m_pushNotificationsEnabled;
        return ScriptDataAnswer({{"isEnabled", a_call.m_account.m_pushNotificationsEnabled}});
    });
    a_table.emplace("Player_UpdatePlayerProfile", [this](EventCall& a_call) { return UpdateProfile(a_call); });
    a_table.emplace("Player_Logout", [](EventCall& a_call) {
        // The handler only raises a flag on the call; ending the session is left to whoever ran
        // the event, after the answer is made.
        a_call.m_endsSession = true;
        return ScriptDataAnswer();
    });
    a_table.emplace("Player_RemoveAccount", [](EventCall& a_call) {
        // As with logout, nothing is deleted here: the account is still whole while the answer is
        // built, and the flag carries the request onward.
        a_call.m_removesAccount = true;
        return ScriptDataAnswer();
    });
    a_table.emplace("Player_GetBuyLivesInfo", [this](EventCall& a_call) {
        // At works on a copy of the account, so asking for the lives does not move the player's
        // stored count.
        const LivesNow lives = m_lives.At(a_call.m_account, a_call.m_nowMs);
        return ScriptDataAnswer({{"buyLivesInfo", BuyLivesJson(a_call.m_account, lives, m_lives.Settings())}});
    });
}

void GameEvents::AddTournamentEvents(EventTable& a_table) const {
    a_table.emplace("Tapper_GetCurrentTapperAndNextProgrammed",
                    [this](EventCall& a_call) { return HomeState(a_call); });
}

void GameEvents::AddNotificationEvents(EventTable& a_table) const {
    a_table.emplace("Player_GetFiscalDataNotification", [this](EventCall& a_call) {
        return FirstUnread(a_call, s_fiscalDataValidationCode, "fiscalDataNotification");
    });
    a_table.emplace("Player_GetMoneyTransferNotification", [this](EventCall& a_call) {
        return FirstUnread(a_call, s_transferMoneyCode, "moneyTransferNotification");
    });
    a_table.emplace("Notification_GetRetryNotifications", [this](EventCall& a_call) {
        // All unread ones go out together, so with none the key is still there with an empty list,
        // unlike FirstUnread, which leaves its key out. The stored text is parsed so that it
        // travels as JSON and not as a quoted string.
        Json list = Json::array();
        for (const StoredNotification& notification :
             m_store.UnreadNotifications(a_call.m_account.m_playerId, s_invitationValidatedCode))
            list.push_back(Json::parse(notification.m_dataText));
        return ScriptDataAnswer({{"notifications", std::move(list)}});
    });
    a_table.emplace("Notification_GetLoserPrizeNotification", [](EventCall& a_call) {
        const StoredLoserPrize& stored = a_call.m_account.m_loserPrize;
        // No prize yet and a prize already read look the same to the client: an answer without the
        // key.
        if (!stored.m_given || stored.m_read) return ScriptDataAnswer();
        return ScriptDataAnswer({{"notification", engine::json::ToJson(stored.m_prize)}});
    });
    a_table.emplace("Notification_LoserPrizeNotification", [](EventCall& a_call) {
        const StoredLoserPrize& stored = a_call.m_account.m_loserPrize;
        // This event ignores the read flag, so the last prize can be shown again after it was
        // read; only a player who was never given one gets the error.
        if (!stored.m_given) return PlainError("loserPrize", "no tournament lost yet");
        return ScriptDataAnswer({{"loserPrize", engine::json::ToJson(stored.m_prize)}});
    });
    a_table.emplace("Notification_LoserPrizeNotificationRead", [](EventCall& a_call) {
        // Only the flag changes; the prize itself stays for Notification_LoserPrizeNotification.
        a_call.m_account.m_loserPrize.m_read = true;
        return ScriptDataAnswer();
    });
    // The three read marks differ only in the attribute that carries the notification's id.
    a_table.emplace("Player_FiscalDataNotificationRead",
                    [this](EventCall& a_call) { return MarkRead(a_call, "fiscalDataId"); });
    a_table.emplace("Player_MoneyTransferNotificationRead",
                    [this](EventCall& a_call) { return MarkRead(a_call, "moneyTransferId"); });
    a_table.emplace("Notification_RetryNotificationRead",
                    [this](EventCall& a_call) { return MarkRead(a_call, "notificationId"); });
}

// Applies the fields the form contains and leaves the others as they were. The answer is built
// last, so it shows the account with the new values.
Json GameEvents::UpdateProfile(EventCall& a_call) const {
    const Json* profile = ObjectAttribute(a_call.m_attributes, "profilePlayerData");
    if (!profile) return PlainError("error", "profilePlayerData is missing");
    Account& account = a_call.m_account;
    // A birthday that is absent or not a number keeps the stored one and is no error.
    if (const auto birthday = profile->find("birthday"); birthday != profile->end() && birthday->is_number())
        account.m_birthday = birthday->get<double>();
    if (const std::optional<std::string> genre = TextAttribute(*profile, "genre")) account.m_genre = *genre;
    // The profile form sends the e-mail empty when it does not change it.
    if (const std::optional<std::string> email = TextAttribute(*profile, "email"); email && !email->empty()) {
        // CheckEmail hands back a finished answer when it objects. The move is written out because
        // returning a dereferenced optional would copy the JSON.
        if (std::optional<Json> refused = CheckEmail(*email)) return std::move(*refused);
        if (m_store.IsEmailTaken(*email, account.m_playerId))
            return CodeError("FieldAlreadyExists", {{"field", "email"}});
        account.m_email = *email;
    }
    if (const std::optional<std::string> main = TextAttribute(*profile, "uploadIdMain")) account.m_uploadIdMain = *main;
    if (const std::optional<std::string> thumb = TextAttribute(*profile, "uploadIdThumb"))
        account.m_uploadIdThumb = *thumb;
    return ScriptDataAnswer({{"player", m_accounts.PlayerJson(account)}});
}

// Gathers the schedule, the lives and the player's games into one HomeFacts and lets HomeViewJson
// shape the answer. The games left are the unused retries, never below 0, plus the extra games:
// with 3 retries, 1 game played and 2 extra games that is 2 + 2 = 4; with 5 played it is 0 + 2 =
// 2.
Json GameEvents::HomeState(EventCall& a_call) const {
    const TournamentMoment moment = m_schedule.At(a_call.m_nowMs);
    const std::int32_t played = a_call.m_account.GamesPlayedIn(moment.m_current.Id());
    // The values are positional and must follow the order of the members of HomeFacts. The last
    // flag before the time is true only when the tournament is not open and the player has no
    // result to wait for or fetch.
    const HomeFacts facts{moment,
                          m_lives.At(a_call.m_account, a_call.m_nowMs),
                          m_schedule.Settings().m_prize,
                          std::max(0, m_schedule.Settings().m_retries - played) + a_call.m_account.m_extraGames,
                          played > 0,
                          !moment.m_open && !IsResultAwaited(moment.m_current, a_call.m_account.m_playerId),
                          a_call.m_nowMs};
    return ScriptDataAnswer({{"response", HomeViewJson(a_call.m_account, facts)}});
}

bool GameEvents::IsResultAwaited(const TournamentWindow& a_closed, const std::string& a_playerId) const {
    // Until the store has closed the tournament its results are not settled, so everybody waits,
    // whether or not they took part.
    if (!m_store.IsTournamentClosed(a_closed.m_number)) return true;
    const std::optional<Participation> row = m_store.FindParticipation(a_closed.Id(), a_playerId);
    // A player without a row did not take part and has nothing to wait for; a row counts only
    // while its result is Pending.
    return row && row->m_resultState == ResultState::Pending;
}

// Looks up one kind for the calling player and answers its stored data. It does not mark the
// notification as read: that is left to the matching read event, which goes through MarkRead.
Json GameEvents::FirstUnread(const EventCall& a_call, std::string_view a_kind, std::string_view a_answerKey) const {
    const std::vector<StoredNotification> unread = m_store.UnreadNotifications(a_call.m_account.m_playerId, a_kind);
    if (unread.empty()) return ScriptDataAnswer();
    return ScriptDataAnswer({{std::string(a_answerKey), Json::parse(unread.front().m_dataText)}});
}

Json GameEvents::MarkRead(EventCall& a_call, std::string_view a_idAttribute) const {
    const std::optional<std::string> id = TextAttribute(a_call.m_attributes, a_idAttribute);
    // The message names the attribute, for example "fiscalDataId is missing", as three events
    // share this method.
    if (!id) return PlainError("error", std::string(a_idAttribute) + " is missing");
    // Marking an unknown or already read notification changes nothing and is no error: the mark may be a re-send.
    m_store.MarkNotificationRead(a_call.m_account.m_playerId, *id);
    return ScriptDataAnswer();
}

} // namespace localbackend
