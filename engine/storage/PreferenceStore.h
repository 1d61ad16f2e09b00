#pragma once
// The engine's key-value preference store: one SQLite file in the data folder.
//
//   engine::PreferenceStore store(dataFolder);          // creates the folder and the file when missing
//   store.SetString("lastCredentials", text);           // durable when the call returns
//   const int hints = store.GetInt("HintCounter", 0);  // the default when absent or of another type
//
// A key holds one value of one type (text, int or float); writing another type replaces it, and reading
// it as another type gives the default. Every write is its own transaction, so an entry survives the
// process being killed right after the call. Several stores, in this or other processes, may share a
// folder and see each other's entries. Main thread only. Failures throw engine::StorageError.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SqliteDatabase;
class SqliteStatement;

class PreferenceStore {
public:
    // The name of the store's file inside the data folder.
    static constexpr std::string_view FileName = "preferences.sqlite";

    explicit PreferenceStore(const std::filesystem::path& a_dataFolder);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Writes, each durable when it returns. Keys may not contain a NUL character (std::invalid_argument),
    // and a float must be a number, not NaN (std::invalid_argument).
    void SetString(std::string_view a_key, std::string_view a_value);
    void SetInt(std::string_view a_key, int a_value);
    void SetFloat(std::string_view a_key, float a_value);
    void DeleteKey(std::string_view a_key);
    void DeleteAll();

    // Reads: an absent key, or one holding another type, gives the default.
    [[nodiscard]] std::string GetString(std::string_view a_key, std::string_view a_default = {}) const;
    [[nodiscard]] int GetInt(std::string_view a_key, int a_default = 0) const;
    [[nodiscard]] float GetFloat(std::string_view a_key, float a_default = 0.0f) const;
    [[nodiscard]] bool HasKey(std::string_view a_key) const;

    // Writes are durable without it; it folds the write-ahead log back into the file, a cheap step
    // the game takes after its writes.
    void Save();

    [[nodiscard]] const std::filesystem::path& File() const;

private:
    struct Statements;

    std::unique_ptr<SqliteDatabase> m_database;
    std::unique_ptr<Statements> m_statements;
};

} // namespace engine
