/*
 * Checks the SDK as a system of the engine's runtime: when in a frame it dispatches, which clock
 * its time limits follow, and what its end does to waiting requests. The tests script the answers
 * on the fake service, step the runtime, and read the order of events from m_order, which stage
 * marks, listeners and handlers share.
 */
#include "platform/backendsdk/BackendSdkSystem.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "platform/backendsdk/CustomEventRequest.h"
#include "platform/backendsdk/ScriptedBackendService.h"

namespace platform::backendsdk {
namespace {

// Writes a mark into the shared order when its stage runs.
class StageMark : public engine::ISystem {
public:
    explicit StageMark(std::vector<std::string>& a_order) : m_order(a_order) {}
    void Run(engine::FrameStage a_stage) override { m_order.push_back(std::string(engine::FrameStageName(a_stage))); }

private:
    // Only a reference, so the vector must outlive the runtime that owns this system; the fixture
    // declares m_order before m_runtime for that.
    std::vector<std::string>& m_order;
};

class BackendSdkSystemTest : public testing::Test {
protected:
    // Both handlers write into m_order, so a test sees at once whether the answer or the error
    // came, and when.
    void SendRecorded(const BackendRequest& a_request) {
        Sdk().Send(
            a_request, [this](const BackendAnswer& a_answer) { m_order.push_back("answer " + a_answer.JsonText()); },
            [this](const BackendError& a_error) { m_order.push_back("error " + a_error.ErrorsText()); });
    }
    [[nodiscard]] BackendSdk& Sdk() const { return m_system.Sdk(); }

    engine::LogCapture m_quiet;
    std::vector<std::string> m_order;
    // Optional so that a test can end the runtime early; after a reset, m_system and m_backend
    // refer to objects that are gone.
    std::optional<engine::Runtime> m_runtime{std::in_place};
    std::unique_ptr<ScriptedBackendService> m_owned{std::make_unique<ScriptedBackendService>()};
    // Bound before the next initialiser moves the service into the system, which leaves m_owned
    // empty.
    ScriptedBackendService& m_backend{*m_owned};
    BackendSdkSystem& m_system{BackendSdkSystem::AddTo(*m_runtime, std::move(m_owned))};
};

TEST_F(BackendSdkSystemTest, DispatchesRightAfterThePostedTasksAndBeforeTheInput) {
    m_runtime->AddSystem<StageMark>({engine::FrameStage::Input}, m_order);
    Sdk().Connect();
    static_cast<void>(Sdk().AddAvailabilityListener(
        [this](bool a_available) { m_order.push_back(a_available ? "available" : "gone"); }));
    m_runtime->MainThread().Post([this] { m_order.push_back("posted task"); });
    // Connecting has already taken place, but its report waits for the frame.
    EXPECT_TRUE(m_order.empty()) << "nothing is delivered outside the frame";

    m_runtime->Step();

    EXPECT_EQ(m_order, (std::vector<std::string>{"posted task", "available", "Input"}));
}

TEST_F(BackendSdkSystemTest, TimeLimitsRunOnUnscaledTimeSoAFrozenGameStillHearsBack) {
    Sdk().Connect();
    m_backend.QueueAnswer("Player_GetWallet", ScriptedAnswer::NoAnswer());
    m_backend.QueueAnswer("Player_GetLives", ScriptedAnswer::WithScriptData({{"lives", 3}}).After(0.05));
    // Scaled time now stands still; any delivery below proves that the unscaled clock is used.
    m_runtime->GetClock().SetTimeScale(0.0);
    m_runtime->Step();
    m_order.clear();

    SendRecorded(CustomEventRequest("Player_GetWallet").SetTimeLimitMs(200));
    SendRecorded(CustomEventRequest("Player_GetLives").SetTimeLimitMs(1000));
    // After 0.1 s the answer due at 0.05 s has come, while the limit of 200 ms is still running.
    // The next 0.2 s bring the total to 0.3 s, past that limit.
    m_runtime->AdvanceSeconds(0.1);
    ASSERT_EQ(m_order.size(), 1u) << "only the answer due after 0.05 s";
    EXPECT_EQ(m_order[0].rfind("answer ", 0), 0u) << m_order[0];
    EXPECT_NE(m_order[0].find(R"("lives":3)"), std::string::npos) << m_order[0];
    m_runtime->AdvanceSeconds(0.2);
    ASSERT_EQ(m_order.size(), 2u);
    EXPECT_EQ(m_order[1], R"(error {"error":"timeout"})");
}

TEST_F(BackendSdkSystemTest, TheRuntimesEndDropsPendingHandlersUncalled) {
    Sdk().Connect();
    m_backend.QueueAnswer("Player_GetWallet", ScriptedAnswer::WithScriptData({{"dudid", 40}}).After(1.0));
    m_runtime->Step();
    // Its answer is due only after a second, so the request is still pending when the runtime
    // ends.
    SendRecorded(CustomEventRequest("Player_GetWallet"));

    m_runtime.reset();

    EXPECT_TRUE(m_order.empty());
}

TEST(BackendSdkSystemSetupTest, RefusesNothingToDispatch) {
    engine::Runtime runtime;
    // The typed null pointers pick the two overloads, one taking a service and one a finished SDK;
    // both refuse null.
    EXPECT_THROW(BackendSdkSystem::AddTo(runtime, std::unique_ptr<BackendService>{}), std::invalid_argument);
    EXPECT_THROW(BackendSdkSystem::AddTo(runtime, std::unique_ptr<BackendSdk>{}), std::invalid_argument);
}

} // namespace
} // namespace platform::backendsdk
