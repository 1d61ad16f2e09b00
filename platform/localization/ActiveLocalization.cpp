/*
 * Holds the process's package in a function-local static, built empty on first use, so code that
 * runs early finds one.
 */
#include "platform/localization/ActiveLocalization.h"

#include <utility>

namespace platform {
namespace {

std::shared_ptr<LocalizationPackage>& Installed() {
    static std::shared_ptr<LocalizationPackage> s_package{std::make_shared<LocalizationPackage>()};
    return s_package;
}

} // namespace

LocalizationPackage& ActiveLocalization::Package() {
    return *Installed();
}

std::shared_ptr<LocalizationPackage> ActiveLocalization::Install(std::shared_ptr<LocalizationPackage> a_package) {
    if (!a_package) a_package = std::make_shared<LocalizationPackage>();
    // References taken from Package() before this call last only as long as something still owns
    // the replaced package.
    return std::exchange(Installed(), std::move(a_package));
}

} // namespace platform
