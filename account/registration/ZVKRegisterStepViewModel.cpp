/*
 * Keeps a registration resumable by saving or removing its train in the register storage, and
 * guards the steps' moves by flow type. Saving and removing share one key, so a later save takes
 * the place of the earlier one.
 */
#include "account/registration/ZVKRegisterStepViewModel.h"

#include <stdexcept>
#include <string>

#include "frame/storage/ComplexLocalStorage.h"

namespace account {

void ZVKRegisterStepViewModel::SaveTrain() const {
    m_authentication.RegisterStorage().Save(ZVKRegisterDataTrain::PendingRegisterKey, m_train);
}

void ZVKRegisterStepViewModel::ForgetTrain() const {
    m_authentication.RegisterStorage().Remove(ZVKRegisterDataTrain::PendingRegisterKey);
}

// The flow type goes into the message as its number, next to the operation, to show which flow
// reached which move.
void ZVKRegisterStepViewModel::RequireNativeRegistration(std::string_view a_operation) const {
    if (m_train.MinizeType() != MinizeAppFlowType::RegistrationNative)
        throw std::out_of_range(std::string(a_operation) + ": the registration train's flow type " +
                                std::to_string(static_cast<int>(m_train.MinizeType())) +
                                " is not the native registration");
}

} // namespace account
