/*
 * Both public lookups meet in one helper, which asks the active package for the text and turns a
 * missing translation into an empty string. They differ only in where the language comes from.
 */
#include "frame/localization/ZVKLocalizationService.h"

#include "engine/core/Log.h"
#include "platform/localization/ActiveLocalization.h"

namespace frame {
namespace {

// The game's own log line for a lookup without a key, kept word for word.
constexpr std::string_view s_absentKeyLog{"a_keyNOT FOUNDED"};

std::string TextIn(std::optional<std::string_view> a_key, std::string_view a_language) {
    // Only nullopt counts as absent; an empty key is still looked up and logs nothing here.
    if (!a_key) {
        engine::Log::Error(s_absentKeyLog);
        return {};
    }
    return platform::ActiveLocalization::Package().GetTranslation(*a_key, a_language).value_or(std::string());
}

} // namespace

std::string ZVKLocalizationService::GetTextByKey(std::optional<std::string_view> a_key) {
    return TextIn(a_key, platform::ActiveLocalization::Package().CurrentLanguage());
}

std::string ZVKLocalizationService::GetTextByKeyInLanguage(std::optional<std::string_view> a_key,
                                                           std::string_view a_language) {
    return TextIn(a_key, a_language);
}

} // namespace frame
