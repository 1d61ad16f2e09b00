/*
 * Holds the out-of-line parts of the fiscal record: building it from its values, and turning the
 * stored expiry timestamp into a DateTime.
 */
#include "backend/dto/fiscal/FiscalDataDTO.h"

#include <utility>

#include "frame/utils/DateTimeExtensions.h"

namespace backend {

// The text arguments are taken by value and moved, so a caller passing temporaries pays no copy.
// m_fiscalDataStatus is not in the list and keeps its member initialiser.
FiscalDataDTO::FiscalDataDTO(std::string a_name, std::string a_lastName, double a_expirationDateDNI,
                             std::string a_fiscalAdress, std::string a_paypalEmail, std::string a_uploadDNIFront,
                             std::string a_uploadDNIBack, backend::ErrorFields a_errorFields,
                             bool a_moneyTransferInProcess)
    : m_name(std::move(a_name)), m_lastName(std::move(a_lastName)), m_expirationDateDNI(a_expirationDateDNI),
      m_fiscalAdress(std::move(a_fiscalAdress)), m_paypalEmail(std::move(a_paypalEmail)),
      m_uploadDNIFront(std::move(a_uploadDNIFront)), m_uploadDNIBack(std::move(a_uploadDNIBack)),
      m_moneyTransferInProcess(a_moneyTransferInProcess), m_errorFields(a_errorFields) {}

frame::DateTime FiscalDataDTO::ExpirationDataDniDateTime() const {
    return frame::DateTimeExtensions::TimeStampToDateTime(m_expirationDateDNI);
}

} // namespace backend
