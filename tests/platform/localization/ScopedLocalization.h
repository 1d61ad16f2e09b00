#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/localization/ActiveLocalization.h"
#include "tests/support/BuildPaths.h"

namespace platform {

// Installs a package loaded from a folder of the source tree for one test, with the given current
// language, and puts the previous package back afterwards.
class ScopedLocalization {
public:
    ScopedLocalization(std::string_view a_relativeFolder, std::string_view a_language)
        : m_previous(ActiveLocalization::Install(std::make_shared<LocalizationPackage>(
              LocalizationPackage::LoadFolder(std::filesystem::path(PIMBO_SOURCE_DIR) / a_relativeFolder)))) {
        ActiveLocalization::Package().SetCurrentLanguage(a_language);
    }
    ~ScopedLocalization() { ActiveLocalization::Install(std::move(m_previous)); }
    ScopedLocalization(const ScopedLocalization&) = delete;
    ScopedLocalization& operator=(const ScopedLocalization&) = delete;

private:
    std::shared_ptr<LocalizationPackage> m_previous;
};

// The tables that ship with the game, and the test tables beside these tests.
inline constexpr std::string_view SHIPPED_TABLES{"data/localisation"};
inline constexpr std::string_view FIXTURE_TABLES{"tests/platform/localization/fixtures"};

} // namespace platform
