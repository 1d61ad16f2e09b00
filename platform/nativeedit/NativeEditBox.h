#pragma once
// One headless edit box of the native text-edit plug-in: where the app laid it, how it looks and what it
// holds. The plug-in keeps one per sender; tests and the player read them.
//
//   const NativeEditBox* box = plugin.Box(receiverId);
//   if (box && box->m_focused) Show(box->m_text);
//
// A plain copyable record. Geometry is in fractions of the screen, y from the top edge.

#include <array>
#include <string>

namespace platform::nativeedit {

struct NativeEditBox {
    using Rgba = std::array<float, 4>;

    float m_x{};
    float m_y{};
    float m_width{};
    float m_height{};
    std::string m_text{};
    std::string m_placeHolder{};
    std::string m_font{};
    float m_fontSize{};
    std::string m_contentType{};
    std::string m_align{};
    Rgba m_textColor{};
    Rgba m_backColor{};
    Rgba m_placeHolderColor{};
    // 0: no limit, in characters.
    int m_characterLimit{};
    bool m_multiline{};
    bool m_visible{};
    bool m_focused{};

    bool operator==(const NativeEditBox&) const = default;
};

} // namespace platform::nativeedit
