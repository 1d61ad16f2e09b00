/*
 * Records paid purchases and whether the app has completed them, in a vector that answers the
 * queries and, when a file was given, in an SQLite table that outlives the run. The table is read
 * once, at construction; after that a change is written to the table first and to the vector
 * second. Entries go from pending to completed and are not removed, which is why a receipt can
 * still be checked after the purchase is consumed.
 */
#include "platform/purchasing/AppStoreLedger.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <openssl/crypto.h>

#include "engine/core/Log.h"
#include "engine/storage/SqliteDatabase.h"
#include "engine/storage/SqliteStatement.h"

namespace platform::purchasing {
namespace {

using engine::SqliteStatement;

// Receipts are proof of payment: compared without telling by the time taken how much of one matched.
bool SameSecret(std::string_view a_left, std::string_view a_right) {
    // The lengths are compared first because CRYPTO_memcmp reads the same number of bytes from
    // both sides.
    return a_left.size() == a_right.size() && CRYPTO_memcmp(a_left.data(), a_right.data(), a_left.size()) == 0;
}

} // namespace

AppStoreLedger::AppStoreLedger() = default;

AppStoreLedger::AppStoreLedger(const std::filesystem::path& a_file)
    : m_database(std::make_unique<engine::SqliteDatabase>(a_file)) {
    m_database->Execute("CREATE TABLE IF NOT EXISTS purchases (transaction_id TEXT PRIMARY KEY, product_id TEXT "
                        "NOT NULL, receipt TEXT NOT NULL, state INTEGER NOT NULL) STRICT");
    Load();
}

AppStoreLedger::~AppStoreLedger() = default;

void AppStoreLedger::Load() {
    // Row order is the order of insertion, so Pending stays oldest first after a restart.
    SqliteStatement select(*m_database,
                           "SELECT transaction_id, product_id, receipt, state FROM purchases ORDER BY rowid");
    const SqliteStatement::Run run(select);
    while (select.Step() == SqliteStatement::StepResult::Row) {
        const std::int64_t state = select.ColumnInt64(3);
        Entry entry{select.ColumnText(0), select.ColumnText(1), select.ColumnText(2), State::Pending};
        // The number is checked before its cast to State: a row with state 2, say, is skipped here
        // and stays in the file.
        if ((state != 0 && state != 1) || entry.m_transactionId.empty() || entry.m_productId.empty()) {
            engine::Log::Warning("AppStore: left out a purchase of the ledger '" + m_database->File().string() +
                                 "' that does not read as one");
            continue;
        }
        entry.m_state = static_cast<State>(state);
        m_entries.push_back(std::move(entry));
    }
}

// Writing ---------------------------------------------------------------------------------------------------

void AppStoreLedger::Add(Entry a_entry) {
    a_entry.m_state = State::Pending;
    // If this write throws, the vector is still unchanged and does not claim a payment the file
    // lacks.
    Write(a_entry);
    m_entries.push_back(std::move(a_entry));
}

bool AppStoreLedger::Complete(std::string_view a_transactionId) {
    Entry* entry = Find(a_transactionId);
    if (entry == nullptr || entry->m_state != State::Pending) return false;
    // Changed as a copy, so that a write that throws leaves the entry pending and it can be
    // completed again.
    Entry completed = *entry;
    completed.m_state = State::Completed;
    Write(completed);
    *entry = std::move(completed);
    return true;
}

void AppStoreLedger::Write(const Entry& a_entry) {
    if (!m_database) return;
    // Adding inserts the row; completing meets the same transaction id and changes the state
    // alone, leaving product and receipt as first stored.
    SqliteStatement upsert(*m_database, "INSERT INTO purchases VALUES (?1, ?2, ?3, ?4) ON CONFLICT(transaction_id) "
                                        "DO UPDATE SET state = excluded.state");
    const SqliteStatement::Run run(upsert);
    upsert.BindText(1, a_entry.m_transactionId);
    upsert.BindText(2, a_entry.m_productId);
    upsert.BindText(3, a_entry.m_receipt);
    upsert.BindInt64(4, static_cast<std::int64_t>(a_entry.m_state));
    upsert.StepToEnd();
}

// Reading ---------------------------------------------------------------------------------------------------

std::vector<AppStoreLedger::Entry> AppStoreLedger::Pending() const {
    std::vector<Entry> pending;
    for (const Entry& entry : m_entries)
        if (entry.m_state == State::Pending) pending.push_back(entry);
    return pending;
}

std::size_t AppStoreLedger::PendingCount() const {
    return static_cast<std::size_t>(
        std::ranges::count(m_entries, State::Pending, [](const Entry& a_entry) { return a_entry.m_state; }));
}

bool AppStoreLedger::IsGenuine(std::string_view a_transactionId, std::string_view a_receipt,
                               std::string_view a_productId) const {
    // Pending and completed entries both count. An empty receipt is refused even if the stored one
    // were empty too.
    const auto found = std::ranges::find(m_entries, a_transactionId, &Entry::m_transactionId);
    return found != m_entries.end() && found->m_productId == a_productId && !a_receipt.empty() &&
           SameSecret(found->m_receipt, a_receipt);
}

// The pointer goes into m_entries, so it must not be kept across an Add, which may move the
// elements.
AppStoreLedger::Entry* AppStoreLedger::Find(std::string_view a_transactionId) {
    const auto found = std::ranges::find(m_entries, a_transactionId, &Entry::m_transactionId);
    return found != m_entries.end() ? &*found : nullptr;
}

} // namespace platform::purchasing
