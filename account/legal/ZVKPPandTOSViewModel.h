#pragma once

#include <utility>

#include "account/legal/ZVKLegalTextViewModel.h"
#include "frame/navigation/ZVKPrivacyPolicyAndTermsComingFrom.h"
#include "services/session/ZVKRegisterDataTrain.h"

namespace account {

// The privacy policy and the terms of use: opened from the profile settings or from the registration's
// terms step, to which back returns (with the registration's train).
class ZVKPPandTOSViewModel final : public ZVKLegalTextViewModel {
public:
    ZVKPPandTOSViewModel(frame::ZVKPrivacyPolicyAndTermsComingFrom a_from, ZVKRegisterDataTrain a_train,
                         frame::INavigator& a_navigator)
        : ZVKLegalTextViewModel(a_navigator), m_from(a_from), m_train(std::move(a_train)) {}

    [[nodiscard]] frame::ZVKPrivacyPolicyAndTermsComingFrom From() const noexcept { return m_from; }

    // Throws std::out_of_range for an origin other than the two.
    void GoBack() override;

private:
    frame::ZVKPrivacyPolicyAndTermsComingFrom m_from;
    ZVKRegisterDataTrain m_train;
};

} // namespace account
