#include "engine/assets/BundleLoadRequest.h"

#include <string_view>
#include <utility>

#include "engine/assets/AssetBundle.h"

namespace engine {
namespace {

// A refused name may hold anything; control characters are shown as \xNN so that it cannot break the log line.
std::string Printable(std::string_view a_name) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (const char character : a_name) {
        const auto code = static_cast<unsigned char>(character);
        if (code >= 0x20 && code != 0x7F) {
            text += character;
            continue;
        }
        text += "\\x";
        text += kDigits[code >> 4];
        text += kDigits[code & 0xF];
    }
    return text;
}

} // namespace

void BundleLoadRequest::Complete(std::shared_ptr<AssetBundle> a_bundle) {
    m_bundle = std::move(a_bundle);
    m_done = true;
}

void BundleLoadRequest::Fail(std::string a_reason, LogLevel a_level) {
    m_error = "Asset bundle \"" + Printable(m_bundleName) + "\" was not loaded: " + std::move(a_reason);
    m_done = true;
    Log::Write(a_level, m_error);
}

} // namespace engine
