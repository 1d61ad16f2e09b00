#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "home/profile/ZVKProfileSettingsViewModel.h"

namespace home {

// The settings screen ("ProfileSettings"): the push and vibration switches and the links to how the game
// works, the privacy policy, the terms, the game rules, the store page, sharing, the about screen and
// contact. Back, by button or device key, leads home; the AR camera sleeps meanwhile.
//
//   Navigator().ProfileSettings();     // the navigator builds the model and opens the template
//
// A share hands the text to the platform's chooser and ignores further taps until the app has its focus
// back. Main thread only.
class ZVKProfileSettingsView final
    : public engine::CopyableComponent<ZVKProfileSettingsView, frame::ZVKViewBase<ZVKProfileSettingsViewModel>> {
public:
    ZVKProfileSettingsView() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKProfileSettingsView;
        return engine::json::FieldList(
            Field("m_notificationsOn", &Self::m_notificationsOn),
            Field("m_notificationsOff", &Self::m_notificationsOff), Field("m_vibrationOn", &Self::m_vibrationOn),
            Field("m_vibrationOff", &Self::m_vibrationOff),
            Field("btnSwitchNotifications", &Self::btnSwitchNotifications),
            Field("btnSwitchVibration", &Self::btnSwitchVibration), Field("btnHowDoesItWork", &Self::btnHowDoesItWork),
            Field("btnPrivacyPolicy", &Self::btnPrivacyPolicy), Field("btnTermsOfUse", &Self::btnTermsOfUse),
            Field("btnGameRules", &Self::btnGameRules), Field("btnRateUs", &Self::btnRateUs),
            Field("btnShareTheApp", &Self::btnShareTheApp), Field("btnAboutPimbo", &Self::btnAboutPimbo),
            Field("btnContactPimbo", &Self::btnContactPimbo), Field("m_btnBack", &Self::m_btnBack));
    }

    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return std::nullopt; }
    void BackButtonAction() override { Model().BackToHome(); }

    // Whether a share waits for the app's focus to come back.
    [[nodiscard]] bool IsSharing() const noexcept { return isProcessing; }

protected:
    void OnConstruct() override;
    void OnFocus(bool a_hasFocus) override { isFocus = a_hasFocus; }

private:
    void SwitchNotificationsButton(const bool& a_on);
    void SwitchVibrationButton(const bool& a_on);
    void OnShareTheApp();
    void ShareText();
    [[nodiscard]] engine::Routine Share();

    void OnSwitchNotifications() { Model().UpdateEnabledPushNotifications(); }
    void OnSwitchVibration() { Model().UpdateEnabledVibration(); }
    void OnHowDoesItWork() { Model().GoToOnBoarding(); }
    void OnPrivacyPolicy() { Model().GoToPrivacyPolicy(); }
    void OnTermsOfUse() { Model().GoToTermsOfUse(); }
    void OnGameRules() { Model().GoToGameRules(); }
    void OnRateUs() { Model().RateApp(); }
    void OnAboutPimbo() { Model().GoToAboutPimbo(); }
    void OnContact() { Model().Contact(); }
    void OnBack() { BackButtonAction(); }

    engine::Ref<engine::SceneObject> m_notificationsOn;
    engine::Ref<engine::SceneObject> m_notificationsOff;
    engine::Ref<engine::SceneObject> m_vibrationOn;
    engine::Ref<engine::SceneObject> m_vibrationOff;
    engine::Ref<engine::ui::Button> btnSwitchNotifications;
    engine::Ref<engine::ui::Button> btnSwitchVibration;
    engine::Ref<engine::ui::Button> btnHowDoesItWork;
    engine::Ref<engine::ui::Button> btnPrivacyPolicy;
    engine::Ref<engine::ui::Button> btnTermsOfUse;
    engine::Ref<engine::ui::Button> btnGameRules;
    engine::Ref<engine::ui::Button> btnRateUs;
    engine::Ref<engine::ui::Button> btnShareTheApp;
    engine::Ref<engine::ui::Button> btnAboutPimbo;
    engine::Ref<engine::ui::Button> btnContactPimbo;
    engine::Ref<engine::ui::Button> m_btnBack;
    // The application's focus as last reported.
    bool isFocus{};
    bool isProcessing{};
};

} // namespace home
