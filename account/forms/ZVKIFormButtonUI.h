#pragma once

#include <string>
#include <string_view>

namespace engine::ui {
class TextGraphic;
}

namespace account {

// A form's submit button as the form sees it: enabled or not, and its label.
class ZVKIFormButtonUI {
public:
    virtual ~ZVKIFormButtonUI() = default;

    virtual void SetInteractuable(bool a_interactable) = 0;
    // The label's text; empty without a label.
    [[nodiscard]] virtual std::string Text() const = 0;
    // Changes nothing without a label.
    virtual void SetText(std::string_view a_text) = 0;
    [[nodiscard]] virtual engine::ui::TextGraphic* TextGUI() const = 0;

protected:
    ZVKIFormButtonUI() = default;
    ZVKIFormButtonUI(const ZVKIFormButtonUI&) = default;
    ZVKIFormButtonUI& operator=(const ZVKIFormButtonUI&) = default;
};

} // namespace account
