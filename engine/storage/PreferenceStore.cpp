#include "engine/storage/PreferenceStore.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/storage/Preferences.h"
#include "engine/storage/PrivateFiles.h"
#include "engine/storage/SqliteDatabase.h"
#include "engine/storage/SqliteStatement.h"
#include "engine/storage/StorageError.h"

namespace engine {
namespace {

std::filesystem::path PrepareFile(const std::filesystem::path& a_dataFolder) {
    EnsurePrivateFolder(a_dataFolder, "Preference store");
    return a_dataFolder / PreferenceStore::FileName;
}

void CheckKey(std::string_view a_key) {
    // SQLite leaves comparisons of texts with an embedded NUL undefined, so such a key could match
    // another entry; no key of ours holds one.
    if (a_key.find('\0') != std::string_view::npos)
        throw std::invalid_argument("Preference store: a key may not contain a NUL character");
}

// Writes one entry in its own transaction; a_bindValue binds the value as parameter 2.
template <typename BindValue> void Upsert(SqliteStatement& a_upsert, std::string_view a_key, BindValue a_bindValue) {
    CheckKey(a_key);
    const SqliteStatement::Run run(a_upsert);
    a_upsert.BindText(1, a_key);
    a_bindValue(a_upsert);
    a_upsert.StepToEnd();
}

// Finds the entry of a key and gives what a_readValue makes of its value column, or nothing when absent.
template <typename ReadValue>
auto Lookup(SqliteStatement& a_select, std::string_view a_key, ReadValue a_readValue)
    -> decltype(a_readValue(a_select)) {
    CheckKey(a_key);
    const SqliteStatement::Run run(a_select);
    a_select.BindText(1, a_key);
    if (a_select.Step() != SqliteStatement::StepResult::Row) return std::nullopt;
    return a_readValue(a_select);
}

} // namespace

// Prepared once: every key and value reaches SQL only as a bound parameter.
struct PreferenceStore::Statements {
    explicit Statements(SqliteDatabase& a_database)
        : m_upsert(a_database, "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
                               "ON CONFLICT (key) DO UPDATE SET value = excluded.value"),
          m_select(a_database, "SELECT value FROM preferences WHERE key = ?1"),
          m_delete(a_database, "DELETE FROM preferences WHERE key = ?1"),
          m_deleteAll(a_database, "DELETE FROM preferences") {}

    SqliteStatement m_upsert;
    SqliteStatement m_select;
    SqliteStatement m_delete;
    SqliteStatement m_deleteAll;
};

PreferenceStore::PreferenceStore(const std::filesystem::path& a_dataFolder)
    : m_database(std::make_unique<SqliteDatabase>(PrepareFile(a_dataFolder))) {
    // The write-ahead log with full synchronisation makes each committed write durable with one sync;
    // STRICT with ANY keeps every value exactly in the type it was written as.
    m_database->Execute("PRAGMA journal_mode = WAL");
    m_database->Execute("PRAGMA synchronous = FULL");
    m_database->Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) "
                        "STRICT, WITHOUT ROWID");
    m_statements = std::make_unique<Statements>(*m_database);
}

PreferenceStore::~PreferenceStore() {
    Preferences::Forget(*this);
}

void PreferenceStore::SetString(std::string_view a_key, std::string_view a_value) {
    Upsert(m_statements->m_upsert, a_key, [a_value](SqliteStatement& a_upsert) { a_upsert.BindText(2, a_value); });
}

void PreferenceStore::SetInt(std::string_view a_key, int a_value) {
    Upsert(m_statements->m_upsert, a_key, [a_value](SqliteStatement& a_upsert) { a_upsert.BindInt64(2, a_value); });
}

void PreferenceStore::SetFloat(std::string_view a_key, float a_value) {
    // SQLite turns a NaN into NULL, which would read back as a missing entry.
    if (std::isnan(a_value)) throw std::invalid_argument("Preference store: cannot store NaN under a float key");
    Upsert(m_statements->m_upsert, a_key, [a_value](SqliteStatement& a_upsert) { a_upsert.BindDouble(2, a_value); });
}

void PreferenceStore::DeleteKey(std::string_view a_key) {
    CheckKey(a_key);
    SqliteStatement& remove = m_statements->m_delete;
    const SqliteStatement::Run run(remove);
    remove.BindText(1, a_key);
    remove.StepToEnd();
}

void PreferenceStore::DeleteAll() {
    SqliteStatement& removeAll = m_statements->m_deleteAll;
    const SqliteStatement::Run run(removeAll);
    removeAll.StepToEnd();
}

std::string PreferenceStore::GetString(std::string_view a_key, std::string_view a_default) const {
    return Lookup(m_statements->m_select, a_key,
                  [](const SqliteStatement& a_row) -> std::optional<std::string> {
                      if (a_row.Kind(0) != SqliteStatement::ColumnKind::Text) return std::nullopt;
                      return a_row.ColumnText(0);
                  })
        .value_or(std::string(a_default));
}

int PreferenceStore::GetInt(std::string_view a_key, int a_default) const {
    return Lookup(m_statements->m_select, a_key,
                  [](const SqliteStatement& a_row) -> std::optional<int> {
                      if (a_row.Kind(0) != SqliteStatement::ColumnKind::Integer) return std::nullopt;
                      // Only SetInt writes integers, but the file is outside the process: a wider value is not ours.
                      const std::int64_t value = a_row.ColumnInt64(0);
                      if (!std::in_range<int>(value)) return std::nullopt;
                      return static_cast<int>(value);
                  })
        .value_or(a_default);
}

float PreferenceStore::GetFloat(std::string_view a_key, float a_default) const {
    return Lookup(m_statements->m_select, a_key,
                  [](const SqliteStatement& a_row) -> std::optional<float> {
                      if (a_row.Kind(0) != SqliteStatement::ColumnKind::Float) return std::nullopt;
                      return static_cast<float>(a_row.ColumnDouble(0));
                  })
        .value_or(a_default);
}

bool PreferenceStore::HasKey(std::string_view a_key) const {
    return Lookup(m_statements->m_select, a_key, [](const SqliteStatement&) -> std::optional<bool> { return true; })
        .has_value();
}

void PreferenceStore::Save() {
    m_database->Execute("PRAGMA wal_checkpoint(PASSIVE)");
}

const std::filesystem::path& PreferenceStore::File() const {
    return m_database->File();
}

} // namespace engine
