#pragma once

#include <memory>

#include "platform/localization/LocalizationPackage.h"

namespace platform {

// The one localisation package of the process, which the game's static lookups read.
//
//   ActiveLocalization::Install(std::make_shared<LocalizationPackage>(LocalizationPackage::LoadFolder(folder)));
//   ActiveLocalization::Package().SetCurrentLanguage("English");
//
// Until a package is installed it is an empty one, so lookups give nothing instead of failing.
// Main thread only.
class ActiveLocalization {
public:
    ActiveLocalization() = delete;

    [[nodiscard]] static LocalizationPackage& Package();
    // Returns the package installed before, so a test can put it back. A null package installs an empty one.
    static std::shared_ptr<LocalizationPackage> Install(std::shared_ptr<LocalizationPackage> a_package);
};

} // namespace platform
