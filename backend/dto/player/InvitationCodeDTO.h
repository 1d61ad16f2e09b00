/*
 * Carries the result of an invitation-code check; with no setters, its values come in through the
 * JSON field list.
 */
#pragma once

#include <string>

#include "engine/json/FieldList.h"

namespace backend {

// The answer of an invitation-code validation.
class InvitationCodeDTO {
public:
    // Fields
    [[nodiscard]] int Retries() const { return m_retries; }
    [[nodiscard]] int MaxRetries() const { return m_maxRetries; }
    [[nodiscard]] const std::string& InvitationCode() const { return m_invitationCode; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("retries", &InvitationCodeDTO::m_retries),
                                       Field("maxRetries", &InvitationCodeDTO::m_maxRetries),
                                       Field("invitationCode", &InvitationCodeDTO::m_invitationCode));
    }
    bool operator==(const InvitationCodeDTO&) const = default;

private:
    // Both counts start at 0 and are not compared with each other here, so a caller that works out
    // the remaining tries must cope with a result of zero or less.
    int m_retries{};
    int m_maxRetries{};
    std::string m_invitationCode;
};

} // namespace backend
