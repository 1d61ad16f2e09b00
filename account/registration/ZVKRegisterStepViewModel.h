#pragma once

#include <string_view>
#include <utility>

#include "frame/mvvm/ZVKViewModelBase.h"
#include "services/session/IAuthenticationManager.h"
#include "services/session/ZVKRegisterDataTrain.h"

namespace account {

// The registration steps: each keeps the train it was given; the steps after the name mark the train
// with the step reached and store it under "PENDING_REGISTER" as they open, so that a restart resumes
// there.
//
//   class ZVKRegisterEmailViewModel : public ZVKRegisterStepViewModel {
//       … : ZVKRegisterStepViewModel(session, std::move(train), navigator, RegisterFromFlowType::Mail) {}
//   };
//
// Main thread only; identity type.
class ZVKRegisterStepViewModel : public frame::ZVKViewModelBase {
public:
    [[nodiscard]] const ZVKRegisterDataTrain& Train() const noexcept { return m_train; }
    [[nodiscard]] ZVKRegisterDataTrain& Train() noexcept { return m_train; }
    [[nodiscard]] services::IAuthenticationManager& Manager() const noexcept { return m_authentication; }

    // The stored train
    // Keeps the train as it is now under "PENDING_REGISTER".
    void SaveTrain() const;
    // Drops the stored train, if any: the registration is over or abandoned.
    void ForgetTrain() const;

    // Moving on is for the native registration only: any other flow throws std::out_of_range naming the
    // operation, and the screen stays.
    void RequireNativeRegistration(std::string_view a_operation) const;

protected:
    ZVKRegisterStepViewModel(services::IAuthenticationManager& a_authentication, ZVKRegisterDataTrain a_train,
                             frame::INavigator& a_navigator)
        : ZVKViewModelBase(a_navigator), m_authentication(a_authentication), m_train(std::move(a_train)) {}
    // A step that marks the train with itself and stores it.
    ZVKRegisterStepViewModel(services::IAuthenticationManager& a_authentication, ZVKRegisterDataTrain a_train,
                             frame::INavigator& a_navigator, RegisterFromFlowType a_step)
        : ZVKRegisterStepViewModel(a_authentication, std::move(a_train), a_navigator) {
        m_train.SetRegisterFrom(a_step);
        SaveTrain();
    }

private:
    services::IAuthenticationManager& m_authentication;
    ZVKRegisterDataTrain m_train;
};

} // namespace account
