/*
 * Takes one SQL statement through its life: the constructor compiles it, the Bind calls fill its
 * parameters, Step moves to a row whose columns can then be read, and Reset readies it for the
 * next use. Result codes from preparing, binding and stepping go through Check, which turns a
 * failure into an exception.
 */
#include "engine/storage/SqliteStatement.h"

#include <sqlite3.h>

#include "engine/storage/SqliteDatabase.h"

namespace engine {

SqliteStatement::SqliteStatement(SqliteDatabase& a_database, std::string_view a_sql)
    : m_database(a_database), m_sql(a_sql) {
    // On failure SQLite sets the handle to null, so a throw from here leaks nothing although the
    // destructor will not run.
    Check(sqlite3_prepare_v3(m_database.Handle(), m_sql.data(), static_cast<int>(m_sql.size()),
                             SQLITE_PREPARE_PERSISTENT, &m_handle, nullptr),
          "prepare");
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_handle);
}

void SqliteStatement::BindText(int a_index, std::string_view a_value) {
    // SQLITE_TRANSIENT copies the bytes: the caller's view need not outlive the bind.
    Check(sqlite3_bind_text64(m_handle, a_index, a_value.data(), a_value.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
          "bind");
}

void SqliteStatement::BindInt64(int a_index, std::int64_t a_value) {
    // SQLite refuses a bind on a statement that has been stepped and not reset, so Reset must come
    // between two uses.
    Check(sqlite3_bind_int64(m_handle, a_index, a_value), "bind");
}

void SqliteStatement::BindDouble(int a_index, double a_value) {
    Check(sqlite3_bind_double(m_handle, a_index, a_value), "bind");
}

SqliteStatement::StepResult SqliteStatement::Step() {
    const int result = sqlite3_step(m_handle);
    if (result == SQLITE_ROW) return StepResult::Row;
    // SQLITE_DONE is a success but differs from SQLITE_OK, so it is mapped before Check, which
    // throws on other codes.
    Check(result == SQLITE_DONE ? SQLITE_OK : result, "run");
    return StepResult::Done;
}

void SqliteStatement::StepToEnd() {
    while (Step() == StepResult::Row) {
    }
}

void SqliteStatement::Reset() {
    // The error of a failed step was already thrown by Step; reset only repeats it.
    sqlite3_reset(m_handle);
    // sqlite3_reset keeps the bindings; without this call the next use could run with an old
    // value.
    sqlite3_clear_bindings(m_handle);
}

// Ask for the kind before reading the value: a read that converts the column leaves its reported
// type undefined.
SqliteStatement::ColumnKind SqliteStatement::Kind(int a_column) const {
    switch (sqlite3_column_type(m_handle, a_column)) {
    case SQLITE_INTEGER:
        return ColumnKind::Integer;
    case SQLITE_FLOAT:
        return ColumnKind::Float;
    case SQLITE_TEXT:
        return ColumnKind::Text;
    case SQLITE_BLOB:
        return ColumnKind::Blob;
    default:
        return ColumnKind::Null;
    }
}

std::string SqliteStatement::ColumnText(int a_column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_handle, a_column));
    // The byte count is taken after the text, as SQLite asks, so that it counts the converted form.
    const int size = sqlite3_column_bytes(m_handle, a_column);
    // An SQL NULL gives a null pointer and so an empty string; the explicit size keeps text after
    // an embedded NUL.
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

std::int64_t SqliteStatement::ColumnInt64(int a_column) const {
    return sqlite3_column_int64(m_handle, a_column);
}

double SqliteStatement::ColumnDouble(int a_column) const {
    return sqlite3_column_double(m_handle, a_column);
}

// Must directly follow the SQLite call it judges, because Fail reads the connection's last
// message.
void SqliteStatement::Check(int a_result, std::string_view a_action) const {
    if (a_result != SQLITE_OK) m_database.Fail(std::string(a_action) + " '" + m_sql + "'");
}

} // namespace engine
