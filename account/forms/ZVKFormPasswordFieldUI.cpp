/*
 * Runs the caller's action and then swaps the eye icon on a button click. The icon's state is kept
 * in visible, apart from the content type that the action changes, so both must start in step.
 */
#include "account/forms/ZVKFormPasswordFieldUI.h"

#include <utility>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace account {

void ZVKFormPasswordFieldUI::SetVisibilityParts(engine::ui::Button* a_button, engine::ui::Image* a_image,
                                                std::vector<engine::AssetRef<engine::Sprite>> a_sprites) {
    m_toggleVisibilityButton = a_button;
    m_toggleVisibilityImage = a_image;
    sprites = std::move(a_sprites);
}

void ZVKFormPasswordFieldUI::AddListenerOnVisibilityButtonClick(const engine::Lifetime& a_owner,
                                                                std::function<void()> a_action) {
    // Without a button neither listener is added. Call this once per widget: each call adds
    // another SwitchIcon, and two would undo each other.
    if (!m_toggleVisibilityButton) return;
    (void)m_toggleVisibilityButton->OnClick().AddListener(a_owner, std::move(a_action));
    (void)m_toggleVisibilityButton->OnClick().AddListener(GetLifetime(), [this] { SwitchIcon(); });
}

void ZVKFormPasswordFieldUI::SwitchIcon() {
    // Returning before the flip keeps visible matched to the icon on screen.
    if (sprites.size() < 2 || !sprites[0].Get() || !sprites[1].Get() || !m_toggleVisibilityImage) return;
    m_toggleVisibilityImage->SetSprite(visible ? sprites[0].Shared() : sprites[1].Shared());
    visible = !visible;
}

} // namespace account
