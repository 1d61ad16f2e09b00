/*
 * Takes a tap game from asset loading to its result screen. The constructor subscribes to the
 * state and then starts the query, whose end moves the model to Intro; from there each update
 * feeds the tap detection, and the End state opens the result screen.
 */
#include "tapgame/games/ArcadeTapperModel.h"

#include <utility>

#include "engine/core/Lifetime.h"
#include "frame/navigation/INavigator.h"
#include "frame/reactive/Listener.h"
#include "services/assetbundles/AssetBundleQuery.h"

namespace tapgame {

ArcadeTapperModel::ArcadeTapperModel(frame::INavigator& a_navigator, std::unique_ptr<services::IARManager> a_arManager,
                                     services::IAuthenticationManager& a_authentication,
                                     std::unique_ptr<IDressingManager> a_dressingManager,
                                     std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                                     std::int64_t a_gameTime)
    : TapperModel(a_navigator, std::move(a_arManager), a_authentication, std::move(a_dressingManager), a_gameTime),
      m_assetBundleManager(std::move(a_assetBundleManager)) {
    Disposables().Add(
        GameState().Subscribe(frame::Listener<MainGameState>::Bind<&ArcadeTapperModel::OnGameStateChanged>(*this)));
    // Without a bundle manager there is nothing to wait for, so Intro is set before the
    // constructor returns.
    if (!m_assetBundleManager) {
        OnPreloaded();
        return;
    }
    // m_query must be assigned before the next line dereferences it, and the callback is tied to
    // this model's lifetime.
    m_query = m_assetBundleManager->LoadUncoordinated(engine::BindToLifetime(GetLifetime(), [this] { OnPreloaded(); }));
    m_tapDetection.PreloadNeededAssets(*m_query).Start();
}

ArcadeTapperModel::~ArcadeTapperModel() = default;

void ArcadeTapperModel::OnPreloaded() {
    GameState().SetValue(MainGameState::Intro);
    m_tapDetection.Initialize(static_cast<TapperModel&>(*this));
}

void ArcadeTapperModel::CustomUpdate() {
    m_tapDetection.Update();
}

void ArcadeTapperModel::OnGameStateChanged(const MainGameState& a_state) {
    if (a_state != MainGameState::End) return;
    // Runs before the score is read, so points added by the hook still reach the result screen.
    BeforeResultScreen();
    Navigator().MinigameEnd(ARCADE_WORLD, ArcadeType(), Score().Value());
}

} // namespace tapgame
