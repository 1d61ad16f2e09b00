#pragma once
// The platform's protected credential storage: secrets (the saved sign-in's password) kept encrypted at rest in
// a folder of their own.
//
//   CredentialStore store(dataFolder / "credentials");
//   if (store.Put("lastCredentials", password) != CredentialStatus::Ok) ReportCannotSave();
//   const CredentialLookup found = store.Get("lastCredentials");   // m_status Ok, Missing or Unreadable
//   (void)store.Delete("lastCredentials");
//
// Each entry is one file named by the SHA-256 of its entry name in hex, so no entry name can reach outside the
// folder. A file holds AES-256-GCM cipher text under a fresh random 12-byte nonce per write, authenticated
// together with the file's name: a changed, cut or swapped file reads as Unreadable, never as a wrong secret.
// The 32-byte key lives in "store.key" beside the entries, made with RAND_bytes on first use and readable by the
// user alone (mode 0600). Every write replaces its file atomically (temporary file, fsync, rename, fsync of the
// folder), so a crash leaves the old secret or the new one. Secrets never reach the log.
// Main thread; one store per folder.

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::credentials {

enum class CredentialStatus {
    Ok,
    Missing,
    // The entry exists but cannot be trusted: changed, cut short, or its key is gone.
    Unreadable,
    // The folder or a file could not be read or written; the cause is in the log.
    StorageFailure,
};

struct CredentialLookup {
    CredentialStatus m_status{CredentialStatus::Missing};
    // The secret, when m_status is Ok; empty otherwise.
    std::string m_secret;
};

class CredentialStore {
public:
    static constexpr std::size_t s_maxSecretBytes{64 * 1024};

    // The folder is created (mode 0700) on first write when it does not exist.
    explicit CredentialStore(std::filesystem::path a_folder);
    ~CredentialStore();
    CredentialStore(const CredentialStore&) = delete;
    CredentialStore& operator=(const CredentialStore&) = delete;

    // Operations --------------------------------------------------------------------------------------------
    // Stores or replaces the secret: Ok or StorageFailure. Throws std::invalid_argument for an empty entry name
    // or a secret longer than s_maxSecretBytes.
    [[nodiscard]] CredentialStatus Put(std::string_view a_entry, std::string_view a_secret);
    [[nodiscard]] CredentialLookup Get(std::string_view a_entry);
    // Ok when the entry was there and is gone, Missing when there was none, or StorageFailure.
    [[nodiscard]] CredentialStatus Delete(std::string_view a_entry);

private:
    using Key = std::array<unsigned char, 32>;
    enum class KeyUse { ReadOnly, CreateWhenMissing };

    [[nodiscard]] std::filesystem::path EntryPath(std::string_view a_entry) const;
    // The key, read or made once and then kept; no value when it is missing (ReadOnly) or cannot be had.
    [[nodiscard]] const Key* LoadKey(KeyUse a_use);

    std::filesystem::path m_folder;
    std::optional<Key> m_key{};
};

} // namespace platform::credentials
