/*
 * Stores the outcome of a fiscal-data check and prints it as one text joined by underscores.
 */
#include "backend/dto/notification/events/ZVKFiscalDataValidationEventData.h"

#include <utility>

#include "backend/dto/notification/events/EventDataText.h"

namespace services {

ZVKFiscalDataValidationEventData::ZVKFiscalDataValidationEventData(bool a_validated, std::string a_error,
                                                                   std::string a_fiscalDataId,
                                                                   store::FiscalDataStatus a_fiscalDataStatus)
    : m_fiscalDataId(std::move(a_fiscalDataId)), m_validated(a_validated), m_error(std::move(a_error)),
      m_fiscalDataStatus(a_fiscalDataStatus) {}

// The status is left out, so two events that differ only in it print alike. With no error the text
// ends in an underscore: id 7, validated, gives FiscalDataValidationEventData_7_True_.
std::string ZVKFiscalDataValidationEventData::ToString() const {
    std::string text("FiscalDataValidationEventData_");
    text += m_fiscalDataId;
    text += '_';
    text += EventDataFlagText(m_validated);
    text += '_';
    text += m_error;
    return text;
}

} // namespace services
