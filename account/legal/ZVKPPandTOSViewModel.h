#pragma once

#include <utility>

#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/navigation/ZVKPrivacyPolicyAndTermsComingFrom.h"
#include "services/session/ZVKRegisterDataTrain.h"

namespace account {

class ZVKPPandTOSViewModel final : public frame::ZVKViewModelBase {
public:
    ZVKPPandTOSViewModel(frame::ZVKPrivacyPolicyAndTermsComingFrom a_from, ZVKRegisterDataTrain a_train,
                         frame::INavigator& a_navigator)
        : ZVKViewModelBase(a_navigator), m_from(a_from), m_train(std::move(a_train)) {}

    [[nodiscard]] frame::ZVKPrivacyPolicyAndTermsComingFrom From() const noexcept { return m_from; }

private:
    frame::ZVKPrivacyPolicyAndTermsComingFrom m_from;
    ZVKRegisterDataTrain m_train;
};

} // namespace account
