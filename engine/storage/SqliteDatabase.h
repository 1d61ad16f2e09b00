#pragma once
// One open SQLite database file, for the engine's stores and the local backend.
//
//   engine::SqliteDatabase database(folder / "store.sqlite");      // opens or creates the file
//   database.Execute("CREATE TABLE IF NOT EXISTS t (k TEXT PRIMARY KEY, v ANY) STRICT");
//   engine::SqliteStatement insert(database, "INSERT INTO t VALUES (?1, ?2)");
//
// Failures throw engine::StorageError naming the file and SQLite's message. A connection belongs to one
// thread at a time; statements must be destroyed before their database.

#include <filesystem>
#include <string_view>

struct sqlite3;

namespace engine {

class SqliteDatabase {
public:
    explicit SqliteDatabase(std::filesystem::path a_file);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs statements that take no parameters (schema, pragmas); rows they return are dropped.
    void Execute(std::string_view a_sql);

    [[nodiscard]] const std::filesystem::path& File() const { return m_file; }
    [[nodiscard]] sqlite3* Handle() const { return m_handle; }

    // Throws a StorageError whose text names the file, the action and SQLite's last message.
    [[noreturn]] void Fail(std::string_view a_action) const;

private:
    std::filesystem::path m_file;
    sqlite3* m_handle{};
};

} // namespace engine
