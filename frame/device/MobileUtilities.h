#pragma once

#include <string>
#include <string_view>

namespace frame {

// The device-facing helpers of the native plug-in pack: the camera permission, sharing an invitation
// to a messaging app, and the app's page in the system settings.
//
//   if (!MobileUtilities::HasNativeCameraPermission()) ShowNoCameraPanel();
//   MobileUtilities::Share(player.UserName());      // "<friend text> <share text>https://…" to the messaging app
//
// Main thread only; reads engine::Device and the localisation tables.
class MobileUtilities {
public:
    // The product's web page, appended to every shared invitation. A setting.
    static constexpr std::string_view PRODUCT_WEB_LINK{"https://pimbo.zvk.games/download"};

    MobileUtilities() = delete;

    // Only a refusal gives false; granted and any other answer give true. An error on the way is logged
    // and gives false.
    [[nodiscard]] static bool HasNativeCameraPermission();
    // Shares the invitation texts, with every "*" replaced by the user name, and the web link.
    static void Share(const std::string& a_userName);
    [[nodiscard]] static std::string InvitationText(const std::string& a_userName);
    // Opens the app's details page in the system settings; an error is logged and swallowed.
    static void OpenNativeSettings();
};

} // namespace frame
