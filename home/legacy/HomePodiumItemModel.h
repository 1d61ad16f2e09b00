#pragma once

#include <optional>

#include "backend/dto/tapper/HomePodiumDTO.h"
#include "frame/reactive/ZVKCompositeDisposable.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "home/items/ZVKItemMenuModel.h"

namespace services {
class IPlayerManager;
}

namespace tapgame {
class IDressingManager;
}

namespace home {

// The podium item's model: the last tournament's winners as the server lists them, and the dressing of
// their characters. The managers belong to the screen's model, which outlives its items. Main thread only.
class HomePodiumItemModel final : public ZVKItemMenuModel {
public:
    HomePodiumItemModel(services::IPlayerManager& a_playerManager, tapgame::IDressingManager& a_dressingManager,
                        bool a_entryAnimation, engine::Camera* a_camera)
        : ZVKItemMenuModel(a_entryAnimation, a_camera), m_playerManager(a_playerManager),
          m_dressingManager(a_dressingManager) {}

    [[nodiscard]] frame::ZVKReactiveProperty<std::optional<backend::HomePodiumDTO>>& HomePodiumDTO() noexcept {
        return m_homePodiumDTO;
    }
    [[nodiscard]] tapgame::IDressingManager& DressingManager() const noexcept { return m_dressingManager; }
    [[nodiscard]] frame::ZVKCompositeDisposable& OwnDisposables() noexcept { return m_disposables; }

    // Asks for the podium; a failure is logged and leaves the podium as it was.
    void GetMyHomePodium();

protected:
    void UniqueDisposing() override { m_disposables.Dispose(); }

private:
    frame::ZVKCompositeDisposable m_disposables;
    frame::ZVKReactiveProperty<std::optional<backend::HomePodiumDTO>> m_homePodiumDTO;
    services::IPlayerManager& m_playerManager;
    tapgame::IDressingManager& m_dressingManager;
};

} // namespace home
