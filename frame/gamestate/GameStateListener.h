#pragma once

#include <memory>
#include <optional>

#include "backend/dto/tapper/HomeViewDTO.h"
#include "engine/core/Lifetime.h"
#include "frame/gamestate/HomeSave.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "frame/storage/ComplexLocalStorage.h"
#include "frame/utils/DateTime.h"

namespace backend {
class ITapperGateway;
}

namespace frame {

// The app-wide holder of the home and tournament state: it publishes the state through a reactive value,
// asks the backend for a fresh one, and keeps a copy of the last answer in the preference store under
// "HomeDto" with the moment it was saved.
//
//   GameStateListener listener(std::make_shared<TapperGateway>(context));
//   listener.RemoveCache();                                   // at every start
//   auto subscription = listener.HomeViewDTO().Subscribe(Listener<…>::Bind<&LivesChecker::OnHome>(checker));
//   listener.RequestUpdate();                                 // answers reach the subscribers later
//
// The published value is nothing until the first answer; every publication notifies the subscribers,
// also when the state is unchanged. A failed request is logged and leaves the value and the copy as they
// were. Answers arriving after the listener is gone are skipped. Main thread only; identity type.
class GameStateListener {
public:
    explicit GameStateListener(std::shared_ptr<backend::ITapperGateway> a_tapperGateway);
    ~GameStateListener();
    GameStateListener(const GameStateListener&) = delete;
    GameStateListener& operator=(const GameStateListener&) = delete;

    // The published state
    [[nodiscard]] ZVKReactiveProperty<std::optional<backend::HomeViewDTO>>& HomeViewDTO() noexcept {
        return m_homeViewDTO;
    }

    // Requests
    // Always asks the backend; the answer is stored and published.
    void ForceRequestUpdate();
    // Asks the backend, storing the answer, unless the device clock reads at or before the stored copy's
    // save time (it was set back): the copy is then published again, its countdowns as they were saved,
    // since the time that has really passed cannot be told.
    void RequestUpdate();
    // Publishes the present state with its retries left replaced by a_retriesByDay, everything else kept;
    // nothing happens before a state has been published. Nothing is stored.
    void UpdateHomeDtoRetries(int a_retriesByDay, int a_retriesByInvitation);

    // The stored copy
    void Save(const backend::HomeViewDTO& a_state);
    void RemoveCache();
    // Throws engine::json::JsonError for a stored text that is not a copy.
    [[nodiscard]] std::optional<HomeSave> GetCache() const;

private:
    // Which request an answer belongs to: each stores and counts first answers its own way.
    enum class RequestPath { Forced, WithStoredCopy, WithoutStoredCopy };

    struct StoredCopy {
        backend::HomeViewDTO m_home;
        DateTime m_savedAt;
    };

    void Ask(RequestPath a_path);
    void OnAnswer(RequestPath a_path, const backend::HomeViewDTO& a_state);
    // The first answer of the run on the forced and no-copy paths reports a tournament already played.
    void ApplyFirstAnswerRule(const backend::HomeViewDTO& a_state);
    // A copy that cannot be read is removed, so that the next request simply asks the backend.
    [[nodiscard]] std::optional<StoredCopy> ReadStoredCopy();

    std::shared_ptr<backend::ITapperGateway> m_tapperGateway;
    ZVKReactiveProperty<std::optional<backend::HomeViewDTO>> m_homeViewDTO;
    bool m_firstTime{true};
    ComplexLocalStorage<HomeSave> m_storgeHome;
    engine::Lifetime m_lifetime;
};

} // namespace frame
