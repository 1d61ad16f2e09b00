/*
 * Drives a details panel whose labels are filled from outside through its accessors, while it
 * handles closing, the icon and the invite button itself. A click on the invite button runs the
 * static Share with the text handed to InitShareUtility.
 */
#include "store/lives/InfoLivesUIComponent.h"

#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/device/MobileUtilities.h"
#include "frame/ui/OptionalControls.h"

namespace store {

void InfoLivesUIComponent::OnFirstRun() {
    frame::BindClick(m_backBtn.Get(), engine::Delegate<>::Bind<&InfoLivesUIComponent::Close>(*this));
}

void InfoLivesUIComponent::Close() {
    engine::Destroy(Object());
}

void InfoLivesUIComponent::ChangeIcon(int a_totalLives) const {
    // Any count but 0 picks index 1, so 5 gives the second sprite. When that sprite is not in the
    // list, the icon keeps what it shows.
    const std::size_t index = a_totalLives == 0 ? 0 : 1;
    engine::ui::Image* icon = m_icon.Get();
    if (icon == nullptr || index >= m_sprite.size()) return;
    icon->SetSprite(m_sprite[index].Shared());
}

void InfoLivesUIComponent::InitShareUtility(std::string a_text) {
    if (engine::ui::Button* invite = m_inviteBtn.Get())
        invite->OnClick().AddListener(GetLifetime(), [text = std::move(a_text)] { Share(text); });
}

void InfoLivesUIComponent::Share(const std::string& a_text) {
    frame::MyAnalytics::CorazonVidasHome()[frame::CorazonVidasHomeAction::BotonInvitarVidas].Send();
    frame::MobileUtilities::Share(a_text);
}

} // namespace store
