#pragma once
// Test helper: the application's services as fakes that write what happens to them into one record,
// in the order it happens ("new AuthenticationManager", "auth.Subscribe", "AR sleep", …), so that tests
// can read creation orders, subscriptions and what a navigation built. The session fake answers the
// forced-update test by the configuration's rule and opens the forced-update screen as the real one does.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/dto/fiscal/FiscalDataDTO.h"
#include "backend/dto/fiscal/PlayerFiscalDataDTO.h"
#include "backend/dto/player/ApplicationDTO.h"
#include "backend/dto/wallet/MoneyClaimedDTO.h"
#include "backend/dto/wallet/WalletDTO.h"
#include "backend/dto/wallet/WalletTransaction.h"
#include "backend/gateways/IFiscalDataGateway.h"
#include "backend/gateways/IWalletGateway.h"
#include "engine/core/Event.h"
#include "frame/application/IApplicationServices.h"
#include "frame/application/ZVKApplicationConfiguration.h"
#include "frame/gamestate/GameStateListener.h"
#include "frame/mvvm/ARViewConfig.h"
#include "frame/navigation/INavigator.h"
#include "frame/navigation/IScreenServices.h"
#include "services/ar/IARManager.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "services/managers/IPlayerManager.h"
#include "services/managers/IStoreManager.h"
#include "services/managers/ITapperManager.h"
#include "services/media/IMediaManager.h"
#include "services/media/IVibrationManager.h"
#include "services/network/INetworkConnectionManager.h"
#include "services/notifications/ZVKINotificationManager.h"
#include "services/notifications/ZVKIPushNotificationManager.h"
#include "services/notifications/events/ZVKRetryInvitationCodeData.h"
#include "services/notifications/events/ZVKTapperEventData.h"
#include "services/session/IAuthenticationManager.h"
#include "store/lives/ILivesChecker.h"
#include "tapgame/defenses/IDefenseManager.h"
#include "tapgame/dressing/IDressingManager.h"
#include "tapgame/maingame/IMainGameModeManager.h"
#include "tapgame/powerups/IPowerUpManager.h"
#include "tests/backend/gateways/FakeTapperGateway.h"

namespace frame::test {

using Record = std::vector<std::string>;

// A collaborator that only has to exist.
template <typename Interface> class Inert final : public Interface {};

class FakeARManager final : public services::IARManager {
public:
    explicit FakeARManager(Record& a_record) : m_record(a_record) {}
    void RestartAR(const ARViewConfig& a_config) override {
        m_record.push_back(std::string("AR restart") + (a_config.AllowRotate() ? " rotating" : ""));
    }
    void SleepAR() override { m_record.push_back("AR sleep"); }

private:
    Record& m_record;
};

class FakeWalletGateway final : public backend::IWalletGateway {
public:
    template <typename... Value> using Success = backend::Success<Value...>;
    using TextFailure = backend::TextFailure;

    void GetMyWalletInfo(Success<backend::WalletDTO>, TextFailure) override {}
    void GetMyWalletTransactionsHistory(std::int32_t, Success<backend::WalletTransactionsHistoryDTO>, TextFailure) override {}
    void GetWebClaimMoney(std::string, Success<float>, TextFailure) override {}
    void ClaimMoney(float, Success<backend::MoneyClaimedDTO>, TextFailure) override {}
    void MoneyTransferNotificationRead(std::string, Success<>, TextFailure) override {}
    void GetMoneyTransferNotification(Success<std::optional<services::ZVKTransferMoneyEventData>>, TextFailure) override {}
};

class FakeFiscalDataGateway final : public backend::IFiscalDataGateway {
public:
    template <typename... Value> using Success = backend::Success<Value...>;
    using TextFailure = backend::TextFailure;

    void GetData(Success<backend::FiscalDataDTO>, TextFailure) override {}
    void UpdateData(backend::FiscalDataDTO, Success<store::FiscalDataStatus>, TextFailure) override {}
    void GetFiscalDataNotification(Success<std::optional<services::ZVKFiscalDataValidationEventData>>, TextFailure) override {}
    void FiscalDataNotificationRead(std::string, Success<>, TextFailure) override {}
    void UpdatePlayerDniPhotos(backend::PlayerFiscalDataDTO, std::vector<ImageBytes>, Success<backend::PlayerFiscalDataDTO>,
                               TextFailure) override {}
    void CheckPaypalAccountFree(std::string, Success<bool>, TextFailure) override {}
};

class FakeAuthenticationManager final : public services::IAuthenticationManager {
public:
    FakeAuthenticationManager(Record& a_record, std::function<INavigator&()> a_navigator)
        : m_record(a_record), m_navigator(std::move(a_navigator)) {}

    // Scripting
    std::optional<backend::AuthenticatedPlayer> m_logged{};
    bool m_storedPlayer{};
    bool m_logoutSucceeds{true};
    std::function<void()> m_onApplicationStart{};
    void RaiseLogged(const backend::ApplicationDTO& a_dto) { m_loggedEvent.Raise(a_dto); }
    void RaiseReconnected(const backend::ApplicationDTO& a_dto) { m_reconnected.Raise(a_dto); }
    void RaiseReconnectionFailed() { m_reconnectionFailed.Raise(); }
    [[nodiscard]] std::size_t LoggedHandlers() const { return m_loggedEvent.Count(); }
    [[nodiscard]] std::size_t ReconnectedHandlers() const { return m_reconnected.Count(); }
    [[nodiscard]] std::size_t ReconnectionFailedHandlers() const { return m_reconnectionFailed.Count(); }

    void Subscribe() override { m_record.push_back("auth.Subscribe"); }
    void Unsubscribe() override { m_record.push_back("auth.Unsubscribe"); }
    [[nodiscard]] PlayerLogged OnPlayerLoggedSuccess() override { return m_loggedEvent.Sink(); }
    [[nodiscard]] Reconnected OnReconnectedSuccess() override { return m_reconnected.Sink(); }
    [[nodiscard]] ReconnectionFailed OnReconnectedFailure() override { return m_reconnectionFailed.Sink(); }
    void OnApplicationStart(services::INetworkConnectionManager&) override {
        m_record.push_back(std::string("auth.OnApplicationStart, first focus ") +
                           (ApplicationControllerFirstFocus() ? "yes" : "no"));
        if (m_onApplicationStart) m_onApplicationStart();
    }
    [[nodiscard]] std::optional<backend::AuthenticatedPlayer> WhoIsLogged() const override { return m_logged; }
    [[nodiscard]] bool IsAuthenticatedWhenSessionWasClosed() const override { return m_storedPlayer; }
    void Reconnect() override { m_record.push_back("auth.Reconnect"); }
    void Logout(std::function<void()> a_success, std::function<void(const std::string&)> a_failure) override {
        m_record.push_back("auth.Logout");
        if (m_logoutSucceeds) a_success();
        else a_failure("logout refused");
    }
    bool CheckIfForceUpdateApp(int a_serverCompilationNumber) override {
        const std::optional<std::string> name = m_logged ? std::optional<std::string>(m_logged->UserName()) : std::nullopt;
        const bool force = ZVKApplicationConfiguration::MustForceUpdate(a_serverCompilationNumber, name);
        m_record.push_back("auth.CheckIfForceUpdateApp " + std::to_string(a_serverCompilationNumber));
        if (force) m_navigator().ForceUpdateApp();
        return force;
    }

    // Set by the test that builds the controller: whether it is in its first-run routine.
    std::function<bool()> ApplicationControllerFirstFocus{[] { return false; }};

private:
    Record& m_record;
    std::function<INavigator&()> m_navigator;
    engine::Event<const backend::ApplicationDTO&> m_loggedEvent;
    engine::Event<const backend::ApplicationDTO&> m_reconnected;
    engine::Event<> m_reconnectionFailed;
};

class FakeNetworkConnectionManager final : public services::INetworkConnectionManager {
public:
    explicit FakeNetworkConnectionManager(Record& a_record) : m_record(a_record) {}

    void RaiseRecovered() { m_recovered.Raise(); }
    void RaiseLost() { m_lost.Raise(); }
    [[nodiscard]] std::size_t RecoveredHandlers() const { return m_recovered.Count(); }
    [[nodiscard]] std::size_t LostHandlers() const { return m_lost.Count(); }

    [[nodiscard]] engine::EventSink<> OnRecoveredNetworkConnection() override { return m_recovered.Sink(); }
    [[nodiscard]] engine::EventSink<> OnLostNetworkConnection() override { return m_lost.Sink(); }
    void ReconectingScreen() override { m_record.push_back("network.ReconectingScreen"); }
    void HideScreen() override { m_record.push_back("network.HideScreen"); }
    void LostConectionScreen() override { m_record.push_back("network.LostConectionScreen"); }
    void Check() override { ++m_checks; }
    void OnFocus(services::IAuthenticationManager&) override { m_record.push_back("network.OnFocus"); }

    int m_checks{};

private:
    Record& m_record;
    engine::Event<> m_recovered;
    engine::Event<> m_lost;
};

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

class FakePushManager final : public services::ZVKIPushNotificationManager {
public:
    explicit FakePushManager(Record& a_record) : m_record(a_record) {}
    void InitializePushes() override { m_record.push_back("pushes.InitializePushes"); }
    void RegisterPushes() override { m_record.push_back("pushes.RegisterPushes"); }
    void SetBadgeNotifications(int) override {}
    engine::EventSink<const services::ZVKFinishedTapperEventData&> OnClickedFromFinishedTapper() override {
        return m_finishedTapper.Sink();
    }
    engine::EventSink<const services::ZVKActivatedTapperEventData&> OnClickedFromNewGame() override { return m_newGame.Sink(); }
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
    std::function<void()> m_gyroscopePanelAccept{};
    std::shared_ptr<backend::test::FakeTapperGateway::Calls> m_tapperCalls{std::make_shared<backend::test::FakeTapperGateway::Calls>()};
    FakeAuthenticationManager* m_authentication{};
    FakeNetworkConnectionManager* m_network{};
    FakeLivesChecker* m_livesChecker{};
    std::function<INavigator&()> m_navigator{[]() -> INavigator& { return *ZVKApplicationConfiguration::Navigator(); }};
    void RaiseStaticLogged(const backend::ApplicationDTO& a_dto) { m_staticLogged.Raise(a_dto); }
    [[nodiscard]] std::size_t StaticLoggedHandlers() const { return m_staticLogged.Count(); }

    // Long-lived services
    [[nodiscard]] std::unique_ptr<services::INetworkConnectionManager> NewNetworkConnectionManager(
        const engine::TemplateRef&, const engine::TemplateRef&, INavigator&) override {
        return Keep("NetworkConnectionManager", std::make_unique<FakeNetworkConnectionManager>(m_record), m_network);
    }
    [[nodiscard]] std::unique_ptr<services::IAuthenticationManager> NewAuthenticationManager() override {
        return Keep("AuthenticationManager", std::make_unique<FakeAuthenticationManager>(m_record, m_navigator), m_authentication);
    }
    [[nodiscard]] std::unique_ptr<services::ZVKIPushNotificationManager> NewPushNotificationManager() override {
        m_record.push_back("new ZVKPushNotificationManager");
        return std::make_unique<FakePushManager>(m_record);
    }
    [[nodiscard]] std::unique_ptr<services::ZVKINotificationManager> NewNotificationManager(
        services::ZVKIPushNotificationManager&, services::IAuthenticationManager&, std::unique_ptr<backend::ITapperGateway>,
        INavigator&, GameStateListener&, backend::IFiscalDataGateway&, backend::IWalletGateway&) override {
        m_record.push_back("new ZVKNotificationManager");
        return std::make_unique<FakeNotificationManager>(m_record);
    }
    [[nodiscard]] std::unique_ptr<store::ILivesChecker> NewLivesChecker(services::IAuthenticationManager&,
                                                                        std::unique_ptr<services::IPlayerManager>,
                                                                        GameStateListener&, INavigator&) override {
        return Keep("LivesChecker", std::make_unique<FakeLivesChecker>(), m_livesChecker);
    }
    [[nodiscard]] std::shared_ptr<store::HostedShopManager> NewHostedShopManager() override {
        m_record.push_back("new HostedShopManager");
        return nullptr;
    }
    [[nodiscard]] engine::EventSink<const backend::ApplicationDTO&> OnStaticPlayerLoggedSuccess() override {
        return m_staticLogged.Sink();
    }
    bool HasGyro_IfNotBlockAccess(std::function<void()> a_onAccept) override {
        if (m_hasGyroscope) return true;
        m_record.push_back("gyroscope panel");
        m_gyroscopePanelAccept = std::move(a_onAccept);
        return false;
    }

    // Screen collaborators
    [[nodiscard]] std::unique_ptr<services::IARManager> NewARManager() override {
        m_record.push_back("new ARManager");
        return std::make_unique<FakeARManager>(m_record);
    }
    [[nodiscard]] std::unique_ptr<services::IPlayerManager> NewPlayerManager() override { return Make<services::IPlayerManager>("PlayerManager"); }
    [[nodiscard]] std::unique_ptr<services::IStoreManager> NewStoreManager() override { return Make<services::IStoreManager>("StoreManager"); }
    [[nodiscard]] std::unique_ptr<services::ITapperManager> NewTapperManager() override { return Make<services::ITapperManager>("TapperManager"); }
    [[nodiscard]] std::unique_ptr<services::IMediaManager> NewMediaManager() override { return Make<services::IMediaManager>("MediaManager"); }
    [[nodiscard]] std::unique_ptr<services::IAssetBundleManager> NewAssetBundleManager() override {
        return Make<services::IAssetBundleManager>("AssetBundleManager");
    }
    [[nodiscard]] std::unique_ptr<services::IVibrationManager> NewVibrationManager() override {
        return Make<services::IVibrationManager>("VibrationManager");
    }
    [[nodiscard]] std::unique_ptr<backend::ITapperGateway> NewTapperGateway() override {
        m_record.push_back("new TapperGateway");
        return std::make_unique<backend::test::FakeTapperGateway>(m_tapperCalls);
    }
    [[nodiscard]] std::unique_ptr<backend::IWalletGateway> NewWalletGateway() override {
        m_record.push_back("new WalletGateway");
        return std::make_unique<FakeWalletGateway>();
    }
    [[nodiscard]] std::unique_ptr<backend::IFiscalDataGateway> NewFiscalDataGateway() override {
        m_record.push_back("new FiscalDataGateWay");
        return std::make_unique<FakeFiscalDataGateway>();
    }
    [[nodiscard]] std::unique_ptr<tapgame::IDressingManager> NewDressingManager(const tapgame::PimboOutfit* a_outfit) override {
        return Make<tapgame::IDressingManager>(a_outfit != nullptr ? "DressingManager[the outfit]" : "DressingManager[no outfit]");
    }
    [[nodiscard]] std::unique_ptr<tapgame::IPowerUpManager> NewPowerUpManager(const tapgame::PowerUpGroup&) override {
        return Make<tapgame::IPowerUpManager>("PowerUpManager");
    }
    [[nodiscard]] std::unique_ptr<tapgame::IDefenseManager> NewDefenseManager(const tapgame::PimboOutfit&) override {
        return Make<tapgame::IDefenseManager>("DefenseManager");
    }
    [[nodiscard]] std::unique_ptr<tapgame::IMainGameModeManager> NewTournamentGameManager(const std::string& a_opponent) override {
        return Make<tapgame::IMainGameModeManager>("TournamentGameManager(" + a_opponent + ")");
    }
    [[nodiscard]] std::unique_ptr<tapgame::IMainGameModeManager> NewTryGameManager(std::function<void()>) override {
        return Make<tapgame::IMainGameModeManager>("TryGameManager");
    }

private:
    template <typename Interface> std::unique_ptr<Interface> Make(const std::string& a_name) {
        m_record.push_back("new " + a_name);
        return std::make_unique<Inert<Interface>>();
    }
    template <typename Fake>
    std::unique_ptr<Fake> Keep(const std::string& a_name, std::unique_ptr<Fake> a_fake, Fake*& a_kept) {
        m_record.push_back("new " + a_name);
        a_kept = a_fake.get();
        return a_fake;
    }

    Record& m_record;
    engine::Event<const backend::ApplicationDTO&> m_staticLogged;
};

// The screen services over fakes, for navigator tests without an application controller.
class FakeScreenServices final : public IScreenServices {
public:
    explicit FakeScreenServices(Record& a_record)
        : m_factory(a_record), m_authentication(a_record, [this]() -> INavigator& { return *m_navigatorForAuth; }),
          m_listener(m_factory.NewTapperGateway()) {
        a_record.clear();
    }

    [[nodiscard]] services::IAuthenticationManager& AuthenticationManager() override { return m_authentication; }
    [[nodiscard]] GameStateListener& GetGameStateListener() override { return m_listener; }
    [[nodiscard]] std::shared_ptr<store::HostedShopManager> HostedShopManager() override { return nullptr; }
    [[nodiscard]] IScreenFactory& Factory() override { return m_factory; }

    FakeApplicationServices m_factory;
    FakeAuthenticationManager m_authentication;
    GameStateListener m_listener;
    INavigator* m_navigatorForAuth{};
};

} // namespace frame::test
