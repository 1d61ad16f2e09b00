/*
 * Checks the states one request goes through. Send runs the order and puts the request in process;
 * SetFinished settles it or, after a time-out, leaves it ready for RetryOrder, which sends it
 * again until the bound is reached. The fixture's order and handler only count, so each step can
 * be checked by its sends and finished events.
 */
#include "backend/pipeline/RequestBackend.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/backend/pipeline/PipelineTestSupport.h"
#include "engine/core/Log.h"

namespace backend {
namespace {

// Counts the sends and the settlements of one request.
class RequestBackendTest : public testing::Test {
protected:
    RequestBackendTest() {
        m_request.SetOrder([this] { ++m_sends; });
        m_request.OnFinished().Add(engine::Delegate<RequestBackend&>::Bind<&RequestBackendTest::OnFinished>(*this));
    }

    void OnFinished(RequestBackend&) { ++m_finishedEvents; }

    RequestBackend m_request{"Player_Logout_Request", "id-7"};
    int m_sends{};
    int m_finishedEvents{};
    engine::LogCapture m_log;
};

TEST_F(RequestBackendTest, SendRunsTheOrderOnceWhileTheAnswerIsAwaited) {
    m_request.Send();
    // Has no effect, as the first answer is still awaited; otherwise the same request would be on
    // its way twice.
    m_request.Send();
    EXPECT_EQ(m_sends, 1);
    EXPECT_TRUE(m_request.InProcess());
    EXPECT_FALSE(m_request.Finished());
}

TEST_F(RequestBackendTest, ASuccessFinishesTheRequestAndRaisesTheEvent) {
    m_request.Send();
    m_request.SetFinished();
    EXPECT_TRUE(m_request.Finished());
    EXPECT_FALSE(m_request.InProcess());
    EXPECT_EQ(m_finishedEvents, 1);
}

TEST_F(RequestBackendTest, AnErrorOtherThanATimeOutFinishesTheRequest) {
    m_request.Send();
    m_request.SetFinished(ErrorWith(R"({"error":{"code":"GameEnded"}})"));
    EXPECT_TRUE(m_request.Finished());
    EXPECT_EQ(m_finishedEvents, 1);
}

TEST_F(RequestBackendTest, ATimeOutKeepsTheRequestPendingAndReadyForAReSend) {
    m_request.Send();
    m_request.SetFinished(Timeout());
    // Neither finished nor in process: together the two flags mark a request that waits for a
    // re-send.
    EXPECT_FALSE(m_request.Finished());
    EXPECT_FALSE(m_request.InProcess());
    EXPECT_EQ(m_finishedEvents, 0);
}

TEST_F(RequestBackendTest, EachReSendCountsAndLogsTwoLines) {
    m_request.Send();
    m_request.SetFinished(Timeout());
    m_request.RetryOrder();
    EXPECT_EQ(m_sends, 2);
    EXPECT_EQ(m_request.NumRetrieds(), 1);
    EXPECT_TRUE(m_request.InProcess());
    EXPECT_EQ(m_log.Entries(),
              (std::vector<engine::LogEntry>{{engine::LogLevel::Log, "1"},
                                             {engine::LogLevel::Log, "*RB RetryOrder: Player_Logout_Request 1"}}));
}

TEST_F(RequestBackendTest, AtTheBoundTheRequestLeavesWithoutAnotherSend) {
    m_request.Send();
    // With a bound of 3 the loop uses up all re-sends, four sends in all. The time-out after it
    // finds none left.
    for (int retry = 0; retry < RequestBackend::s_maxRetries; ++retry) {
        m_request.SetFinished(Timeout());
        m_request.RetryOrder();
    }
    m_request.SetFinished(Timeout());
    EXPECT_EQ(m_finishedEvents, 0);

    // Sends nothing but raises the finished event, so that a listener such as the manager can let
    // the request go. Finished stays false, since no answer settled it.
    m_request.RetryOrder();
    EXPECT_EQ(m_sends, 1 + RequestBackend::s_maxRetries);
    EXPECT_EQ(m_request.NumRetrieds(), RequestBackend::s_maxRetries);
    EXPECT_EQ(m_finishedEvents, 1);
    EXPECT_FALSE(m_request.Finished());
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Warning, "Player_Logout_Request is given up after 3 re-sends"));
}

TEST_F(RequestBackendTest, AFailingHandlerIsLoggedAndPassedOn) {
    RequestBackend request("Store_BuyDudid_Request", "id-8");
    struct Throwing {
        void OnFinished(RequestBackend&) { throw std::runtime_error("handler broke"); }
    } throwing;
    request.OnFinished().Add(engine::Delegate<RequestBackend&>::Bind<&Throwing::OnFinished>(throwing));
    // The handler runs inside SetFinished, so its exception comes out there, after it has been
    // logged.
    EXPECT_THROW(request.SetFinished(), std::runtime_error);
    EXPECT_TRUE(m_log.Contains(engine::LogLevel::Error, "handler broke"));
}

TEST_F(RequestBackendTest, SendingWithoutAnOrderIsRefused) {
    RequestBackend request("Store_BuyDudid_Request", "id-8");
    EXPECT_THROW(request.Send(), std::logic_error);
}

} // namespace
} // namespace backend
