/*
 * Stores the outcome of a payout and prints it as one text joined by underscores.
 */
#include "backend/dto/notification/events/ZVKTransferMoneyEventData.h"

#include <utility>

#include "backend/dto/notification/events/EventDataText.h"

namespace services {

ZVKTransferMoneyEventData::ZVKTransferMoneyEventData(bool a_success, std::string a_error, std::string a_moneyTransferId,
                                                     store::FiscalDataStatus a_fiscalDataStatus)
    : m_moneyTransferId(std::move(a_moneyTransferId)), m_success(a_success), m_error(std::move(a_error)),
      m_fiscalDataStatus(a_fiscalDataStatus) {}

// The status isn't printed. An empty error leaves a closing underscore, so a successful transfer 9
// gives ZVKTransferMoneyEventData_9_True_.
std::string ZVKTransferMoneyEventData::ToString() const {
    std::string text("ZVKTransferMoneyEventData_");
    text += m_moneyTransferId;
    text += '_';
    text += EventDataFlagText(m_success);
    text += '_';
    text += m_error;
    return text;
}

} // namespace services
