/*
 * Checks how a sign-in is split between two stores: the user name goes to the preferences and the
 * password to the protected store, and Read joins them again. Tests damage or replace one half
 * through the preferences or the store directly, then look at what Read returns and what was
 * logged. A second fixture adds a protected store that cannot write, sharing the preferences with
 * the working one.
 */
#include "backend/gateways/authentication/SavedSignIn.h"

#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "frame/storage/ComplexLocalStorage.h"
#include "platform/credentials/CredentialStore.h"
#include "tests/support/InstalledPreferences.h"
#include "tests/support/TemporaryFolder.h"

namespace backend {
namespace {

class SavedSignInTest : public testing::Test {
protected:
    [[nodiscard]] static std::string Entry() { return engine::Preferences::GetString(SavedSignIn::s_key); }

    tests::InstalledPreferences m_preferences;
    tests::TemporaryFolder m_folder;
    // A subfolder, which leaves the temporary folder itself free for the blocked path used by the
    // derived fixture.
    platform::credentials::CredentialStore m_protected{m_folder.Path() / "credentials"};
    frame::ComplexLocalStorage<Credentials> m_storage;
    SavedSignIn m_signIn{m_storage, m_protected};
    engine::LogCapture m_log;
};

TEST_F(SavedSignInTest, KeepsTheUserNameInThePreferencesAndThePasswordInTheProtectedStore) {
    m_signIn.Save("ana", "s3cret");
    EXPECT_EQ(Entry(), R"({"userName":"ana","password":""})");
    EXPECT_EQ(m_signIn.Read(), Credentials("ana", "s3cret"));

    // A second Save replaces both halves; nothing of the first user remains to be read.
    m_signIn.Save("bo", "other");
    EXPECT_EQ(m_signIn.Read(), Credentials("bo", "other"));
}

// The halves must belong together: the protected entry was saved for "bo", so pairing it with
// "ana" from the preferences gives nothing instead of the wrong password.
TEST_F(SavedSignInTest, APasswordKeptForAnotherUserIsNoSavedSignIn) {
    m_signIn.Save("bo", "other");
    engine::Preferences::SetString(SavedSignIn::s_key, R"({"userName":"ana","password":""})");
    EXPECT_EQ(m_signIn.Read(), std::nullopt);
}

TEST_F(SavedSignInTest, AProtectedEntryOutOfItsFormIsIgnored) {
    m_signIn.Save("ana", "s3cret");
    ASSERT_EQ(m_protected.Put(SavedSignIn::s_protectedEntry, "not json"), platform::credentials::CredentialStatus::Ok);
    EXPECT_EQ(m_signIn.Read(), std::nullopt);
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Warning, "not in its form"));
}

TEST_F(SavedSignInTest, RemoveForgetsBothHalvesAndNeedsNothingSaved) {
    // Removing with nothing saved is allowed, so callers need not check first.
    m_signIn.Remove();
    m_signIn.Save("ana", "s3cret");
    m_signIn.Remove();
    EXPECT_FALSE(engine::Preferences::HasKey(SavedSignIn::s_key));
    EXPECT_EQ(m_protected.Get(SavedSignIn::s_protectedEntry).m_status,
              platform::credentials::CredentialStatus::Missing);
    EXPECT_EQ(m_signIn.Read(), std::nullopt);
}

// Truncated JSON is logged as an error and read as no sign-in, without an exception.
TEST_F(SavedSignInTest, AnEntryThatCannotBeReadCountsAsAbsent) {
    engine::Preferences::SetString(SavedSignIn::s_key, "[1,");
    EXPECT_EQ(m_signIn.Read(), std::nullopt);
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "the saved sign-in cannot be read"));
}

// A protected store whose folder is a file can write nothing.
class SavedSignInWithoutProtectedStoreTest : public SavedSignInTest {
protected:
    // The body runs after m_broken is constructed, so the path becomes a file before the test
    // first uses the store.
    SavedSignInWithoutProtectedStoreTest() { std::ofstream(m_folder.Path() / "blocked") << "a file"; }

    platform::credentials::CredentialStore m_broken{m_folder.Path() / "blocked"};
    // Shares m_storage with m_signIn, so both work on the same preference entry and differ in the
    // protected store alone.
    SavedSignIn m_brokenSignIn{m_storage, m_broken};
};

// Save does not throw when the password cannot be kept: it logs a warning and writes the name with
// an empty password, so the user has to sign in again.
TEST_F(SavedSignInWithoutProtectedStoreTest, NeverFallsBackToThePreferenceStore) {
    m_brokenSignIn.Save("ana", "s3cret");
    EXPECT_EQ(Entry(), R"({"userName":"ana","password":""})");
    EXPECT_EQ(m_brokenSignIn.Read(), std::nullopt);
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Warning, "could not keep the password"));
}

// The old password is cleared from the preferences only once it has been moved. The broken store
// returns "old" and leaves the entry alone; the working one moves it, and the last Read gets it
// from there.
TEST_F(SavedSignInWithoutProtectedStoreTest, KeepsAnOlderEntryUntilItsPasswordCanBeMoved) {
    engine::Preferences::SetString(SavedSignIn::s_key, R"({"userName":"ana","password":"old"})");
    EXPECT_EQ(m_brokenSignIn.Read(), Credentials("ana", "old"));
    EXPECT_EQ(Entry(), R"({"userName":"ana","password":"old"})");

    EXPECT_EQ(m_signIn.Read(), Credentials("ana", "old"));
    EXPECT_EQ(Entry(), R"({"userName":"ana","password":""})");
    EXPECT_EQ(m_signIn.Read(), Credentials("ana", "old"));
}

} // namespace
} // namespace backend
