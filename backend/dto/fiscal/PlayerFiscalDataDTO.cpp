/*
 * Turns the form's edited values into the record that is sent, converting the expiry date to its
 * timestamp on the way; the photos contribute only their upload ids.
 */
#include "backend/dto/fiscal/PlayerFiscalDataDTO.h"

#include "backend/dto/fiscal/FiscalDataDTO.h"
#include "frame/utils/DateTimeExtensions.h"

namespace backend {

double PlayerFiscalDataDTO::ExpirationDouble() const {
    return frame::DateTimeExtensions::ToUniversalTimeStampWithOffset(m_expiration);
}

FiscalDataDTO PlayerFiscalDataDTO::ToFiscalDto() const {
    return FiscalDataDTO(m_name, m_surnames, ExpirationDouble(), m_fiscalAdress, m_accountPaypal, m_uploadIdDniFront,
                         m_uploadIdDniBack, ErrorFields(), true);
}

} // namespace backend
