/*
 * Stands in for the backend in wallet tests. A request puts its success and failure callbacks at
 * the back of a queue for its kind and returns at once; an answer method later takes the oldest
 * pair out and calls one of the two. The queues are independent, so a test may answer the history
 * before the wallet. Page numbers, donations and request ids go into lists that answering leaves
 * alone, so they can be read at any time.
 */
#pragma once
// Test helper: a wallet gateway that keeps every request's callbacks for the test to answer.
//
//   ScriptedWalletGateway wallet;
//   model.GetMyWalletTransactionsHistory();
//   wallet.AnswerHistory(Movements(10));          // the oldest history request succeeds
//   EXPECT_EQ(wallet.HistoryPages(), (std::vector<int>{0}));

#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "backend/dto/wallet/MoneyClaimedDTO.h"
#include "backend/dto/wallet/WalletDTO.h"
#include "backend/dto/wallet/WalletTransaction.h"
#include "backend/gateways/IWalletGateway.h"
#include "engine/json/Json.h"
#include "tests/store/wallet/TakeOldest.h"

namespace store::test {

class ScriptedWalletGateway final : public backend::IWalletGateway {
public:
    template <typename... Value> using Success = backend::Success<Value...>;
    using TextFailure = backend::TextFailure;

    // A history page of movements given as (descriptionType, createdAt, amount, amountTotal).
    struct Movement {
        int m_type{};
        std::int64_t m_createdAt{};
        float m_amount{};
        float m_total{};
    };
    // Builds the page as JSON and reads it through FromJson, so the DTO is filled by its own JSON
    // reading. The keys must match the names it reads. An empty vector gives an empty array, not a
    // missing one.
    [[nodiscard]] static backend::WalletTransactionsHistoryDTO Page(const std::vector<Movement>& a_movements) {
        engine::json::Json list = engine::json::Json::array();
        for (const Movement& movement : a_movements)
            list.push_back({{"descriptionType", movement.m_type},
                            {"createdAt", movement.m_createdAt},
                            {"amount", movement.m_amount},
                            {"amountTotal", movement.m_total}});
        return engine::json::FromJson<backend::WalletTransactionsHistoryDTO>(
            engine::json::Json{{"walletTransactions", list}});
    }
    // A page of a_count prizes of 1€.
    [[nodiscard]] static backend::WalletTransactionsHistoryDTO Prizes(std::size_t a_count) {
        // The parentheses matter: they ask for a_count copies of one movement, whereas braces
        // would prefer a list of elements.
        return Page(std::vector<Movement>(a_count, Movement{0, 0, 1.0F, 1.0F}));
    }

    // Answers
    void AnswerWallet(const backend::WalletDTO& a_wallet) { TakeOldest(m_wallet, "wallet").first(a_wallet); }
    // Calls the second callback of the pair, the failure one, and drops the success callback with
    // it. The same request cannot be answered twice.
    void FailWallet(const std::string& a_error) { TakeOldest(m_wallet, "wallet").second(a_error); }
    // The pair has left the queue before the callback runs, so a further page requested from
    // inside it waits behind those already pending and needs its own answer.
    void AnswerHistory(const backend::WalletTransactionsHistoryDTO& a_page) {
        TakeOldest(m_history, "history").first(a_page);
    }
    void FailHistory(const std::string& a_error) { TakeOldest(m_history, "history").second(a_error); }
    // Succeeds with a default-built DTO, so a test can tell that the claim succeeded but gets no
    // particular values from it.
    void AnswerClaim() { TakeOldest(m_claims, "claim").first(backend::MoneyClaimedDTO()); }
    void FailClaim(const std::string& a_error) { TakeOldest(m_claims, "claim").second(a_error); }
    // A time-out, after which a backend gateway keeps the claim and sends it again: its callbacks stay.
    void TimeOutClaim() {
        // Throws as the answer methods do when nothing waits, so a test that expects a claim fails
        // here and not in a later check.
        if (m_claims.empty()) throw std::logic_error("no claim request to time out");
        // Copied, not taken out: the claim stays at the front, and a later AnswerClaim or
        // FailClaim still reaches it. The copy also keeps the callback alive if the call itself
        // leads to the claim being answered and removed.
        const TextFailure failure = m_claims.front().second;
        failure(R"({"error":"timeout"})");
    }

    // What was asked
    [[nodiscard]] const std::vector<std::int32_t>& HistoryPages() const noexcept { return m_historyPages; }
    // Holds the donation argument of each ClaimMoney call, in the order sent; entry i belongs to
    // the same claim as entry i of ClaimIds.
    [[nodiscard]] const std::vector<float>& Claims() const noexcept { return m_claimed; }
    // Each claim's client request id, in the order sent.
    [[nodiscard]] const std::vector<std::string>& ClaimIds() const noexcept { return m_claimIds; }
    // Counts wallet requests still unanswered, so it drops with each answer, unlike the size of
    // HistoryPages.
    [[nodiscard]] std::size_t PendingWallets() const noexcept { return m_wallet.size(); }

    void GetMyWalletInfo(Success<backend::WalletDTO> a_success, TextFailure a_failure) override {
        m_wallet.emplace_back(std::move(a_success), std::move(a_failure));
    }
    void GetMyWalletTransactionsHistory(std::int32_t a_page, Success<backend::WalletTransactionsHistoryDTO> a_success,
                                        TextFailure a_failure) override {
        // Recorded on request, so a test can check which page was asked before answering it.
        m_historyPages.push_back(a_page);
        m_history.emplace_back(std::move(a_success), std::move(a_failure));
    }
    // Does nothing and drops both callbacks, so a caller gets no answer and the request leaves no
    // trace. The two notification requests below behave the same way.
    void GetWebClaimMoney(std::string, Success<float>, TextFailure) override {}
    void ClaimMoney(float a_donate, std::string a_clientRequestId, Success<backend::MoneyClaimedDTO> a_success,
                    TextFailure a_failure) override {
        // The three entries are added together, which keeps donations and ids in step; a time-out
        // adds none.
        m_claimed.push_back(a_donate);
        m_claimIds.push_back(std::move(a_clientRequestId));
        m_claims.emplace_back(std::move(a_success), std::move(a_failure));
    }
    void MoneyTransferNotificationRead(std::string, Success<>, TextFailure) override {}
    void GetMoneyTransferNotification(Success<std::optional<services::ZVKTransferMoneyEventData>>,
                                      TextFailure) override {}

private:
    // First is the success callback and second the failure one; the answer methods rely on that
    // order.
    template <typename T> using Pending = std::deque<std::pair<Success<T>, TextFailure>>;

    Pending<backend::WalletDTO> m_wallet;
    Pending<backend::WalletTransactionsHistoryDTO> m_history;
    Pending<backend::MoneyClaimedDTO> m_claims;
    std::vector<std::int32_t> m_historyPages;
    std::vector<float> m_claimed;
    std::vector<std::string> m_claimIds;
};

} // namespace store::test
