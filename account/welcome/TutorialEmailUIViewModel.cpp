/*
 * Both ways out of the e-mail capture lead to the navigator's Welcome; a sent address also reports
 * an analytics hit first.
 */
#include "account/welcome/TutorialEmailUIViewModel.h"

#include "frame/analytics/MyAnalytics.h"
#include "frame/navigation/INavigator.h"

namespace account {

void TutorialEmailUIViewModel::EmailSent() {
    frame::MyAnalytics::Tutorial()[frame::TutorialAction::EnterEmailGiroMal].Send();
    Navigator().Welcome();
}

void TutorialEmailUIViewModel::GoBack() {
    Navigator().Welcome();
}

} // namespace account
