/*
 * Reads a money transfer message from JSON and pins its printed text for a success and for a
 * failure with an error; the status is never printed.
 */
#include "backend/dto/notification/events/ZVKTransferMoneyEventData.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace services {
namespace {

TEST(ZVKTransferMoneyEventDataTest, ReadsTheMessageDataAndPrintsIdFlagAndError) {
    const auto transfer = *engine::json::Deserialize<ZVKTransferMoneyEventData>(
        R"({"moneyTransferId":"m4","success":true,"error":null,"fiscalDataStatus":2})");

    // A null error reads as the empty string, so the expected value is built with one.
    EXPECT_EQ(transfer, ZVKTransferMoneyEventData(true, "", "m4", store::FiscalDataStatus::Validated));
    EXPECT_TRUE(transfer.Success());
    EXPECT_EQ(transfer.ToString(), "ZVKTransferMoneyEventData_m4_True_");
    EXPECT_EQ(ZVKTransferMoneyEventData(false, "rejected", "m5", store::FiscalDataStatus::Error).ToString(),
              "ZVKTransferMoneyEventData_m5_False_rejected");
}

} // namespace
} // namespace services
