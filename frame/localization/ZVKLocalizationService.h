#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace frame {

// Every user-visible text is looked up here by its localisation key, in the package's current language
// or in a given one.
//
//   const std::string title = ZVKLocalizationService::GetTextByKey("Date_FormatAt");
//   const std::string name = ZVKLocalizationService::GetTextByKeyInLanguage(key);   // "Spanish (Castilian)"
//   label.SetText(StringExtensions::Replace(text, "*", userName));
//
// Texts come back as stored: callers fill "*" and "[0]", "[1]" … themselves. A key that no table holds
// gives an empty text, so that callers can fill placeholders in every result. An absent key is logged.
// Main thread only.
class ZVKLocalizationService {
public:
    static constexpr std::string_view DefaultLanguage{"Spanish (Castilian)"};

    [[nodiscard]] static std::string GetTextByKey(std::optional<std::string_view> a_key);
    [[nodiscard]] static std::string GetTextByKeyInLanguage(std::optional<std::string_view> a_key,
                                                            std::string_view a_language = DefaultLanguage);
};

} // namespace frame
