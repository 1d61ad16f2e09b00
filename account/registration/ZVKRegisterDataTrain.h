#pragma once

#include <string>

namespace account {

// The last registration step reached, stored with the train so that a later start resumes there.
enum class RegisterFromFlowType : int {
    Undefained = 0,
    Pass = 1,
    Mail = 2,
    Terms = 3,
    UserInvitation = 4,
};

enum class MinizeAppFlowType : int {
    RegistrationNative = 0,
    ForgotPassword = 1,
};

// The data of an unfinished registration, carried from screen to screen.
class ZVKRegisterDataTrain {
public:
    static constexpr const char* PendingRegisterKey = "PENDING_REGISTER";

    [[nodiscard]] const std::string& Name() const noexcept { return name; }

    std::string name;
    std::string mail;
    RegisterFromFlowType RegisterFrom{RegisterFromFlowType::Undefained};
    MinizeAppFlowType MinizeType{MinizeAppFlowType::RegistrationNative};

    bool operator==(const ZVKRegisterDataTrain&) const = default;
};

} // namespace account
