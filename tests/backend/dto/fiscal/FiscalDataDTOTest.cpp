/*
 * Covers FiscalDataDTO in both directions: reading stored data with its error flags, and writing a
 * record built in code. HaveErrors sums up the flags of the nested ErrorFields, and the tests try
 * it with flags missing, empty and set.
 */
#include "backend/dto/fiscal/FiscalDataDTO.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"

namespace backend {
namespace {

using store::FiscalDataStatus;

TEST(FiscalDataDTOTest, ReadsTheStoredFiscalDataWithItsErrors) {
    const auto data = *engine::json::Deserialize<FiscalDataDTO>(R"({
        "name": "Ana", "lastName": "Pérez Gil", "expirationDateDNI": 1893456000000, "fiscalAdress": "Calle 1",
        "paypalEmail": "ana@example.org", "uploadDNIFront": "front-1", "uploadDNIBack": "back-1",
        "moneyTransferInProcess": false, "fiscalDataStatus": 3,
        "errorFields": {"name": false, "uploadDNIBack": true}
    })");

    EXPECT_EQ(data.Name(), "Ana");
    EXPECT_EQ(data.LastName(), "Pérez Gil");
    // Milliseconds of this size do not fit 32 bits, but a double holds them exactly, so plain
    // equality works.
    EXPECT_EQ(data.ExpirationDateDni(), 1893456000000.0);
    EXPECT_EQ(data.FiscalAdress(), "Calle 1");
    EXPECT_EQ(data.PaypalEmail(), "ana@example.org");
    EXPECT_EQ(data.UploadDniFront(), "front-1");
    EXPECT_EQ(data.UploadDniBack(), "back-1");
    EXPECT_EQ(data.DataStatus(), FiscalDataStatus::Error);
    EXPECT_TRUE(data.ErrorField().UploadDniBack());
    // One set flag is enough; the name flag in the same answer is false.
    EXPECT_TRUE(data.HaveErrors());
}

TEST(FiscalDataDTOTest, HasNoErrorsWithoutFlags) {
    // Neither a missing errorFields nor an empty one makes the read fail or counts as an error.
    EXPECT_FALSE(engine::json::Deserialize<FiscalDataDTO>(R"({"name":"Ana"})")->HaveErrors());
    EXPECT_FALSE(engine::json::Deserialize<FiscalDataDTO>(R"({"errorFields":{}})")->HaveErrors());
    // The last of the seven flags is the only one set, so a check that stopped early would fail
    // here.
    EXPECT_TRUE(
        FiscalDataDTO("", "", 0.0, "", "", "", "", ErrorFields(false, false, false, false, false, false, true), false)
            .HaveErrors());
}

TEST(FiscalDataDTOTest, ABuiltRecordStartsUnespecifiedAndSendsEveryKey) {
    const FiscalDataDTO data("Ana", "Gil", 1.0, "Calle 1", "a@b.c", "f", "b", ErrorFields(), true);

    EXPECT_EQ(data.DataStatus(), FiscalDataStatus::Unespecified);
    // The whole text is compared, which fixes key order, key spelling, the 1.0 of a whole double
    // and the false flags being written out.
    EXPECT_EQ(engine::json::Serialize(data),
              R"({"name":"Ana","lastName":"Gil","expirationDateDNI":1.0,"fiscalAdress":"Calle 1",)"
              R"("paypalEmail":"a@b.c","uploadDNIFront":"f","uploadDNIBack":"b","moneyTransferInProcess":true,)"
              R"("fiscalDataStatus":0,"errorFields":{"name":false,"lastName":false,"expirationDateDNI":false,)"
              R"("fiscalAdress":false,"paypalEmail":false,"uploadDNIFront":false,"uploadDNIBack":false}})");
}

} // namespace
} // namespace backend
