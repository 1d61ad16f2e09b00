/*
 * Implements the button that a form drives, keeping its colours in step with whether it can be
 * pressed. The form also saves and replaces its label through Text and SetText while the backend
 * works.
 */
#include "account/forms/ZVKFormButtonUI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "frame/utils/NullReferenceError.h"

namespace account {
namespace {

// Takes the common graphic base, so images and the label share one null check.
void Paint(engine::ui::Graphic* a_graphic, const engine::Color& a_color) {
    if (a_graphic != nullptr) a_graphic->SetColor(a_color);
}

} // namespace

void ZVKFormButtonUI::SetParts(engine::ui::Image* a_shadow, engine::ui::Image* a_background,
                               engine::ui::Image* a_border, engine::ui::Button* a_button,
                               engine::ui::TextGraphic* a_text) {
    m_shadow = a_shadow;
    m_background = a_background;
    m_border = a_border;
    m_button = a_button;
    m_text = a_text;
}

void ZVKFormButtonUI::SetInteractuable(bool a_interactable) {
    // Checked before any painting, so a throw leaves the look unchanged.
    if (!m_button)
        throw frame::NullReferenceError("ZVKFormButtonUI on \"" + Object().Path() +
                                        "\": m_button is not set; set it in the template");
    m_button->SetInteractable(a_interactable);
    if (a_interactable) {
        Paint(m_shadow.Get(), {1.0f, 1.0f, 1.0f, 0.5f});
        Paint(m_background.Get(), engine::Color::White());
        // The border is hidden while the button is enabled and the shadow while it is disabled, so
        // the two never show together.
        Paint(m_border.Get(), engine::Color::Clear());
        Paint(m_text.Get(), m_paleSky.ToColor());
        return;
    }
    Paint(m_shadow.Get(), engine::Color::Clear());
    // An alpha of 51 out of 255 is 0.2, leaving a faint background.
    Paint(m_background.Get(), engine::Color32{255, 255, 255, 51}.ToColor());
    Paint(m_border.Get(), engine::Color32{0, 0, 0, 51}.ToColor());
    Paint(m_text.Get(), m_paleSkyTransparent.ToColor());
}

std::string ZVKFormButtonUI::Text() const {
    // Without a label the answer is an empty string, so a form can still save and restore it.
    return m_text ? m_text->Text() : std::string();
}

void ZVKFormButtonUI::SetText(std::string_view a_text) {
    if (m_text) m_text->SetText(std::string(a_text));
}

} // namespace account
