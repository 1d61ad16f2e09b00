#include "home/carousel/ZVKHomeViewModel.h"

#include <utility>

#include "frame/reactive/Listener.h"

namespace home {

ZVKHomeViewModel::ZVKHomeViewModel(services::IAuthenticationManager& a_authentication,
                                   std::unique_ptr<services::IMediaManager> a_mediaManager,
                                   frame::INavigator& a_navigator, frame::GameStateListener& a_listener,
                                   std::unique_ptr<services::IARManager> a_arManager,
                                   std::unique_ptr<services::IPlayerManager> a_playerManager,
                                   std::unique_ptr<services::IStoreManager> a_storeManager,
                                   std::unique_ptr<tapgame::IDressingManager> a_dressingManager,
                                   frame::NavigateFrom a_from)
    : ZVKViewModelBase(a_navigator), m_authentication(a_authentication), m_mediaManager(std::move(a_mediaManager)),
      m_listener(a_listener), m_arManager(std::move(a_arManager)), m_playerManager(std::move(a_playerManager)),
      m_storeManager(std::move(a_storeManager)), m_dressingManager(std::move(a_dressingManager)), m_from(a_from) {
    Disposables().Add(m_listener.HomeViewDTO().Subscribe(
        frame::Listener<std::optional<backend::HomeViewDTO>>::Bind<&ZVKHomeViewModel::OnHomeState>(*this)));
}

} // namespace home
