/*
 * Drives the attack screen's view model through its whole exchange with the player and the server.
 * A test publishes a home state through m_listener, starts an outfit load with DressPimbo and
 * answers it through m_dressing, then calls PlayActualGame and answers the recorded request
 * through m_gateway. The outcome shows in three places: the names collected in m_raised, the
 * screens the navigator opened, and whether the model still waits for an answer. Requests stay
 * open until a test answers them, which lets the tests look at the model while one is in flight.
 */
#include "tournament/lobby/TournamentAttackViewModel.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/tapper/CurrentTapperStatus.h"
#include "backend/dto/tapper/HomeViewDTO.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "platform/nativeplugins/NativePermissions.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "tapgame/pimbo/PimboOutfit.h"
#include "tests/backend/gateways/FakeTapperGateway.h"
#include "tests/frame/analytics/InstalledAnalytics.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/home/widgets/RecordingPlayerManager.h"
#include "tests/support/EngineRuntimeFixture.h"
#include "tests/support/InstalledPreferences.h"
#include "tests/tournament/support/ScriptedStoreManager.h"
#include "tests/tournament/support/ScriptedRoadGateway.h"

namespace tournament {
namespace {

using Status = backend::CurrentTapperStatus;
using platform::nativeplugins::NativePermission;
using platform::nativeplugins::NativePermissions;
using platform::nativeplugins::PermissionState;

// Everything but the identifier, status and retries is fixed, so two calls with the same arguments
// give equal states. The test that publishes one state twice relies on that.
backend::HomeViewDTO StateOf(std::string a_tapperId, Status a_status, int a_retries = 1) {
    return backend::HomeViewDTO(
        a_retries,
        backend::PreviewTapperDTO(std::move(a_tapperId), 3'600'000, 0, 50, 0.0f, static_cast<int>(a_status), true, 0),
        backend::NextProgrammedTapperDTO());
}

// Only the subcategory and the amount vary, so a power-up the player holds and the one unit asked
// for differ in the amount alone: PowerUp(3, 2) is held, PowerUp(3, 1) is requested.
backend::TournamentPowerUp PowerUp(int a_subcategory, int a_amount) {
    return backend::TournamentPowerUp(2, a_subcategory, 1, a_amount);
}

// The model over scripted collaborators, with a device for its identifier; the tests publish the shared state
// and answer the requests.
class TournamentAttackViewModelTest : public tests::EngineRuntimeFixture {
protected:
    TournamentAttackViewModelTest() {
        // The plain pointer has to be taken before the move below hands the manager to the model;
        // afterwards the unique_ptr here is empty.
        auto dressing = std::make_unique<test::ScriptedDressingManager>();
        m_dressing = dressing.get();
        m_model = std::make_unique<TournamentAttackViewModel>(
            m_listener, m_navigator, std::make_unique<test::ScriptedStoreManager>(),
            std::make_unique<services::AssetBundleManager>(), m_session, m_gateway,
            std::make_unique<home::test::RecordingPlayerManager>(), std::move(dressing),
            backend::PimboInfoAttackDefenseDTO{});
        // Each handler adds its own name to m_raised, so comparing the whole list also catches an
        // event raised twice or one raised besides the expected one.
        m_model->OnTapperIsInSecondDeathTime = [this] { m_raised.push_back("SecondDeathTime"); };
        m_model->OnPlayerCanNotPlayToTapperByInactiveTapper = [this] { m_raised.push_back("InactiveTapper"); };
        m_model->OnPlayerCanNotPlayToTapperByDeviceAlreadyPlayed = [this] {
            m_raised.push_back("DeviceAlreadyPlayed");
        };
        m_model->OnNoCameraPermision = [this] { m_raised.push_back("NoCameraPermision"); };
        m_model->OnPlayRequestFailed = [this](const std::string&) { m_raised.push_back("PlayRequestFailed"); };
    }
    ~TournamentAttackViewModelTest() override {
        // m_raised is declared after m_model and would be destroyed before it. Ending the model
        // here keeps the list its handlers write to, and all the collaborators it was given, alive
        // for as long as the model is.
        m_model.reset();
        // The permission answer is static and outlives the fixture, so a test that denied the
        // camera would otherwise change the ones after it.
        NativePermissions::SetAnswer(NativePermission::Camera, PermissionState::Granted);
    }

    void Publish(const backend::HomeViewDTO& a_state) { m_listener.HomeViewDTO().SetValue(a_state); }
    // A running tournament and the rival's loaded outfit: Play can go ahead.
    void MakeReady() {
        // DressPimbo only starts the load, and the outfit counts as loaded once the recorded
        // callback is called. back() picks the load that was just started, even if a test had
        // begun others before.
        Publish(StateOf("T1", Status::onGoing));
        m_model->DressPimbo({}, [](const tapgame::PimboOutfit&) {});
        m_dressing->Loads().back().m_onLoaded(tapgame::PimboOutfit{});
    }

    // The order of these members matters: m_session is built with m_record and reaches m_navigator
    // through its closure, and the constructor passes the listener, navigator, session and gateway
    // to the model.
    tests::InstalledPreferences m_preferences;
    frame::test::InstalledAnalytics m_analytics;
    frame::test::Record m_record;
    frame::test::NavigatorStub m_navigator;
    frame::test::FakeAuthenticationManager m_session{m_record, [this]() -> frame::INavigator& { return m_navigator; }};
    frame::GameStateListener m_listener{std::make_shared<backend::test::FakeTapperGateway>(
        std::make_shared<backend::test::FakeTapperGateway::Calls>())};
    std::shared_ptr<test::ScriptedRoadGateway> m_gateway{std::make_shared<test::ScriptedRoadGateway>()};
    // Does not own the manager, which was moved into the model, so it must not be used after
    // m_model is reset.
    test::ScriptedDressingManager* m_dressing{};
    std::unique_ptr<TournamentAttackViewModel> m_model;
    std::vector<std::string> m_raised{};
};

// Play is tried with nothing known, with the state alone and with both state and outfit, and only
// the last try may send a request.
TEST_F(TournamentAttackViewModelTest, PlayWaitsForARunningTournamentAndTheRivalsOutfit) {
    EXPECT_FALSE(m_model->PlayReady().Value());
    m_model->PlayActualGame();
    Publish(StateOf("T1", Status::onGoing));
    EXPECT_FALSE(m_model->PlayReady().Value()) << "the outfit is not loaded yet";
    m_model->PlayActualGame();
    EXPECT_TRUE(m_gateway->MayPlay().empty()) << "Play before both are known sends nothing";

    m_model->DressPimbo({}, [](const tapgame::PimboOutfit&) {});
    ASSERT_EQ(m_dressing->Loads().size(), 1u);
    m_dressing->Loads().front().m_onLoaded(tapgame::PimboOutfit{});
    EXPECT_TRUE(m_model->PlayReady().Value());
    m_model->PlayActualGame();
    EXPECT_EQ(m_gateway->MayPlay().size(), 1u);
}

// Readiness is not kept once reached: a default state holds no current tournament and withdraws
// it, although the outfit is still loaded.
TEST_F(TournamentAttackViewModelTest, AStateWithoutACurrentTournamentTakesPlayAwayAgain) {
    MakeReady();
    Publish(backend::HomeViewDTO());
    EXPECT_FALSE(m_model->PlayReady().Value());
}

// The gateway has not answered the first request, so the second call finds the model still
// waiting.
TEST_F(TournamentAttackViewModelTest, ASecondPlayWhileTheRequestIsInFlightSendsNothing) {
    MakeReady();
    m_model->PlayActualGame();
    m_model->PlayActualGame();
    EXPECT_EQ(m_gateway->MayPlay().size(), 1u);
    EXPECT_TRUE(m_model->WaitingForPlayedConfirmation());
}

TEST_F(TournamentAttackViewModelTest, WithoutTheCameraPermissionItsPanelIsAskedForAndNothingIsSent) {
    MakeReady();
    NativePermissions::SetAnswer(NativePermission::Camera, PermissionState::Denied);
    m_model->PlayActualGame();
    EXPECT_EQ(m_raised, std::vector<std::string>{"NoCameraPermision"});
    EXPECT_TRUE(m_gateway->MayPlay().empty());
    // Had the model been left waiting, a later Play would be held back as a repeat of a request
    // that was never sent.
    EXPECT_FALSE(m_model->WaitingForPlayedConfirmation());
}

TEST_F(TournamentAttackViewModelTest, OneUnitOfEachChosenPowerUpIsAskedForInSlotOrderAndTheGameOpens) {
    MakeReady();
    // Slots one and three are empty and are skipped. The player holds 2 and 5 units of the others,
    // but the request names one unit of each.
    m_model->PreparePowerUps({std::nullopt, PowerUp(3, 2), std::nullopt, PowerUp(4, 5)});
    m_model->PlayActualGame();
    ASSERT_EQ(m_gateway->MayPlay().size(), 1u);
    EXPECT_EQ(m_gateway->MayPlay().front().m_items,
              (std::vector<backend::TournamentPowerUp>{PowerUp(3, 1), PowerUp(4, 1)}));
    // A yes opens the game and also ends the waiting, which would otherwise block the next Play.
    m_gateway->MayPlay().front().m_success(true);
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"MinigameMain"});
    EXPECT_FALSE(m_model->WaitingForPlayedConfirmation());
}

// The false arrives through the success callback, yet it raises the same event as a failure with
// the code TapperIsInDeathTime.
TEST_F(TournamentAttackViewModelTest, AMayPlayAnswerOfFalseIsTheLastMinute) {
    MakeReady();
    m_model->PlayActualGame();
    m_gateway->MayPlay().front().m_success(false);
    EXPECT_EQ(m_raised, std::vector<std::string>{"SecondDeathTime"});
    EXPECT_TRUE(m_navigator.Opened().empty());
}

// The server spends a life on a yes: a request whose answer could not be read may have let the player in, so
// Play sends it again as it was, and the server that did answers as before instead of spending another life.
TEST_F(TournamentAttackViewModelTest, AfterAnUnreadableAnswerPlaySendsTheSameRequestAgainWithItsId) {
    // The capture has to exist before the failure is delivered, since the last check looks for the
    // error logged at that point.
    const engine::LogCapture expectedErrors;
    MakeReady();
    m_model->PreparePowerUps({PowerUp(3, 2), std::nullopt, std::nullopt, std::nullopt});
    m_model->PlayActualGame();
    m_gateway->MayPlay().front().m_failure(R"({"error":"unreadable answer"})");
    EXPECT_EQ(m_raised, std::vector<std::string>{"PlayRequestFailed"});

    // This choice is made while the first request is still unsettled. The repeat must not pick it
    // up; it has to wait for the next new request.
    m_model->PreparePowerUps({std::nullopt, PowerUp(4, 5), std::nullopt, std::nullopt});
    m_model->PlayActualGame();
    ASSERT_EQ(m_gateway->MayPlay().size(), 2u);
    // A copy: the calls' list grows below, which moves its entries.
    const std::string firstId = m_gateway->MayPlay().front().m_clientRequestId;
    // This reference points into the list of calls, so it is used up before the next
    // PlayActualGame adds an entry.
    const test::ScriptedRoadGateway::MayPlayCall& again = m_gateway->MayPlay().back();
    EXPECT_FALSE(firstId.empty());
    EXPECT_EQ(again.m_clientRequestId, firstId);
    // The repeat carries the first choice, subcategory 3, because the same identifier has to stand
    // for the same request.
    EXPECT_EQ(again.m_items, std::vector<backend::TournamentPowerUp>{PowerUp(3, 1)});
    again.m_success(true);
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"MinigameMain"});

    // Answered, the request is done with: the next game is a new one.
    m_model->PlayActualGame();
    ASSERT_EQ(m_gateway->MayPlay().size(), 3u);
    EXPECT_NE(m_gateway->MayPlay().back().m_clientRequestId, firstId);
    // The later choice goes out only now: one unit of subcategory 4 out of the five held.
    EXPECT_EQ(m_gateway->MayPlay().back().m_items, std::vector<backend::TournamentPowerUp>{PowerUp(4, 1)});
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "the backend's answer could not be read"));
}

TEST_F(TournamentAttackViewModelTest, AfterARefusalTheGameKnowsPlaySendsANewRequestWithTheNewChoice) {
    MakeReady();
    m_model->PlayActualGame();
    // A refusal with a known code is a definite answer, unlike an unreadable one, so nothing has
    // to be repeated and the next Play takes a fresh identifier and the current choice.
    m_gateway->MayPlay().front().m_failure(R"({"error":{"code":"TapperIsInDeathTime","data":{}}})");
    m_model->PreparePowerUps({PowerUp(3, 2), std::nullopt, std::nullopt, std::nullopt});
    m_model->PlayActualGame();
    ASSERT_EQ(m_gateway->MayPlay().size(), 2u);
    EXPECT_NE(m_gateway->MayPlay().back().m_clientRequestId, m_gateway->MayPlay().front().m_clientRequestId);
    EXPECT_EQ(m_gateway->MayPlay().back().m_items, std::vector<backend::TournamentPowerUp>{PowerUp(3, 1)});
}

// m_errors is handed to the failure callback as it stands. m_stillWaiting also settles how many
// requests the second Play should leave: one if the model still waits, two if it asks again.
struct FailureCase {
    std::string_view m_name;
    std::string_view m_errors;
    std::string_view m_raised; // empty: nothing raised
    bool m_stillWaiting;
    std::string_view m_loggedError; // empty: none
};

// The fixture is already a GoogleTest test class, so only the parameter interface is added;
// TestWithParam would bring in a second test base.
class TournamentAttackMayPlayFailureTest : public TournamentAttackViewModelTest,
                                           public testing::WithParamInterface<FailureCase> {};

TEST_P(TournamentAttackMayPlayFailureTest, TakesTheRoadOfItsCodeAndLeavesPlayUsableUnlessItTimedOut) {
    const FailureCase& row = GetParam();
    const engine::LogCapture log;
    MakeReady();
    m_model->PlayActualGame();
    m_gateway->MayPlay().front().m_failure(std::string(row.m_errors));
    // A row without a log text makes no claim about the log; it does not demand that the log stay
    // empty.
    if (!row.m_loggedError.empty()) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, row.m_loggedError));
    }
    EXPECT_EQ(m_raised,
              row.m_raised.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(row.m_raised)});
    EXPECT_EQ(m_model->WaitingForPlayedConfirmation(), row.m_stillWaiting);
    // Play again: a time-out keeps waiting for the re-send's answer, any other failure asks again.
    m_model->PlayActualGame();
    EXPECT_EQ(m_gateway->MayPlay().size(), row.m_stillWaiting ? 1u : 2u);
}

// Three codes have an event of their own. The zero retries code, the plain error and the text that
// is not JSON all end in PlayRequestFailed, while a time-out raises nothing and keeps the model
// waiting.
INSTANTIATE_TEST_SUITE_P(
    Table, TournamentAttackMayPlayFailureTest,
    testing::Values(
        FailureCase{"TimeOut", R"({"error":"timeout"})", "", true, ""},
        FailureCase{"DeathTime", R"({"error":{"code":"TapperIsInDeathTime","data":{}}})", "SecondDeathTime", false, ""},
        FailureCase{"InactiveTapper", R"({"error":{"code":"PlayerCanNotPlayToTapperByInactiveTapper","data":{}}})",
                    "InactiveTapper", false, ""},
        FailureCase{"DeviceAlreadyPlayed",
                    R"({"error":{"code":"PlayerCanNotPlayToTapperByDeviceAlreadyPlayed","data":{}}})",
                    "DeviceAlreadyPlayed", false, ""},
        FailureCase{"ZeroRetries", R"({"error":{"code":"PlayerCanNotPlayToTapperByZeroRetries","data":{}}})",
                    "PlayRequestFailed", false, ""},
        FailureCase{"PlainError", R"({"powerUps":"not a list of power-ups"})", "PlayRequestFailed", false,
                    "the error answer holds neither an error object nor a known special case"},
        FailureCase{"NotJson", "the answer could not be read", "PlayRequestFailed", false, ""}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

// Here the code comes inside a ZVKException and not as JSON text. A code without an event of its
// own raises nothing, whereas a failed play request falls back to PlayRequestFailed.
struct OpponentFailureCase {
    std::string_view m_name;
    std::string_view m_code;
    std::string_view m_raised; // empty: nothing raised
};

class TournamentAttackOpponentFailureTest : public TournamentAttackViewModelTest,
                                            public testing::WithParamInterface<OpponentFailureCase> {};

TEST_P(TournamentAttackOpponentFailureTest, TakesTheRoadOfItsCode) {
    const OpponentFailureCase& row = GetParam();
    m_model->GetEnemyAccessories();
    ASSERT_EQ(m_gateway->Opponent().size(), 1u);
    // The enum value is Unrecognized in each row, so the code string is all that tells the rows
    // apart.
    m_gateway->Opponent().front().m_failure(
        backend::ZVKException(std::string(row.m_code), backend::ZVKError::Unrecognized, nullptr));
    EXPECT_EQ(m_raised,
              row.m_raised.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(row.m_raised)});
    // Whatever the code, the rival stays unset after a failure.
    EXPECT_FALSE(m_model->OponentDTO().Value().has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Table, TournamentAttackOpponentFailureTest,
    testing::Values(OpponentFailureCase{"DeathTime", "TapperIsInDeathTime", "SecondDeathTime"},
                    OpponentFailureCase{"InactiveTapper", "PlayerCanNotPlayToTapperByInactiveTapper", "InactiveTapper"},
                    OpponentFailureCase{"DeviceAlreadyPlayed", "PlayerCanNotPlayToTapperByDeviceAlreadyPlayed",
                                        "DeviceAlreadyPlayed"},
                    OpponentFailureCase{"Other", "Unexpected", ""}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

// The name set on the rival makes it differ from a default one, so the comparison shows that the
// answer itself was published.
TEST_F(TournamentAttackViewModelTest, TheRivalIsAskedForWithTheDevicesIdentifierAndPublishedOnArrival) {
    m_model->GetEnemyAccessories();
    ASSERT_EQ(m_gateway->Opponent().size(), 1u);
    EXPECT_EQ(m_gateway->Opponent().front().m_deviceId, engine::Device::UniqueIdentifier());
    backend::PimboOponentDTO rival;
    rival.SetUserName("luis");
    m_gateway->Opponent().front().m_success(rival);
    EXPECT_EQ(m_model->OponentDTO().Value(), rival);
}

// The count goes up only when the state differs from the last one. The third state changes nothing
// but the status, so the status has to be part of that comparison.
TEST_F(TournamentAttackViewModelTest, TheSameStatePublishedTwiceIsProcessedOnce) {
    int notified = 0;
    const auto counting = frame::Listener<std::optional<backend::HomeViewDTO>>::FromClosure(
        [&notified](const std::optional<backend::HomeViewDTO>&) { ++notified; });
    const auto subscription = m_model->Tapper().Subscribe(counting);
    Publish(StateOf("T1", Status::onGoing));
    Publish(StateOf("T1", Status::onGoing));
    EXPECT_EQ(notified, 1);
    Publish(StateOf("T1", Status::Played));
    EXPECT_EQ(notified, 2);
    // The closure refers to the local counter while the model lives on until the fixture is
    // destroyed, so the subscription has to end before this test returns.
    subscription->Dispose();
}

// Publishing the state is enough to open the screen; no Play and no outfit are needed.
TEST_F(TournamentAttackViewModelTest, AStateWaitingForResultsOpensTheResultScreen) {
    Publish(StateOf("T1", Status::WaitingResults));
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"ResultGame"});
}

} // namespace
} // namespace tournament
