#pragma once

#include "engine/core/Event.h"
#include "frame/mvvm/ZVKViewPartModel.h"

namespace frame {
class INavigator;
}

namespace services {
class IAuthenticationManager;
}

namespace home {

// What the Dudid info panel shows and does: the player's Dudid, and the three ways to get more (the
// arcade, the store, inviting friends).
//
//   auto info = std::make_shared<InfoDudidViewPartModel>(session, navigator);
//   info->OnDestroy().Add(engine::Delegate<>::Bind<&ZVKHomeView::UnlockCarousel>(view));
//   info->UpdateInfo(profile.Dudid());      // shown when the panel starts, and rewritten at every update
//
// The session and the navigator outlive the model. Main thread only; shared by its owner and the panel.
class InfoDudidViewPartModel final : public frame::ZVKViewPartModel {
public:
    InfoDudidViewPartModel(services::IAuthenticationManager& a_authenticationManager, frame::INavigator& a_navigator)
        : m_authenticationManager(a_authenticationManager), m_navigator(a_navigator) {}

    // Events: the panel was closed by its back button; the Dudid changed.
    [[nodiscard]] engine::EventSink<> OnDestroy() { return m_onDestroy.Sink(); }
    [[nodiscard]] engine::EventSink<> OnUpdateInfo() { return m_onUpdateInfo.Sink(); }

    [[nodiscard]] int Dudid() const noexcept { return m_dudid; }
    // Stores the value, then raises OnUpdateInfo.
    void UpdateInfo(int a_luxes);
    // Raised by the panel when its back button closes it.
    void RaiseDestroy() { m_onDestroy.Raise(); }

    // The ways to more Dudid
    void Arcade();
    void Shop();
    // Shares the invitation with the logged player's name; with nobody logged it only logs a warning.
    void Invite();

private:
    engine::Event<> m_onDestroy;
    engine::Event<> m_onUpdateInfo;
    services::IAuthenticationManager& m_authenticationManager;
    frame::INavigator& m_navigator;
    int m_dudid{};
};

} // namespace home
