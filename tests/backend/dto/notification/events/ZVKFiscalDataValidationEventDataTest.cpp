/*
 * Checks that a validation message read from JSON equals one built through the constructor, whose
 * argument order differs from that of the keys. The printed text joins id, flag and error with
 * underscores and leaves the status out.
 */
#include "backend/dto/notification/events/ZVKFiscalDataValidationEventData.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace services {
namespace {

TEST(ZVKFiscalDataValidationEventDataTest, ReadsTheMessageDataAndPrintsIdFlagAndError) {
    const auto validation = *engine::json::Deserialize<ZVKFiscalDataValidationEventData>(
        R"({"fiscalDataId":"f9","validated":false,"error":"blurred","fiscalDataStatus":3})");

    EXPECT_EQ(validation, ZVKFiscalDataValidationEventData(false, "blurred", "f9", store::FiscalDataStatus::Error));
    EXPECT_EQ(validation.ToString(), "FiscalDataValidationEventData_f9_False_blurred");
}

TEST(ZVKFiscalDataValidationEventDataTest, AnAbsentErrorLeavesTheTextEndingInTheSeparator) {
    const auto validation = *engine::json::Deserialize<ZVKFiscalDataValidationEventData>(
        R"({"fiscalDataId":"f9","validated":true,"fiscalDataStatus":2})");

    // Status number 2 reads as Validated, just as 3 reads as Error in the test above.
    EXPECT_EQ(validation.FiscalDataStatus(), store::FiscalDataStatus::Validated);
    EXPECT_EQ(validation.ToString(), "FiscalDataValidationEventData_f9_True_");
}

} // namespace
} // namespace services
