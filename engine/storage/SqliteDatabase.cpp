#include "engine/storage/SqliteDatabase.h"

#include <string>
#include <system_error>

#include <sqlite3.h>

#include "engine/storage/PrivateFiles.h"
#include "engine/storage/StorageError.h"

namespace engine {
namespace {

// Another connection (a second store on the same folder, another process) may hold the write lock
// for the length of one small transaction; waiting this long for it is better than failing the write.
constexpr int s_busyTimeoutMilliseconds = 5000;

[[noreturn]] void ThrowFor(const std::filesystem::path& a_file, std::string_view a_action, std::string_view a_reason) {
    throw StorageError("SQLite database '" + a_file.string() + "': " + std::string(a_action) +
                       " failed: " + std::string(a_reason));
}

} // namespace

SqliteDatabase::SqliteDatabase(std::filesystem::path a_file) : m_file(std::move(a_file)) {
    // SQLite would create the file by the umask; its journals then take the file's own mode.
    EnsurePrivateFile(m_file, "SQLite database");
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path companion = m_file;
        companion += journal;
        std::error_code error;
        if (std::filesystem::exists(companion, error)) EnsurePrivateFile(companion, "SQLite database");
    }
    const int result = sqlite3_open_v2(m_file.c_str(), &m_handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) {
        // sqlite3_open_v2 hands back a handle even on failure; it carries the message and must be closed.
        const std::string reason = m_handle ? sqlite3_errmsg(m_handle) : sqlite3_errstr(result);
        sqlite3_close(m_handle);
        m_handle = nullptr;
        ThrowFor(m_file, "open", reason);
    }
    sqlite3_extended_result_codes(m_handle, 1);
    sqlite3_busy_timeout(m_handle, s_busyTimeoutMilliseconds);
}

SqliteDatabase::~SqliteDatabase() {
    sqlite3_close(m_handle);
}

void SqliteDatabase::Execute(std::string_view a_sql) {
    const std::string sql(a_sql);
    if (sqlite3_exec(m_handle, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail(sql);
}

void SqliteDatabase::Fail(std::string_view a_action) const {
    ThrowFor(m_file, a_action, sqlite3_errmsg(m_handle));
}

} // namespace engine
