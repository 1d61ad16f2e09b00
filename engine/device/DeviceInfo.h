#pragma once
// What the device says about itself: model, operating system, platform, the user's language and the
// identifier and version of the application running on it.
//
//   engine::DeviceInfo info;
//   info.m_language = engine::ParseSystemLanguage(languageOption);
//   engine::DeviceState device(dataFolder, info);
//
// The defaults describe the headless player. A plain copyable record; no thread rules.

#include <string>

#include "engine/device/SystemLanguage.h"

namespace engine {

enum class DevicePlatform { Android, IOS };

struct DeviceInfo {
    std::string m_model{"Pimbo Headless Player"};
    std::string m_operatingSystem{"Android 13 (headless)"};
    // The game takes its Android road everywhere but on iOS.
    DevicePlatform m_platform{DevicePlatform::Android};
    SystemLanguage m_language{SystemLanguage::Spanish};
    // The package name the stores know the application by.
    std::string m_applicationIdentifier{"com.zvk.pimbo"};
    // The version the stores show for the installed application.
    std::string m_applicationVersion{"1.0.0"};

    bool operator==(const DeviceInfo&) const = default;
};

} // namespace engine
