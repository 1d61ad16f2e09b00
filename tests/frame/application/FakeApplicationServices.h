/*
 * The fakes hold a reference to one record owned by the test, so entries from different services
 * interleave in call order and the record must outlive them all. FakeApplicationServices is the
 * factory: it hands out ownership of what it builds and keeps plain pointers to a few fakes,
 * through which a test scripts answers and raises events. FakeScreenServices combines such a
 * factory with its own session fake and listener for tests that need only a navigator. Callbacks
 * that are answered run inside the call itself; the others are dropped unanswered.
 */
#pragma once
// Test helper: the application's services as fakes that write what happens to them into one record,
// in the order it happens ("new AuthenticationManager", "auth.Subscribe", "AR sleep", …), so that tests
// can read creation orders, subscriptions and what a navigation built. The session fake answers the
// forced-update test by the configuration's rule and opens the forced-update screen as the real one does.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "backend/dto/fiscal/FiscalDataDTO.h"
#include "backend/dto/fiscal/PlayerFiscalDataDTO.h"
#include "backend/dto/notification/events/ZVKRetryInvitationCodeData.h"
#include "backend/dto/notification/events/ZVKTapperEventData.h"
#include "backend/dto/player/ApplicationDTO.h"
#include "backend/dto/wallet/MoneyClaimedDTO.h"
#include "backend/dto/wallet/WalletDTO.h"
#include "backend/dto/wallet/WalletTransaction.h"
#include "backend/gateways/IFiscalDataGateway.h"
#include "engine/json/Json.h"
#include "backend/gateways/IWalletGateway.h"
#include "backend/gateways/PlayerGateway.h"
#include "backend/gateways/StoreGateway.h"
#include "backend/gateways/TapperGateway.h"
#include "backend/media/BackendUploaderMediaGateway.h"
#include "engine/core/Event.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/web/WebClient.h"
#include "frame/application/IApplicationServices.h"
#include "frame/application/ZVKApplicationConfiguration.h"
#include "frame/gamestate/GameStateListener.h"
#include "frame/mvvm/ARViewConfig.h"
#include "frame/navigation/INavigator.h"
#include "frame/navigation/IScreenServices.h"
#include "frame/storage/ComplexLocalStorage.h"
#include "platform/social/SocialSdk.h"
#include "services/ar/ARCameraComponent.h"
#include "services/ar/IARManager.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "services/connectivity/INetworkConnectionManager.h"
#include "services/managers/IPlayerManager.h"
#include "services/managers/IStoreManager.h"
#include "services/managers/ITapperManager.h"
#include "services/managers/PlayerManager.h"
#include "services/managers/StoreManager.h"
#include "services/managers/TapperManager.h"
#include "services/media/IMediaManager.h"
#include "services/media/IVibrationManager.h"
#include "services/media/MediaManager.h"
#include "services/media/VibrationManager.h"
#include "services/notifications/ZVKINotificationManager.h"
#include "services/notifications/ZVKIPushNotificationManager.h"
#include "services/session/IAuthenticationManager.h"
#include "services/session/ZVKRegisterDataTrain.h"
#include "store/lives/ILivesChecker.h"
#include "tapgame/defences/DefenseManager.h"
#include "tapgame/games/IMainGameModeManager.h"
#include "tapgame/pimbo/IDressingManager.h"
#include "tapgame/powerups/PowerUpManager.h"
#include "tests/backend/BackendHarness.h"
#include "tests/backend/gateways/FakeTapperGateway.h"

namespace frame::test {

using Record = std::vector<std::string>;

// A collaborator that only has to exist.
template <typename Interface> class Inert final : public Interface {};

// A dressing manager without outfits, whose loads never answer.
template <> class Inert<tapgame::IDressingManager> final : public tapgame::IDressingManager {
public:
    [[nodiscard]] const tapgame::PimboOutfit* MainOutfit() const override { return nullptr; }
    void LoadOutfit(const Item&, const Item&, const Item&, OnLoaded) override {}
    void LoadOutfit(const Asset&, const Asset&, const Asset&, OnLoaded) override {}
    // The callback is discarded along with the null query, so code that waits for the outfit stays
    // in its loading state for the whole test.
    [[nodiscard]] std::shared_ptr<services::AssetBundleQuery> LoadOutfitQuery(const Asset&, const Asset&, const Asset&,
                                                                              OnLoaded) override {
        return nullptr;
    }
};

// A game mode that reports nothing and delivers no result.
template <> class Inert<tapgame::IMainGameModeManager> final : public tapgame::IMainGameModeManager {
public:
    void Start(tapgame::MainGameModel&) override {}
    // Both callbacks are dropped, so a caller sees neither success nor failure and stays where it
    // was when it sent the report.
    void SendParticipationReport(tapgame::MainGameModel&, OnResult, OnFailure) override {}
    void EndGame(tapgame::MainGameModel&) override {}
    void KeepUnsentReport(tapgame::MainGameModel&) override {}
    [[nodiscard]] bool ShowTryCanvas() const override { return false; }
};

// Only restarting, sleeping and initialising the camera reach the record; the remaining calls
// leave no trace, so tests cannot assert on them through it.
class FakeARManager final : public services::IARManager {
public:
    explicit FakeARManager(Record& a_record) : m_record(a_record) {}
    void RestartAR(const ARViewConfig& a_config) override {
        // A configuration that allows rotation gives "AR restart rotating", any other gives plain
        // "AR restart". Tests compare these texts literally.
        m_record.push_back(std::string("AR restart") + (a_config.AllowRotate() ? " rotating" : ""));
    }
    void SleepAR() override { m_record.push_back("AR sleep"); }

    // A rig that is never built: the queries answer nothing and the rest does nothing.
    [[nodiscard]] engine::Vector3 TransformUp() const override { return {0.0f, 1.0f, 0.0f}; }
    [[nodiscard]] bool Initialized() const override { return false; }
    [[nodiscard]] services::IScreenRecorder* ScreenRecorder() const override { return nullptr; }
    // Null in line with Initialized() being false, so code run against this fake has to check the
    // camera before using it.
    [[nodiscard]] engine::Camera* GetCamera() const override { return nullptr; }
    void PauseARRotation(bool) override {}
    void SetOffsetToLookAt(engine::Vector3) override {}
    [[nodiscard]] engine::Quaternion GetCameraRotation() const override { return {}; }
    [[nodiscard]] engine::Quaternion TranslateLookAt(engine::Vector3) const override { return {}; }
    // The rotation followed by the roll the test gave the device, none unless set.
    [[nodiscard]] engine::Quaternion TranslateRotation(engine::Quaternion a_rotation) const override {
        // The roll is multiplied on the right, so it turns about the z axis of the given rotation.
        // With the default of 0 degrees the factor is the identity and the argument comes back
        // unchanged.
        return a_rotation * engine::Quaternion::Euler(0.0f, 0.0f, m_roll);
    }
    // Stays in force for later TranslateRotation calls until it is set again, and is not recorded.
    void SetRoll(float a_degrees) { m_roll = a_degrees; }
    void ReverseCamera(bool) override {}
    // Records the name of the object that carries the template, so a test can tell which camera
    // was used: an object named "Rig" gives "AR initialise Rig".
    void InitializeCamera(const services::ARCameraComponent& a_template) override {
        m_record.push_back("AR initialise " + a_template.Object().Name());
    }
    // The return type is a reference, so there is no null to answer with; throwing stops a test
    // that reaches this path by mistake.
    engine::PostProcessingBehaviour& AddPostProcessingBehaviour() override {
        throw std::logic_error("the fake AR manager has no rig camera");
    }

private:
    Record& m_record;
    float m_roll{};
};

// Each request drops its callbacks and records nothing, so wallet screens stay in the state they
// show before an answer.
class FakeWalletGateway final : public backend::IWalletGateway {
public:
    template <typename... Value> using Success = backend::Success<Value...>;
    using TextFailure = backend::TextFailure;

    void GetMyWalletInfo(Success<backend::WalletDTO>, TextFailure) override {}
    void GetMyWalletTransactionsHistory(std::int32_t, Success<backend::WalletTransactionsHistoryDTO>,
                                        TextFailure) override {}
    void GetWebClaimMoney(std::string, Success<float>, TextFailure) override {}
    void ClaimMoney(float, std::string, Success<backend::MoneyClaimedDTO>, TextFailure) override {}
    void MoneyTransferNotificationRead(std::string, Success<>, TextFailure) override {}
    void GetMoneyTransferNotification(Success<std::optional<services::ZVKTransferMoneyEventData>>,
                                      TextFailure) override {}
};

// Only GetData can be answered, and only by the test calling AnswerData later; the other requests
// drop their callbacks and stay open.
class FakeFiscalDataGateway final : public backend::IFiscalDataGateway {
public:
    template <typename... Value> using Success = backend::Success<Value...>;
    using TextFailure = backend::TextFailure;

    // The answer to the latest GetData, a record of only that status; nothing without a request.
    void AnswerData(store::FiscalDataStatus a_status) const {
        // The callback is kept after it runs, so calling AnswerData again answers the same request
        // a second time, for instance with a changed status.
        if (!m_dataSuccess) return;
        // The DTO is built by parsing text rather than by setting a field. An enumerator with the
        // value 2 becomes {"fiscalDataStatus": 2}, and the other fields are left as FromJson
        // leaves them when their keys are absent.
        m_dataSuccess(engine::json::FromJson<backend::FiscalDataDTO>(
            engine::json::Parse(R"({"fiscalDataStatus": )" + std::to_string(static_cast<int>(a_status)) + "}")));
    }

    // The failure callback is dropped, so this fake cannot make the request fail. A second request
    // replaces the first one's callback, which then never runs.
    void GetData(Success<backend::FiscalDataDTO> a_success, TextFailure) override {
        m_dataSuccess = std::move(a_success);
    }
    void UpdateData(backend::FiscalDataDTO, Success<store::FiscalDataStatus>, TextFailure) override {}
    void GetFiscalDataNotification(Success<std::optional<services::ZVKFiscalDataValidationEventData>>,
                                   TextFailure) override {}
    void FiscalDataNotificationRead(std::string, Success<>, TextFailure) override {}
    void UpdatePlayerDniPhotos(backend::PlayerFiscalDataDTO, std::vector<ImageBytes>,
                               Success<backend::PlayerFiscalDataDTO>, TextFailure) override {}
    void CheckPaypalAccountFree(std::string, Success<bool>, TextFailure) override {}

private:
    Success<backend::FiscalDataDTO> m_dataSuccess{};
};

// Tests drive this fake from outside: the public fields decide what it answers, the Raise methods
// fire its events, and the handler counts show who is subscribed. No login state changes by
// itself.
class FakeAuthenticationManager final : public services::IAuthenticationManager {
public:
    FakeAuthenticationManager(Record& a_record, std::function<INavigator&()> a_navigator)
        : m_record(a_record), m_navigator(std::move(a_navigator)) {}

    // Scripting
    std::optional<backend::AuthenticatedPlayer> m_logged{};
    // Independent of m_logged, so a test can have a player stored from an earlier session while
    // nobody is logged in yet.
    bool m_storedPlayer{};
    bool m_logoutSucceeds{true};
    // The answer of a PayPal check, at once; none leaves the check unanswered.
    std::optional<bool> m_paypalAccountFree{};
    // Runs inside OnApplicationStart after that call's own entry, so anything the hook records
    // comes later in the order.
    std::function<void()> m_onApplicationStart{};
    // Raises the event without touching m_logged. A test whose handlers ask WhoIsLogged has to set
    // that field first.
    void RaiseLogged(const backend::ApplicationDTO& a_dto) { m_loggedEvent.Raise(a_dto); }
    void RaiseReconnected(const backend::ApplicationDTO& a_dto) { m_reconnected.Raise(a_dto); }
    void RaiseReconnectionFailed() { m_reconnectionFailed.Raise(); }
    // Reads the number of subscribed handlers, which lets a test check that teardown takes it back
    // to where it was before.
    [[nodiscard]] std::size_t LoggedHandlers() const { return m_loggedEvent.Count(); }
    [[nodiscard]] std::size_t ReconnectedHandlers() const { return m_reconnected.Count(); }
    [[nodiscard]] std::size_t ReconnectionFailedHandlers() const { return m_reconnectionFailed.Count(); }

    // Only leaves an entry: the events below work whether or not this was called, and calling it
    // twice gives two entries.
    void Subscribe() override { m_record.push_back("auth.Subscribe"); }
    void Unsubscribe() override { m_record.push_back("auth.Unsubscribe"); }
    [[nodiscard]] LoggedEvent OnPlayerLoggedSuccess() override { return m_loggedEvent.Sink(); }
    [[nodiscard]] LoggedEvent OnReconnectedSuccess() override { return m_reconnected.Sink(); }
    [[nodiscard]] engine::EventSink<> OnReconnectedFailure() override { return m_reconnectionFailed.Sink(); }
    void OnApplicationStart(services::INetworkAvailability&) override {
        // The first-focus question is asked at the moment of the call, so the entry shows the
        // controller's state then, for example "auth.OnApplicationStart, first focus yes".
        m_record.push_back(std::string("auth.OnApplicationStart, first focus ") +
                           (ApplicationControllerFirstFocus() ? "yes" : "no"));
        if (m_onApplicationStart) m_onApplicationStart();
    }
    [[nodiscard]] std::optional<backend::AuthenticatedPlayer> WhoIsLogged() const override { return m_logged; }
    [[nodiscard]] bool IsAuthenticatedWhenSessionWasClosed() const override { return m_storedPlayer; }
    void Reconnect() override { m_record.push_back("auth.Reconnect"); }
    // The chosen callback runs before this method returns. m_logged is left as it was, so a test
    // that expects nobody to be logged in afterwards resets it itself.
    void Logout(Done a_success, TextFailure a_failure) override {
        m_record.push_back("auth.Logout");
        if (m_logoutSucceeds)
            a_success();
        else
            a_failure("logout refused");
    }
    [[nodiscard]] bool HasLoggedPlayer() const override { return m_logged.has_value(); }
    // Answers at once with the application's own number; a test that wants a different one passes
    // it to CheckIfForceUpdateApp directly.
    void GetCompilationNumber(CompilationNumberSuccess a_success, Failure /*a_failure*/) override {
        m_record.push_back("auth.GetCompilationNumber");
        a_success(ZVKApplicationConfiguration::COMPILATION_NUMBER);
    }
    bool CheckIfForceUpdateApp(int a_serverCompilationNumber) override {
        // The rule takes the user name into account, so the outcome can depend on who is logged
        // in; without a player it receives no name rather than an empty one.
        const std::optional<std::string> name =
            m_logged ? std::optional<std::string>(m_logged->UserName()) : std::nullopt;
        const bool force = ZVKApplicationConfiguration::MustForceUpdate(a_serverCompilationNumber, name);
        // Written before the navigator is called, so with the number 12
        // "auth.CheckIfForceUpdateApp 12" precedes whatever opening the screen records.
        m_record.push_back("auth.CheckIfForceUpdateApp " + std::to_string(a_serverCompilationNumber));
        // The navigator is looked up only when an update is forced, so tests that never force one
        // need not provide it.
        if (force) m_navigator().ForceUpdateApp();
        return force;
    }

    // The account operations screens call; the controller calls none, so each only leaves its name.
    void SetEmail(std::string_view, Done, ExceptionFailure) override { m_record.push_back("auth.SetEmail"); }
    void UpdateEmail(std::string_view, Done, ExceptionFailure) override { m_record.push_back("auth.UpdateEmail"); }
    void Register(std::string_view, Logged, ExceptionFailure) override { m_record.push_back("auth.Register"); }
    void ActivatePlayer(std::string_view, Done, ExceptionFailure) override {
        m_record.push_back("auth.ActivatePlayer");
    }
    void UpdatePlayerPassword(std::string_view, std::string_view, Done, ExceptionFailure) override {
        m_record.push_back("auth.UpdatePlayerPassword");
    }
    void ForgotPassword(std::string_view, std::string_view, Done, ExceptionFailure) override {
        m_record.push_back("auth.ForgotPassword");
    }
    // Neither callback runs and m_logged does not change. To play a successful login, a test sets
    // m_logged and calls RaiseLogged.
    void Login(std::string_view, std::string_view, Logged, ExceptionFailure) override {
        m_record.push_back("auth.Login");
    }
    // Makes HasLoggedPlayer true even if nobody was logged in before, and leaves no entry in the
    // record.
    void UpdateAuthenticatedPlayer(const backend::AuthenticatedPlayer& a_player) override { m_logged = a_player; }
    void SetIsUpToDateTermsOfServiceToTrue(Done, ExceptionFailure) override {
        m_record.push_back("auth.SetIsUpToDateTermsOfServiceToTrue");
    }
    void GetOtherPlayer(std::string_view, std::function<void(const backend::OtherPlayer&)>, TextFailure) override {
        m_record.push_back("auth.GetOtherPlayer");
    }
    void CheckPaypalAccountFree(std::string_view, std::function<void(const bool&)> a_success, TextFailure) override {
        m_record.push_back("auth.CheckPaypalAccountFree");
        // Tests whether the optional is set, not the value inside it: a scripted false still
        // reaches the callback as false.
        if (m_paypalAccountFree) a_success(*m_paypalAccountFree);
    }
    void SendDeviceModel(std::string_view, std::string_view, Done, ExceptionFailure) override {
        m_record.push_back("auth.SendDeviceModel");
    }
    // Hands out the same storage on each call, so what one screen writes there is visible to the
    // next for as long as this fake lives.
    [[nodiscard]] frame::ComplexLocalStorage<account::ZVKRegisterDataTrain>& RegisterStorage() override {
        return m_registerStorage;
    }

    // Set by the test that builds the controller: whether it is in its first-run routine.
    std::function<bool()> ApplicationControllerFirstFocus{[] { return false; }};

private:
    Record& m_record;
    // A function rather than a reference, because the navigator may not exist yet when this fake
    // is built; it is resolved on each use.
    std::function<INavigator&()> m_navigator;
    engine::Event<const backend::ApplicationDTO&> m_loggedEvent;
    engine::Event<const backend::ApplicationDTO&> m_reconnected;
    engine::Event<> m_reconnectionFailed;
    frame::ComplexLocalStorage<account::ZVKRegisterDataTrain> m_registerStorage;
};

// The screen calls and focus go into the record, while connection changes come from the test
// through RaiseRecovered and RaiseLost.
class FakeNetworkConnectionManager final : public services::INetworkConnectionManager {
public:
    explicit FakeNetworkConnectionManager(Record& a_record) : m_record(a_record) {}

    // Only notifies the handlers. Since m_internetWorks is separate, a test whose handlers read
    // InternetWorks sets the field before raising either event.
    void RaiseRecovered() { m_recovered.Raise(); }
    void RaiseLost() { m_lost.Raise(); }
    [[nodiscard]] std::size_t RecoveredHandlers() const { return m_recovered.Count(); }
    [[nodiscard]] std::size_t LostHandlers() const { return m_lost.Count(); }

    [[nodiscard]] engine::EventSink<> OnRecoveredNetworkConnection() override { return m_recovered.Sink(); }
    [[nodiscard]] engine::EventSink<> OnLostNetworkConnection() override { return m_lost.Sink(); }
    void ReconectingScreen() override { m_record.push_back("network.ReconectingScreen"); }
    void HideScreen() override { m_record.push_back("network.HideScreen"); }
    void LostConectionScreen() override { m_record.push_back("network.LostConectionScreen"); }
    // Counted instead of recorded, so the number of checks does not disturb the order that tests
    // compare.
    void Check() override { ++m_checks; }
    void OnFocus(services::IConnectionSession&) override { m_record.push_back("network.OnFocus"); }
    [[nodiscard]] bool InternetWorks() const override { return m_internetWorks; }

    bool m_internetWorks{true};

    int m_checks{};

private:
    Record& m_record;
    engine::Event<> m_recovered;
    engine::Event<> m_lost;
};

// Nothing is forwarded to the push manager: RegisterPushes here leaves
// "notifications.RegisterPushes" and no "pushes.RegisterPushes" entry beside it. The prefixes tell
// the two fakes apart.
class FakeNotificationManager final : public services::ZVKINotificationManager {
public:
    explicit FakeNotificationManager(Record& a_record) : m_record(a_record) {}
    void Subscribe() override { m_record.push_back("notifications.Subscribe"); }
    void Unsubscribe() override { m_record.push_back("notifications.Unsubscribe"); }
    void GetNotifications() override { m_record.push_back("notifications.GetNotifications"); }
    void RegisterPushes() override { m_record.push_back("notifications.RegisterPushes"); }
    void ClearBadge() override { m_record.push_back("notifications.ClearBadge"); }

private:
    Record& m_record;
};

// All four events accept handlers, but only the retry invitation code has a Raise method. Handlers
// of the other three can be attached and are not called by this fake.
class FakePushManager final : public services::ZVKIPushNotificationManager {
public:
    explicit FakePushManager(Record& a_record) : m_record(a_record) {}
    void RaiseRetryInvitationCode(const services::ZVKRetryInvitationCodeData& a_data) {
        m_retryInvitationCode.Raise(a_data);
    }
    void InitializePushes() override { m_record.push_back("pushes.InitializePushes"); }
    void RegisterPushes() override { m_record.push_back("pushes.RegisterPushes"); }
    // Leaves no entry, so badge numbers cannot be checked through the record.
    void SetBadgeNotifications(int) override {}
    engine::EventSink<const services::ZVKFinishedTapperEventData&> OnClickedFromFinishedTapper() override {
        return m_finishedTapper.Sink();
    }
    engine::EventSink<const services::ZVKActivatedTapperEventData&> OnClickedFromNewGame() override {
        return m_newGame.Sink();
    }
    engine::EventSink<const services::ZVKRetryInvitationCodeData&> OnClickedRetryInvitationCode() override {
        return m_retryInvitationCode.Sink();
    }
    engine::EventSink<> OnPlayerReturn() override { return m_playerReturn.Sink(); }

private:
    Record& m_record;
    engine::Event<const services::ZVKFinishedTapperEventData&> m_finishedTapper;
    engine::Event<const services::ZVKActivatedTapperEventData&> m_newGame;
    engine::Event<const services::ZVKRetryInvitationCodeData&> m_retryInvitationCode;
    engine::Event<> m_playerReturn;
};

// Has no access to the record; updates are read from the counter, which a test reaches through
// m_livesChecker.
class FakeLivesChecker final : public store::ILivesChecker {
public:
    void Update() override { ++m_updates; }
    int m_updates{};
};

// Every service the controller builds, and every collaborator a navigation builds, as a fake; the last
// one of each kind stays reachable.
class FakeApplicationServices final : public IApplicationServices {
public:
    explicit FakeApplicationServices(Record& a_record) : m_record(a_record) {}

    // Scripting and reading
    bool m_hasGyroscope{true};
    // False: the push manager answers null, as one not built yet.
    bool m_withPushes{true};
    // Holds the callback of the latest refused gyroscope check, so a test can call it as if the
    // user had accepted the panel. It is empty until a check is refused, and calling it then
    // throws std::bad_function_call.
    std::function<void()> m_gyroscopePanelAccept{};
    // Shared by all tapper gateways this factory makes, so a test can read the calls even after
    // the gateway that received them is gone.
    std::shared_ptr<backend::test::FakeTapperGateway::Calls> m_tapperCalls{
        std::make_shared<backend::test::FakeTapperGateway::Calls>()};
    // These three pointers own nothing. Each is null until its New method has run, then points at
    // the latest fake of that kind, and must not be used once the receiver has destroyed it.
    FakeAuthenticationManager* m_authentication{};
    FakeNetworkConnectionManager* m_network{};
    FakeLivesChecker* m_livesChecker{};
    // Copied into each session fake when that fake is built, so a replacement has to be set before
    // NewAuthenticationManager. The explicit return type keeps the lambda from returning the
    // navigator by value.
    std::function<INavigator&()> m_navigator{[]() -> INavigator& { return *ZVKApplicationConfiguration::Navigator(); }};
    // A separate event from the session fake's own login event: raising one does not reach the
    // handlers of the other.
    void RaiseStaticLogged(const backend::ApplicationDTO& a_dto) { m_staticLogged.Raise(a_dto); }
    [[nodiscard]] std::size_t StaticLoggedHandlers() const { return m_staticLogged.Count(); }

    // Long-lived services
    [[nodiscard]] std::unique_ptr<services::INetworkConnectionManager>
    NewNetworkConnectionManager(const engine::TemplateRef&, const engine::TemplateRef&, INavigator&) override {
        // The screen templates and the navigator are ignored, since this fake shows no screens and
        // only records the requests for them.
        return Keep("NetworkConnectionManager", std::make_unique<FakeNetworkConnectionManager>(m_record), m_network);
    }
    [[nodiscard]] std::unique_ptr<services::IAuthenticationManager> NewAuthenticationManager() override {
        return Keep("AuthenticationManager", std::make_unique<FakeAuthenticationManager>(m_record, m_navigator),
                    m_authentication);
    }
    [[nodiscard]] std::unique_ptr<services::ZVKIPushNotificationManager> NewPushNotificationManager() override {
        // Recorded before the null answer, so the attempt shows up in the order even when
        // m_withPushes is false.
        m_record.push_back("new ZVKPushNotificationManager");
        if (!m_withPushes) return nullptr;
        return std::make_unique<FakePushManager>(m_record);
    }
    // The fake keeps none of its collaborators. The tapper gateway passed by value loses this
    // share as soon as the call ends.
    [[nodiscard]] std::unique_ptr<services::ZVKINotificationManager>
    NewNotificationManager(services::ZVKIPushNotificationManager&, services::IAuthenticationManager&,
                           std::shared_ptr<backend::ITapperGateway>, INavigator&, GameStateListener&,
                           backend::IFiscalDataGateway&, backend::IWalletGateway&) override {
        m_record.push_back("new ZVKNotificationManager");
        return std::make_unique<FakeNotificationManager>(m_record);
    }
    // The player manager arrives with its ownership and is destroyed on return, because the fake
    // has no use for it.
    [[nodiscard]] std::unique_ptr<store::ILivesChecker> NewLivesChecker(services::IAuthenticationManager&,
                                                                        std::unique_ptr<services::IPlayerManager>,
                                                                        GameStateListener&, INavigator&) override {
        return Keep("LivesChecker", std::make_unique<FakeLivesChecker>(), m_livesChecker);
    }
    // Null, as are the report outbox and the hosted shop manager below. The entry is the only sign
    // that the service was asked for, and callers have to cope with the missing object.
    [[nodiscard]] std::shared_ptr<store::Purchaser> NewPurchaser(services::IAuthenticationManager&) override {
        m_record.push_back("new Purchaser");
        return nullptr;
    }
    [[nodiscard]] std::shared_ptr<services::ReportOutbox> NewReportOutbox(services::IAuthenticationManager&) override {
        m_record.push_back("new ReportOutbox");
        return nullptr;
    }
    [[nodiscard]] std::shared_ptr<store::HostedShopManager> NewHostedShopManager() override {
        m_record.push_back("new HostedShopManager");
        return nullptr;
    }
    [[nodiscard]] engine::EventSink<const backend::ApplicationDTO&> OnStaticPlayerLoggedSuccess() override {
        return m_staticLogged.Sink();
    }
    // With a gyroscope it returns true, records nothing and discards the callback. Without one it
    // keeps the callback and returns false, which tells the caller to stop; going on is then left
    // to m_gyroscopePanelAccept.
    bool HasGyro_IfNotBlockAccess(std::function<void()> a_onAccept) override {
        if (m_hasGyroscope) return true;
        m_record.push_back("gyroscope panel");
        m_gyroscopePanelAccept = std::move(a_onAccept);
        return false;
    }

    // Screen collaborators
    [[nodiscard]] std::unique_ptr<services::IARManager> NewARManager() override {
        // No pointer is kept to this fake, so a test that wants to call SetRoll has to reach it
        // through the object that received it.
        m_record.push_back("new ARManager");
        return std::make_unique<FakeARManager>(m_record);
    }
    // The real managers, over a backend that is never answered: screens only keep them.
    [[nodiscard]] std::unique_ptr<services::IPlayerManager> NewPlayerManager() override {
        m_record.push_back("new PlayerManager");
        // The context and the web client come from this factory's own members, so the factory
        // should outlive the managers it hands out.
        return std::make_unique<services::PlayerManager>(std::make_shared<backend::PlayerGateway>(
            m_backend.Context(), std::make_unique<backend::BackendUploaderMediaGateway>(m_backend.Context(), m_web)));
    }
    [[nodiscard]] std::unique_ptr<services::IStoreManager> NewStoreManager() override {
        m_record.push_back("new StoreManager");
        // The empty weak pointer locks to null, which matches NewPurchaser: the store manager
        // finds no purchaser.
        return std::make_unique<services::StoreManager>(std::make_shared<backend::StoreGateway>(m_backend.Context()),
                                                        std::weak_ptr<store::Purchaser>());
    }
    [[nodiscard]] std::unique_ptr<services::ITapperManager> NewTapperManager() override {
        m_record.push_back("new TapperManager");
        return std::make_unique<services::TapperManager>(std::make_shared<backend::TapperGateway>(m_backend.Context()));
    }
    [[nodiscard]] std::unique_ptr<services::IMediaManager> NewMediaManager() override {
        m_record.push_back("new MediaManager");
        return std::make_unique<services::MediaManager>(m_backend.Context(), m_web);
    }
    [[nodiscard]] std::unique_ptr<services::IAssetBundleManager> NewAssetBundleManager() override {
        m_record.push_back("new AssetBundleManager");
        return std::make_unique<services::AssetBundleManager>();
    }
    [[nodiscard]] std::unique_ptr<services::IVibrationManager> NewVibrationManager() override {
        m_record.push_back("new VibrationManager");
        return std::make_unique<services::VibrationManager>();
    }
    [[nodiscard]] std::shared_ptr<backend::ITapperGateway> NewTapperGateway() override {
        m_record.push_back("new TapperGateway");
        // A new gateway on each call, but always over the same call log, so requests made through
        // different gateways end up together.
        return std::make_shared<backend::test::FakeTapperGateway>(m_tapperCalls);
    }
    [[nodiscard]] std::shared_ptr<backend::IWalletGateway> NewWalletGateway() override {
        m_record.push_back("new WalletGateway");
        return std::make_shared<FakeWalletGateway>();
    }
    [[nodiscard]] std::shared_ptr<backend::IFiscalDataGateway> NewFiscalDataGateway() override {
        // The capital W is part of the recorded text, so expectations have to spell the entry "new
        // FiscalDataGateWay".
        m_record.push_back("new FiscalDataGateWay");
        // The factory keeps no pointer to it; a test that wants to call AnswerData needs the
        // returned gateway itself.
        return std::make_shared<FakeFiscalDataGateway>();
    }
    [[nodiscard]] std::unique_ptr<tapgame::IDressingManager>
    NewDressingManager(const tapgame::PimboOutfit* a_outfit) override {
        // Records only whether an outfit was given, not which one: null gives "new
        // DressingManager[no outfit]".
        return Make<tapgame::IDressingManager>(a_outfit != nullptr ? "DressingManager[the outfit]"
                                                                   : "DressingManager[no outfit]");
    }
    [[nodiscard]] std::unique_ptr<tapgame::IPowerUpManager>
    NewPowerUpManager(const tapgame::PowerUpGroup& a_powerUps) override {
        m_record.push_back("new PowerUpManager");
        return std::make_unique<tapgame::PowerUpManager>(a_powerUps);
    }
    [[nodiscard]] std::unique_ptr<tapgame::IDefenseManager>
    NewDefenseManager(const tapgame::PimboOutfit& a_outfit) override {
        m_record.push_back("new DefenseManager");
        return std::make_unique<tapgame::DefenseManager>(a_outfit);
    }
    [[nodiscard]] std::unique_ptr<tapgame::IMainGameModeManager>
    NewTournamentGameManager(const std::string& a_opponent) override {
        // The opponent is part of the entry, so a test can check that a navigation passed it on:
        // "Ana" gives "new TournamentGameManager(Ana)".
        return Make<tapgame::IMainGameModeManager>("TournamentGameManager(" + a_opponent + ")");
    }
    // The callback is dropped and will not run, so a test cannot reach what follows it through
    // this manager.
    [[nodiscard]] std::unique_ptr<tapgame::IMainGameModeManager> NewTryGameManager(std::function<void()>) override {
        return Make<tapgame::IMainGameModeManager>("TryGameManager");
    }

private:
    // The interface selects which Inert is built. The general template overrides nothing, so an
    // interface with pure virtual methods needs its own specialisation above or this does not
    // compile; both interfaces used here have one.
    template <typename Interface> std::unique_ptr<Interface> Make(const std::string& a_name) {
        m_record.push_back("new " + a_name);
        return std::make_unique<Inert<Interface>>();
    }
    template <typename Fake>
    std::unique_ptr<Fake> Keep(const std::string& a_name, std::unique_ptr<Fake> a_fake, Fake*& a_kept) {
        m_record.push_back("new " + a_name);
        // The pointer is taken before ownership moves to the caller, and stays valid because
        // moving a unique_ptr does not move the object. A second fake of the same kind replaces
        // it.
        a_kept = a_fake.get();
        return a_fake;
    }

    Record& m_record;
    engine::Event<const backend::ApplicationDTO&> m_staticLogged;
    backend::BackendHarness m_backend;
    // Has to stay above m_web, which is built with this queue and, by reverse destruction order,
    // is gone before it.
    engine::MainThreadQueue m_queue;
    engine::WebClient m_web{m_queue};
};

// The screen services over fakes, for navigator tests without an application controller.
class FakeScreenServices final : public IScreenServices {
public:
    // The lambda captures this and reads m_navigatorForAuth only when called, so the pointer may
    // still be null here. A test has to set it before a version check that forces an update.
    explicit FakeScreenServices(Record& a_record)
        : m_factory(a_record), m_authentication(a_record, [this]() -> INavigator& { return *m_navigatorForAuth; }),
          m_listener(m_factory.NewTapperGateway()) {
        // Building the listener's gateway has just recorded "new TapperGateway". Clearing lets
        // tests start from an empty record, and also removes whatever the caller had put there
        // earlier.
        a_record.clear();
    }

    // This is not a product of the factory: m_factory.m_authentication stays null unless something
    // calls NewAuthenticationManager, so tests script the member of this class.
    [[nodiscard]] services::IAuthenticationManager& AuthenticationManager() override { return m_authentication; }
    [[nodiscard]] GameStateListener& GetGameStateListener() override { return m_listener; }
    [[nodiscard]] std::shared_ptr<store::HostedShopManager> HostedShopManager() override { return nullptr; }
    [[nodiscard]] IScreenFactory& Factory() override { return m_factory; }
    [[nodiscard]] services::ARCameraComponent* ARCamera() const override { return m_arCamera; }
    [[nodiscard]] platform::SocialSdk& SocialSdk() override { return m_socialSdk; }

    // Must stay declared before m_listener, whose initialiser asks it for a tapper gateway;
    // members are built in declaration order.
    FakeApplicationServices m_factory;
    platform::SocialSdk m_socialSdk;
    FakeAuthenticationManager m_authentication;
    GameStateListener m_listener;
    INavigator* m_navigatorForAuth{};
    // Null unless the test sets it, and not owned: the component has to live as long as the
    // navigator may ask for it.
    services::ARCameraComponent* m_arCamera{};
};

} // namespace frame::test
