#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <array>

namespace engine::ui {
namespace {

constexpr std::array<std::string_view, 6> kLabelTags{"b", "i", "size", "color", "material", "quad"};
constexpr std::array<std::string_view, 37> kStyledTags{
    "align",    "allcaps",  "alpha",     "b",           "color",       "cspace",        "font",      "font-weight",
    "gradient", "i",        "indent",    "line-height", "line-indent", "link",          "lowercase", "margin",
    "mark",     "material", "mspace",    "nobr",        "noparse",     "page",          "pos",       "rotate",
    "s",        "size",     "smallcaps", "space",       "sprite",      "strikethrough", "style",     "sub",
    "sup",      "u",        "uppercase", "voffset",     "width"};

enum class Glyph { Visible, Space, NewLine };

template <std::size_t N>
[[nodiscard]] bool Contains(const std::array<std::string_view, N>& a_names, std::string_view a_name) {
    return std::find(a_names.begin(), a_names.end(), a_name) != a_names.end();
}

// The length of the markup tag at a_text's start, or 0 when it does not start with one.
[[nodiscard]] std::size_t TagLength(std::string_view a_text, TextMarkup a_markup) {
    if (a_markup == TextMarkup::None || a_text.empty() || a_text.front() != '<') return 0;
    const std::size_t close = a_text.find('>');
    if (close == std::string_view::npos) return 0;
    std::string_view inside = a_text.substr(1, close - 1);
    if (inside.starts_with('/')) inside.remove_prefix(1);
    const std::string_view name = inside.substr(0, inside.find_first_of("= "));
    const bool known = a_markup == TextMarkup::Label ? Contains(kLabelTags, name) : Contains(kStyledTags, name);
    return known ? close + 1 : 0;
}

// Calls a_visit with each glyph of the text, markup skipped, one call per code point.
template <typename Visit> void ForEachGlyph(std::string_view a_text, TextMarkup a_markup, Visit&& a_visit) {
    std::size_t index = 0;
    while (index < a_text.size()) {
        if (const std::size_t tag = TagLength(a_text.substr(index), a_markup); tag > 0) {
            index += tag;
            continue;
        }
        const auto byte = static_cast<unsigned char>(a_text[index]);
        ++index;
        if ((byte & 0xC0u) == 0x80u) continue; // a continuation byte of the previous code point
        if (byte == '\n')
            a_visit(Glyph::NewLine);
        else if (byte == ' ' || byte == '\t')
            a_visit(Glyph::Space);
        else if (byte != '\r')
            a_visit(Glyph::Visible);
    }
}

} // namespace

std::string TextLayout::VisibleText(std::string_view a_text, TextMarkup a_markup) {
    std::string visible;
    visible.reserve(a_text.size());
    std::size_t index = 0;
    while (index < a_text.size()) {
        if (const std::size_t tag = TagLength(a_text.substr(index), a_markup); tag > 0) {
            index += tag;
            continue;
        }
        visible.push_back(a_text[index++]);
    }
    return visible;
}

float TextLayout::PreferredWidth(std::string_view a_text, const TextMeasure& a_measure) {
    float widest = 0.0f;
    float line = 0.0f;
    ForEachGlyph(a_text, a_measure.m_markup, [&](Glyph a_glyph) {
        if (a_glyph == Glyph::NewLine) {
            line = 0.0f;
            return;
        }
        line += a_measure.m_advance;
        widest = std::max(widest, line);
    });
    return widest;
}

int TextLayout::LineCount(std::string_view a_text, const TextMeasure& a_measure, std::optional<float> a_wrapWidth) {
    if (a_text.empty()) return 0;
    int lines = 1;
    float line = 0.0f;
    // The width of the word being written since the last space of this line, and whether there was one.
    float word = 0.0f;
    bool canBreak = false;
    ForEachGlyph(a_text, a_measure.m_markup, [&](Glyph a_glyph) {
        switch (a_glyph) {
        case Glyph::NewLine:
            ++lines;
            line = word = 0.0f;
            canBreak = false;
            return;
        case Glyph::Space:
            line += a_measure.m_advance;
            word = 0.0f;
            canBreak = true;
            return;
        case Glyph::Visible:
            if (a_wrapWidth && line > 0.0f && line + a_measure.m_advance > *a_wrapWidth) {
                ++lines;
                // The word moves to the new line with its first characters; a word with no space before
                // it on this line breaks where it stands.
                line = canBreak ? word : 0.0f;
                canBreak = false;
            }
            line += a_measure.m_advance;
            word += a_measure.m_advance;
            return;
        }
    });
    return lines;
}

} // namespace engine::ui
