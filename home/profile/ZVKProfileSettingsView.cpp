/*
 * Wires the settings screen's buttons to its model and shows the two switches as the model reports
 * them. A tap on a switch only asks the model for a change; the picture follows when the model's
 * property notifies. Sharing is handled in the view itself, by a routine that opens the platform's
 * chooser and waits for focus. That routine and OnFocus work together through isFocus, while
 * isProcessing keeps a second share from starting.
 */
#include "home/profile/ZVKProfileSettingsView.h"

#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/device/Intent.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/device/MobileUtilities.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "frame/utils/StringExtensions.h"

namespace home {
namespace {

// A button reference that resolves to null is skipped, so a template without that button still
// constructs.
template <auto Method> void Wire(const engine::Ref<engine::ui::Button>& a_button, ZVKProfileSettingsView& a_view) {
    if (engine::ui::Button* button = a_button.Get())
        button->OnClick().AddListener(engine::Delegate<>::Bind<Method>(a_view));
}

// The two objects are always set to opposite states: for true, a_on is active and a_off inactive;
// for false, the reverse. Each is checked separately, so one may be absent.
void ShowSwitch(const engine::Ref<engine::SceneObject>& a_on, const engine::Ref<engine::SceneObject>& a_off,
                bool a_value) {
    if (engine::SceneObject* on = a_on.Get()) on->SetActive(a_value);
    if (engine::SceneObject* off = a_off.Get()) off->SetActive(!a_value);
}

} // namespace

void ZVKProfileSettingsView::OnConstruct() {
    using Self = ZVKProfileSettingsView;
    Wire<&Self::OnSwitchNotifications>(btnSwitchNotifications, *this);
    Wire<&Self::OnSwitchVibration>(btnSwitchVibration, *this);
    Wire<&Self::OnHowDoesItWork>(btnHowDoesItWork, *this);
    Wire<&Self::OnPrivacyPolicy>(btnPrivacyPolicy, *this);
    Wire<&Self::OnTermsOfUse>(btnTermsOfUse, *this);
    Wire<&Self::OnGameRules>(btnGameRules, *this);
    Wire<&Self::OnRateUs>(btnRateUs, *this);
    Wire<&Self::OnShareTheApp>(btnShareTheApp, *this);
    Wire<&Self::OnAboutPimbo>(btnAboutPimbo, *this);
    Wire<&Self::OnContact>(btnContactPimbo, *this);
    Wire<&Self::OnBack>(m_btnBack, *this);

    using Extensions = frame::ZVKReactivePropertyExtensions;
    // The immediate notification puts the switch in its current state as the screen opens, before
    // any tap.
    Extensions::AddTo(
        Model().NotificationsEnabled().Subscribe(frame::Listener<bool>::Bind<&Self::SwitchNotificationsButton>(*this),
                                                 frame::NotifyOnSubscribe::Yes),
        Disposables());
    Extensions::AddTo(
        Model().VibrationState().Subscribe(frame::Listener<bool>::Bind<&Self::SwitchVibrationButton>(*this),
                                           frame::NotifyOnSubscribe::Yes),
        Disposables());
}

void ZVKProfileSettingsView::SwitchNotificationsButton(const bool& a_on) {
    ShowSwitch(m_notificationsOn, m_notificationsOff, a_on);
}

void ZVKProfileSettingsView::SwitchVibrationButton(const bool& a_on) {
    ShowSwitch(m_vibrationOn, m_vibrationOff, a_on);
}

void ZVKProfileSettingsView::OnShareTheApp() {
    // Sent for every tap, including one that ShareText then ignores because a share is still
    // waiting.
    frame::MyAnalytics::Settings()[frame::SettingsAction::ShareApp].Send();
    ShareText();
}

void ZVKProfileSettingsView::ShareText() {
    if (isProcessing) return;
    StartRoutine(Share());
}

engine::Routine ZVKProfileSettingsView::Share() {
    const std::string subject = frame::ZVKLocalizationService::GetTextByKey("Settigns_Share");
    // The link replaces the [w] mark in the localized text, so "Play at [w]" would become "Play at
    // " followed by the link. A translation without the mark is shared without a link.
    const std::string message =
        frame::StringExtensions::Replace(frame::ZVKLocalizationService::GetTextByKey("ShareApp_Message"), "[w]",
                                         std::string(frame::MobileUtilities::PRODUCT_WEB_LINK));
    isProcessing = true;
    // The chooser takes the focus: the share ends when it comes back, not on a focus reported before it.
    isFocus = false;
    engine::Device::StartActivity(engine::Intent::SendText(subject, message, subject));
    // Typical course: isFocus is cleared above, the chooser takes the focus and OnFocus(false)
    // leaves it false, then the player returns and OnFocus(true) lets the routine go on. The
    // outcome of the share is not looked at, so a cancelled one ends the same way.
    co_await engine::wait::Until{[this] { return isFocus; }};
    // From here ShareText accepts taps again.
    isProcessing = false;
}

} // namespace home
