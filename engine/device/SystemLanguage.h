#pragma once
// The language the device's user chose in the system settings, as the engine recognises it.
//
//   const engine::SystemLanguage language = engine::Device::Language();
//   frame::ApplyDeviceLanguageRule(engine::SystemLanguageName(language), package);   // "Catalan", "Unknown"
//   engine::ParseSystemLanguage("catalan");                                             // SystemLanguage::Catalan
//   engine::FindSystemLanguage("Klingon");                           // nullopt: a typo, not a device setting
//
// A device set to a language outside this list reports Unknown. Plain values; no thread rules.

#include <optional>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown,
};

// The enumerator's own name, which is also the language's name in the language rules: "Catalan".
[[nodiscard]] std::string_view SystemLanguageName(SystemLanguage a_language) noexcept;

// The language of that name, ignoring case; Unknown for a name it does not know.
[[nodiscard]] SystemLanguage ParseSystemLanguage(std::string_view a_name) noexcept;

// The same, but nothing for a name that is not in the list, so that settings can refuse a misspelt
// name; "Unknown" itself is in the list.
[[nodiscard]] std::optional<SystemLanguage> FindSystemLanguage(std::string_view a_name) noexcept;

} // namespace engine
