/*
 * Keeps each secret in its own sealed file, with file handling, AES-GCM sealing and the store's
 * operations built on one another. Put obtains the key, seals the secret, writes a temporary file,
 * renames it over the entry and syncs the folder. Get reads the entry under a size cap, then loads
 * the key and opens the content. LoadKey caches the key in m_key for both, and only Put lets it
 * create one. Sealing and opening must see the same file name, so both take it from EntryPath.
 */
#include "platform/credentials/CredentialStore.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/core/Log.h"
#include "engine/storage/PrivateFiles.h"

namespace platform::credentials {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::string_view s_keyFileName{"store.key"};
// Shared by WriteTemporary and the constructor's clean-up, which must agree on it for leftovers to
// be recognised.
constexpr std::string_view s_temporaryMarker{".tmp."};
constexpr std::string_view s_entrySuffix{".secret"};
// File layout: magic, nonce, tag, cipher text. The magic names the layout so that a later one can be told apart.
constexpr std::string_view s_magic{"PCS1"};
constexpr std::size_t s_nonceBytes{12};
constexpr std::size_t s_tagBytes{16};
// The 4 is the length of s_magic: 4 + 12 + 16 puts 32 bytes before the cipher text.
constexpr std::size_t s_headerBytes{4 + s_nonceBytes + s_tagBytes};
// GCM cipher text is as long as its plain text, so the largest entry file is 32 + 65536 = 65568
// bytes.
constexpr std::size_t s_maxFileBytes{s_headerBytes + CredentialStore::s_maxSecretBytes};

// Logs the text of errno, so callers run it before any clean-up call that could overwrite errno,
// or restore the value first as LoadKey does.
void Fail(std::string_view a_action, const std::filesystem::path& a_path) {
    engine::Log::Error("CredentialStore: cannot " + std::string(a_action) + " " + a_path.string() + ": " +
                       std::strerror(errno));
}

// Wipes a buffer that held a secret or the key before it is released.
template <typename Buffer> void Cleanse(Buffer& a_buffer) {
    // A plain memset on a buffer about to be released may be optimised away; OPENSSL_cleanse is
    // not.
    if (!a_buffer.empty()) OPENSSL_cleanse(a_buffer.data(), a_buffer.size());
}

// Owns one descriptor and closes it on every way out of a function. It cannot be copied, since two
// owners would close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int a_fd) : m_fd(a_fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    [[nodiscard]] int Get() const { return m_fd; }
    [[nodiscard]] bool IsOpen() const { return m_fd >= 0; }
    // Closes now, so that a failing close (which can report a lost write) is seen.
    [[nodiscard]] bool Close() {
        const int fd = m_fd;
        // Given up before the close, so the destructor does not close the number a second time,
        // even when this close fails.
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd{-1};
};

enum class ReadStatus { Ok, Missing, TooLarge, Failed };

// A default-made result means Failed, which is what the error paths of ReadSmallFile return with
// {}.
struct FileRead {
    ReadStatus m_status{ReadStatus::Failed};
    Bytes m_bytes;
};

// Reads a whole file of at most a_maxBytes and reports a longer one as TooLarge instead of cutting
// it. O_NOFOLLOW makes the open fail when the file itself is a symbolic link, which counts as
// Failed.
FileRead ReadSmallFile(const std::filesystem::path& a_path, std::size_t a_maxBytes) {
    FileDescriptor file(::open(a_path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!file.IsOpen()) {
        if (errno == ENOENT) return {ReadStatus::Missing, {}};
        Fail("open", a_path);
        return {};
    }
    // One byte more than allowed makes an oversized file show itself: with a limit of 32, a
    // 33-byte file fills all 33 bytes and is TooLarge, while a 32-byte file stops at 32. Taking
    // the full size up front also means the buffer never reallocates and leaves a copy of the key
    // behind.
    FileRead read{ReadStatus::Ok, Bytes(a_maxBytes + 1)};
    std::size_t filled = 0;
    while (filled < read.m_bytes.size()) {
        const ssize_t count = ::read(file.Get(), read.m_bytes.data() + filled, read.m_bytes.size() - filled);
        // A signal arrived before any data did; nothing was read, so try again.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            Fail("read", a_path);
            Cleanse(read.m_bytes);
            return {};
        }
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    if (filled > a_maxBytes) {
        Cleanse(read.m_bytes);
        return {ReadStatus::TooLarge, {}};
    }
    read.m_bytes.resize(filled);
    return read;
}

// write may take only part of the data, so the loop advances by what was accepted. No progress
// counts as failure, which keeps the loop from spinning.
bool WriteAll(int a_fd, const unsigned char* a_data, std::size_t a_size) {
    while (a_size > 0) {
        const ssize_t count = ::write(a_fd, a_data, a_size);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        a_data += count;
        a_size -= static_cast<std::size_t>(count);
    }
    return true;
}

// Writes the bytes to a new temporary file of mode 0600 in the folder and syncs it; returns its path.
std::optional<std::filesystem::path> WriteTemporary(const std::filesystem::path& a_folder, std::string_view a_stem,
                                                    const unsigned char* a_data, std::size_t a_size) {
    // mkstemp replaces the six X characters in place, so the pattern must be writable and the path
    // is taken from it only afterwards.
    std::string pattern = (a_folder / (std::string(a_stem) + std::string(s_temporaryMarker) + "XXXXXX")).string();
    FileDescriptor file(::mkstemp(pattern.data()));
    if (!file.IsOpen()) {
        Fail("create a temporary file in", a_folder);
        return std::nullopt;
    }
    const std::filesystem::path path(pattern);
    // The mode is set before any byte is written, and the sync comes before the caller's rename or
    // link, so the final name never points at content that is not yet flushed. The chain stops at
    // the first failure, which leaves that step's errno for Fail.
    const bool written = ::fchmod(file.Get(), S_IRUSR | S_IWUSR) == 0 && WriteAll(file.Get(), a_data, a_size) &&
                         ::fsync(file.Get()) == 0 && file.Close();
    if (!written) {
        Fail("write", path);
        ::unlink(path.c_str());
        return std::nullopt;
    }
    return path;
}

// Makes a rename or link in the folder durable.
bool SyncFolder(const std::filesystem::path& a_folder) {
    FileDescriptor folder(::open(a_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen() && ::fsync(folder.Get()) == 0) return true;
    Fail("sync", a_folder);
    return false;
}

bool EnsureFolder(const std::filesystem::path& a_folder) {
    std::error_code error;
    // An existing folder is accepted as it stands; permissions are set only when it was not there
    // at this check.
    if (std::filesystem::is_directory(a_folder, error)) return true;
    // create_directories returns false without an error when the folder has appeared since the
    // check, so only an error counts as failure.
    if (!std::filesystem::create_directories(a_folder, error) && error) {
        engine::Log::Error("CredentialStore: cannot create " + a_folder.string() + ": " + error.message());
        return false;
    }
    std::filesystem::permissions(a_folder, std::filesystem::perms::owner_all, error);
    return !error;
}

// Turns the 32 digest bytes into 64 lowercase digits, high half first: the byte 0xa7 becomes "a7".
std::string HexSha256(std::string_view a_text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(a_text.data(), a_text.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("CredentialStore: SHA-256 is not available");
    static constexpr char s_hex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(s_hex[digest[i] >> 4]);
        hex.push_back(s_hex[digest[i] & 0x0f]);
    }
    return hex;
}

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* a_context) const { EVP_CIPHER_CTX_free(a_context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// The associated data: the layout magic and the file's name, so that a file moved to another entry fails.
std::string AssociatedData(const std::filesystem::path& a_path) {
    // Only the last path component counts, so moving the whole folder, key included, leaves its
    // entries readable.
    return std::string(s_magic) + a_path.filename().string();
}

// Builds the complete file content in one buffer: magic at bytes 0 to 3, nonce at 4 to 15, tag at
// 16 to 31, cipher text from 32 on. No value when the random source or a cipher step fails.
std::optional<Bytes> Seal(const std::array<unsigned char, 32>& a_key, const std::string& a_aad,
                          std::string_view a_plain) {
    Bytes sealed(s_headerBytes + a_plain.size());
    std::memcpy(sealed.data(), s_magic.data(), s_magic.size());
    unsigned char* const nonce = sealed.data() + s_magic.size();
    unsigned char* const tag = nonce + s_nonceBytes;
    unsigned char* const cipher = tag + s_tagBytes;
    // Repeating a nonce under the same key breaks both the secrecy and the authenticity of GCM, so
    // each call draws a new one.
    if (RAND_bytes(nonce, static_cast<int>(s_nonceBytes)) != 1) return std::nullopt;

    const CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    // GCM needs this order: key and nonce, associated data (passed with a null output), plain
    // text, final step, and only then can the tag be read.
    const bool ok =
        context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, a_key.data(), nonce) == 1 &&
        EVP_EncryptUpdate(context.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(a_aad.data()),
                          static_cast<int>(a_aad.size())) == 1 &&
        EVP_EncryptUpdate(context.get(), cipher, &length, reinterpret_cast<const unsigned char*>(a_plain.data()),
                          static_cast<int>(a_plain.size())) == 1 &&
        EVP_EncryptFinal_ex(context.get(), cipher + length, &finalLength) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(s_tagBytes), tag) == 1;
    if (!ok) return std::nullopt;
    return sealed;
}

// No value when the file is not of this layout or fails its authenticity check.
std::optional<std::string> Open(const std::array<unsigned char, 32>& a_key, const std::string& a_aad, Bytes& a_sealed) {
    // The size is checked first so that memcmp and the header pointers stay inside the buffer.
    // Exactly 32 bytes pass and stand for an empty secret.
    if (a_sealed.size() < s_headerBytes || std::memcmp(a_sealed.data(), s_magic.data(), s_magic.size()) != 0)
        return std::nullopt;
    unsigned char* const nonce = a_sealed.data() + s_magic.size();
    unsigned char* const tag = nonce + s_nonceBytes;
    const unsigned char* const cipher = tag + s_tagBytes;
    const std::size_t cipherBytes = a_sealed.size() - s_headerBytes;

    std::string plain(cipherBytes, '\0');
    const CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    // The text lands in plain before it is authenticated. The tag must be set before the final
    // step, whose result is the verdict on the whole file.
    const bool ok =
        context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, a_key.data(), nonce) == 1 &&
        EVP_DecryptUpdate(context.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(a_aad.data()),
                          static_cast<int>(a_aad.size())) == 1 &&
        EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(plain.data()), &length, cipher,
                          static_cast<int>(cipherBytes)) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(s_tagBytes), tag) == 1 &&
        EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(plain.data()) + length, &finalLength) == 1;
    if (!ok) {
        // Unauthenticated text must not leave this function, so it is wiped instead of returned.
        Cleanse(plain);
        return std::nullopt;
    }
    return plain;
}

void RequireEntryName(std::string_view a_entry) {
    if (a_entry.empty()) throw std::invalid_argument("CredentialStore: an entry needs a name");
}

} // namespace

CredentialStore::CredentialStore(std::filesystem::path a_folder) : m_folder(std::move(a_folder)) {
    // A kill between writing a sealed file and renaming it into place leaves the temporary behind.
    engine::RemoveTemporaries(m_folder, s_temporaryMarker);
}

CredentialStore::~CredentialStore() {
    // The cached key lives as long as the store, so it is wiped here.
    if (m_key) OPENSSL_cleanse(m_key->data(), m_key->size());
}

CredentialStatus CredentialStore::Put(std::string_view a_entry, std::string_view a_secret) {
    RequireEntryName(a_entry);
    // Checked before LoadKey, so a rejected call creates neither folder nor key. The limit also
    // matches the cap Get reads with and keeps the int casts in Seal in range.
    if (a_secret.size() > s_maxSecretBytes)
        throw std::invalid_argument("CredentialStore: a secret may hold at most 64 KiB");
    const Key* key = LoadKey(KeyUse::CreateWhenMissing);
    if (!key) return CredentialStatus::StorageFailure;

    const std::filesystem::path path = EntryPath(a_entry);
    // Sealed under the final name, not the temporary's, because that is the name Get will check
    // against.
    std::optional<Bytes> sealed = Seal(*key, AssociatedData(path), a_secret);
    if (!sealed) {
        engine::Log::Error("CredentialStore: cannot encrypt the entry \"" + std::string(a_entry) + "\"");
        return CredentialStatus::StorageFailure;
    }
    const std::optional<std::filesystem::path> temporary =
        WriteTemporary(m_folder, path.filename().string(), sealed->data(), sealed->size());
    if (!temporary) return CredentialStatus::StorageFailure;
    // The temporary lies in the same folder and so on the same file system, which rename requires.
    if (::rename(temporary->c_str(), path.c_str()) != 0) {
        Fail("replace", path);
        ::unlink(temporary->c_str());
        return CredentialStatus::StorageFailure;
    }
    // A failure here means the new secret is already in place but might not survive a power loss.
    return SyncFolder(m_folder) ? CredentialStatus::Ok : CredentialStatus::StorageFailure;
}

CredentialLookup CredentialStore::Get(std::string_view a_entry) {
    RequireEntryName(a_entry);
    const std::filesystem::path path = EntryPath(a_entry);
    // Read before the key, so an absent entry is Missing whatever the state of the key file.
    FileRead read = ReadSmallFile(path, s_maxFileBytes);
    switch (read.m_status) {
    case ReadStatus::Missing:
        return {CredentialStatus::Missing, {}};
    case ReadStatus::Failed:
        return {CredentialStatus::StorageFailure, {}};
    case ReadStatus::TooLarge:
        engine::Log::Warning("CredentialStore: the entry \"" + std::string(a_entry) + "\" is too large to be genuine");
        return {CredentialStatus::Unreadable, {}};
    case ReadStatus::Ok:
        break;
    }
    const Key* key = LoadKey(KeyUse::ReadOnly);
    // LoadKey gives null for an absent or malformed key file; the entry then counts as Unreadable,
    // not as a StorageFailure.
    std::optional<std::string> secret = key ? Open(*key, AssociatedData(path), read.m_bytes) : std::nullopt;
    if (!secret) {
        engine::Log::Warning("CredentialStore: the entry \"" + std::string(a_entry) +
                             "\" fails its authenticity check; it is treated as unreadable");
        return {CredentialStatus::Unreadable, {}};
    }
    return {CredentialStatus::Ok, std::move(*secret)};
}

CredentialStatus CredentialStore::Delete(std::string_view a_entry) {
    RequireEntryName(a_entry);
    const std::filesystem::path path = EntryPath(a_entry);
    // No key is needed, so an entry that can no longer be opened can still be removed.
    if (::unlink(path.c_str()) != 0) {
        if (errno == ENOENT) return CredentialStatus::Missing;
        Fail("delete", path);
        return CredentialStatus::StorageFailure;
    }
    return SyncFolder(m_folder) ? CredentialStatus::Ok : CredentialStatus::StorageFailure;
}

std::filesystem::path CredentialStore::EntryPath(std::string_view a_entry) const {
    return m_folder / (HexSha256(a_entry) + std::string(s_entrySuffix));
}

// Looks in m_key, then in the key file, and last makes a new key if a_use allows it. The pointer
// refers to m_key, which is not replaced once set, so it holds for the store's life.
const CredentialStore::Key* CredentialStore::LoadKey(KeyUse a_use) {
    if (m_key) return &*m_key;
    const std::filesystem::path path = m_folder / s_keyFileName;
    FileRead read = ReadSmallFile(path, Key{}.size());
    // A 33-byte file comes back TooLarge and a 31-byte one Ok with the wrong size; both fall
    // through to the error below, as does a failed read.
    if (read.m_status == ReadStatus::Ok && read.m_bytes.size() == Key{}.size()) {
        m_key.emplace();
        std::memcpy(m_key->data(), read.m_bytes.data(), m_key->size());
        Cleanse(read.m_bytes);
        return &*m_key;
    }
    Cleanse(read.m_bytes);
    if (read.m_status != ReadStatus::Missing) {
        // Never replaced: a new key would make every stored entry unreadable for good.
        engine::Log::Error("CredentialStore: the key file " + path.string() + " is not a 32-byte key");
        return nullptr;
    }
    if (a_use == KeyUse::ReadOnly || !EnsureFolder(m_folder)) return nullptr;

    Key key{};
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) {
        engine::Log::Error("CredentialStore: no random source for a new key");
        return nullptr;
    }
    const std::optional<std::filesystem::path> temporary =
        WriteTemporary(m_folder, s_keyFileName, key.data(), key.size());
    // Wiped whether or not the write succeeded; the key in use is read back from the file at the
    // end.
    OPENSSL_cleanse(key.data(), key.size());
    if (!temporary) return nullptr;
    // A link, unlike a rename, never replaces a key that another store made in the meantime.
    const bool linked = ::link(temporary->c_str(), path.c_str()) == 0;
    // Kept now because the unlink that follows may overwrite errno.
    const int linkError = errno;
    ::unlink(temporary->c_str());
    // EEXIST means another store's key arrived first: this one is dropped and the read below picks
    // up the other.
    if (!linked && linkError != EEXIST) {
        errno = linkError;
        Fail("create", path);
        return nullptr;
    }
    if (!SyncFolder(m_folder)) return nullptr;
    // Loads whichever key won the link, so racing stores end up with the same one. ReadOnly ends
    // the recursion here, even if the file has vanished again.
    return LoadKey(KeyUse::ReadOnly);
}

} // namespace platform::credentials
