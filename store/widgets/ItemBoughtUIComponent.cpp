/*
 * Fills the purchase confirmation from the values passed in, skipping each widget whose reference
 * is unset.
 */
#include "store/widgets/ItemBoughtUIComponent.h"

#include <utility>

#include "engine/render/Sprite.h"

namespace store {

void ItemBoughtUIComponent::Initialize(const std::string& a_name, int a_amount,
                                       const std::shared_ptr<engine::Sprite>& a_sprite, std::function<void()> a_ok) {
    if (engine::ui::Label* name = m_productName.Get()) name->SetText(a_name);
    if (engine::ui::Label* amount = m_productAmount.Get()) amount->SetText(std::to_string(a_amount));
    if (engine::ui::RawImage* image = m_productImage.Get(); image != nullptr && a_sprite)
        image->SetTexture(a_sprite->Texture());
    // The listener is bound to this component's lifetime, and an empty function is never added,
    // since calling one would throw std::bad_function_call.
    if (engine::ui::Button* ok = m_okButton.Get(); ok != nullptr && a_ok)
        ok->OnClick().AddListener(GetLifetime(), std::move(a_ok));
}

} // namespace store
