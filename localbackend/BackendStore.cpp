/*
 * Keeps the backend's accounts, request answers, notifications, participations, closed
 * tournaments, wallet movements and store transactions in one SQLite file. The constructor opens
 * the file, creates the tables and then prepares the statements, which the methods share for the
 * life of the store. A method passes its values to RunToEnd, HasRow, FirstRow or AllRows, which
 * bind them in parameter order, step the statement and hand result rows to a reader that builds
 * the struct. Fields that queries need are columns; the rest travels as JSON text, read leniently
 * so that older files still load. Transaction groups several calls into one unit.
 */
#include "localbackend/BackendStore.h"

#include <utility>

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

// Runs at each opening, so the statements must be repeatable. IF NOT EXISTS leaves an existing
// table as it is: a column added here would not reach a file made earlier. Column order matters,
// because several inserts name no columns and bind by position. NOCASE makes names and e-mails
// compare without regard to ASCII case, so "Anna" and "anna" are the same user name. STRICT makes
// SQLite refuse a value that does not fit its column's type.
constexpr std::string_view SCHEMA{R"(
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
    CREATE TABLE IF NOT EXISTS participations (
        tapper_id TEXT NOT NULL,
        tapper_number INTEGER NOT NULL,
        player_id TEXT NOT NULL,
        device_id TEXT NOT NULL,
        score INTEGER NOT NULL,
        reported_at INTEGER NOT NULL,
        result_state INTEGER NOT NULL,
        details TEXT NOT NULL,
        PRIMARY KEY (tapper_id, player_id)) STRICT;
    CREATE TABLE IF NOT EXISTS closed_tournaments (
        tapper_number INTEGER PRIMARY KEY) STRICT;
    CREATE TABLE IF NOT EXISTS wallet_movements (
        sequence INTEGER PRIMARY KEY AUTOINCREMENT,
        player_id TEXT NOT NULL,
        created_at INTEGER NOT NULL,
        description_type INTEGER NOT NULL,
        amount_cents INTEGER NOT NULL,
        balance_cents INTEGER NOT NULL) STRICT;
    CREATE INDEX IF NOT EXISTS wallet_movements_by_player ON wallet_movements (player_id, sequence);
    CREATE TABLE IF NOT EXISTS store_transactions (
        transaction_id TEXT PRIMARY KEY,
        player_id TEXT NOT NULL,
        event_key TEXT NOT NULL,
        answer TEXT NOT NULL) STRICT;
)"};

// The account's fields that no query looks for travel as one JSON text, declared once here for both
// directions; unknown or missing members keep their defaults, so that an older file stays readable.
constexpr auto PROFILE_FIELDS = engine::json::FieldList(
    engine::json::Field("displayName", &Account::m_displayName), engine::json::Field("birthday", &Account::m_birthday),
    engine::json::Field("genre", &Account::m_genre), engine::json::Field("biography", &Account::m_biography),
    engine::json::Field("uploadIdMain", &Account::m_uploadIdMain),
    engine::json::Field("uploadIdThumb", &Account::m_uploadIdThumb),
    engine::json::Field("language", &Account::m_language),
    engine::json::Field("isUpToDateTermsOfService", &Account::m_isUpToDateTermsOfService),
    engine::json::Field("invitationValidated", &Account::m_invitationValidated),
    engine::json::Field("fiscalDataStatus", &Account::m_fiscalDataStatus),
    engine::json::Field("fiscalData", &Account::m_fiscalData), engine::json::Field("ratedApp", &Account::m_ratedApp),
    engine::json::Field("rateUsLaterAtMs", &Account::m_rateUsLaterAtMs),
    engine::json::Field("pushNotificationsEnabled", &Account::m_pushNotificationsEnabled),
    engine::json::Field("pushId", &Account::m_pushId),
    engine::json::Field("pushRegistrationId", &Account::m_pushRegistrationId),
    engine::json::Field("deviceOS", &Account::m_deviceOS), engine::json::Field("deviceModel", &Account::m_deviceModel),
    engine::json::Field("dudid", &Account::m_dudid),
    engine::json::Field("moneyPendingCents", &Account::m_moneyPendingCents),
    engine::json::Field("moneyWonCents", &Account::m_moneyWonCents),
    engine::json::Field("moneyDonatedCents", &Account::m_moneyDonatedCents),
    engine::json::Field("moneyOnHoldCents", &Account::m_moneyOnHoldCents),
    engine::json::Field("claimDonatedCents", &Account::m_claimDonatedCents),
    engine::json::Field("lives", &Account::m_lives), engine::json::Field("extraLives", &Account::m_extraLives),
    engine::json::Field("livesCountedAtMs", &Account::m_livesCountedAtMs),
    engine::json::Field("playedTapperId", &Account::m_playedTapperId),
    engine::json::Field("gamesPlayed", &Account::m_gamesPlayed),
    engine::json::Field("extraGames", &Account::m_extraGames), engine::json::Field("league", &Account::m_league),
    engine::json::Field("skill", &Account::m_skill), engine::json::Field("tickets", &Account::m_tickets),
    engine::json::Field("tappersPlayed", &Account::m_tappersPlayed),
    engine::json::Field("tappersWon", &Account::m_tappersWon),
    engine::json::Field("lastPlayedDay", &Account::m_lastPlayedDay),
    engine::json::Field("daysInARow", &Account::m_daysInARow), engine::json::Field("outfit", &Account::m_outfit),
    engine::json::Field("dressedTapperId", &Account::m_dressedTapperId),
    engine::json::Field("ownedItems", &Account::m_ownedItems),
    engine::json::Field("loserPrize", &Account::m_loserPrize),
    engine::json::Field("arcadeLevels", &Account::m_arcadeLevels),
    engine::json::Field("arcadeDudid", &Account::m_arcadeDudid));

// Unpacks the field list and writes one member per field under its declared name. ReadProfile
// walks the same list, so a renamed field would no longer find its value in files already saved.
std::string ProfileText(const Account& a_account) {
    Json profile = Json::object();
    std::apply(
        [&](const auto&... a_field) {
            ((profile[std::string(a_field.m_name)] = engine::json::ToJson(a_account.*(a_field.m_member))), ...);
        },
        PROFILE_FIELDS.m_bindings);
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

// The cents of an amount an older file keeps in euros under a_name; nothing when it is absent, of another
// kind or no amount a wallet could hold.
std::optional<Cents> OlderEurosInCents(const Json& a_record, std::string_view a_name) {
    const auto euros = a_record.find(a_name);
    // The kind is tested first because get<double> throws on a value that is not a number.
    if (euros == a_record.end() || !euros->is_number()) return std::nullopt;
    return CentsOfEuros(euros->get<double>());
}

// Files written before money was kept in cents hold it in euros under these keys.
struct EurosMember {
    std::string_view m_name;
    Cents Account::*m_member;
};
// The on-hold and claimed-donation amounts have no entry, so a file without their cents keys
// leaves them at their defaults.
constexpr EurosMember EUROS_MEMBERS[] = {{"moneyPending", &Account::m_moneyPendingCents},
                                         {"moneyWon", &Account::m_moneyWonCents},
                                         {"moneyDonated", &Account::m_moneyDonatedCents}};

void ReadEurosMembers(const Json& a_profile, Account& a_account) {
    for (const EurosMember& member : EUROS_MEMBERS)
        if (const std::optional<Cents> cents = OlderEurosInCents(a_profile, member.m_name))
            a_account.*(member.m_member) = *cents;
}

void ReadProfile(std::string_view a_text, Account& a_account) {
    // With exceptions switched off, text that does not parse gives a discarded value, which is no
    // object; the account then keeps its default profile and the fields read from columns.
    const Json profile = Json::parse(a_text, nullptr, false);
    if (!profile.is_object()) return;
    // The euros go first so that a cents member, where the profile has one, overwrites them. The
    // other way round, a stale euro amount could replace the current one.
    ReadEurosMembers(profile, a_account);
    std::apply([&](const auto&... a_field) { (ReadMember(profile, a_field, a_account), ...); },
               PROFILE_FIELDS.m_bindings);
}

// Details written before money was kept in cents hold the prize in euros under "prize".
void ReadOlderPrizeInEuros(const Json& a_details, ParticipationDetails& a_row) {
    // Details that already carry "prizeCents" are left alone, even when that amount is zero, so an
    // old "prize" beside it never wins.
    if (!a_details.is_object() || a_details.contains("prizeCents")) return;
    if (const std::optional<Cents> cents = OlderEurosInCents(a_details, "prize")) a_row.m_prizeCents = *cents;
}

// ReadParticipation reads these columns by index, so the two must change together. The trailing
// space lets a WHERE clause be appended directly.
constexpr std::string_view PARTICIPATION_COLUMNS{
    "SELECT tapper_id, tapper_number, player_id, device_id, score, reported_at, result_state, details "
    "FROM participations "};

Participation ReadParticipation(const SqliteStatement& a_select) {
    Participation row;
    row.m_tapperId = a_select.ColumnText(0);
    row.m_tapperNumber = a_select.ColumnInt64(1);
    row.m_playerId = a_select.ColumnText(2);
    row.m_deviceId = a_select.ColumnText(3);
    row.m_score = static_cast<std::int32_t>(a_select.ColumnInt64(4));
    row.m_reportedAtMs = a_select.ColumnInt64(5);
    // The state is stored as its number, and the pending-results query compares it with a literal
    // 1, so renumbering ResultState would change the meaning of saved rows.
    row.m_resultState = static_cast<ResultState>(a_select.ColumnInt64(6));
    try {
        // Parsing comes after the columns are read, so a failure here costs the row nothing but
        // its details.
        const Json details = engine::json::Parse(a_select.ColumnText(7));
        engine::json::FromJson(details, row.m_details);
        ReadOlderPrizeInEuros(details, row.m_details);
    } catch (const engine::json::JsonError&) {
        // Details that do not read keep their defaults; the columns still hold the score and the state.
    }
    return row;
}

// Shared by the lookups by id and by name and by the full listing, so that ReadAccount can rely on
// one column order for them all.
constexpr std::string_view ACCOUNT_COLUMNS{"SELECT player_id, user_name, password_hash, email, profile FROM accounts "};

Account ReadAccount(const SqliteStatement& a_select) {
    Account account;
    account.m_playerId = a_select.ColumnText(0);
    account.m_userName = a_select.ColumnText(1);
    account.m_passwordHash = a_select.ColumnText(2);
    account.m_email = a_select.ColumnText(3);
    // Comes last and fills members of the same account in place; the id, name, hash and e-mail are
    // not among the profile fields, so the columns stay their one source.
    ReadProfile(a_select.ColumnText(4), account);
    return account;
}

std::string ReadText(const SqliteStatement& a_select) {
    return a_select.ColumnText(0);
}

std::int64_t ReadInteger(const SqliteStatement& a_select) {
    return a_select.ColumnInt64(0);
}

// Binding the values of a statement in parameter order.
void BindOne(SqliteStatement& a_statement, int a_index, std::string_view a_value) {
    a_statement.BindText(a_index, a_value);
}

// The integer overload. Callers widen std::int32_t and enum values to std::int64_t themselves
// before they get here.
void BindOne(SqliteStatement& a_statement, int a_index, std::int64_t a_value) {
    a_statement.BindInt64(a_index, a_value);
}

template <typename... Values> void BindAll(SqliteStatement& a_statement, const Values&... a_values) {
    // The comma fold runs from left to right, so the first value gets ?1, the second ?2 and so on.
    // The compiler does not compare the number of values with the statement's parameters: a caller
    // must pass them in the order of the numbers in the SQL.
    int index = 0;
    (BindOne(a_statement, ++index, a_values), ...);
}

// For statements whose rows nobody reads. The run object is made before the values are bound and
// lasts past the final step, so it spans the whole use of the shared statement. Temporaries passed
// as values, such as a freshly built JSON text, also live until the call returns.
template <typename... Values> void RunToEnd(SqliteStatement& a_statement, const Values&... a_values) {
    const SqliteStatement::Run run(a_statement);
    BindAll(a_statement, a_values...);
    a_statement.StepToEnd();
}

// Steps once and looks at no column, so the queries behind it may select a constant.
template <typename... Values> bool HasRow(SqliteStatement& a_select, const Values&... a_values) {
    const SqliteStatement::Run run(a_select);
    BindAll(a_select, a_values...);
    return a_select.Step() == SqliteStatement::StepResult::Row;
}

// Gives nothing when the query has no row and ignores rows after the first. The reader is called
// while the run is still open, and its result is built before the run ends. It must return values
// of its own, not views into the row.
template <typename Reader, typename... Values>
auto FirstRow(SqliteStatement& a_select, Reader a_read, const Values&... a_values)
    -> std::optional<decltype(a_read(a_select))> {
    const SqliteStatement::Run run(a_select);
    BindAll(a_select, a_values...);
    if (a_select.Step() != SqliteStatement::StepResult::Row) return std::nullopt;
    return a_read(a_select);
}

// Keeps the order the statement delivers and gives an empty vector when there are no rows. Each
// step replaces the current row, so the reader has to copy what it takes from it.
template <typename Reader, typename... Values>
auto AllRows(SqliteStatement& a_select, Reader a_read, const Values&... a_values)
    -> std::vector<decltype(a_read(a_select))> {
    const SqliteStatement::Run run(a_select);
    BindAll(a_select, a_values...);
    std::vector<decltype(a_read(a_select))> rows;
    while (a_select.Step() == SqliteStatement::StepResult::Row)
        rows.push_back(a_read(a_select));
    return rows;
}

// Called while the constructor's member initializers run, so the folder is in place before SQLite
// tries to create the file in it.
std::filesystem::path DatabaseFile(const std::filesystem::path& a_dataFolder) {
    engine::EnsurePrivateFolder(a_dataFolder, "BackendStore");
    return a_dataFolder / BackendStore::FILE_NAME;
}

} // namespace

// The prepared statements, built once and reused by the methods. SQLite resolves table names while
// preparing, so the schema must have run on the database before this is constructed. Since they
// are shared, a statement must not be started again while an earlier use of it is still stepping.
struct BackendStore::Statements {
    explicit Statements(engine::SqliteDatabase& a_database)
        : m_accountById(a_database, std::string(ACCOUNT_COLUMNS) + "WHERE player_id = ?1"),
          m_accountByName(a_database, std::string(ACCOUNT_COLUMNS) + "WHERE user_name = ?1"),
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
          m_accounts(a_database, std::string(ACCOUNT_COLUMNS) + "ORDER BY user_name"),
          m_findParticipation(a_database,
                              std::string(PARTICIPATION_COLUMNS) + "WHERE tapper_id = ?1 AND player_id = ?2"),
          m_saveParticipation(a_database,
                              "INSERT OR REPLACE INTO participations VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"),
          m_ranking(a_database, std::string(PARTICIPATION_COLUMNS) +
                                    "WHERE tapper_id = ?1 ORDER BY score DESC, reported_at, player_id"),
          m_deviceTaken(a_database, "SELECT 1 FROM participations WHERE tapper_id = ?1 AND device_id = ?2 "
                                    "AND device_id <> '' AND player_id <> ?3 LIMIT 1"),
          m_pendingResults(a_database, std::string(PARTICIPATION_COLUMNS) +
                                           "WHERE player_id = ?1 AND result_state = 1 ORDER BY tapper_number"),
          m_isClosed(a_database, "SELECT 1 FROM closed_tournaments WHERE tapper_number = ?1"),
          m_markClosed(a_database, "INSERT OR IGNORE INTO closed_tournaments VALUES (?1)"),
          m_lastClosed(a_database, "SELECT MAX(tapper_number) FROM closed_tournaments"),
          m_unclosedWithPlayers(a_database,
                                "SELECT DISTINCT tapper_number FROM participations WHERE tapper_number < ?1 "
                                "AND tapper_number NOT IN (SELECT tapper_number FROM closed_tournaments) "
                                "ORDER BY tapper_number"),
          m_addMovement(a_database, "INSERT INTO wallet_movements (player_id, created_at, description_type, "
                                    "amount_cents, balance_cents) VALUES (?1, ?2, ?3, ?4, ?5)"),
          m_movements(a_database, "SELECT created_at, description_type, amount_cents, balance_cents "
                                  "FROM wallet_movements WHERE player_id = ?1 ORDER BY sequence DESC "
                                  "LIMIT ?3 OFFSET ?2"),
          m_deleteMovements(a_database, "DELETE FROM wallet_movements WHERE player_id = ?1"),
          m_findTransaction(a_database,
                            "SELECT player_id, event_key, answer FROM store_transactions WHERE transaction_id = ?1"),
          m_saveTransaction(a_database, "INSERT INTO store_transactions VALUES (?1, ?2, ?3, ?4)"),
          m_begin(a_database, "BEGIN IMMEDIATE"), m_commit(a_database, "COMMIT"), m_rollback(a_database, "ROLLBACK") {}

    SqliteStatement m_accountById;
    SqliteStatement m_accountByName;
    // The test against the empty text lets many accounts go without an e-mail and not block one
    // another; ?2 exempts the player who is setting the address.
    SqliteStatement m_emailTaken;
    // REPLACE deletes whatever row conflicts, by player_id or by user_name. Saving a new account
    // under a name in use would therefore remove the other account, so look the name up first, as
    // Register does.
    SqliteStatement m_saveAccount;
    SqliteStatement m_deleteAccount;
    SqliteStatement m_deleteNotifications;
    // The event key is part of the match: a request id that comes back with another event finds no
    // stored answer.
    SqliteStatement m_findAnswer;
    SqliteStatement m_saveAnswer;
    // Counts back from the highest sequence: with 120 as the highest and 100 kept, rows up to 20
    // go. The window is shared by all players, and a replaced answer takes a new sequence and
    // leaves a gap, so fewer rows than the kept number may remain.
    SqliteStatement m_pruneAnswers;
    SqliteStatement m_addNotification;
    SqliteStatement m_unread;
    SqliteStatement m_anyUnread;
    SqliteStatement m_markRead;
    SqliteStatement m_accounts;
    SqliteStatement m_findParticipation;
    SqliteStatement m_saveParticipation;
    // Equal scores go to the earlier report, and the player id settles what is still equal, so the
    // order is the same at each reading. Of two scores of 50, the one reported at 900 ranks above
    // the one at 1000.
    SqliteStatement m_ranking;
    SqliteStatement m_deviceTaken;
    // Oldest tournament first; the literal 1 is a ResultState number.
    SqliteStatement m_pendingResults;
    SqliteStatement m_isClosed;
    // IGNORE lets a tournament be marked again without an error or a second row.
    SqliteStatement m_markClosed;
    SqliteStatement m_lastClosed;
    // Finds tournaments that have participants but no closing mark. With participations in 5, 5, 7
    // and 8, number 7 closed and 8 as the bound, it gives 5 once: DISTINCT merges the players, and
    // the bound itself is excluded.
    SqliteStatement m_unclosedWithPlayers;
    SqliteStatement m_addMovement;
    // Newest first. The parameters are numbered in the order of the method's arguments, not of the
    // clauses: ?2 is the number skipped and ?3 the number returned, so 20 and 10 give the 21st to
    // the 30th newest.
    SqliteStatement m_movements;
    SqliteStatement m_deleteMovements;
    SqliteStatement m_findTransaction;
    // A plain insert, unlike the other saves: a transaction id already present makes it fail on
    // the primary key, so the first answer is never overwritten.
    SqliteStatement m_saveTransaction;
    // IMMEDIATE takes the write lock at the start instead of at the first write, so a busy
    // database shows up before any work is done.
    SqliteStatement m_begin;
    SqliteStatement m_commit;
    SqliteStatement m_rollback;
};

// SQLite does not nest BEGIN, so a second Transaction on the same store while one is open fails
// here. When this throws, the object was never constructed and its destructor does not run.
BackendStore::Transaction::Transaction(BackendStore& a_store) : m_store(a_store) {
    const SqliteStatement::Run run(m_store.m_statements->m_begin);
    m_store.m_statements->m_begin.StepToEnd();
}

// Leaving the scope without Commit, by an early return or an exception, undoes the changes made
// since the start. The storage error is caught because an exception escaping a destructor would
// end the program.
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
    // Set only once COMMIT has succeeded; if it throws, the destructor still tries to roll back.
    m_done = true;
}

BackendStore::BackendStore(const std::filesystem::path& a_dataFolder)
    : m_database(std::make_unique<engine::SqliteDatabase>(DatabaseFile(a_dataFolder))) {
    // Must come before the statements are prepared, since on a new file the tables do not exist
    // yet.
    m_database->Execute(SCHEMA);
    m_statements = std::make_unique<Statements>(*m_database);
}

// Defined here because destroying the unique_ptr needs the complete Statements type, which this
// file defines.
BackendStore::~BackendStore() = default;

std::optional<Account> BackendStore::FindAccountById(std::string_view a_playerId) const {
    return FirstRow(m_statements->m_accountById, ReadAccount, a_playerId);
}

// The name column ignores ASCII case, so the account found may spell its name differently from the
// argument.
std::optional<Account> BackendStore::FindAccountByName(std::string_view a_userName) const {
    return FirstRow(m_statements->m_accountByName, ReadAccount, a_userName);
}

// The exempt id has to be bound as text, even when it is empty: a comparison with NULL is never
// true in SQL, and the query would then report no address as taken.
bool BackendStore::IsEmailTaken(std::string_view a_email, std::string_view a_exceptPlayerId) const {
    return HasRow(m_statements->m_emailTaken, a_email, a_exceptPlayerId);
}

// Writes the whole account, not just what changed. A copy read earlier and saved later therefore
// puts back its old values over anything saved in between.
void BackendStore::SaveAccount(const Account& a_account) {
    RunToEnd(m_statements->m_saveAccount, a_account.m_playerId, a_account.m_userName, a_account.m_passwordHash,
             a_account.m_email, ProfileText(a_account));
}

std::vector<Account> BackendStore::Accounts() const {
    return AllRows(m_statements->m_accounts, ReadAccount);
}

// Removes the account with its notifications and wallet movements; participations, stored answers
// and store transactions stay. Outside a Transaction the three deletes commit one by one, so a
// failure midway leaves the earlier ones done.
void BackendStore::DeleteAccount(std::string_view a_playerId) {
    RunToEnd(m_statements->m_deleteAccount, a_playerId);
    RunToEnd(m_statements->m_deleteNotifications, a_playerId);
    RunToEnd(m_statements->m_deleteMovements, a_playerId);
}

void BackendStore::AddWalletMovement(std::string_view a_playerId, const WalletMovement& a_movement) {
    RunToEnd(m_statements->m_addMovement, a_playerId, a_movement.m_createdAtMs,
             std::int64_t{a_movement.m_descriptionType}, a_movement.m_amountCents, a_movement.m_balanceCents);
}

std::vector<WalletMovement> BackendStore::WalletMovements(std::string_view a_playerId, std::int64_t a_skipped,
                                                          std::int64_t a_count) const {
    return AllRows(
        m_statements->m_movements,
        [](const SqliteStatement& a_select) {
            return WalletMovement{a_select.ColumnInt64(0), static_cast<std::int32_t>(a_select.ColumnInt64(1)),
                                  a_select.ColumnInt64(2), a_select.ColumnInt64(3)};
        },
        a_playerId, a_skipped, a_count);
}

std::optional<StoreTransaction> BackendStore::FindStoreTransaction(std::string_view a_transactionId) const {
    return FirstRow(
        m_statements->m_findTransaction,
        [](const SqliteStatement& a_select) {
            return StoreTransaction{a_select.ColumnText(0), a_select.ColumnText(1), a_select.ColumnText(2)};
        },
        a_transactionId);
}

void BackendStore::SaveStoreTransaction(std::string_view a_transactionId, const StoreTransaction& a_transaction) {
    RunToEnd(m_statements->m_saveTransaction, a_transactionId, a_transaction.m_playerId, a_transaction.m_eventKey,
             a_transaction.m_answerText);
}

std::optional<Participation> BackendStore::FindParticipation(std::string_view a_tapperId,
                                                             std::string_view a_playerId) const {
    return FirstRow(m_statements->m_findParticipation, ReadParticipation, a_tapperId, a_playerId);
}

// The key is the tournament and the player together, so saving again replaces that player's row
// instead of adding another. The caller must pass the complete row, details included.
void BackendStore::SaveParticipation(const Participation& a_row) {
    RunToEnd(m_statements->m_saveParticipation, a_row.m_tapperId, a_row.m_tapperNumber, a_row.m_playerId,
             a_row.m_deviceId, std::int64_t{a_row.m_score}, a_row.m_reportedAtMs,
             static_cast<std::int64_t>(a_row.m_resultState), engine::json::Serialize(a_row.m_details));
}

std::vector<Participation> BackendStore::Ranking(std::string_view a_tapperId) const {
    std::vector<Participation> rows = AllRows(m_statements->m_ranking, ReadParticipation, a_tapperId);
    // The reported flag lives in the details JSON, where the query cannot see it, so unreported
    // rows are dropped here. The erase keeps the order of those that remain.
    std::erase_if(rows, [](const Participation& a_row) { return !a_row.m_details.m_reported; });
    return rows;
}

// An empty device id never counts as taken, so players whose device is unknown do not block one
// another. The player's own row is exempt, which lets the same device report again.
bool BackendStore::IsDeviceTaken(std::string_view a_tapperId, std::string_view a_deviceId,
                                 std::string_view a_exceptPlayerId) const {
    return HasRow(m_statements->m_deviceTaken, a_tapperId, a_deviceId, a_exceptPlayerId);
}

std::vector<Participation> BackendStore::PendingResults(std::string_view a_playerId) const {
    return AllRows(m_statements->m_pendingResults, ReadParticipation, a_playerId);
}

bool BackendStore::IsTournamentClosed(std::int64_t a_tapperNumber) const {
    return HasRow(m_statements->m_isClosed, a_tapperNumber);
}

void BackendStore::MarkTournamentClosed(std::int64_t a_tapperNumber) {
    RunToEnd(m_statements->m_markClosed, a_tapperNumber);
}

std::optional<std::int64_t> BackendStore::LastClosedTournament() const {
    // MAX over no rows is one row holding null.
    return FirstRow(m_statements->m_lastClosed,
                    [](const SqliteStatement& a_select) -> std::optional<std::int64_t> {
                        // Null means that no tournament is closed yet and must not be taken for
                        // number 0. The reader returns an optional of its own, so FirstRow gives a
                        // nested one, which value_or flattens.
                        if (a_select.Kind(0) == SqliteStatement::ColumnKind::Null) return std::nullopt;
                        return a_select.ColumnInt64(0);
                    })
        .value_or(std::nullopt);
}

std::vector<std::int64_t> BackendStore::UnclosedTournamentsBefore(std::int64_t a_tapperNumber) const {
    return AllRows(m_statements->m_unclosedWithPlayers, ReadInteger, a_tapperNumber);
}

std::optional<std::string> BackendStore::FindAnswer(std::string_view a_playerId, std::string_view a_requestId,
                                                    std::string_view a_eventKey) const {
    return FirstRow(m_statements->m_findAnswer, ReadText, a_playerId, a_requestId, a_eventKey);
}

void BackendStore::SaveAnswer(std::string_view a_playerId, std::string_view a_requestId, std::string_view a_eventKey,
                              std::string_view a_answerText, std::int32_t a_kept) {
    // Saved before pruning, so the new row holds the highest sequence and survives whenever at
    // least one answer is kept. An answer already stored for the same player and request is
    // replaced, even if it belonged to another event.
    RunToEnd(m_statements->m_saveAnswer, a_playerId, a_requestId, a_eventKey, a_answerText);
    RunToEnd(m_statements->m_pruneAnswers, std::int64_t{a_kept});
}

// The read mark is left to its column default, so a new notification starts unread. An id already
// in use makes the insert fail.
void BackendStore::AddNotification(const StoredNotification& a_notification) {
    RunToEnd(m_statements->m_addNotification, a_notification.m_notificationId, a_notification.m_playerId,
             a_notification.m_kind, a_notification.m_dataText);
}

std::vector<StoredNotification> BackendStore::UnreadNotifications(std::string_view a_playerId,
                                                                  std::string_view a_kind) const {
    return AllRows(
        m_statements->m_unread,
        [](const SqliteStatement& a_select) {
            return StoredNotification{a_select.ColumnText(0), a_select.ColumnText(1), a_select.ColumnText(2),
                                      a_select.ColumnText(3)};
        },
        a_playerId, a_kind);
}

bool BackendStore::HasUnreadNotifications(std::string_view a_playerId) const {
    return HasRow(m_statements->m_anyUnread, a_playerId);
}

// The player id is part of the condition, so a player cannot mark a notification that belongs to
// someone else.
bool BackendStore::MarkNotificationRead(std::string_view a_playerId, std::string_view a_notificationId) {
    RunToEnd(m_statements->m_markRead, a_playerId, a_notificationId);
    // SQLite reports the rows of the latest change on the connection, so this must directly follow
    // the update. It counts matched rows, so marking a notification that was already read gives
    // true as well; false means the player has no notification with that id.
    return sqlite3_changes(m_database->Handle()) > 0;
}

} // namespace localbackend
