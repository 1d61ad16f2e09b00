#pragma once

#include "frame/reactive/ZVKCompositeDisposable.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "home/items/ZVKItemMenuModel.h"

namespace services {
class IPlayerManager;
}

namespace home {

// The diploma's model: the money the player has donated, from the profile. The player manager belongs to
// the house's model, which outlives its items. Main thread only.
class ZVKPreviewDiplomaItemModel final : public ZVKItemMenuModel {
public:
    ZVKPreviewDiplomaItemModel(services::IPlayerManager& a_playerManager, bool a_entryAnimation,
                               engine::Camera* a_camera)
        : ZVKItemMenuModel(a_entryAnimation, a_camera), m_playerManager(a_playerManager) {}

    [[nodiscard]] frame::ZVKReactiveProperty<float>& DonationAmount() noexcept { return m_donationAmount; }
    [[nodiscard]] frame::ZVKCompositeDisposable& OwnDisposables() noexcept { return m_disposables; }

    // Asks for the profile; a failure is logged and leaves the amount as it was.
    void GetMyProfile();

protected:
    void UniqueDisposing() override { m_disposables.Dispose(); }

private:
    frame::ZVKCompositeDisposable m_disposables;
    services::IPlayerManager& m_playerManager;
    frame::ZVKReactiveProperty<float> m_donationAmount;
};

} // namespace home
