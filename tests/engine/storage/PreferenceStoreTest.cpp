/*
 * Checks that a preference store on disk keeps typed entries, refuses bad input and reports open
 * failures clearly. The main fixture opens a store in a temporary folder, and a parameterized
 * fixture built on it sends one value of each kind through the setter, getters and deletion. Other
 * tests open further stores on the same folder to show that entries live in the file and not in
 * the object. The open tests turn a failed construction into its message, and the last test forks
 * a child that is killed while its store is open. That child must open the store itself, after the
 * fork, and the parent opens its own only once the child is dead.
 */
#include "engine/storage/PreferenceStore.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <variant>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/storage/StorageError.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using tests::TemporaryFolder;

class PreferenceStoreTest : public testing::Test {
protected:
    TemporaryFolder m_folder;
    // Must stay below m_folder: members are built in declaration order, so the path exists before
    // the store opens, and the store closes before the folder object is destroyed.
    PreferenceStore m_store{m_folder.Path()};
};

using StoredValue = std::variant<std::string, int, float>;

struct TypeCase {
    std::string_view m_name;
    StoredValue m_value;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const TypeCase& a_case, std::ostream* a_stream) {
    *a_stream << a_case.m_name;
}

class PreferenceStoreTypeTest : public PreferenceStoreTest, public testing::WithParamInterface<TypeCase> {
protected:
    // The defaults below equal no value in the table, so a getter that falls back cannot be
    // mistaken for one that found the entry. Keep that true when adding rows: an Int case of 7
    // would prove nothing.
    static constexpr std::string_view KEY = "entry";
    static constexpr std::string_view STRING_DEFAULT = "fallback";
    static constexpr int INT_DEFAULT = 7;
    static constexpr float FLOAT_DEFAULT = 0.5f;

    void Write(const StoredValue& a_value) {
        // The variant's held type picks the setter at compile time, so no value is converted on
        // the way: "5" goes to SetString and 3.0f to SetFloat. decay_t strips the const reference,
        // without which none of the comparisons would match and nothing would be written.
        std::visit(
            [this](const auto& a_typed) {
                using T = std::decay_t<decltype(a_typed)>;
                if constexpr (std::is_same_v<T, std::string>) m_store.SetString(KEY, a_typed);
                if constexpr (std::is_same_v<T, int>) m_store.SetInt(KEY, a_typed);
                if constexpr (std::is_same_v<T, float>) m_store.SetFloat(KEY, a_typed);
            },
            a_value);
    }

    // Each getter gives the value when the entry holds its type, and its default otherwise.
    void ExpectReadsAs(const StoredValue* a_value) const {
        // A null a_value stands for an absent entry. A variant holds one alternative, so at most
        // one of these three pointers is set, and the other getters are expected to give their
        // defaults.
        const auto* text = a_value ? std::get_if<std::string>(a_value) : nullptr;
        const auto* whole = a_value ? std::get_if<int>(a_value) : nullptr;
        const auto* real = a_value ? std::get_if<float>(a_value) : nullptr;
        EXPECT_EQ(m_store.GetString(KEY, STRING_DEFAULT), text ? *text : std::string(STRING_DEFAULT));
        EXPECT_EQ(m_store.GetInt(KEY, INT_DEFAULT), whole ? *whole : INT_DEFAULT);
        EXPECT_EQ(m_store.GetFloat(KEY, FLOAT_DEFAULT), real ? *real : FLOAT_DEFAULT);
    }
};

// Runs once per table row. After the deletion the three getters must fall back, which shows that
// no value of another type was left behind under the key.
TEST_P(PreferenceStoreTypeTest, SetGetHasAndDeleteKeepOneTypePerKey) {
    const StoredValue& value = GetParam().m_value;
    Write(value);
    EXPECT_TRUE(m_store.HasKey(KEY));
    ExpectReadsAs(&value);

    m_store.DeleteKey(KEY);
    EXPECT_FALSE(m_store.HasKey(KEY));
    ExpectReadsAs(nullptr);
}

// The rows aim at places where a type or value could be lost: text made of digits, a float without
// a fraction, the limits of int, infinity and the smallest denormal float. The lambda turns each
// name into part of the test's name, so names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Table, PreferenceStoreTypeTest,
                         testing::Values(TypeCase{"Text", std::string("hello")}, TypeCase{"EmptyText", std::string()},
                                         TypeCase{"DigitsStayText", std::string("5")},
                                         TypeCase{"TextWithNewline", std::string("a\nb")}, TypeCase{"Int", -42},
                                         TypeCase{"IntMax", std::numeric_limits<int>::max()},
                                         TypeCase{"IntMin", std::numeric_limits<int>::min()}, TypeCase{"Float", 2.25f},
                                         TypeCase{"WholeFloatStaysFloat", 3.0f},
                                         TypeCase{"FloatInfinity", std::numeric_limits<float>::infinity()},
                                         TypeCase{"FloatSmallest", std::numeric_limits<float>::denorm_min()}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

// Covers both forms of each getter: without a default it gives "", 0 or 0.0f, and with one it
// gives that default back.
TEST_F(PreferenceStoreTest, AbsentKeyGivesEmptyTextZeroOrTheGivenDefault) {
    EXPECT_FALSE(m_store.HasKey("missing"));
    EXPECT_EQ(m_store.GetString("missing"), "");
    EXPECT_EQ(m_store.GetInt("missing"), 0);
    EXPECT_EQ(m_store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(m_store.GetString("missing", "x"), "x");
    EXPECT_EQ(m_store.GetInt("missing", 9), 9);
    EXPECT_EQ(m_store.GetFloat("missing", 1.5f), 1.5f);
}

// A key holds one entry whatever its type. After SetInt the old "three" must be gone, so GetString
// gives "" and not the earlier text; the second half checks the same from int to text.
TEST_F(PreferenceStoreTest, WritingAnotherTypeReplacesTheEntry) {
    m_store.SetString("counter", "three");
    m_store.SetInt("counter", 3);
    EXPECT_EQ(m_store.GetString("counter"), "");
    EXPECT_EQ(m_store.GetInt("counter"), 3);

    m_store.SetString("counter", "again");
    EXPECT_EQ(m_store.GetInt("counter", -1), -1);
    EXPECT_EQ(m_store.GetString("counter"), "again");
}

TEST_F(PreferenceStoreTest, DeleteAllRemovesEveryEntryAndDeletingAnAbsentKeyDoesNothing) {
    m_store.SetString("a", "1");
    m_store.SetInt("b", 2);
    m_store.SetFloat("c", 3.0f);
    // Deleting a key that was never set must neither throw nor touch its neighbours, which the
    // next line checks on "a".
    m_store.DeleteKey("absent");
    EXPECT_TRUE(m_store.HasKey("a"));

    m_store.DeleteAll();

    EXPECT_FALSE(m_store.HasKey("a"));
    EXPECT_FALSE(m_store.HasKey("b"));
    EXPECT_FALSE(m_store.HasKey("c"));
    // The store must stay usable after being emptied, so a write and a read follow DeleteAll.
    m_store.SetString("a", "after");
    EXPECT_EQ(m_store.GetString("a"), "after");
}

// Both stores are open at the same time and neither calls Save, so a write or a deletion through
// one must be visible to the other at once. A store that cached its entries in memory would fail
// here.
TEST_F(PreferenceStoreTest, TwoStoresOnTheSameFolderSeeTheSameEntries) {
    PreferenceStore other(m_folder.Path());
    m_store.SetString("lastAuthenticatedPlayer", "{\"userName\":\"ana\"}");
    EXPECT_EQ(other.GetString("lastAuthenticatedPlayer"), "{\"userName\":\"ana\"}");

    other.DeleteKey("lastAuthenticatedPlayer");
    EXPECT_FALSE(m_store.HasKey("lastAuthenticatedPlayer"));
}

TEST_F(PreferenceStoreTest, EntriesSurviveClosingAndReopeningAfterSave) {
    {
        PreferenceStore writer(m_folder.Path());
        writer.SetInt("vibration", 1);
        writer.SetFloat("volume", 0.75f);
        writer.Save();
    }
    // The writer was closed at the end of the block above, so these values come from the file. The
    // reader is const, which also shows that the getters and File need no mutable store.
    const PreferenceStore reader(m_folder.Path());
    EXPECT_EQ(reader.GetInt("vibration"), 1);
    EXPECT_EQ(reader.GetFloat("volume"), 0.75f);
    EXPECT_EQ(reader.File(), m_folder.Path() / PreferenceStore::FileName);
}

// The keys hold quotes, SQL text, multi-byte characters, the LIKE wildcards, a backslash and the
// empty string. Each must act as plain data that names exactly one entry.
TEST_F(PreferenceStoreTest, HostileKeysAndValuesStayInertAndRoundTrip) {
    const std::string keys[] = {
        "it's \"quoted\"", "'; DROP TABLE preferences; --", "clé ñ 日本 🎲", "%", "_", "", "a\\b"};
    m_store.SetString("sentinel", "kept");
    for (const std::string& key : keys)
        m_store.SetString(key, key + " value");

    // Reading starts only after the last write, so two keys that were treated as the same would
    // show up as a wrong value here.
    for (const std::string& key : keys)
        EXPECT_EQ(m_store.GetString(key), key + " value") << key;
    EXPECT_EQ(m_store.GetString("sentinel"), "kept");

    // Taken as a pattern, "%" would match every key and remove the sentinel too. Only the entry
    // literally named "%" may go.
    m_store.DeleteKey("%");
    EXPECT_FALSE(m_store.HasKey("%"));
    EXPECT_TRUE(m_store.HasKey("_"));
    EXPECT_TRUE(m_store.HasKey("sentinel"));
}

TEST_F(PreferenceStoreTest, KeyWithNulAndNanFloatAreRejected) {
    // The length 3 is given because a string_view made from the bare literal would stop at the NUL
    // and hold just "a", which is a valid key.
    EXPECT_THROW(m_store.SetString(std::string_view("a\0b", 3), "x"), std::invalid_argument);
    EXPECT_THROW(static_cast<void>(m_store.HasKey(std::string_view("a\0b", 3))), std::invalid_argument);
    EXPECT_THROW(m_store.SetFloat("volume", std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    // The refused NaN must leave no entry behind.
    EXPECT_FALSE(m_store.HasKey("volume"));
}

// The store creates its folder; one that cannot exist or a file that is not a database is a clear error.
class PreferenceStoreOpenTest : public testing::Test {
protected:
    // Gives the text of the StorageError thrown while opening, or "no error", which contains none
    // of the expected phrases and so fails the caller's search. An exception of another type is
    // not caught and fails the test.
    static std::string OpenError(const std::filesystem::path& a_folder) {
        try {
            const PreferenceStore store(a_folder);
        } catch (const StorageError& error) {
            return error.what();
        }
        return "no error";
    }

    TemporaryFolder m_folder;
};

TEST_F(PreferenceStoreOpenTest, CreatesAMissingDataFolder) {
    // Two levels are missing, so creating only the last folder would not be enough.
    const std::filesystem::path nested = m_folder.Path() / "a" / "b";
    PreferenceStore store(nested);
    store.SetInt("x", 1);
    EXPECT_TRUE(std::filesystem::exists(nested / PreferenceStore::FileName));
}

TEST_F(PreferenceStoreOpenTest, FolderInsideARegularFileNamesTheFolder) {
    const std::filesystem::path file = m_folder.Path() / "plain";
    // The temporary stream is destroyed at the end of the statement, so the file is written and
    // closed before the store tries to use it as a parent folder.
    std::ofstream(file) << "x";
    const std::string message = OpenError(file / "data");
    EXPECT_NE(message.find("cannot create the data folder"), std::string::npos) << message;
    EXPECT_NE(message.find((file / "data").string()), std::string::npos) << message;
}

TEST_F(PreferenceStoreOpenTest, StoreFileThatIsAFolderNamesTheFileAndTheReason) {
    // A folder now occupies the store file's own name, so the data folder is fine and the failure
    // comes from opening the database.
    std::filesystem::create_directory(m_folder.Path() / PreferenceStore::FileName);
    const std::string message = OpenError(m_folder.Path());
    EXPECT_NE(message.find((m_folder.Path() / PreferenceStore::FileName).string()), std::string::npos) << message;
    EXPECT_NE(message.find("unable to open database file"), std::string::npos) << message;
}

TEST_F(PreferenceStoreOpenTest, StoreFileThatIsNotADatabaseNamesTheFileAndTheReason) {
    // 4096 bytes of 'z' do not begin with the header of a SQLite file, so the content is refused
    // although the file can be opened.
    std::ofstream(m_folder.Path() / PreferenceStore::FileName) << std::string(4096, 'z');
    const std::string message = OpenError(m_folder.Path());
    EXPECT_NE(message.find((m_folder.Path() / PreferenceStore::FileName).string()), std::string::npos) << message;
    EXPECT_NE(message.find("file is not a database"), std::string::npos) << message;
}

// A child process writes, reports through a pipe that the calls returned, and is killed at once; a
// new store must find every entry.
TEST(PreferenceStoreDurabilityTest, EntriesWrittenByAKilledProcessAreReadBackIntact) {
    const TemporaryFolder folder;
    // 1 << 20 is 1,048,576 bytes, large enough that a value stored only in part would show in the
    // comparison at the end.
    const std::string bigValue(1 << 20, 'p');
    int written[2];
    ASSERT_EQ(pipe(written), 0);

    // No store is open in the parent at this point. A SQLite connection must not be carried across
    // a fork, so each process opens its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(written[0]);
        try {
            PreferenceStore store(folder.Path());
            store.SetString("cachedResources", bigValue);
            store.SetInt("HintCounter", 12);
            store.SetFloat("volume", 0.25f);
            store.SetString("PendingRegisterStep", "CODE");
        } catch (...) {
            // _exit ends the child without running exit handlers or destroying its copies of the
            // parent's objects, such as folder, and without returning into the test runner. The
            // codes tell the failures apart: 2 for an exception, 3 for a failed report.
            _exit(2);
        }
        const char done = 'w';
        // The byte is sent only after the four setters have returned, and Save is never called, so
        // the entries must be durable by the setters alone.
        if (write(written[1], &done, 1) != 1) _exit(3);
        for (;;)
            pause(); // Killed here, with the store still open.
    }

    // The parent has to close its copy of the write end. Otherwise read would wait forever if the
    // child died before reporting, because end of file comes only when no writer is left.
    close(written[1]);
    char report = 0;
    const ssize_t got = read(written[0], &report, 1);
    close(written[0]);
    // SIGKILL cannot be caught, so no destructor runs in the child and its store is never closed.
    // If the child has already exited, its process id stays valid until waitpid collects it.
    kill(child, SIGKILL);
    int status = 0;
    // The child is collected before the report is checked, so a failed report does not leave a
    // process behind.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(got, 1) << "the child failed before reporting, status " << status;
    // WTERMSIG has a meaning only when a signal ended the process, hence the assertion first.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    const PreferenceStore store(folder.Path());
    EXPECT_EQ(store.GetString("cachedResources"), bigValue);
    EXPECT_EQ(store.GetInt("HintCounter"), 12);
    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetString("PendingRegisterStep"), "CODE");
}

} // namespace
} // namespace engine
