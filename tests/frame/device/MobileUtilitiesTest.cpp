/*
 * Checks the camera permission, the invitation text and the two intents sent to the system, all
 * against a simulated device. Permission answers are planted before the call, and texts come from
 * localization tables that the fixture loads in English. Sharing and opening the settings page are
 * judged by the last intent the device recorded.
 */
#include "frame/device/MobileUtilities.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/device/Intent.h"
#include "platform/nativeplugins/NativePermissions.h"
#include "tests/support/DeviceRuntimeFixture.h"
#include "tests/platform/localization/ScopedLocalization.h"

namespace frame {
namespace {

using platform::nativeplugins::NativePermission;
using platform::nativeplugins::NativePermissions;
using platform::nativeplugins::PermissionState;

class MobileUtilitiesTest : public tests::DeviceRuntimeFixture {
protected:
    // Answers and failures are planted through static calls, so without this reset they could
    // carry over into the next test.
    ~MobileUtilitiesTest() override { NativePermissions::Reset(); }

    // Needs at least one recorded intent, because back() on an empty list is undefined.
    [[nodiscard]] const engine::Intent& LastIntent() const { return m_device.Intents().Recorded().back(); }

    platform::ScopedLocalization m_localization{platform::SHIPPED_TABLES, "English"};
};

struct PermissionCase {
    std::string_view m_name;
    PermissionState m_answer;
    bool m_allowed;
};

class CameraPermissionTest : public MobileUtilitiesTest, public testing::WithParamInterface<PermissionCase> {};

TEST_P(CameraPermissionTest, OnlyARefusalKeepsTheCameraOut) {
    NativePermissions::SetAnswer(NativePermission::Camera, GetParam().m_answer);
    EXPECT_EQ(MobileUtilities::HasNativeCameraPermission(), GetParam().m_allowed);
}

// ShouldAsk counts as allowed: not having been asked yet is no refusal, so only Denied gives
// false.
INSTANTIATE_TEST_SUITE_P(Answers, CameraPermissionTest,
                         testing::Values(PermissionCase{"Denied", PermissionState::Denied, false},
                                         PermissionCase{"Granted", PermissionState::Granted, true},
                                         PermissionCase{"ShouldAsk", PermissionState::ShouldAsk, true}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(MobileUtilitiesTest, AFailingPermissionCheckIsLoggedAndKeepsTheCameraOut) {
    // A failing check has no answer to give, and that must count as no permission.
    NativePermissions::SetFailure(NativePermission::Camera, "plug-in not initialised");
    const engine::LogCapture log;
    EXPECT_FALSE(MobileUtilities::HasNativeCameraPermission());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "plug-in not initialised"));
}

TEST_F(MobileUtilitiesTest, SharesBothInvitationTextsWithTheUserNameAndTheLinkToTheMessagingApp) {
    MobileUtilities::Share("ana");

    const engine::Intent& shared = LastIntent();
    EXPECT_EQ(shared.m_action, engine::Intent::ActionSend);
    EXPECT_EQ(shared.m_package, "com.whatsapp");
    // This is an ASSERT because the lines below index the first extra.
    ASSERT_EQ(shared.m_extras.size(), 1u);
    EXPECT_EQ(shared.m_extras[0].m_name, engine::Intent::ExtraText);
    // The user name fills two places, in the greeting and as the sign-up code, and the link
    // follows the colon with no space added.
    EXPECT_EQ(shared.m_extras[0].m_value,
              "Your friend ana invites you to play Pimbo. Sign up with the code ana and win prizes:" +
                  std::string(MobileUtilities::PRODUCT_WEB_LINK));
}

TEST_F(MobileUtilitiesTest, TextsWithoutAMarkerAreSharedUnchanged) {
    // Switches to tables whose texts have no place for the name, so "ana" must not show up and
    // only the link is added.
    const platform::ScopedLocalization plain{"tests/frame/device/fixtures", "English"};
    EXPECT_EQ(MobileUtilities::InvitationText("ana"),
              "Join me in Pimbo. Download it here: " + std::string(MobileUtilities::PRODUCT_WEB_LINK));
}

TEST_F(MobileUtilitiesTest, OpensTheAppsPageInTheSystemSettings) {
    MobileUtilities::OpenNativeSettings();
    const engine::Intent& opened = LastIntent();
    EXPECT_EQ(opened.m_action, "android.settings.APPLICATION_DETAILS_SETTINGS");
    EXPECT_EQ(opened.m_data, "package:com.zvk.pimbo");
    EXPECT_EQ(opened.m_categories, (std::vector<std::string>{"android.intent.category.DEFAULT"}));
    EXPECT_EQ(opened.m_flags, 0x10000000);
}

} // namespace
} // namespace frame
