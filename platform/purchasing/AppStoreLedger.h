#pragma once
// The app store's book of paid purchases, with their receipts: each is Pending until the app tells the store
// it is done with it, then Completed (a consumable is consumed). Kept in memory, and written through to a
// SQLite file when one is given, so that a purchase the app left pending survives a restart and a receipt can
// still be checked after the purchase is consumed.
//
//   AppStoreLedger ledger(dataFolder / "appstore.sqlite");
//   ledger.Add({"transaction-1f…", "livespack2", "receipt-9c…"});    // Pending
//   (void)ledger.Complete("transaction-1f…");
//
// Every write is durable when the call returns. Failures of the file throw engine::StorageError. Rows that do
// not read as a purchase are left out with a warning. Main thread only; identity type.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SqliteDatabase;
}

namespace platform::purchasing {

class AppStoreLedger {
public:
    enum class State { Pending = 0, Completed = 1 };

    struct Entry {
        std::string m_transactionId;
        std::string m_productId;
        std::string m_receipt;
        State m_state{State::Pending};
    };

    // In memory only.
    AppStoreLedger();
    // Reads what the file holds; creates it when missing.
    explicit AppStoreLedger(const std::filesystem::path& a_file);
    ~AppStoreLedger();
    AppStoreLedger(const AppStoreLedger&) = delete;
    AppStoreLedger& operator=(const AppStoreLedger&) = delete;

    // Writing
    // A newly paid purchase, Pending.
    void Add(Entry a_entry);
    // False unless the transaction was pending.
    bool Complete(std::string_view a_transactionId);

    // Reading
    // The pending purchases in the order they were paid.
    [[nodiscard]] std::vector<Entry> Pending() const;
    [[nodiscard]] std::size_t PendingCount() const;
    // True when the store took the payment of that transaction for that product with that receipt.
    [[nodiscard]] bool IsGenuine(std::string_view a_transactionId, std::string_view a_receipt,
                                 std::string_view a_productId) const;

private:
    [[nodiscard]] Entry* Find(std::string_view a_transactionId);
    void Load();
    void Write(const Entry& a_entry);

    std::vector<Entry> m_entries;
    std::unique_ptr<engine::SqliteDatabase> m_database;
};

} // namespace platform::purchasing
