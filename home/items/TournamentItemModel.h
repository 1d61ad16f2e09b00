#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "backend/dto/tapper/HomeViewDTO.h"
#include "engine/core/Event.h"
#include "home/items/ZVKItemMenuModel.h"

namespace frame {
class GameStateListener;
}

namespace services {
class IPlayerManager;
class IStoreManager;
} // namespace services

namespace store {
class LivesViewpartModel;
}

namespace home {

// The tournament card's model: it hands every home state the listener publishes to the card, asks for a
// fresh one when the card's countdowns run out, and makes the lives panel's model.
//
//   auto card = std::make_shared<TournamentItemModel>(listener, player, store, onTimeOut, onResetView,
//                                                     onLivesPanel, onStateColor, false, camera);
//   card->OnGetHomeDTO().Add(engine::Delegate<const State&>::Bind<&TournamentItemHome::OnGetHomeDTO>(item));
//   card->StartState();                        // the listener's present state, none before the first answer
//
// The listener and the two managers outlive the model (the home's model keeps them). Main thread only.
class TournamentItemModel final : public ZVKItemMenuModel {
public:
    using Action = std::function<void()>;
    using ColorAction = std::function<void(int)>;
    using State = std::optional<backend::HomeViewDTO>;

    TournamentItemModel(frame::GameStateListener& a_gameStateListener, services::IPlayerManager& a_playerManager,
                        services::IStoreManager& a_storeManager, Action a_onTimeOut, Action a_onResetView,
                        Action a_interactuableHome, ColorAction a_onStateChangeColor, bool a_animation,
                        engine::Camera* a_camera);

    // Raised with every published home state.
    [[nodiscard]] engine::EventSink<const State&> OnGetHomeDTO() { return m_onGetHomeDTO.Sink(); }
    // Raises OnGetHomeDTO with the listener's present state.
    void StartState();

    // The owner's callbacks
    // Asks for a fresh home state.
    void TimeOut() const;
    // The card's look: 0 while a tournament runs, 1 while none does.
    void StateChangeColor(int a_state) const;
    // Locks the carousel when the lives panel opens and unlocks it when the panel closes.
    void InteractuableHome() const;

    // The lives panel's model: a new free life changes nothing here, a purchase reopens the home, closing
    // unlocks the carousel.
    [[nodiscard]] std::shared_ptr<store::LivesViewpartModel> LivesModel();

private:
    void OnHomeState(const State& a_state) { m_onGetHomeDTO.Raise(a_state); }
    void ResetView() const;

    frame::GameStateListener& m_gameStateListener;
    services::IPlayerManager& m_playerManager;
    services::IStoreManager& m_storeManager;
    Action m_onTimeOut;
    Action m_onResetView;
    Action m_interactuableHome;
    ColorAction m_onStateChangeColor;
    engine::Event<const State&> m_onGetHomeDTO;
};

} // namespace home
