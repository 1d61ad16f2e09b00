#pragma once

#include <functional>
#include <memory>
#include <string>

namespace backend {
class IFiscalDataGateway;
class ITapperGateway;
class IWalletGateway;
} // namespace backend

namespace services {
class IARManager;
class IAssetBundleManager;
class IMediaManager;
class IPlayerManager;
class IStoreManager;
class ITapperManager;
class IVibrationManager;
} // namespace services

namespace tapgame {
class IDefenseManager;
class IDressingManager;
class IMainGameModeManager;
class IPowerUpManager;
class PimboOutfit;
class PowerUpGroup;
} // namespace tapgame

namespace frame {

// Builds the fresh collaborators a screen model gets for one navigation: every call makes a new
// instance (a manager or gateway built with no argument makes its own new gateway). Managers are the
// model's alone; gateways are shared, so that a gateway lives on until the answers it awaits have come
// and still stores what it stores on success after its screen is gone. The navigator calls it; the
// application wires the real classes and tests give fakes.
class IScreenFactory {
public:
    virtual ~IScreenFactory() = default;
    IScreenFactory(const IScreenFactory&) = delete;
    IScreenFactory& operator=(const IScreenFactory&) = delete;

    // Managers
    [[nodiscard]] virtual std::unique_ptr<services::IARManager> NewARManager() = 0;
    [[nodiscard]] virtual std::unique_ptr<services::IPlayerManager> NewPlayerManager() = 0;
    [[nodiscard]] virtual std::unique_ptr<services::IStoreManager> NewStoreManager() = 0;
    [[nodiscard]] virtual std::unique_ptr<services::ITapperManager> NewTapperManager() = 0;
    [[nodiscard]] virtual std::unique_ptr<services::IMediaManager> NewMediaManager() = 0;
    [[nodiscard]] virtual std::unique_ptr<services::IAssetBundleManager> NewAssetBundleManager() = 0;
    [[nodiscard]] virtual std::unique_ptr<services::IVibrationManager> NewVibrationManager() = 0;

    // Gateways
    [[nodiscard]] virtual std::shared_ptr<backend::ITapperGateway> NewTapperGateway() = 0;
    [[nodiscard]] virtual std::shared_ptr<backend::IWalletGateway> NewWalletGateway() = 0;
    [[nodiscard]] virtual std::shared_ptr<backend::IFiscalDataGateway> NewFiscalDataGateway() = 0;

    // Game managers
    // Over its own new asset-bundle manager; a null outfit is the player's own, read at start.
    [[nodiscard]] virtual std::unique_ptr<tapgame::IDressingManager>
    NewDressingManager(const tapgame::PimboOutfit* a_outfit) = 0;
    [[nodiscard]] virtual std::unique_ptr<tapgame::IPowerUpManager>
    NewPowerUpManager(const tapgame::PowerUpGroup& a_powerUps) = 0;
    [[nodiscard]] virtual std::unique_ptr<tapgame::IDefenseManager>
    NewDefenseManager(const tapgame::PimboOutfit& a_outfit) = 0;
    [[nodiscard]] virtual std::unique_ptr<tapgame::IMainGameModeManager>
    NewTournamentGameManager(const std::string& a_opponentName) = 0;
    [[nodiscard]] virtual std::unique_ptr<tapgame::IMainGameModeManager>
    NewTryGameManager(std::function<void()> a_returnAction) = 0;

protected:
    IScreenFactory() = default;
};

} // namespace frame
