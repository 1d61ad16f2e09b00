#pragma once

#include <string>
#include <string_view>

#include "frame/mvvm/ZVKViewModelBase.h"

namespace platform {
class SocialSdk;
}

namespace account {

// The end of a registration: the completed registration is reported, the social SDK started and the
// home opened.
class ZVKCongratulationsViewModel final : public frame::ZVKViewModelBase {
public:
    static constexpr std::string_view RETRY_POPUP_PATH{"Presentation/Monocomponent/ZVKMonoPopUpRetry"};

    ZVKCongratulationsViewModel(frame::INavigator& a_navigator, platform::SocialSdk& a_socialSdk)
        : ZVKViewModelBase(a_navigator), m_socialSdk(a_socialSdk) {}

    // The hour range a registration finished in, from the local hour: 17 gives "17-18h", 23 "23-24h".
    [[nodiscard]] static std::string HourRangeLabel(int a_localHour);

    void Continue();

private:
    platform::SocialSdk& m_socialSdk;
};

} // namespace account
