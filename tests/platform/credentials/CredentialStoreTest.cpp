/*
 * Tests CredentialStore both through its public calls and through the files it leaves on disk. A
 * test's fixture makes a new temporary folder and points the store at a subfolder that does not
 * exist yet, so tests share no entries or keys. Tests that inspect or damage a stored entry get
 * its path from PutAndFind, which compares the folder before and after a Put. The parameterized
 * suite rewrites such a file with changed bytes and expects the store to report it as Unreadable.
 */
#include "platform/credentials/CredentialStore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace platform::credentials {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reaches end of file at once, so it reads as an empty string and not
// as an error.
std::string ReadBytes(const fs::path& a_path) {
    std::ifstream file(a_path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Replaces the whole file, so shorter content leaves no tail of the old bytes behind. The stream
// closes on return, which puts the bytes in the file before the store reads it again.
void WriteBytes(const fs::path& a_path, const std::string& a_bytes) {
    std::ofstream file(a_path, std::ios::binary | std::ios::trunc);
    file << a_bytes;
}

unsigned ModeOf(const fs::path& a_path) {
    struct stat status {};
    // EXPECT does not stop the function. The zeroed status then makes a failed stat return mode 0,
    // which matches none of the modes the tests expect.
    EXPECT_EQ(::stat(a_path.c_str(), &status), 0);
    // The mask keeps the nine permission bits and drops the file type, so a folder can be compared
    // with a plain 0700.
    return status.st_mode & 0777u;
}

fs::path MakeTemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "credstore-XXXXXX").string();
    // mkdtemp writes the final name over the six X characters, so it needs a writable buffer and
    // not a literal. Throwing stops the fixture from being built on a folder that does not exist.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// A store in a fresh temporary folder ("<tmp>/credstore-XXXXXX/credentials"), removed afterwards.
class CredentialStoreTest : public testing::Test {
protected:
    // The body runs before the members are destroyed, so m_store still exists while its folder is
    // being removed.
    ~CredentialStoreTest() override { fs::remove_all(m_root); }

    // The entry files of the store, by name.
    std::set<fs::path> EntryFiles() const {
        std::set<fs::path> files;
        // Before the first Put there may be no folder, and iterating a missing folder would throw.
        // No folder counts as no entries.
        if (!fs::exists(m_folder)) return files;
        // The extension test leaves out store.key, so the result counts entries alone.
        for (const fs::directory_entry& entry : fs::directory_iterator(m_folder))
            if (entry.path().extension() == ".secret") files.insert(entry.path());
        return files;
    }

    // Puts one entry and returns the file it made.
    fs::path PutAndFind(CredentialStore& a_store, std::string_view a_entry, std::string_view a_secret) {
        // The new file is the one absent from this snapshot. A Put that only replaces an entry
        // adds no file, so this helper works just for names not stored yet; otherwise it records a
        // failure and returns an empty path.
        const std::set<fs::path> before = EntryFiles();
        EXPECT_EQ(a_store.Put(a_entry, a_secret), CredentialStatus::Ok);
        for (const fs::path& file : EntryFiles())
            if (!before.contains(file)) return file;
        ADD_FAILURE() << "no new entry file for " << a_entry;
        return {};
    }

    // Declared first, so it is built before m_store and destroyed after it.
    engine::LogCapture m_capture;
    // Members are initialized in declaration order: m_folder needs m_root and m_store needs
    // m_folder. Reordering these lines would build the store from a path that does not exist yet.
    fs::path m_root{MakeTemporaryFolder()};
    fs::path m_folder{m_root / "credentials"};
    CredentialStore m_store{m_folder};
};

TEST_F(CredentialStoreTest, PutThenGetGivesTheSecretBack) {
    ASSERT_EQ(m_store.Put("lastCredentials", "correct horse battery staple"), CredentialStatus::Ok);

    const CredentialLookup found = m_store.Get("lastCredentials");

    EXPECT_EQ(found.m_status, CredentialStatus::Ok);
    EXPECT_EQ(found.m_secret, "correct horse battery staple");
}

TEST_F(CredentialStoreTest, EmptySecretIsASecretToo) {
    ASSERT_EQ(m_store.Put("blank", ""), CredentialStatus::Ok);

    const CredentialLookup found = m_store.Get("blank");

    // The status is what tells a stored empty secret from a missing entry, since both come with an
    // empty m_secret.
    EXPECT_EQ(found.m_status, CredentialStatus::Ok);
    EXPECT_EQ(found.m_secret, "");
}

TEST_F(CredentialStoreTest, PutAgainReplacesTheSecretAndLeavesNoTemporaryFiles) {
    ASSERT_EQ(m_store.Put("lastCredentials", "old"), CredentialStatus::Ok);
    ASSERT_EQ(m_store.Put("lastCredentials", "new"), CredentialStatus::Ok);

    EXPECT_EQ(m_store.Get("lastCredentials").m_secret, "new");
    // Two Puts under one name leave one entry file, so the second took the place of the first.
    EXPECT_EQ(EntryFiles().size(), 1u);
    // EntryFiles sees only .secret files, so the search for leftovers walks the whole folder.
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder))
        EXPECT_EQ(entry.path().string().find(".tmp."), std::string::npos) << entry.path();
}

TEST_F(CredentialStoreTest, DeleteRemovesTheEntryAndASecondDeleteFindsNothing) {
    ASSERT_EQ(m_store.Put("lastCredentials", "pw"), CredentialStatus::Ok);
    // The second entry shows that Delete removes only the entry it names.
    ASSERT_EQ(m_store.Put("other", "kept"), CredentialStatus::Ok);

    EXPECT_EQ(m_store.Delete("lastCredentials"), CredentialStatus::Ok);
    EXPECT_EQ(m_store.Delete("lastCredentials"), CredentialStatus::Missing);
    EXPECT_EQ(m_store.Get("lastCredentials").m_status, CredentialStatus::Missing);
    EXPECT_EQ(m_store.Get("other").m_secret, "kept");
}

TEST_F(CredentialStoreTest, MissingEntryReadsAsMissingWithoutMakingAKey) {
    const CredentialLookup found = m_store.Get("lastCredentials");

    EXPECT_EQ(found.m_status, CredentialStatus::Missing);
    EXPECT_TRUE(found.m_secret.empty());
    // Reading creates nothing, not even the folder, so there can be no key file either.
    EXPECT_FALSE(fs::exists(m_folder));
}

TEST_F(CredentialStoreTest, NoFileOfTheStoreHoldsTheSecretOrTheEntryName) {
    const std::string secret = "Zebra-Quartz-8841-secret";
    ASSERT_EQ(m_store.Put("lastCredentials", secret), CredentialStatus::Ok);

    // The walk covers the key file as well as the entry. The entry name counts as private too, so
    // it must not appear in clear text in the contents.
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder)) {
        const std::string bytes = ReadBytes(entry.path());
        EXPECT_EQ(bytes.find(secret), std::string::npos) << entry.path();
        EXPECT_EQ(bytes.find("lastCredentials"), std::string::npos) << entry.path();
    }
}

TEST_F(CredentialStoreTest, SameSecretWrittenTwiceGivesDifferentCipherText) {
    const fs::path file = PutAndFind(m_store, "lastCredentials", "same");
    const std::string first = ReadBytes(file);
    // A plain Put, because PutAndFind would find no new file here. The entry keeps its path, so
    // both versions are read from the same file.
    ASSERT_EQ(m_store.Put("lastCredentials", "same"), CredentialStatus::Ok);

    EXPECT_NE(ReadBytes(file), first);
}

TEST_F(CredentialStoreTest, KeyAndEntryFilesAreReadableByTheUserAlone) {
    const fs::path file = PutAndFind(m_store, "lastCredentials", "pw");

    EXPECT_EQ(ModeOf(m_folder / "store.key"), 0600u);
    // The same length that the error message in DamagedKeyFileIsNeverReplaced asks for.
    EXPECT_EQ(fs::file_size(m_folder / "store.key"), 32u);
    EXPECT_EQ(ModeOf(file), 0600u);
    EXPECT_EQ(ModeOf(m_folder), 0700u);
}

TEST_F(CredentialStoreTest, AnotherStoreOnTheSameFolderReadsTheEntries) {
    ASSERT_EQ(m_store.Put("lastCredentials", "pw"), CredentialStatus::Ok);

    // A second object has to take the key from the folder, since it cannot use anything m_store
    // holds in memory.
    CredentialStore reopened(m_folder);

    EXPECT_EQ(reopened.Get("lastCredentials").m_secret, "pw");
}

TEST_F(CredentialStoreTest, EntryNamesThatLookLikePathsStayInsideTheFolder) {
    // The name doubles as the secret, so reading one back also shows that the names were not mixed
    // up.
    for (const char* name : {"../x", "../../etc/passwd", "/tmp/evil", "a/b", "..", "."})
        ASSERT_EQ(m_store.Put(name, name), CredentialStatus::Ok) << name;

    EXPECT_EQ(std::distance(fs::directory_iterator(m_root), fs::directory_iterator()), 1) << "only the store folder";
    EXPECT_FALSE(fs::exists(m_root / "x"));
    // Six names give six files, so no two of them share a file name.
    EXPECT_EQ(EntryFiles().size(), 6u);
    for (const fs::path& file : EntryFiles()) {
        EXPECT_EQ(file.parent_path(), m_folder);
        // Stems made only of lowercase hex digits leave no room for a dot or slash from the entry
        // name.
        EXPECT_EQ(file.stem().string().find_first_not_of("0123456789abcdef"), std::string::npos) << file;
    }
    EXPECT_EQ(m_store.Get("../x").m_secret, "../x");
}

TEST_F(CredentialStoreTest, EmptyEntryNameAndOversizedSecretAreRefused) {
    // Bad arguments are reported by exception, while the condition of the stored data is reported
    // through CredentialStatus.
    EXPECT_THROW((void)m_store.Put("", "pw"), std::invalid_argument);
    EXPECT_THROW((void)m_store.Get(""), std::invalid_argument);
    EXPECT_THROW((void)m_store.Put("big", std::string(CredentialStore::s_maxSecretBytes + 1, 'x')),
                 std::invalid_argument);
}

// One way to damage an entry file. m_change takes the bytes of a valid file and returns what is
// written in its place; m_name becomes part of the test name, so it must be unique and hold only
// letters, digits or underscores.
struct TamperCase {
    std::string_view m_name;
    std::function<std::string(std::string)> m_change;
};

class CredentialStoreTamperTest : public CredentialStoreTest, public testing::WithParamInterface<TamperCase> {};

TEST_P(CredentialStoreTamperTest, ChangedFileReadsAsUnreadableNeverAsAnotherSecret) {
    const fs::path file = PutAndFind(m_store, "lastCredentials", "the real password");
    WriteBytes(file, GetParam().m_change(ReadBytes(file)));

    const CredentialLookup found = m_store.Get("lastCredentials");

    EXPECT_EQ(found.m_status, CredentialStatus::Unreadable);
    EXPECT_TRUE(found.m_secret.empty());
    // The warning names the entry, so the log shows which one could not be read.
    EXPECT_TRUE(m_capture.Contains(engine::LogLevel::Warning, "lastCredentials"));
}

// Flipping the lowest bit gives a different byte whatever its value was. at() throws when the file
// is shorter than the index, so a row cannot pass without having changed anything.
std::string FlipByte(std::string a_bytes, std::size_t a_index) {
    a_bytes.at(a_index) = static_cast<char>(a_bytes.at(a_index) ^ 0x01);
    return a_bytes;
}

// The rows flip single bytes, shorten the file and lengthen it, by one byte or by 70 * 1024 =
// 71680. LastCipherByte passes a_b without std::move because the same call also reads a_b.size(),
// and the order in which arguments are evaluated is not fixed.
INSTANTIATE_TEST_SUITE_P(
    Changes, CredentialStoreTamperTest,
    testing::Values(TamperCase{"LastCipherByte", [](std::string a_b) { return FlipByte(a_b, a_b.size() - 1); }},
                    TamperCase{"NonceByte", [](std::string a_b) { return FlipByte(std::move(a_b), 5); }},
                    TamperCase{"TagByte", [](std::string a_b) { return FlipByte(std::move(a_b), 20); }},
                    TamperCase{"Magic", [](std::string a_b) { return FlipByte(std::move(a_b), 0); }},
                    TamperCase{"CutShort", [](std::string a_b) { return a_b.substr(0, a_b.size() - 3); }},
                    TamperCase{"HeaderOnly", [](std::string a_b) { return a_b.substr(0, 10); }},
                    TamperCase{"Empty", [](std::string) { return std::string(); }},
                    TamperCase{"ByteAppended", [](std::string a_b) { return a_b + "x"; }},
                    TamperCase{"TooLarge", [](std::string a_b) { return a_b + std::string(70 * 1024, 'x'); }}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(CredentialStoreTest, FileCopiedOverAnotherEntryReadsAsUnreadable) {
    const fs::path mine = PutAndFind(m_store, "lastCredentials", "mine");
    const fs::path theirs = PutAndFind(m_store, "other", "theirs");

    // The copied file is intact and was written by the same store, so only its place under another
    // entry's name is wrong. Returning "theirs" here would hand out the wrong secret.
    fs::copy_file(theirs, mine, fs::copy_options::overwrite_existing);

    EXPECT_EQ(m_store.Get("lastCredentials").m_status, CredentialStatus::Unreadable);
}

TEST_F(CredentialStoreTest, LostKeyMakesEntriesUnreadable) {
    ASSERT_EQ(m_store.Put("lastCredentials", "pw"), CredentialStatus::Ok);
    fs::remove(m_folder / "store.key");

    // A new object is used so that a key kept in memory by m_store cannot hide the loss of the
    // file.
    CredentialStore reopened(m_folder);

    EXPECT_EQ(reopened.Get("lastCredentials").m_status, CredentialStatus::Unreadable);
}

TEST_F(CredentialStoreTest, DamagedKeyFileIsNeverReplaced) {
    ASSERT_EQ(m_store.Put("lastCredentials", "pw"), CredentialStatus::Ok);
    WriteBytes(m_folder / "store.key", "short");

    CredentialStore reopened(m_folder);

    // Put fails instead of making a fresh key, because a new key would end any chance of reading
    // the existing entries once the old key file is restored.
    EXPECT_EQ(reopened.Put("lastCredentials", "new"), CredentialStatus::StorageFailure);
    EXPECT_EQ(reopened.Get("lastCredentials").m_status, CredentialStatus::Unreadable);
    EXPECT_EQ(ReadBytes(m_folder / "store.key"), "short");
    EXPECT_TRUE(m_capture.Contains(engine::LogLevel::Error, "not a 32-byte key"));
}

} // namespace
} // namespace platform::credentials
