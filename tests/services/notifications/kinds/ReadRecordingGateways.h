/*
 * Lets a test decide when the gateways reply. Read marks go into a list at once and their
 * callbacks are dropped, while queries for a pending notice wait in a queue until the test calls
 * Answer or Fail. Both gateways use the same queue template, each with its own record type.
 */
#pragma once
// Test helper: the wallet and fiscal-data gateways as the notifications and their manager use them. Each
// records the notices marked read, and keeps the pending-notice queries for the test to answer or fail. The other
// operations are not scripted and throw std::logic_error.

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "backend/gateways/IFiscalDataGateway.h"
#include "backend/gateways/IWalletGateway.h"

namespace services::test {

// First in, first out, and each query is settled once, since taking it removes it from the list.
template <typename T> class PendingQueries {
public:
    using Answerer = backend::Success<std::optional<T>>;
    // Lets a test check that a query was made before it answers.
    [[nodiscard]] std::size_t Pending() const noexcept { return m_pending.size(); }
    // The oldest query gets its answer.
    void Answer(std::optional<T> a_notice) {
        // The query leaves the list before its callback runs, so a callback that asks again is
        // harmless: with one query waiting, Answer empties the list, the callback adds a new one,
        // and Pending is 1 again.
        const Query query = Take();
        if (query.first) query.first(a_notice);
    }
    // The oldest query fails with a_errors.
    void Fail(const std::string& a_errors = "{\"error\":\"unavailable\"}") {
        // Uses up the query as Answer does, even when its failure callback is empty.
        const Query query = Take();
        if (query.second) query.second(a_errors);
    }
    void Add(Answerer a_answer, backend::TextFailure a_failure) {
        m_pending.emplace_back(std::move(a_answer), std::move(a_failure));
    }

private:
    using Query = std::pair<Answerer, backend::TextFailure>;
    // Throws when nothing is waiting, since front() on an empty vector is undefined. A test that
    // answers too early thus fails with a clear message.
    Query Take() {
        if (m_pending.empty()) throw std::logic_error("PendingQueries: no query is waiting for an answer");
        Query query = std::move(m_pending.front());
        m_pending.erase(m_pending.begin());
        return query;
    }
    std::vector<Query> m_pending;
};

// The message names the operation, such as "unscripted gateway call: ClaimMoney", so an unexpected
// call shows up by name.
[[noreturn]] inline void Unscripted(const char* a_operation) {
    throw std::logic_error(std::string("unscripted gateway call: ") + a_operation);
}

class ReadRecordingWalletGateway final : public backend::IWalletGateway {
public:
    // Ids in call order with duplicates kept, so comparing it with a one-element list also proves
    // that a notice was marked only once.
    std::vector<std::string> m_read;
    PendingQueries<ZVKTransferMoneyEventData> m_queries;

    // Neither callback is run, so a notification that finishes in these tests does so without
    // waiting for the gateway's reply.
    void MoneyTransferNotificationRead(std::string a_id, backend::Success<>, backend::TextFailure) override {
        m_read.push_back(std::move(a_id));
    }
    // Only parks the callbacks. An empty optional passed to Answer later stands for no pending
    // notice.
    void GetMoneyTransferNotification(backend::Success<std::optional<ZVKTransferMoneyEventData>> a_success,
                                      backend::TextFailure a_failure) override {
        m_queries.Add(std::move(a_success), std::move(a_failure));
    }
    void GetMyWalletInfo(backend::Success<backend::WalletDTO>, backend::TextFailure) override {
        Unscripted("GetMyWalletInfo");
    }
    void GetMyWalletTransactionsHistory(std::int32_t, backend::Success<backend::WalletTransactionsHistoryDTO>,
                                        backend::TextFailure) override {
        Unscripted("GetMyWalletTransactionsHistory");
    }
    void GetWebClaimMoney(std::string, backend::Success<float>, backend::TextFailure) override {
        Unscripted("GetWebClaimMoney");
    }
    void ClaimMoney(float, std::string, backend::Success<backend::MoneyClaimedDTO>, backend::TextFailure) override {
        Unscripted("ClaimMoney");
    }
};

class ReadRecordingFiscalDataGateway final : public backend::IFiscalDataGateway {
public:
    // Kept apart from the wallet's list, so a test can tell which gateway received the read mark.
    std::vector<std::string> m_read;
    PendingQueries<ZVKFiscalDataValidationEventData> m_queries;

    void FiscalDataNotificationRead(std::string a_id, backend::Success<>, backend::TextFailure) override {
        m_read.push_back(std::move(a_id));
    }
    // Waits in this gateway's own queue, so the two kinds of query can be settled in either order.
    void GetFiscalDataNotification(backend::Success<std::optional<ZVKFiscalDataValidationEventData>> a_success,
                                   backend::TextFailure a_failure) override {
        m_queries.Add(std::move(a_success), std::move(a_failure));
    }
    void GetData(backend::Success<backend::FiscalDataDTO>, backend::TextFailure) override { Unscripted("GetData"); }
    void UpdateData(backend::FiscalDataDTO, backend::Success<store::FiscalDataStatus>, backend::TextFailure) override {
        Unscripted("UpdateData");
    }
    void UpdatePlayerDniPhotos(backend::PlayerFiscalDataDTO, std::vector<ImageBytes>,
                               backend::Success<backend::PlayerFiscalDataDTO>, backend::TextFailure) override {
        Unscripted("UpdatePlayerDniPhotos");
    }
    void CheckPaypalAccountFree(std::string, backend::Success<bool>, backend::TextFailure) override {
        Unscripted("CheckPaypalAccountFree");
    }
};

} // namespace services::test
