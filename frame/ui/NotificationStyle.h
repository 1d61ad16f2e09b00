#pragma once

namespace frame {

// The colours and sound a notification panel is shown with.
//
//   panel.InitNotification(title, line0, line1, accept, action, NotificationStyle(TitleColors::Green,
//   ButtonColors::White),
//                          nullptr, SoundType::Default);
//   panel.InitConsult(title, line0, line1, yes, no, ConsultStyle(TitleColors::Red, ButtonColors::Green,
//   ButtonColors::Red), nullptr);
//
// Plain values; no thread rules.
enum class TitleColors { Green = 0, Red = 1 };
enum class ButtonColors { White = 0, Green = 1, Red = 2 };
enum class SoundType { Default = 0, Invitation = 1 };

// The style of a one-button message.
class NotificationStyle {
public:
    NotificationStyle(TitleColors a_titleColor, ButtonColors a_buttonColor)
        : m_titleColor(a_titleColor), m_buttonColor(a_buttonColor) {}

    [[nodiscard]] TitleColors TitleColor() const noexcept { return m_titleColor; }
    void SetTitleColor(TitleColors a_color) noexcept { m_titleColor = a_color; }
    [[nodiscard]] ButtonColors ButtonColor() const noexcept { return m_buttonColor; }
    void SetButtonColor(ButtonColors a_color) noexcept { m_buttonColor = a_color; }

private:
    TitleColors m_titleColor;
    ButtonColors m_buttonColor;
};

// The style of a yes/no question.
class ConsultStyle {
public:
    ConsultStyle(TitleColors a_titleColor, ButtonColors a_yesButtonColor, ButtonColors a_noButtonColor)
        : m_titleColor(a_titleColor), m_yesButtonColor(a_yesButtonColor), m_noButtonColor(a_noButtonColor) {}

    [[nodiscard]] TitleColors TitleColor() const noexcept { return m_titleColor; }
    void SetTitleColor(TitleColors a_color) noexcept { m_titleColor = a_color; }
    [[nodiscard]] ButtonColors YesButtonColor() const noexcept { return m_yesButtonColor; }
    void SetYesButtonColor(ButtonColors a_color) noexcept { m_yesButtonColor = a_color; }
    [[nodiscard]] ButtonColors NoButtonColor() const noexcept { return m_noButtonColor; }
    void SetNoButtonColor(ButtonColors a_color) noexcept { m_noButtonColor = a_color; }

private:
    TitleColors m_titleColor;
    ButtonColors m_yesButtonColor;
    ButtonColors m_noButtonColor;
};

} // namespace frame
