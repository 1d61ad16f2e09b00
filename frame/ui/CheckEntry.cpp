/*
 * Runs one tick line: a click flips the state through Select, which also swaps the sprite, and
 * then calls the owner.
 */
#include "frame/ui/CheckEntry.h"

#include <utility>

#include "engine/render/Sprite.h"

namespace frame {

void CheckEntry::Init(const std::string& a_text, std::function<void()> a_onClick) {
    if (m_text) m_text->SetText(a_text);
    if (m_button)
        m_button->OnClick().AddListener(GetLifetime(), [this, onClick = std::move(a_onClick)] {
            Select(!m_active);
            if (onClick) onClick();
        });
    // Going through Select makes the sprite match the flag from the start.
    Select(false);
}

void CheckEntry::Select(bool a_select) {
    m_active = a_select;
    if (m_tapImage) m_tapImage->SetSprite(a_select ? m_tapActive : m_tapInactive);
}

} // namespace frame
