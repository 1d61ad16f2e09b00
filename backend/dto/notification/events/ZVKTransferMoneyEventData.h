/*
 * Reports how a money claim ended, together with a fiscal-data status. The record is filled by the
 * constructor or through its JSON field list, and the getters offer no way to alter it. Equality
 * covers all four members, the printed text three.
 */
#pragma once

#include <string>

#include "backend/dto/fiscal/FiscalDataStatus.h"
#include "engine/json/FieldList.h"

namespace services {

// The backend has paid out (or failed to pay out) a money claim.
class ZVKTransferMoneyEventData {
public:
    ZVKTransferMoneyEventData() = default;
    // The error comes before the transfer id here but after it among the members, and both are
    // strings, so a swap still compiles.
    ZVKTransferMoneyEventData(bool a_success, std::string a_error, std::string a_moneyTransferId,
                              store::FiscalDataStatus a_fiscalDataStatus);

    // "ZVKTransferMoneyEventData_" + moneyTransferId + "_" + True or False + "_" + error.
    [[nodiscard]] std::string ToString() const;

    // Fields
    [[nodiscard]] const std::string& MoneyTransferId() const { return m_moneyTransferId; }
    [[nodiscard]] bool Success() const { return m_success; }
    [[nodiscard]] const std::string& Error() const { return m_error; }
    // Inside the class this name means the getter, so the enum needs its store:: prefix.
    [[nodiscard]] store::FiscalDataStatus FiscalDataStatus() const { return m_fiscalDataStatus; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        using Self = ZVKTransferMoneyEventData;
        return engine::json::FieldList(Field("moneyTransferId", &Self::m_moneyTransferId),
                                       Field("success", &Self::m_success), Field("error", &Self::m_error),
                                       Field("fiscalDataStatus", &Self::m_fiscalDataStatus));
    }
    bool operator==(const ZVKTransferMoneyEventData&) const = default;

private:
    std::string m_moneyTransferId;
    // False by default, so an event that was never filled doesn't read as a payout made.
    bool m_success{};
    std::string m_error;
    store::FiscalDataStatus m_fiscalDataStatus{store::FiscalDataStatus::Unespecified};
};

} // namespace services
