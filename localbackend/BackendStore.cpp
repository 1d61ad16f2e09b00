#include "localbackend/BackendStore.h"

#include <system_error>
#include <tuple>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "engine/json/FieldList.h"
#include "engine/json/Json.h"
#include "engine/storage/PrivateFiles.h"
#include "engine/storage/SqliteDatabase.h"
#include "engine/storage/SqliteStatement.h"
#include "engine/storage/StorageError.h"

namespace localbackend {
namespace {

using engine::SqliteStatement;
using Json = nlohmann::ordered_json;

constexpr std::string_view s_schema{R"(
    PRAGMA journal_mode = WAL;
    CREATE TABLE IF NOT EXISTS accounts (
        player_id TEXT PRIMARY KEY,
        user_name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        password_hash TEXT NOT NULL,
        email TEXT NOT NULL COLLATE NOCASE,
        profile TEXT NOT NULL) STRICT;
    CREATE TABLE IF NOT EXISTS answered_requests (
        sequence INTEGER PRIMARY KEY AUTOINCREMENT,
        player_id TEXT NOT NULL,
        request_id TEXT NOT NULL,
        event_key TEXT NOT NULL,
        answer TEXT NOT NULL,
        UNIQUE (player_id, request_id)) STRICT;
    CREATE TABLE IF NOT EXISTS notifications (
        sequence INTEGER PRIMARY KEY AUTOINCREMENT,
        notification_id TEXT NOT NULL UNIQUE,
        player_id TEXT NOT NULL,
        kind TEXT NOT NULL,
        data TEXT NOT NULL,
        is_read INTEGER NOT NULL DEFAULT 0) STRICT;
)"};

// The account's fields that no query looks for travel as one JSON text, declared once here for both
// directions; unknown or missing members keep their defaults, so that an older file stays readable.
constexpr auto s_profileFields = engine::json::FieldList(
    engine::json::Field("displayName", &Account::m_displayName), engine::json::Field("birthday", &Account::m_birthday),
    engine::json::Field("genre", &Account::m_genre), engine::json::Field("biography", &Account::m_biography),
    engine::json::Field("uploadIdMain", &Account::m_uploadIdMain),
    engine::json::Field("uploadIdThumb", &Account::m_uploadIdThumb),
    engine::json::Field("language", &Account::m_language),
    engine::json::Field("isUpToDateTermsOfService", &Account::m_isUpToDateTermsOfService),
    engine::json::Field("invitationValidated", &Account::m_invitationValidated),
    engine::json::Field("fiscalDataStatus", &Account::m_fiscalDataStatus),
    engine::json::Field("pushNotificationsEnabled", &Account::m_pushNotificationsEnabled),
    engine::json::Field("pushId", &Account::m_pushId),
    engine::json::Field("pushRegistrationId", &Account::m_pushRegistrationId),
    engine::json::Field("deviceOS", &Account::m_deviceOS), engine::json::Field("deviceModel", &Account::m_deviceModel),
    engine::json::Field("dudid", &Account::m_dudid), engine::json::Field("moneyPending", &Account::m_moneyPending),
    engine::json::Field("moneyWon", &Account::m_moneyWon),
    engine::json::Field("moneyDonated", &Account::m_moneyDonated), engine::json::Field("lives", &Account::m_lives),
    engine::json::Field("livesCountedAtMs", &Account::m_livesCountedAtMs),
    engine::json::Field("playedTapperId", &Account::m_playedTapperId),
    engine::json::Field("gamesPlayed", &Account::m_gamesPlayed));

std::string ProfileText(const Account& a_account) {
    Json profile = Json::object();
    std::apply(
        [&](const auto&... a_field) {
            ((profile[std::string(a_field.m_name)] = engine::json::ToJson(a_account.*(a_field.m_member))), ...);
        },
        s_profileFields.m_bindings);
    return profile.dump();
}

// Each member on its own, so that one of another kind spoils no other.
template <typename Field> void ReadMember(const Json& a_profile, const Field& a_field, Account& a_account) {
    const auto member = a_profile.find(a_field.m_name);
    if (member == a_profile.end()) return;
    try {
        engine::json::FromJson(*member, a_account.*(a_field.m_member));
    } catch (const engine::json::JsonError&) {
        // A member of another kind keeps the default, as a missing one does.
    }
}

void ReadProfile(std::string_view a_text, Account& a_account) {
    const Json profile = Json::parse(a_text, nullptr, false);
    if (!profile.is_object()) return;
    std::apply([&](const auto&... a_field) { (ReadMember(profile, a_field, a_account), ...); },
               s_profileFields.m_bindings);
}

constexpr std::string_view s_accountColumns{
    "SELECT player_id, user_name, password_hash, email, profile FROM accounts "};

std::optional<Account> ReadAccount(SqliteStatement& a_select) {
    if (a_select.Step() != SqliteStatement::StepResult::Row) return std::nullopt;
    Account account;
    account.m_playerId = a_select.ColumnText(0);
    account.m_userName = a_select.ColumnText(1);
    account.m_passwordHash = a_select.ColumnText(2);
    account.m_email = a_select.ColumnText(3);
    ReadProfile(a_select.ColumnText(4), account);
    return account;
}

std::filesystem::path DatabaseFile(const std::filesystem::path& a_dataFolder) {
    engine::EnsurePrivateFolder(a_dataFolder, "BackendStore");
    return a_dataFolder / BackendStore::FileName;
}

} // namespace

struct BackendStore::Statements {
    explicit Statements(engine::SqliteDatabase& a_database)
        : m_accountById(a_database, std::string(s_accountColumns) + "WHERE player_id = ?1"),
          m_accountByName(a_database, std::string(s_accountColumns) + "WHERE user_name = ?1"),
          m_emailTaken(a_database, "SELECT 1 FROM accounts WHERE email = ?1 AND email <> '' AND player_id <> ?2"),
          m_saveAccount(a_database, "INSERT OR REPLACE INTO accounts VALUES (?1, ?2, ?3, ?4, ?5)"),
          m_deleteAccount(a_database, "DELETE FROM accounts WHERE player_id = ?1"),
          m_deleteNotifications(a_database, "DELETE FROM notifications WHERE player_id = ?1"),
          m_findAnswer(a_database, "SELECT answer FROM answered_requests "
                                   "WHERE player_id = ?1 AND request_id = ?2 AND event_key = ?3"),
          m_saveAnswer(a_database, "INSERT OR REPLACE INTO answered_requests (player_id, request_id, event_key, "
                                   "answer) VALUES (?1, ?2, ?3, ?4)"),
          m_pruneAnswers(a_database, "DELETE FROM answered_requests WHERE sequence <= "
                                     "(SELECT MAX(sequence) FROM answered_requests) - ?1"),
          m_addNotification(a_database, "INSERT INTO notifications (notification_id, player_id, kind, data) "
                                        "VALUES (?1, ?2, ?3, ?4)"),
          m_unread(a_database, "SELECT notification_id, player_id, kind, data FROM notifications "
                               "WHERE player_id = ?1 AND kind = ?2 AND is_read = 0 ORDER BY sequence"),
          m_anyUnread(a_database, "SELECT 1 FROM notifications WHERE player_id = ?1 AND is_read = 0 LIMIT 1"),
          m_markRead(a_database, "UPDATE notifications SET is_read = 1 WHERE player_id = ?1 AND notification_id = ?2"),
          m_begin(a_database, "BEGIN IMMEDIATE"), m_commit(a_database, "COMMIT"), m_rollback(a_database, "ROLLBACK") {}

    SqliteStatement m_accountById;
    SqliteStatement m_accountByName;
    SqliteStatement m_emailTaken;
    SqliteStatement m_saveAccount;
    SqliteStatement m_deleteAccount;
    SqliteStatement m_deleteNotifications;
    SqliteStatement m_findAnswer;
    SqliteStatement m_saveAnswer;
    SqliteStatement m_pruneAnswers;
    SqliteStatement m_addNotification;
    SqliteStatement m_unread;
    SqliteStatement m_anyUnread;
    SqliteStatement m_markRead;
    SqliteStatement m_begin;
    SqliteStatement m_commit;
    SqliteStatement m_rollback;
};

BackendStore::Transaction::Transaction(BackendStore& a_store) : m_store(a_store) {
    const SqliteStatement::Run run(m_store.m_statements->m_begin);
    m_store.m_statements->m_begin.StepToEnd();
}

BackendStore::Transaction::~Transaction() {
    if (m_done) return;
    try {
        const SqliteStatement::Run run(m_store.m_statements->m_rollback);
        m_store.m_statements->m_rollback.StepToEnd();
    } catch (const engine::StorageError&) {
        // SQLite rolls back by itself when a failure already ended the transaction.
    }
}

void BackendStore::Transaction::Commit() {
    const SqliteStatement::Run run(m_store.m_statements->m_commit);
    m_store.m_statements->m_commit.StepToEnd();
    m_done = true;
}

BackendStore::BackendStore(const std::filesystem::path& a_dataFolder)
    : m_database(std::make_unique<engine::SqliteDatabase>(DatabaseFile(a_dataFolder))) {
    m_database->Execute(s_schema);
    m_statements = std::make_unique<Statements>(*m_database);
}

BackendStore::~BackendStore() = default;

std::optional<Account> BackendStore::FindAccountById(std::string_view a_playerId) const {
    SqliteStatement& select = m_statements->m_accountById;
    const SqliteStatement::Run run(select);
    select.BindText(1, a_playerId);
    return ReadAccount(select);
}

std::optional<Account> BackendStore::FindAccountByName(std::string_view a_userName) const {
    SqliteStatement& select = m_statements->m_accountByName;
    const SqliteStatement::Run run(select);
    select.BindText(1, a_userName);
    return ReadAccount(select);
}

bool BackendStore::IsEmailTaken(std::string_view a_email, std::string_view a_exceptPlayerId) const {
    SqliteStatement& select = m_statements->m_emailTaken;
    const SqliteStatement::Run run(select);
    select.BindText(1, a_email);
    select.BindText(2, a_exceptPlayerId);
    return select.Step() == SqliteStatement::StepResult::Row;
}

void BackendStore::SaveAccount(const Account& a_account) {
    SqliteStatement& save = m_statements->m_saveAccount;
    const SqliteStatement::Run run(save);
    save.BindText(1, a_account.m_playerId);
    save.BindText(2, a_account.m_userName);
    save.BindText(3, a_account.m_passwordHash);
    save.BindText(4, a_account.m_email);
    save.BindText(5, ProfileText(a_account));
    save.StepToEnd();
}

void BackendStore::DeleteAccount(std::string_view a_playerId) {
    for (SqliteStatement* remove : {&m_statements->m_deleteAccount, &m_statements->m_deleteNotifications}) {
        const SqliteStatement::Run run(*remove);
        remove->BindText(1, a_playerId);
        remove->StepToEnd();
    }
}

std::optional<std::string> BackendStore::FindAnswer(std::string_view a_playerId, std::string_view a_requestId,
                                                    std::string_view a_eventKey) const {
    SqliteStatement& select = m_statements->m_findAnswer;
    const SqliteStatement::Run run(select);
    select.BindText(1, a_playerId);
    select.BindText(2, a_requestId);
    select.BindText(3, a_eventKey);
    if (select.Step() != SqliteStatement::StepResult::Row) return std::nullopt;
    return select.ColumnText(0);
}

void BackendStore::SaveAnswer(std::string_view a_playerId, std::string_view a_requestId, std::string_view a_eventKey,
                              std::string_view a_answerText, std::int32_t a_kept) {
    {
        SqliteStatement& save = m_statements->m_saveAnswer;
        const SqliteStatement::Run run(save);
        save.BindText(1, a_playerId);
        save.BindText(2, a_requestId);
        save.BindText(3, a_eventKey);
        save.BindText(4, a_answerText);
        save.StepToEnd();
    }
    SqliteStatement& prune = m_statements->m_pruneAnswers;
    const SqliteStatement::Run run(prune);
    prune.BindInt64(1, a_kept);
    prune.StepToEnd();
}

void BackendStore::AddNotification(const StoredNotification& a_notification) {
    SqliteStatement& add = m_statements->m_addNotification;
    const SqliteStatement::Run run(add);
    add.BindText(1, a_notification.m_notificationId);
    add.BindText(2, a_notification.m_playerId);
    add.BindText(3, a_notification.m_kind);
    add.BindText(4, a_notification.m_dataText);
    add.StepToEnd();
}

std::vector<StoredNotification> BackendStore::UnreadNotifications(std::string_view a_playerId,
                                                                  std::string_view a_kind) const {
    SqliteStatement& select = m_statements->m_unread;
    const SqliteStatement::Run run(select);
    select.BindText(1, a_playerId);
    select.BindText(2, a_kind);
    std::vector<StoredNotification> found;
    while (select.Step() == SqliteStatement::StepResult::Row)
        found.push_back({select.ColumnText(0), select.ColumnText(1), select.ColumnText(2), select.ColumnText(3)});
    return found;
}

bool BackendStore::HasUnreadNotifications(std::string_view a_playerId) const {
    SqliteStatement& select = m_statements->m_anyUnread;
    const SqliteStatement::Run run(select);
    select.BindText(1, a_playerId);
    return select.Step() == SqliteStatement::StepResult::Row;
}

bool BackendStore::MarkNotificationRead(std::string_view a_playerId, std::string_view a_notificationId) {
    SqliteStatement& mark = m_statements->m_markRead;
    const SqliteStatement::Run run(mark);
    mark.BindText(1, a_playerId);
    mark.BindText(2, a_notificationId);
    mark.StepToEnd();
    return sqlite3_changes(m_database->Handle()) > 0;
}

} // namespace localbackend
