/*
 * Chooses back's destination from the origin kept since construction; the registration branch also
 * hands over the kept train.
 */
#include "account/legal/ZVKPPandTOSViewModel.h"

#include <stdexcept>
#include <string>

#include "frame/navigation/INavigator.h"

namespace account {

void ZVKPPandTOSViewModel::GoBack() {
    switch (m_from) {
    case frame::ZVKPrivacyPolicyAndTermsComingFrom::Register:
        Navigator().RegisterTermsConditions(m_train);
        return;
    case frame::ZVKPrivacyPolicyAndTermsComingFrom::Profile:
        Navigator().ProfileSettings();
        return;
    }
    // Reached when m_from matches neither case; the message carries its number.
    throw std::out_of_range("ZVKPPandTOSViewModel::GoBack: unhandled origin " +
                            std::to_string(static_cast<int>(m_from)));
}

} // namespace account
