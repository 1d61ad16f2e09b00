/*
 * Runs one test body over three gateways that ApplicationServices creates, to show who keeps a
 * gateway alive while a request is pending. Each table row starts a call on its own gateway and
 * hands the object back without its type, so the body needs no knowledge of the interface. The
 * body queues an error, starts the call, drops its own pointer and then dispatches the SDK. The
 * failure text must arrive once, and the object must be gone afterwards.
 */
#include "frame/application/ApplicationServices.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "backend/gateways/IFiscalDataGateway.h"
#include "backend/gateways/ITapperGateway.h"
#include "backend/gateways/IWalletGateway.h"
#include "engine/core/MainThreadQueue.h"
#include "platform/backendsdk/BackendSdk.h"
#include "platform/backendsdk/ScriptedBackendService.h"
#include "platform/push/PushSdk.h"
#include "tests/support/TemporaryFolder.h"

namespace frame {
namespace {

using platform::backendsdk::ScriptedAnswer;
using Failure = std::function<void(const std::string&)>;

// One gateway the screens get from the factory, and a call of it that fails with the answer's text.
struct FactoryGatewayCase {
    std::string_view m_name;
    std::string_view m_event;
    // The returned shared_ptr<void> shares the control block of the typed pointer, so a weak_ptr
    // made from it expires exactly when the real gateway is destroyed.
    std::function<std::shared_ptr<void>(ApplicationServices&, Failure)> m_call;

    // GoogleTest finds this friend by argument lookup and prints the row's name in failure
    // messages instead of its raw bytes.
    friend void PrintTo(const FactoryGatewayCase& a_row, std::ostream* a_out) { *a_out << a_row.m_name; }
};

class ApplicationServicesGatewayTest : public testing::TestWithParam<FactoryGatewayCase> {
protected:
    ApplicationServicesGatewayTest() { m_sdk.Connect(); }

    // Declaration order matters: m_backend binds to the service while m_owned still holds it, then
    // m_sdk takes ownership. From then on m_owned is null and m_backend is the way to script
    // answers.
    std::unique_ptr<platform::backendsdk::ScriptedBackendService> m_owned{
        std::make_unique<platform::backendsdk::ScriptedBackendService>()};
    platform::backendsdk::ScriptedBackendService& m_backend{*m_owned};
    platform::backendsdk::BackendSdk m_sdk{std::move(m_owned), [] { return 0.0; }};
    platform::push::PushSdk m_pushes{"push-user"};
    engine::MainThreadQueue m_mainThread;
    const tests::TemporaryFolder m_data;
    ApplicationServices m_services{m_sdk, m_pushes, m_mainThread, m_data.Path() / "credentials"};
};

// A screen that leaves before its answer comes lets its gateway go; the gateway still settles the
// request and tells its caller, whose own guards decide whether to act on it.
TEST_P(ApplicationServicesGatewayTest, AGatewayLetGoOfLivesUntilItsAnswerHasCome) {
    const FactoryGatewayCase& row = GetParam();
    m_backend.QueueAnswer(row.m_event, ScriptedAnswer::WithErrors({{"error", "busy"}}));
    std::vector<std::string> failures;
    std::shared_ptr<void> gateway =
        row.m_call(m_services, [&failures](const std::string& a_errors) { failures.push_back(a_errors); });
    const std::weak_ptr<void> watch = gateway;

    // This was the test's last owning pointer, so whatever keeps the gateway alive on the next
    // line belongs to the pending request.
    gateway.reset();
    ASSERT_FALSE(watch.expired()) << "the answer is still on its way";
    m_sdk.Dispatch();

    // Comparing the whole vector checks the count as well as the text: a missing or repeated
    // failure call fails here too.
    EXPECT_EQ(failures, std::vector<std::string>{R"({"error":"busy"})"});
    EXPECT_TRUE(watch.expired()) << "nothing holds it once answered";
}

INSTANTIATE_TEST_SUITE_P(Table, ApplicationServicesGatewayTest,
                         testing::Values(FactoryGatewayCase{"Tapper", "Tapper_GetCurrentTapperAndNextProgrammed",
                                                            [](ApplicationServices& a_services, Failure a_failure) {
                                                                auto gateway = a_services.NewTapperGateway();
                                                                gateway->GetCurrentTapperAndNextProgrammed(
                                                                    {}, std::move(a_failure));
                                                                // The typed local pointer dies with the lambda,
                                                                // leaving the returned one as the caller's sole
                                                                // share.
                                                                return std::shared_ptr<void>(gateway);
                                                            }},
                                         FactoryGatewayCase{"Wallet", "Player_GetWallet",
                                                            [](ApplicationServices& a_services, Failure a_failure) {
                                                                auto gateway = a_services.NewWalletGateway();
                                                                gateway->GetMyWalletInfo({}, std::move(a_failure));
                                                                return std::shared_ptr<void>(gateway);
                                                            }},
                                         FactoryGatewayCase{"FiscalData", "FiscalData_GetFiscalData",
                                                            [](ApplicationServices& a_services, Failure a_failure) {
                                                                auto gateway = a_services.NewFiscalDataGateway();
                                                                gateway->GetData({}, std::move(a_failure));
                                                                return std::shared_ptr<void>(gateway);
                                                            }}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace frame
