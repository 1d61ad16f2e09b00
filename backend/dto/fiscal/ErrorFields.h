/*
 * Holds one rejection flag per checked fiscal field and maps the flags to JSON. FiscalDataDTO
 * carries one of these and asks Any() whether the record has errors. The flags are set by the
 * constructor or through the Fields() mapping, as there are no setters.
 */
#pragma once

#include "engine/json/FieldList.h"

namespace backend {

// Which fiscal-data fields a validation rejected, one flag each.
class ErrorFields {
public:
    // Every flag starts false through its member initialiser, so a default object reports no
    // errors.
    ErrorFields() = default;
    // Seven adjacent bools: swapped arguments still compile, so keep to the order of the members.
    ErrorFields(bool a_name, bool a_lastName, bool a_expirationDateDNI, bool a_fiscalAdress, bool a_paypalEmail,
                bool a_uploadDNIFront, bool a_uploadDNIBack)
        : m_name(a_name), m_lastName(a_lastName), m_expirationDateDNI(a_expirationDateDNI),
          m_fiscalAdress(a_fiscalAdress), m_paypalEmail(a_paypalEmail), m_uploadDNIFront(a_uploadDNIFront),
          m_uploadDNIBack(a_uploadDNIBack) {}

    // A new flag must be added to this chain too, or its rejection would not count as an error.
    [[nodiscard]] bool Any() const {
        return m_name || m_lastName || m_expirationDateDNI || m_fiscalAdress || m_paypalEmail || m_uploadDNIFront ||
               m_uploadDNIBack;
    }

    // Fields
    [[nodiscard]] bool Name() const { return m_name; }
    [[nodiscard]] bool LastName() const { return m_lastName; }
    [[nodiscard]] bool ExpirationDateDni() const { return m_expirationDateDNI; }
    [[nodiscard]] bool FiscalAdress() const { return m_fiscalAdress; }
    [[nodiscard]] bool PaypalEmail() const { return m_paypalEmail; }
    [[nodiscard]] bool UploadDniFront() const { return m_uploadDNIFront; }
    [[nodiscard]] bool UploadDniBack() const { return m_uploadDNIBack; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        // The keys are the JSON names, so the spelling of "fiscalAdress" has to stay as long as
        // the other side uses it.
        return engine::json::FieldList(Field("name", &ErrorFields::m_name), Field("lastName", &ErrorFields::m_lastName),
                                       Field("expirationDateDNI", &ErrorFields::m_expirationDateDNI),
                                       Field("fiscalAdress", &ErrorFields::m_fiscalAdress),
                                       Field("paypalEmail", &ErrorFields::m_paypalEmail),
                                       Field("uploadDNIFront", &ErrorFields::m_uploadDNIFront),
                                       Field("uploadDNIBack", &ErrorFields::m_uploadDNIBack));
    }
    bool operator==(const ErrorFields&) const = default;

private:
    bool m_name{};
    bool m_lastName{};
    bool m_expirationDateDNI{};
    bool m_fiscalAdress{};
    bool m_paypalEmail{};
    bool m_uploadDNIFront{};
    bool m_uploadDNIBack{};
};

} // namespace backend
