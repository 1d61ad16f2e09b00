#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/json/FieldList.h"

namespace account {

// Which flow made a registration train.
enum class MinizeAppFlowType : int {
    RegistrationNative = 2,
    ForgotPassword = 4,
};

// The last registration step reached, where an interrupted registration resumes.
enum class RegisterFromFlowType : int {
    Undefained = 0,
    Pass = 1,
    Mail = 2,
    Terms = 3,
    UserInvitation = 4,
};

// The data of an unfinished registration, carried from step to step and kept under "PENDING_REGISTER"
// from the password step on, so that a restart resumes at the step reached.
//
//   ZVKRegisterDataTrain train(MinizeAppFlowType::RegistrationNative);
//   train.SetName("pimbofan");
//   train.SetRegisterFrom(RegisterFromFlowType::Mail);
//   authenticationManager.RegisterStorage().Save(ZVKRegisterDataTrain::PendingRegisterKey, train);
//
// A plain record; its JSON members are MinizeType, RegisterFrom, name and mail, in this order.
class ZVKRegisterDataTrain {
public:
    static constexpr std::string_view PendingRegisterKey{"PENDING_REGISTER"};

    ZVKRegisterDataTrain() = default;
    explicit ZVKRegisterDataTrain(MinizeAppFlowType a_flowType) : m_MinizeType(a_flowType) {}

    // Fields
    [[nodiscard]] MinizeAppFlowType MinizeType() const { return m_MinizeType; }
    [[nodiscard]] RegisterFromFlowType RegisterFrom() const { return m_RegisterFrom; }
    void SetRegisterFrom(RegisterFromFlowType a_step) { m_RegisterFrom = a_step; }
    [[nodiscard]] const std::string& Name() const { return m_name; }
    void SetName(std::string a_name) { m_name = std::move(a_name); }
    [[nodiscard]] const std::string& Mail() const { return m_mail; }
    // E-mail addresses are kept in lower case, whatever the player typed.
    void SetMail(std::string_view a_mail);

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("MinizeType", &ZVKRegisterDataTrain::m_MinizeType),
                                       Field("RegisterFrom", &ZVKRegisterDataTrain::m_RegisterFrom),
                                       Field("name", &ZVKRegisterDataTrain::m_name),
                                       Field("mail", &ZVKRegisterDataTrain::m_mail));
    }
    bool operator==(const ZVKRegisterDataTrain&) const = default;

private:
    MinizeAppFlowType m_MinizeType{MinizeAppFlowType::RegistrationNative};
    RegisterFromFlowType m_RegisterFrom{RegisterFromFlowType::Undefained};
    std::string m_name;
    std::string m_mail;
};

} // namespace account
