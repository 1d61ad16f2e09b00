// How `dump` shows the UI: where each rectangle lies on the screen, what labels say, which sprite an
// image shows, and the state of the controls.

#include <array>
#include <cstddef>
#include <string>

#include "app/SceneDump.h"
#include "app/ui/UiLookup.h"
#include "engine/core/Concatenate.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StyledLabel.h"
#include "engine/ui/Toggle.h"

namespace app {
namespace {

using engine::ui::Selectable;

// Gives the controls one wording for their state: first whether input is accepted, then, for an
// active control, the visual state it is in, as in "interactable, pressed".
std::string StateOf(const Selectable& a_control) {
    // The selection state's numeric value is the index here, so the order must match that
    // enumeration; a value past 4 makes at() throw instead of reading beyond the array.
    static constexpr std::array<const char*, 5> s_states{"normal", "highlighted", "pressed", "selected", "disabled"};
    std::string text = a_control.IsInteractable() ? "interactable" : "not interactable";
    // An inactive control gets the first part alone, with no visual state after it.
    if (a_control.IsActive())
        text += std::string(", ") + s_states.at(static_cast<std::size_t>(a_control.CurrentSelectionState()));
    return text;
}

// The quotes keep an empty text visible in the dump as "" instead of leaving a gap.
std::string Quoted(const std::string& a_text) {
    return "\"" + a_text + "\"";
}

const DescriberRegistration<engine::ui::RectTransform> RECT_DESCRIBER{[](const engine::ui::RectTransform& a_rect) {
    // The rectangle comes from the same function that scripts use to aim touches, so the printed
    // numbers can be compared with touch positions directly, for example "(10.5, 20, 100 x 40)".
    const engine::Rect screen = ScreenRectangleOf(a_rect.Object());
    return engine::Concatenate("(", Pixels(screen.x), ", ", Pixels(screen.y), ", ", Pixels(screen.width), " x ",
                               Pixels(screen.height), ")");
}};

const DescriberRegistration<engine::ui::Canvas> CANVAS_DESCRIBER{[](const engine::ui::Canvas& a_canvas) {
    return std::string(engine::EnumName(a_canvas.GetRenderMode())) + ", order " +
           std::to_string(a_canvas.EffectiveSortingOrder());
}};

// The alpha is printed in every case, the two flags only when they are off: a half-faded group
// that takes no input and lets clicks pass reads "alpha 0.5, not interactable, click-through".
const DescriberRegistration<engine::ui::CanvasGroup> GROUP_DESCRIBER{[](const engine::ui::CanvasGroup& a_group) {
    return "alpha " + Pixels(a_group.Alpha()) + (a_group.Interactable() ? "" : ", not interactable") +
           (a_group.BlocksRaycasts() ? "" : ", click-through");
}};

const DescriberRegistration<engine::ui::Label> LABEL_DESCRIBER{
    [](const engine::ui::Label& a_label) { return Quoted(a_label.VisibleText()); }};

const DescriberRegistration<engine::ui::StyledLabel> STYLED_LABEL_DESCRIBER{
    [](const engine::ui::StyledLabel& a_label) { return Quoted(a_label.VisibleText()); }};

const DescriberRegistration<engine::ui::Image> IMAGE_DESCRIBER{[](const engine::ui::Image& a_image) {
    const auto& sprite = a_image.GetSprite();
    std::string text = sprite ? "sprite " + Quoted(sprite->Name()) : "no sprite";
    // The fill amount is left out for the other image types and printed for Filled ones.
    if (a_image.GetType() == engine::ui::Image::Type::Filled) text += ", fill " + Pixels(a_image.FillAmount());
    // The test uses the exact value but the text is rounded to two decimals, so an alpha of 0.999
    // still adds ", alpha 1".
    if (a_image.ShownColor().a < 1.0f) text += ", alpha " + Pixels(a_image.ShownColor().a);
    if (!a_image.RaycastTarget()) text += ", no raycast";
    return text;
}};

const DescriberRegistration<engine::ui::Button> BUTTON_DESCRIBER{
    [](const engine::ui::Button& a_button) { return StateOf(a_button); }};

const DescriberRegistration<engine::ui::Toggle> TOGGLE_DESCRIBER{[](const engine::ui::Toggle& a_toggle) {
    return std::string(a_toggle.IsOn() ? "on, " : "off, ") + StateOf(a_toggle);
}};

const DescriberRegistration<engine::ui::Slider> SLIDER_DESCRIBER{
    [](const engine::ui::Slider& a_slider) { return "value " + Pixels(a_slider.Value()) + ", " + StateOf(a_slider); }};

// The focus mark sits between text and state: a focused field reads "abc", editing, interactable,
// selected, and an unfocused one goes straight from the text to the state.
const DescriberRegistration<engine::ui::InputField> FIELD_DESCRIBER{[](const engine::ui::InputField& a_field) {
    return Quoted(a_field.Text()) + (a_field.IsFocused() ? ", editing, " : ", ") + StateOf(a_field);
}};

const DescriberRegistration<engine::ui::ScrollRect> SCROLL_DESCRIBER{[](const engine::ui::ScrollRect& a_scroll) {
    const engine::Vector2 position = a_scroll.NormalizedPosition();
    return "at (" + Pixels(position.x) + ", " + Pixels(position.y) + ")";
}};

} // namespace
} // namespace app
