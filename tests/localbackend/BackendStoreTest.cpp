/*
 * Writes records through a BackendStore in a temporary folder and reads them back, covering
 * accounts, participations, wallet movements, stored answers and notifications. Tests of older or
 * odd data first save a normal record, then rewrite its JSON column with SQL over a second
 * connection to the same file, and finally read it through the store. The remaining tests check
 * paging, matching, transactions and what is deleted along with an account.
 */
#include "localbackend/BackendStore.h"

#include <gtest/gtest.h>

#include "engine/storage/SqliteDatabase.h"
#include "tests/support/TemporaryFolder.h"

namespace localbackend {
namespace {

// Fills in many members so that one lost on the way to the file shows up. Push notifications are
// off here because their default is on.
Account Ana() {
    Account account;
    account.m_playerId = "p-1";
    account.m_userName = "Ana";
    account.m_passwordHash = "pbkdf2-sha256$1$00$00";
    account.m_email = "ana@example.org";
    account.m_displayName = "Ana";
    account.m_lives = 4;
    account.m_livesCountedAtMs = 1234;
    account.m_playedTapperId = "tapper-3";
    account.m_gamesPlayed = 2;
    account.m_pushNotificationsEnabled = false;
    account.m_birthday = 946684800000.0;
    account.m_language = 1;
    account.m_fiscalDataStatus = 2;
    account.m_moneyPendingCents = 1250;
    account.m_extraLives = 6;
    account.m_fiscalData.m_paypalEmail = "ana@pay.example.org";
    // The last number is the last score, which the reopening test reads back as 30.
    account.m_arcadeLevels.push_back({2, 40, 2, 30});
    return account;
}

class BackendStoreTest : public testing::Test {
protected:
    // Declared before the store because the store opens its file in this folder; destruction in
    // reverse order lets go of the store first.
    tests::TemporaryFolder m_folder;
    BackendStore m_store{m_folder.Path()};
};

TEST_F(BackendStoreTest, AccountSurvivesReopeningTheFile) {
    m_store.SaveAccount(Ana());
    // A second store on the same folder can only know the account from the file, not from anything
    // m_store holds in memory.
    const BackendStore reopened(m_folder.Path());
    const std::optional<Account> account = reopened.FindAccountById("p-1");
    ASSERT_TRUE(account.has_value());
    EXPECT_EQ(account->m_userName, "Ana");
    EXPECT_EQ(account->m_passwordHash, "pbkdf2-sha256$1$00$00");
    EXPECT_EQ(account->m_lives, 4);
    EXPECT_EQ(account->m_livesCountedAtMs, 1234);
    EXPECT_EQ(account->m_playedTapperId, "tapper-3");
    EXPECT_EQ(account->m_gamesPlayed, 2);
    EXPECT_FALSE(account->m_pushNotificationsEnabled);
    // A whole number of this size is exact in a double, so plain equality works.
    EXPECT_EQ(account->m_birthday, 946684800000.0);
    EXPECT_EQ(account->m_language, 1);
    EXPECT_EQ(account->m_fiscalDataStatus, 2);
    EXPECT_EQ(account->m_moneyPendingCents, 1250);
    EXPECT_EQ(account->m_extraLives, 6);
    EXPECT_EQ(account->m_fiscalData.m_paypalEmail, "ana@pay.example.org");
    ASSERT_EQ(account->m_arcadeLevels.size(), 1U);
    EXPECT_EQ(account->m_arcadeLevels[0].m_lastScore, 30);
}

TEST_F(BackendStoreTest, MoneyOfAnOlderFileInEurosReadsAsCents) {
    m_store.SaveAccount(Ana());
    {
        engine::SqliteDatabase file(m_folder.Path() / BackendStore::FILE_NAME);
        // Replaces the whole profile of every account, which is one row here.
        file.Execute(R"(UPDATE accounts SET profile = '{"moneyPending":10.07,"moneyWon":0.1,"moneyDonated":"x"}')");
    }
    const std::optional<Account> account = m_store.FindAccountById("p-1");
    ASSERT_TRUE(account.has_value());
    // 10.07 euros become 1007 cents and 0.1 becomes 10, while an amount given as text reads as 0.
    EXPECT_EQ(account->m_moneyPendingCents, 1007);
    EXPECT_EQ(account->m_moneyWonCents, 10);
    EXPECT_EQ(account->m_moneyDonatedCents, 0);
}

TEST_F(BackendStoreTest, PrizeOfAnOlderParticipationInEurosReadsAsCents) {
    struct Row {
        const char* m_tapperId;
        const char* m_details;
        Cents m_prizeCents;
    };
    // Euros alone are converted, 12.5 to 1250. When both members are present prizeCents wins,
    // giving 300 rather than 1250. A prize that is text reads as 0 and leaves the place readable.
    const Row rows[] = {{"t-old", R"({"reported":true,"place":1,"prize":12.5})", 1250},
                        {"t-new", R"({"reported":true,"place":1,"prize":12.5,"prizeCents":300})", 300},
                        {"t-odd", R"({"reported":true,"place":1,"prize":"much"})", 0}};
    // The rows must exist first, since the UPDATE below only changes what is already stored.
    for (const Row& row : rows) {
        Participation participation;
        participation.m_tapperId = row.m_tapperId;
        participation.m_playerId = "p-1";
        m_store.SaveParticipation(participation);
    }
    {
        engine::SqliteDatabase file(m_folder.Path() / BackendStore::FILE_NAME);
        for (const Row& row : rows)
            file.Execute(std::string("UPDATE participations SET details = '") + row.m_details +
                         "' WHERE tapper_id = '" + row.m_tapperId + "'");
    }
    for (const Row& row : rows) {
        const std::optional<Participation> read = m_store.FindParticipation(row.m_tapperId, "p-1");
        ASSERT_TRUE(read.has_value()) << row.m_tapperId;
        EXPECT_EQ(read->m_details.m_prizeCents, row.m_prizeCents) << row.m_tapperId;
        EXPECT_EQ(read->m_details.m_place, 1) << row.m_tapperId;
    }
}

TEST_F(BackendStoreTest, WalletMovementsComeNewestFirstInPages) {
    // Movement n has time n, amount 100n and balance 1000n, so a value tells which movement it
    // came from. The first page holds 12 down to 3 and ends with amount 300; the second holds 2
    // and 1 and ends with balance 1000.
    for (std::int64_t index = 1; index <= 12; ++index)
        m_store.AddWalletMovement("p-1", {index, 0, index * 100, index * 1000});
    // Another player's movement must neither show up in the pages of p-1 nor vanish when p-1 is
    // deleted.
    m_store.AddWalletMovement("p-2", {99, 1, -5, 0});
    const std::vector<WalletMovement> first = m_store.WalletMovements("p-1", 0, 10);
    ASSERT_EQ(first.size(), 10U);
    EXPECT_EQ(first.front().m_createdAtMs, 12);
    EXPECT_EQ(first.back().m_amountCents, 300);
    const std::vector<WalletMovement> second = m_store.WalletMovements("p-1", 10, 10);
    ASSERT_EQ(second.size(), 2U);
    EXPECT_EQ(second.back().m_balanceCents, 1000);
    // No account was saved in this test, yet the movements recorded under the id still go.
    m_store.DeleteAccount("p-1");
    EXPECT_TRUE(m_store.WalletMovements("p-1", 0, 10).empty());
    EXPECT_EQ(m_store.WalletMovements("p-2", 0, 10).size(), 1U);
}

TEST_F(BackendStoreTest, ProfileMemberOfAnotherKindKeepsItsDefaultAndSpoilsNoOther) {
    m_store.SaveAccount(Ana());
    {
        engine::SqliteDatabase file(m_folder.Path() / BackendStore::FILE_NAME);
        // The three members cover a wrong type, a good value and a name the store does not know.
        // Push notifications are absent, so they return to their default of true although Ana was
        // saved with false.
        file.Execute(R"(UPDATE accounts SET profile = '{"lives":"four","gamesPlayed":2,"unknown":1}')");
    }
    const std::optional<Account> account = m_store.FindAccountById("p-1");
    ASSERT_TRUE(account.has_value());
    EXPECT_EQ(account->m_lives, Account{}.m_lives);
    EXPECT_EQ(account->m_gamesPlayed, 2);
    EXPECT_TRUE(account->m_pushNotificationsEnabled);
}

TEST_F(BackendStoreTest, NamesAndEmailsIgnoreCaseAndQuotesAreData) {
    m_store.SaveAccount(Ana());
    EXPECT_TRUE(m_store.FindAccountByName("ANA").has_value());
    // Pasted into the SQL text, this value would match every row; treated as data, it is just a
    // name nobody has.
    EXPECT_FALSE(m_store.FindAccountByName("x' OR '1'='1").has_value());
    EXPECT_TRUE(m_store.IsEmailTaken("ANA@example.org", "p-2"));
    // The second argument is the player to leave out, so an account's own address does not count
    // as taken.
    EXPECT_FALSE(m_store.IsEmailTaken("ana@example.org", "p-1"));
    EXPECT_FALSE(m_store.IsEmailTaken("", "p-2"));
}

TEST_F(BackendStoreTest, TransactionWithoutCommitUndoesItsWrites) {
    {
        // Writes go through m_store as usual; the object only marks their scope, and leaving the
        // block without Commit rolls them back.
        BackendStore::Transaction change(m_store);
        m_store.SaveAccount(Ana());
    }
    EXPECT_FALSE(m_store.FindAccountById("p-1").has_value());
    {
        BackendStore::Transaction change(m_store);
        m_store.SaveAccount(Ana());
        change.Commit();
    }
    EXPECT_TRUE(m_store.FindAccountById("p-1").has_value());
}

TEST_F(BackendStoreTest, KeepsOnlyTheNewestAnswers) {
    // The last argument is how many answers to keep: with 2, saving r3 pushes out r1.
    for (const char* id : {"r1", "r2", "r3"})
        m_store.SaveAnswer("p-1", id, "Player_GetWallet", id, 2);
    EXPECT_FALSE(m_store.FindAnswer("p-1", "r1", "Player_GetWallet").has_value());
    EXPECT_EQ(m_store.FindAnswer("p-1", "r3", "Player_GetWallet"), "r3");
    // An answer is found only if player, request id and request name all match, so a reused id
    // cannot fetch the reply to another request.
    EXPECT_FALSE(m_store.FindAnswer("p-1", "r3", "Player_Logout").has_value());
    EXPECT_FALSE(m_store.FindAnswer("p-2", "r3", "Player_GetWallet").has_value());
}

TEST_F(BackendStoreTest, NotificationsStayUntilReadAndGoWithTheirAccount) {
    m_store.SaveAccount(Ana());
    m_store.AddNotification({"n-1", "p-1", "TransferMoney", "{}"});
    m_store.AddNotification({"n-2", "p-1", "TransferMoney", "{}"});
    EXPECT_TRUE(m_store.HasUnreadNotifications("p-1"));
    EXPECT_TRUE(m_store.MarkNotificationRead("p-1", "n-1"));
    // n-2 belongs to p-1, so p-2 cannot mark it and it stays unread.
    EXPECT_FALSE(m_store.MarkNotificationRead("p-2", "n-2"));
    ASSERT_EQ(m_store.UnreadNotifications("p-1", "TransferMoney").size(), 1U);
    EXPECT_EQ(m_store.UnreadNotifications("p-1", "TransferMoney")[0].m_notificationId, "n-2");
    // n-2 is still unread at this point, so the check below shows that deletion removed it.
    m_store.DeleteAccount("p-1");
    EXPECT_FALSE(m_store.HasUnreadNotifications("p-1"));
}

} // namespace
} // namespace localbackend
