#pragma once
// A font asset as labels use it: its name, the system font names it stands for, and the metrics the
// headless text layout measures with.
//
//   auto title = std::make_shared<Font>("Montserrat-Bold", std::vector<std::string>{"Montserrat"});
//   label.SetFont(title);
//   const std::string& native = label.GetFont().FontNames().front();   // "Montserrat"
//
// Nothing draws glyphs here, so every character of a font advances the same width: AdvanceRatio times
// the font size, and a line is LineHeightRatio times the font size high. Templates name fonts by asset
// path ("Fonts/Montserrat-Bold"); see RegisterUiComponents. Immutable once made, and shared by pointer;
// any thread.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::ui {

class Font {
public:
    static constexpr float kDefaultAdvanceRatio = 0.5f;
    static constexpr float kDefaultLineHeightRatio = 1.0f;

    explicit Font(std::string a_name, std::vector<std::string> a_fontNames = {},
                  float a_advanceRatio = kDefaultAdvanceRatio, float a_lineHeightRatio = kDefaultLineHeightRatio)
        : m_name(std::move(a_name)), m_fontNames(std::move(a_fontNames)), m_advanceRatio(a_advanceRatio),
          m_lineHeightRatio(a_lineHeightRatio) {}

    // The built-in font labels start with: "Arial".
    [[nodiscard]] static const std::shared_ptr<Font>& Default();

    [[nodiscard]] const std::string& Name() const noexcept { return m_name; }
    [[nodiscard]] const std::vector<std::string>& FontNames() const noexcept { return m_fontNames; }
    [[nodiscard]] float AdvanceRatio() const noexcept { return m_advanceRatio; }
    [[nodiscard]] float LineHeightRatio() const noexcept { return m_lineHeightRatio; }

private:
    std::string m_name;
    std::vector<std::string> m_fontNames;
    float m_advanceRatio{kDefaultAdvanceRatio};
    float m_lineHeightRatio{kDefaultLineHeightRatio};
};

} // namespace engine::ui
