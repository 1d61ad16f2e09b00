#pragma once
// The embedded backend's fiscal-data events and the review of what the player sent.
//
//   FiscalDataEvents fiscal(store);
//   fiscal.AddTo(events);
//   fiscal.Review(account, FiscalCheck::Refused, {"paypalEmail"});     // the operator refused the PayPal account
//
// Events: "FiscalData_GetFiscalData" (the data kept, with the status, the refused fields and whether a
// transfer runs), "FiscalData_UpdateFiscalData" (complete data, with a PayPal account no other player uses,
// replace the kept data and wait for review: status InProcess, answered as "fiscalDataUpdatedOk"; refused
// while a transfer runs, as the transfer pays the kept account) and "FiscalData_CheckPaypalAccountFree".
// Main thread.

#include <string>
#include <string_view>
#include <vector>

#include "localbackend/EventTable.h"

namespace localbackend {

class BackendStore;

enum class FiscalCheck { Refused, Validated };

class FiscalDataEvents {
public:
    // FiscalDataStatus: Unespecified 0 until data are sent, then InProcess 1 until the review.
    static constexpr std::int32_t STATUS_IN_PROCESS = 1;
    static constexpr std::int32_t STATUS_VALIDATED = 2;
    static constexpr std::int32_t STATUS_ERROR = 3;

    explicit FiscalDataEvents(const BackendStore& a_store) : m_store(a_store) {}
    FiscalDataEvents(const FiscalDataEvents&) = delete;
    FiscalDataEvents& operator=(const FiscalDataEvents&) = delete;

    void AddTo(EventTable& a_table) const;
    // Validates the data, or refuses the named fields (by their wire names; none names every field). Throws
    // std::invalid_argument naming an unknown field, and changes nothing then.
    static void Review(Account& a_account, FiscalCheck a_check, const std::vector<std::string>& a_refusedFields);
    // The wire names of the fields a review may refuse.
    [[nodiscard]] static std::vector<std::string_view> FieldNames();

private:
    [[nodiscard]] Json Update(EventCall& a_call) const;
    [[nodiscard]] bool IsPaypalTaken(std::string_view a_paypalEmail, std::string_view a_exceptPlayerId) const;

    const BackendStore& m_store;
};

} // namespace localbackend
