/*
 * Conducts a main game match from loading to its result. The constructor requests the assets, and
 * once they are answered the managers are initialized and Intro begins; after that the game state
 * decides which managers are updated. End clears the field and sends the participation report
 * through the mode manager, and the report state goes from Sending to Delivered or Failed. Only a
 * failed report can be retried or left behind, and disposal hands an undelivered one to the mode
 * manager to keep.
 */
#include "tapgame/games/MainGameModel.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Lifetime.h"
#include "frame/navigation/INavigator.h"
#include "frame/navigation/NavigateFrom.h"
#include "frame/reactive/Listener.h"
#include "services/assetbundles/AssetBundleQuery.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "services/managers/ITapperManager.h"
#include "tapgame/defences/IDefenseManager.h"
#include "tapgame/games/IMainGameModeManager.h"
#include "tapgame/pimbo/IDressingManager.h"
#include "tapgame/pimbo/MainGamePimboModel.h"
#include "tapgame/powerups/IPowerUp.h"
#include "tapgame/powerups/IPowerUpManager.h"
#include "tapgame/powerups/PowerUpGroup.h"

namespace tapgame {

MainGameModel::MainGameModel(frame::INavigator& a_navigator, std::unique_ptr<services::IARManager> a_arManager,
                             services::IAuthenticationManager& a_authentication,
                             std::unique_ptr<services::ITapperManager> a_tapperManager,
                             std::unique_ptr<IPowerUpManager> a_powerUpManager,
                             std::unique_ptr<IDefenseManager> a_defenseManager,
                             std::unique_ptr<IDressingManager> a_dressingManager,
                             std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                             std::unique_ptr<IMainGameModeManager> a_modeManager)
    : TapperModel(a_navigator, std::move(a_arManager), a_authentication, std::move(a_dressingManager), GAME_TIME),
      m_tapperManager(std::move(a_tapperManager)), m_powerUpManager(std::move(a_powerUpManager)),
      m_defenseManager(std::move(a_defenseManager)), m_assetBundleManager(std::move(a_assetBundleManager)),
      m_modeManager(std::move(a_modeManager)) {
    // The factor is static and so outlives a match: it is reset here and again on disposal, or one
    // match would inherit the slowdown of another.
    s_slowdownSpeed = 1.0f;
    if (m_assetBundleManager) {
        // Every request is answered, with its asset or with null, so a missing bundle cannot hold the game
        // in Preloading: the parts go on with what arrived.
        m_query =
            m_assetBundleManager->LoadUncoordinated(engine::BindToLifetime(GetLifetime(), [this] { OnPreloaded(); }));
        // Both managers add their requests before the query starts, so that its callback covers
        // them all.
        if (m_powerUpManager) (void)m_powerUpManager->PreloadNeededAssets(*m_query);
        if (m_defenseManager) (void)m_defenseManager->PreloadNeededAssets(*m_query);
        m_query->Start();
    } else {
        // Without a bundle manager Intro is set inside the constructor, before the subscription
        // below, whose first notification then already reports Intro.
        OnPreloaded();
    }
    // Before the view's subscription, so that the model reacts to a state first.
    Disposables().Add(
        GameState().Subscribe(frame::Listener<MainGameState>::Bind<&MainGameModel::OnGameStateChanged>(*this),
                              frame::NotifyOnSubscribe::Yes));
    // Start comes last because the mode manager receives this model and may use anything set up
    // above.
    if (m_modeManager) m_modeManager->Start(*this);
}

// Destroying the managers held by unique_ptr needs their complete types, which are included here.
MainGameModel::~MainGameModel() = default;

void MainGameModel::OnPreloaded() {
    // The managers are initialized before the state changes, so whoever reacts to Intro finds them
    // ready.
    if (m_powerUpManager) m_powerUpManager->Initialize(*this);
    if (m_defenseManager) m_defenseManager->Initialize(*this);
    GameState().SetValue(MainGameState::Intro);
}

void MainGameModel::CustomUpdate() {
    const MainGameState state = GameState().Value();
    // Defences move only in play, whereas power-ups also run while the first tap is awaited.
    if (state == MainGameState::Game && m_defenseManager) m_defenseManager->Update();
    // The weapons run here, so taps count only while waiting for the first one and in play.
    if ((state == MainGameState::WaitingForStart || state == MainGameState::Game) && m_powerUpManager)
        m_powerUpManager->Update();
}

void MainGameModel::OnGameStateChanged(const MainGameState& a_state) {
    switch (a_state) {
    case MainGameState::Preloading:
    case MainGameState::Intro:
    case MainGameState::WaitingForStart:
    case MainGameState::Game:
        return;
    case MainGameState::End:
        CleanUpMatch();
        SendReport();
        return;
    }
    // The switch has no default, so a state added later throws here until it gets a case of its
    // own.
    throw std::out_of_range("a_state");
}

void MainGameModel::CleanUpMatch() {
    // Both End and disposal come through here. The flag is set before the work starts, so the
    // second call, or one made from within the cleanup, returns at once.
    if (m_cleanedUp) return;
    m_cleanedUp = true;
    DestroyCharacters();
    RestartDefenses();
    if (m_powerUpManager)
        for (const std::shared_ptr<IPowerUp>& powerUp : m_powerUpManager->PowerUps())
            if (powerUp) powerUp->KillAndRestart();
}

void MainGameModel::DestroyCharacters() {
    // Destroying a character may take it out of the list.
    for (const std::shared_ptr<MainGamePimboModel>& pimbo : PimboSnapshot()) {
        // The first call yields the destroy command and the second pair of parentheses runs it.
        pimbo->DestroySceneObject()();
        PimboList().Remove(pimbo);
    }
}

void MainGameModel::RestartDefenses() {
    if (!m_defenseManager) return;
    for (const std::unique_ptr<IDefense>& defense : *m_defenseManager)
        if (defense) defense->KillAndRestart();
}

void MainGameModel::SendReport() {
    if (!m_modeManager || m_reportState.Value() == ParticipationReportState::Delivered) return;
    // Sending is set before the call because the mode may answer within it; set afterwards, it
    // would overwrite Delivered or Failed.
    m_reportState.SetValue(ParticipationReportState::Sending);
    const engine::Lifetime& lifetime = GetLifetime();
    m_modeManager->SendParticipationReport(
        *this,
        engine::BindToLifetime(
            lifetime, [this](const backend::FinishedParticipationDTO& a_result) { OnReportDelivered(a_result); }),
        engine::BindToLifetime(lifetime, [this](const std::string& a_errors) { OnReportFailed(a_errors); }));
}

void MainGameModel::OnReportDelivered(const backend::FinishedParticipationDTO& a_result) {
    // Delivered is final: a second result or a late failure changes nothing.
    if (m_reportState.Value() == ParticipationReportState::Delivered) return;
    // The state changes before the result is published, so a listener to the result already sees
    // Delivered.
    m_reportState.SetValue(ParticipationReportState::Delivered);
    m_finishedDTO.SetValue(a_result);
}

void MainGameModel::OnReportFailed(const std::string& a_errors) {
    if (m_reportState.Value() == ParticipationReportState::Delivered) return;
    // The reason is stored first, so that a listener to Failed can read the current text.
    m_reportFailure = a_errors;
    m_reportState.SetValue(ParticipationReportState::Failed);
}

void MainGameModel::RetryParticipationReport() {
    // A press while a report is still being sent does nothing, which keeps a second one from going
    // out beside it.
    if (m_reportState.Value() != ParticipationReportState::Failed) return;
    SendReport();
}

void MainGameModel::LeaveWithoutResult() {
    if (m_reportState.Value() != ParticipationReportState::Failed) return;
    Navigator().Home(frame::NavigateFrom::Undefined);
}

void MainGameModel::EndGame() {
    if (m_modeManager) m_modeManager->EndGame(*this);
}

void MainGameModel::ExtendedDispose() {
    // A match left before its end (the try-out's exit, a forced navigation) still takes its characters,
    // defences and power-ups off the shared rig. Its life is paid, so a result that has not come leaves
    // its report to be sent later.
    CleanUpMatch();
    // Anything short of Delivered counts, including a report still on its way and a match that
    // never reached End.
    if (m_modeManager && m_reportState.Value() != ParticipationReportState::Delivered)
        m_modeManager->KeepUnsentReport(*this);
    s_slowdownSpeed = 1.0f;
}

} // namespace tapgame
