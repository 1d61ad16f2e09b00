#pragma once
// The embedded backend's data: one SQLite file in the data folder holding the accounts, the answers given
// to identified requests (so that a re-send is answered as the first send was), the players' server
// notifications, and the tournaments' participations and closings.
//
//   BackendStore store(dataFolder);                       // creates "localbackend.sqlite" when missing
//   BackendStore::Transaction change(store);
//   store.SaveAccount(account);
//   change.Commit();                                      // without it, the scope's end undoes the change
//
// Every value reaches SQL through bound parameters. Each write outside a transaction is its own
// transaction. Main thread only. Failures throw engine::StorageError.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localbackend/Account.h"
#include "localbackend/Money.h"
#include "localbackend/Participation.h"

namespace engine {
class SqliteDatabase;
}

namespace localbackend {

// A server notification kept for a player until the client marks it read.
struct StoredNotification {
    std::string m_notificationId;
    std::string m_playerId;
    // The script message code it was pushed with: "FiscalDataValidation", "TransferMoney", "InvitationValidated".
    std::string m_kind;
    // The event's data as a JSON text, unmasked.
    std::string m_dataText;
};

// One change of a player's money, as the wallet's history lists it.
struct WalletMovement {
    std::int64_t m_createdAtMs{};
    // What the client names the movement by (WalletLedger.h).
    std::int32_t m_descriptionType{};
    // Signed: positive what came in, negative what went out.
    Cents m_amountCents{};
    // The player's money after it: pending and on hold.
    Cents m_balanceCents{};
};

// An app-store purchase applied to an account, kept for good so that no receipt is applied twice.
struct StoreTransaction {
    std::string m_playerId;
    std::string m_eventKey;
    // The answer the purchase got, given again to a repeat.
    std::string m_answerText;
};

class BackendStore {
public:
    static constexpr std::string_view FILE_NAME = "localbackend.sqlite";

    // Groups writes so that they land together or not at all; not nested.
    class Transaction {
    public:
        explicit Transaction(BackendStore& a_store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit();

    private:
        BackendStore& m_store;
        bool m_done{};
    };

    explicit BackendStore(const std::filesystem::path& a_dataFolder);
    ~BackendStore();
    BackendStore(const BackendStore&) = delete;
    BackendStore& operator=(const BackendStore&) = delete;

    // Accounts ---------------------------------------------------------------------------------------------
    // User names and e-mails compare without regard to ASCII case.
    [[nodiscard]] std::optional<Account> FindAccountById(std::string_view a_playerId) const;
    [[nodiscard]] std::optional<Account> FindAccountByName(std::string_view a_userName) const;
    // Whether another account than a_exceptPlayerId uses the e-mail.
    [[nodiscard]] bool IsEmailTaken(std::string_view a_email, std::string_view a_exceptPlayerId) const;
    // Inserts or replaces the account with its player id.
    void SaveAccount(const Account& a_account);
    // Every account, by user name.
    [[nodiscard]] std::vector<Account> Accounts() const;
    // Deletes the account with its notifications and wallet movements; its store transactions stay spent.
    void DeleteAccount(std::string_view a_playerId);

    // Answered requests ------------------------------------------------------------------------------------
    [[nodiscard]] std::optional<std::string> FindAnswer(std::string_view a_playerId, std::string_view a_requestId,
                                                        std::string_view a_eventKey) const;
    // Keeps the a_kept most recent answers.
    void SaveAnswer(std::string_view a_playerId, std::string_view a_requestId, std::string_view a_eventKey,
                    std::string_view a_answerText, std::int32_t a_kept);

    // Tournaments ------------------------------------------------------------------------------------------
    [[nodiscard]] std::optional<Participation> FindParticipation(std::string_view a_tapperId,
                                                                 std::string_view a_playerId) const;
    // Inserts or replaces the participation of its tournament and player.
    void SaveParticipation(const Participation& a_row);
    // The reported participations of a tournament, best score first; an equal score ranks the earlier report first.
    [[nodiscard]] std::vector<Participation> Ranking(std::string_view a_tapperId) const;
    // Whether another player than a_exceptPlayerId reported a game of the tournament from the device.
    [[nodiscard]] bool IsDeviceTaken(std::string_view a_tapperId, std::string_view a_deviceId,
                                     std::string_view a_exceptPlayerId) const;
    // The player's results that were made and not fetched yet, oldest tournament first.
    [[nodiscard]] std::vector<Participation> PendingResults(std::string_view a_playerId) const;
    [[nodiscard]] bool IsTournamentClosed(std::int64_t a_tapperNumber) const;
    void MarkTournamentClosed(std::int64_t a_tapperNumber);
    [[nodiscard]] std::optional<std::int64_t> LastClosedTournament() const;
    // The tournaments before a_tapperNumber that have participations and whose results are not made yet.
    [[nodiscard]] std::vector<std::int64_t> UnclosedTournamentsBefore(std::int64_t a_tapperNumber) const;

    // Wallet ---------------------------------------------------------------------------------------------
    void AddWalletMovement(std::string_view a_playerId, const WalletMovement& a_movement);
    // At most a_count movements of a player, newest first, after skipping the a_skipped newest.
    [[nodiscard]] std::vector<WalletMovement> WalletMovements(std::string_view a_playerId, std::int64_t a_skipped,
                                                              std::int64_t a_count) const;

    // App-store purchases --------------------------------------------------------------------------------
    [[nodiscard]] std::optional<StoreTransaction> FindStoreTransaction(std::string_view a_transactionId) const;
    void SaveStoreTransaction(std::string_view a_transactionId, const StoreTransaction& a_transaction);

    // Notifications ----------------------------------------------------------------------------------------
    void AddNotification(const StoredNotification& a_notification);
    // The unread ones of a player and kind, oldest first.
    [[nodiscard]] std::vector<StoredNotification> UnreadNotifications(std::string_view a_playerId,
                                                                      std::string_view a_kind) const;
    [[nodiscard]] bool HasUnreadNotifications(std::string_view a_playerId) const;
    // False when the player has no such notification.
    bool MarkNotificationRead(std::string_view a_playerId, std::string_view a_notificationId);

private:
    struct Statements;

    std::unique_ptr<engine::SqliteDatabase> m_database;
    std::unique_ptr<Statements> m_statements;
};

} // namespace localbackend
