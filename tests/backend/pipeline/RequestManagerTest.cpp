/*
 * Checks the list of pending requests. Add puts a request on it, listens to its finished event and
 * sends it at once; the event takes it off again. A time-out raises no event, so such a request
 * stays until ExecutePendings sends it again or Clear drops it. The orders only note their label,
 * which shows what was sent and in which order, and the tests play the backend by calling
 * SetFinished.
 */
#include "backend/pipeline/RequestManager.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/backend/pipeline/PipelineTestSupport.h"
#include "engine/core/Log.h"

namespace backend {
namespace {

class RequestManagerTest : public testing::Test {
protected:
    // Adds a request whose order records its label each time it runs.
    std::shared_ptr<RequestBackend> AddRecorded(const std::string& a_label) {
        auto request = std::make_shared<RequestBackend>(a_label, "id-" + a_label);
        m_manager.Add(request, [this, a_label] { m_sent.push_back(a_label); });
        return request;
    }

    // Builds the same delegate the manager listens with and looks for it on the event. This relies
    // on delegates bound to the same method and object being equal.
    [[nodiscard]] static bool ListensToItsRequest(RequestBackend& a_request, RequestManager& a_manager) {
        return a_request.OnFinished().Contains(
            engine::Delegate<RequestBackend&>::Bind<&RequestManager::Finished>(a_manager));
    }

    RequestManager m_manager;
    std::vector<std::string> m_sent;
    engine::LogCapture m_log;
};

TEST_F(RequestManagerTest, AddSendsAtOnceAndKeepsTheRequestUntilItIsSettled) {
    const auto request = AddRecorded("A");
    EXPECT_EQ(m_sent, std::vector<std::string>{"A"});
    EXPECT_TRUE(m_manager.Contains(*request));

    request->SetFinished();
    EXPECT_FALSE(m_manager.Contains(*request));
    EXPECT_FALSE(ListensToItsRequest(*request, m_manager));
}

TEST_F(RequestManagerTest, ATimedOutRequestStaysInTheList) {
    const auto request = AddRecorded("A");
    request->SetFinished(Timeout());
    EXPECT_TRUE(m_manager.Contains(*request));
}

TEST_F(RequestManagerTest, TheReSendPassSkipsRequestsAwaitingTheirAnswer) {
    const auto awaiting = AddRecorded("A");
    const auto timedOutEarlier = AddRecorded("B");
    const auto timedOutNow = AddRecorded("C");
    timedOutEarlier->SetFinished(Timeout());
    timedOutNow->SetFinished(Timeout());
    // Forgets the three first sends, so that only those of the pass are left to compare.
    m_sent.clear();

    m_manager.ExecutePendings();

    EXPECT_EQ(m_sent, (std::vector<std::string>{"B", "C"}));
    // The total comes last and covers the whole list: 3, although A was skipped and only two were
    // sent.
    EXPECT_EQ(m_log.Entries(), (std::vector<engine::LogEntry>{
                                   {engine::LogLevel::Log, "1"},
                                   {engine::LogLevel::Log, "*RB RetryOrder: B 1"},
                                   {engine::LogLevel::Log, "1"},
                                   {engine::LogLevel::Log, "*RB RetryOrder: C 1"},
                                   {engine::LogLevel::Log, "RequestManagerTotal ExecutePendings resquest count: 3"}}));
    EXPECT_EQ(awaiting->NumRetrieds(), 0);
}

TEST_F(RequestManagerTest, AReSendPassOverNothingOnlyLogsTheCount) {
    m_manager.ExecutePendings();
    EXPECT_TRUE(m_sent.empty());
    EXPECT_EQ(m_log.Entries(), (std::vector<engine::LogEntry>{
                                   {engine::LogLevel::Log, "RequestManagerTotal ExecutePendings resquest count: 0"}}));
}

TEST_F(RequestManagerTest, ARequestAtItsBoundLeavesDuringThePassAndTheCountSaysSo) {
    const auto request = AddRecorded("A");
    for (int pass = 0; pass < RequestBackend::s_maxRetries; ++pass) {
        request->SetFinished(Timeout());
        m_manager.ExecutePendings();
    }
    // The loop has used up the re-sends, so this time-out leaves the request with none.
    request->SetFinished(Timeout());
    m_log.Clear();

    // The request raises its finished event during the pass and is taken off the list while the
    // manager is working through it. The total is logged afterwards and is therefore 0.
    m_manager.ExecutePendings();

    EXPECT_FALSE(m_manager.Contains(*request));
    EXPECT_EQ(m_sent.size(), 1u + RequestBackend::s_maxRetries);
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Log, "RequestManagerTotal ExecutePendings resquest count: 0"));
}

TEST_F(RequestManagerTest, ClearForgetsEveryRequestAndStopsListening) {
    const std::vector<std::shared_ptr<RequestBackend>> requests{AddRecorded("A"), AddRecorded("B"), AddRecorded("C")};
    // B now waits for a re-send while A and C await answers, so Clear has to drop requests in both
    // states.
    requests[1]->SetFinished(Timeout());

    m_manager.Clear();

    EXPECT_TRUE(m_manager.Requests().empty());
    for (const auto& request : requests)
        EXPECT_FALSE(ListensToItsRequest(*request, m_manager));
    m_sent.clear();
    m_manager.ExecutePendings();
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(RequestManagerTest, ClearOfAnEmptyListDoesNothing) {
    m_manager.Clear();
    EXPECT_TRUE(m_manager.Requests().empty());
    EXPECT_TRUE(m_log.Entries().empty());
}

TEST_F(RequestManagerTest, AnOrderThatThrowsLeavesNothingPending) {
    auto request = std::make_shared<RequestBackend>("A", "id-A");
    // Add runs the order itself, so the exception passes through it to the caller. Both the entry
    // and the listening must be undone on the way, or a request that was never sent would stay
    // pending.
    EXPECT_THROW(m_manager.Add(request, [] { throw std::invalid_argument("bad attribute"); }), std::invalid_argument);
    EXPECT_TRUE(m_manager.Requests().empty());
    EXPECT_FALSE(ListensToItsRequest(*request, m_manager));
}

TEST_F(RequestManagerTest, ADestroyedManagerNoLongerListensToItsRequests) {
    auto manager = std::make_unique<RequestManager>();
    auto request = std::make_shared<RequestBackend>("A", "id-A");
    manager->Add(request, [] {});
    // The request outlives the manager through the test's own pointer, so the manager must stop
    // listening when it is destroyed.
    manager.reset();
    request->SetFinished(); // must not reach the destroyed manager
    EXPECT_TRUE(request->Finished());
}

} // namespace
} // namespace backend
