#pragma once

#include <utility>

#include "frame/mvvm/ZVKViewModelBase.h"
#include "services/session/IAuthenticationManager.h"
#include "services/session/ZVKRegisterDataTrain.h"

namespace account {

// The registration steps: each keeps the train it was given; the steps after the name mark the train
// with the step reached.
class ZVKRegisterStepViewModel : public frame::ZVKViewModelBase {
public:
    [[nodiscard]] const ZVKRegisterDataTrain& Train() const noexcept { return m_train; }

protected:
    ZVKRegisterStepViewModel(services::IAuthenticationManager& a_authentication, ZVKRegisterDataTrain a_train,
                             frame::INavigator& a_navigator)
        : ZVKViewModelBase(a_navigator), m_authentication(a_authentication), m_train(std::move(a_train)) {}
    ZVKRegisterStepViewModel(services::IAuthenticationManager& a_authentication, ZVKRegisterDataTrain a_train,
                             frame::INavigator& a_navigator, RegisterFromFlowType a_step)
        : ZVKRegisterStepViewModel(a_authentication, std::move(a_train), a_navigator) {
        m_train.SetRegisterFrom(a_step);
    }

private:
    services::IAuthenticationManager& m_authentication;
    ZVKRegisterDataTrain m_train;
};

} // namespace account
