/*
 * Describes the verdict on a player's fiscal data as a record with a JSON field list, read-only
 * getters and a printed form.
 */
#pragma once

#include <string>

#include "backend/dto/fiscal/FiscalDataStatus.h"
#include "engine/json/FieldList.h"

namespace services {

// The backend has validated (or rejected) the player's fiscal data.
class ZVKFiscalDataValidationEventData {
public:
    ZVKFiscalDataValidationEventData() = default;
    // The error comes before the id here but after it among the members; both are strings, so
    // swapping them still compiles.
    ZVKFiscalDataValidationEventData(bool a_validated, std::string a_error, std::string a_fiscalDataId,
                                     store::FiscalDataStatus a_fiscalDataStatus);

    // "FiscalDataValidationEventData_" + fiscalDataId + "_" + True or False + "_" + error.
    [[nodiscard]] std::string ToString() const;

    // Fields
    [[nodiscard]] const std::string& FiscalDataId() const { return m_fiscalDataId; }
    [[nodiscard]] bool Validated() const { return m_validated; }
    [[nodiscard]] const std::string& Error() const { return m_error; }
    // This getter hides the enum's name inside the class, so the type has to be written with
    // store:: here.
    [[nodiscard]] store::FiscalDataStatus FiscalDataStatus() const { return m_fiscalDataStatus; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        using Self = ZVKFiscalDataValidationEventData;
        return engine::json::FieldList(Field("fiscalDataId", &Self::m_fiscalDataId),
                                       Field("validated", &Self::m_validated), Field("error", &Self::m_error),
                                       Field("fiscalDataStatus", &Self::m_fiscalDataStatus));
    }
    // Compares the status too, so events with equal printed text can still be unequal.
    bool operator==(const ZVKFiscalDataValidationEventData&) const = default;

private:
    std::string m_fiscalDataId;
    bool m_validated{};
    std::string m_error;
    store::FiscalDataStatus m_fiscalDataStatus{store::FiscalDataStatus::Unespecified};
};

} // namespace services
