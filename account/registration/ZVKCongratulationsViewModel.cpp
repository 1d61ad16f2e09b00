/*
 * Closes the registration in one call: Continue sends three analytics events (the local hour
 * range, the phone's language and whether there is a gyroscope), then initialises the social SDK
 * and opens the home. The SDK comes before the navigation, so its initialisation has been called
 * by the time the home is asked for.
 */
#include "account/registration/ZVKCongratulationsViewModel.h"

#include "engine/core/DeviceClock.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/application/ZVKApplicationConfiguration.h"
#include "frame/device/CustomInput.h"
#include "frame/localization/SocialSdkExtensions.h"
#include "frame/navigation/INavigator.h"
#include "frame/utils/DateTime.h"
#include "platform/localization/ActiveLocalization.h"

namespace account {

using frame::MyAnalytics;
using frame::RegistrationAction;

std::string ZVKCongratulationsViewModel::HourRangeLabel(int a_localHour) {
    return std::to_string(a_localHour) + "-" + std::to_string(a_localHour + 1) + "h";
}

void ZVKCongratulationsViewModel::Continue() {
    // The device clock gives UTC milliseconds, which are turned into ticks and added to the Unix
    // epoch. The change to local time has to come before Hour() is read, since the label is meant
    // for the player's own hour: 17:40 local time reports "17-18h".
    const frame::DateTime now =
        frame::DateTime::UnixEpoch()
            .AddTicks(engine::DeviceClock::UtcNowUnixMilliseconds() * frame::DateTime::TicksPerMillisecond)
            .ToLocalTime();
    MyAnalytics::Registration()[RegistrationAction::RegisterComplete].Send(HourRangeLabel(now.Hour()));
    MyAnalytics::Global()[frame::GlobalAction::IdiomaTelefonoRegistro].Send(
        platform::ActiveLocalization::Package().CurrentLanguage());
    // Sent as the words "True" and "False", because a bool put into a text would not give these by
    // itself.
    MyAnalytics::Registration()[RegistrationAction::RegisterGyro].Send(frame::CustomInput::HasGyro() ? "True"
                                                                                                     : "False");
    frame::SocialSdkExtensions::Initialize(m_socialSdk, frame::ZVKApplicationConfiguration::ActiveEnvironment());
    Navigator().Home(frame::NavigateFrom::Undefined);
}

} // namespace account
