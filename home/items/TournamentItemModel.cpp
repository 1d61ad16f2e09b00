/*
 * Stands between the shared home state and the tournament card. It subscribes to the listener on
 * construction and passes states on through its own event, while the card's requests travel the
 * other way, into callbacks supplied by the owner. It also builds the lives panel's model, whose
 * callbacks lead back to those same owner callbacks.
 */
#include "home/items/TournamentItemModel.h"

#include <utility>

#include "engine/core/Lifetime.h"
#include "frame/gamestate/GameStateListener.h"
#include "frame/reactive/Listener.h"
#include "store/lives/FromView.h"
#include "store/lives/LivesViewpartModel.h"

namespace home {
namespace {

// Calling an empty std::function throws, so a callback the owner left out is skipped.
void Run(const std::function<void()>& a_action) {
    if (a_action) a_action();
}

} // namespace

TournamentItemModel::TournamentItemModel(frame::GameStateListener& a_gameStateListener,
                                         services::IPlayerManager& a_playerManager,
                                         services::IStoreManager& a_storeManager, Action a_onTimeOut,
                                         Action a_onResetView, Action a_interactuableHome,
                                         ColorAction a_onStateChangeColor, bool a_animation, engine::Camera* a_camera)
    : ZVKItemMenuModel(a_animation, a_camera), m_gameStateListener(a_gameStateListener),
      m_playerManager(a_playerManager), m_storeManager(a_storeManager), m_onTimeOut(std::move(a_onTimeOut)),
      m_onResetView(std::move(a_onResetView)), m_interactuableHome(std::move(a_interactuableHome)),
      m_onStateChangeColor(std::move(a_onStateChangeColor)) {
    Disposables().Add(m_gameStateListener.HomeViewDTO().Subscribe(
        frame::Listener<State>::Bind<&TournamentItemModel::OnHomeState>(*this)));
}

// Passes on the listener's current value, for a card that attached after it was published. Every
// handler on the event receives it, and it may be empty.
void TournamentItemModel::StartState() {
    m_onGetHomeDTO.Raise(m_gameStateListener.HomeViewDTO().Value());
}

void TournamentItemModel::TimeOut() const {
    Run(m_onTimeOut);
}

void TournamentItemModel::StateChangeColor(int a_state) const {
    if (m_onStateChangeColor) m_onStateChangeColor(a_state);
}

void TournamentItemModel::InteractuableHome() const {
    Run(m_interactuableHome);
}

void TournamentItemModel::ResetView() const {
    Run(m_onResetView);
}

// Makes a new model at each call. The two bound lambdas capture this, so they depend on the
// lifetime binding; the empty one captures nothing and needs none.
std::shared_ptr<store::LivesViewpartModel> TournamentItemModel::LivesModel() {
    // The panel may outlive a rebuilt card only until the screen goes; its callbacks are skipped after the card.
    return std::make_shared<store::LivesViewpartModel>(
        store::FromView::Home, m_playerManager, m_storeManager, [] {},
        engine::BindToLifetime(GetLifetime(), [this] { ResetView(); }),
        engine::BindToLifetime(GetLifetime(), [this] { InteractuableHome(); }));
}

} // namespace home
