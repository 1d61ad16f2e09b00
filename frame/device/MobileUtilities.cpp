/*
 * Checks the camera permission, composes and shares the invitation, and opens the app's settings
 * page. The permission check and the settings call catch standard exceptions and log them, so
 * their callers need no handler; Share has none, so an exception on its way reaches the caller.
 */
#include "frame/device/MobileUtilities.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Intent.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/utils/StringExtensions.h"
#include "platform/nativeplugins/NativePermissions.h"
#include "platform/nativeplugins/NativeShare.h"

namespace frame {
namespace {

constexpr std::string_view APPLICATION_DETAILS_SETTINGS{"android.settings.APPLICATION_DETAILS_SETTINGS"};
constexpr std::string_view CATEGORY_DEFAULT{"android.intent.category.DEFAULT"};
// Starts the settings page in a task of its own.
constexpr int FLAG_ACTIVITY_NEW_TASK = 0x10000000;

// Looks the text up first and fills in the name afterwards: "* invites you" with the name "Ana"
// becomes "Ana invites you".
std::string WithUserName(std::string_view a_key, const std::string& a_userName) {
    return StringExtensions::Replace(ZVKLocalizationService::GetTextByKey(a_key), "*", a_userName);
}

} // namespace

bool MobileUtilities::HasNativeCameraPermission() {
    using platform::nativeplugins::NativePermission;
    using platform::nativeplugins::NativePermissions;
    using platform::nativeplugins::PermissionState;
    try {
        return NativePermissions::CheckPermission(NativePermission::Camera) != PermissionState::Denied;
    } catch (const std::exception& a_error) {
        engine::Log::Error(std::string("MobileUtilities: the camera permission check failed: ") + a_error.what());
        // A failed check is answered like a refusal, so the caller takes its no-camera path.
        return false;
    }
}

// One space joins the two texts but nothing is put before the link, so any gap there has to come
// from the end of the share text itself.
std::string MobileUtilities::InvitationText(const std::string& a_userName) {
    return WithUserName("PopUp_Retrail_YouFriend", a_userName) + " " + WithUserName("PopUp_Retrail_Share", a_userName) +
           std::string(PRODUCT_WEB_LINK);
}

void MobileUtilities::Share(const std::string& a_userName) {
    platform::nativeplugins::NativeShare()
        .SetText(InvitationText(a_userName))
        .SetTarget(platform::nativeplugins::NativeShare::WHATSAPP_PACKAGE)
        .Share();
}

void MobileUtilities::OpenNativeSettings() {
    try {
        engine::Intent intent;
        intent.m_action = APPLICATION_DETAILS_SETTINGS;
        // The details action takes the app to show from a "package:" URI, so the running app's own
        // identifier is appended.
        intent.m_data = "package:" + engine::Device::ApplicationIdentifier();
        intent.m_categories.emplace_back(CATEGORY_DEFAULT);
        intent.m_flags = FLAG_ACTIVITY_NEW_TASK;
        engine::Device::StartActivity(std::move(intent));
    } catch (const std::exception& a_error) {
        engine::Log::Error(std::string("MobileUtilities: the system settings could not be opened: ") + a_error.what());
    }
}

} // namespace frame
