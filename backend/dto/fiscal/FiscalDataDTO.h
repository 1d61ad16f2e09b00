/*
 * Carries one player's fiscal data between JSON and the code that shows or edits it. A record is
 * filled either through the Fields() mapping or by the long constructor, and has no setters
 * afterwards. The validation result travels inside it as an ErrorFields object, next to a separate
 * status value.
 */
#pragma once

#include <string>

#include "backend/dto/fiscal/ErrorFields.h"
#include "backend/dto/fiscal/FiscalDataStatus.h"
#include "engine/json/FieldList.h"
#include "frame/utils/DateTime.h"

namespace backend {

// The player's fiscal data, as "FiscalData_GetFiscalData" answers it and "FiscalData_UpdateFiscalData"
// sends it. A record without error flags holds no errors.
class FiscalDataDTO {
public:
    FiscalDataDTO() = default;
    // The status starts Unespecified: only the backend validates.
    FiscalDataDTO(std::string a_name, std::string a_lastName, double a_expirationDateDNI, std::string a_fiscalAdress,
                  std::string a_paypalEmail, std::string a_uploadDNIFront, std::string a_uploadDNIBack,
                  backend::ErrorFields a_errorFields, bool a_moneyTransferInProcess);

    // Looks at the flags only; DataStatus() is not consulted, so the two have to be read
    // separately.
    [[nodiscard]] bool HaveErrors() const { return m_errorFields.Any(); }

    // Fields
    [[nodiscard]] const std::string& Name() const { return m_name; }
    [[nodiscard]] const std::string& LastName() const { return m_lastName; }
    // A millisecond timestamp (UTC).
    [[nodiscard]] double ExpirationDateDni() const { return m_expirationDateDNI; }
    // Converts the timestamp on each call; nothing is cached.
    [[nodiscard]] frame::DateTime ExpirationDataDniDateTime() const;
    [[nodiscard]] const std::string& FiscalAdress() const { return m_fiscalAdress; }
    [[nodiscard]] const std::string& PaypalEmail() const { return m_paypalEmail; }
    // A text here, whereas the getter of the same name in ErrorFields is the flag that rejects it.
    [[nodiscard]] const std::string& UploadDniFront() const { return m_uploadDNIFront; }
    [[nodiscard]] const std::string& UploadDniBack() const { return m_uploadDNIBack; }
    [[nodiscard]] bool MoneyTransferInProcess() const { return m_moneyTransferInProcess; }
    [[nodiscard]] store::FiscalDataStatus DataStatus() const { return m_fiscalDataStatus; }
    // Like the text getters, this returns a reference into the record, valid only while the record
    // lives.
    [[nodiscard]] const backend::ErrorFields& ErrorField() const { return m_errorFields; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        // A new member needs a pair here as well, or it stays out of the JSON form. The error
        // flags nest as an object of their own under "errorFields".
        return engine::json::FieldList(
            Field("name", &FiscalDataDTO::m_name), Field("lastName", &FiscalDataDTO::m_lastName),
            Field("expirationDateDNI", &FiscalDataDTO::m_expirationDateDNI),
            Field("fiscalAdress", &FiscalDataDTO::m_fiscalAdress), Field("paypalEmail", &FiscalDataDTO::m_paypalEmail),
            Field("uploadDNIFront", &FiscalDataDTO::m_uploadDNIFront),
            Field("uploadDNIBack", &FiscalDataDTO::m_uploadDNIBack),
            Field("moneyTransferInProcess", &FiscalDataDTO::m_moneyTransferInProcess),
            Field("fiscalDataStatus", &FiscalDataDTO::m_fiscalDataStatus),
            Field("errorFields", &FiscalDataDTO::m_errorFields));
    }
    // Compares every member, status and error flags included, and the timestamp as an exact
    // double.
    bool operator==(const FiscalDataDTO&) const = default;

private:
    std::string m_name;
    std::string m_lastName;
    // A double keeps whole milliseconds exact up to 2^53. A float near 1.7e12 could only step by
    // 131072 ms, over two minutes.
    double m_expirationDateDNI{};
    std::string m_fiscalAdress;
    std::string m_paypalEmail;
    std::string m_uploadDNIFront;
    std::string m_uploadDNIBack;
    bool m_moneyTransferInProcess{};
    store::FiscalDataStatus m_fiscalDataStatus{store::FiscalDataStatus::Unespecified};
    backend::ErrorFields m_errorFields;
};

} // namespace backend
