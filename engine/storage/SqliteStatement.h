#pragma once
// A prepared SQLite statement with bound parameters; the only way outside values reach SQL.
//
//   engine::SqliteStatement select(database, "SELECT v FROM t WHERE k = ?1");
//   engine::SqliteStatement::Run run(select);           // resets the statement when the scope ends
//   select.BindText(1, key); if (select.Step() == engine::SqliteStatement::StepResult::Row) use(select.ColumnText(0));
//
// Parameter and column indices are SQLite's (parameters from 1, columns from 0). The statement must not
// outlive its database. Failures throw engine::StorageError.

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace engine {

class SqliteDatabase;

class SqliteStatement {
public:
    enum class StepResult { Row, Done };
    enum class ColumnKind { Integer, Float, Text, Blob, Null };

    // Resets the statement and clears its bindings when it goes out of scope, so that a read that
    // stopped after its first row does not keep the database's read lock.
    class Run {
    public:
        explicit Run(SqliteStatement& a_statement) : m_statement(a_statement) {}
        ~Run() { m_statement.Reset(); }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

    private:
        SqliteStatement& m_statement;
    };

    SqliteStatement(SqliteDatabase& a_database, std::string_view a_sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters
    void BindText(int a_index, std::string_view a_value);
    void BindInt64(int a_index, std::int64_t a_value);
    void BindDouble(int a_index, double a_value);

    // Execution
    [[nodiscard]] StepResult Step();
    // Steps a statement that returns no rows to its end; the caller resets it (usually through Run).
    void StepToEnd();
    void Reset();

    // Columns of the current row
    [[nodiscard]] ColumnKind Kind(int a_column) const;
    [[nodiscard]] std::string ColumnText(int a_column) const;
    [[nodiscard]] std::int64_t ColumnInt64(int a_column) const;
    [[nodiscard]] double ColumnDouble(int a_column) const;

private:
    void Check(int a_result, std::string_view a_action) const;

    SqliteDatabase& m_database;
    std::string m_sql;
    sqlite3_stmt* m_handle{};
};

} // namespace engine
