/*
 * Checks how the form a player fills in becomes the FiscalDataDTO that is sent. FilledForm passes
 * its values through the Update methods and ToFiscalDto converts them. Most tests deal with the
 * expiry date, which is turned into UTC, moved one day on and stored as milliseconds.
 */
#include "backend/dto/fiscal/PlayerFiscalDataDTO.h"

#include <memory>

#include <gtest/gtest.h>

#include "backend/dto/fiscal/FiscalDataDTO.h"
#include "engine/render/Texture2D.h"
#include "frame/utils/DateTime.h"
#include "frame/utils/DateTimeExtensions.h"
#include "tests/frame/utils/ScopedRegionalSettings.h"

namespace backend {
namespace {

using frame::DateTime;
using frame::DateTimeKind;

// Takes a UTC date, so expected values do not depend on the time zone of the machine.
double TimestampOf(const DateTime& a_utc) {
    return frame::DateTimeExtensions::ToUniversalTimeStamp(a_utc);
}

// The expiry is the one value that varies between tests. The photos are blank textures, while the
// upload ids that reach the record are set separately.
PlayerFiscalDataDTO FilledForm(const DateTime& a_expiration) {
    PlayerFiscalDataDTO form;
    form.UpdateName("Ana");
    form.UpdateSurnames("Pérez Gil");
    form.UpdateExpirationDate(a_expiration);
    form.UpdateFiscalAdress("Calle Mayor 1");
    form.UpdateAccountPaypal("ana@example.org");
    form.UpdateFrontDni(std::make_shared<engine::Texture2D>(8, 4));
    form.UpdateBackDni(std::make_shared<engine::Texture2D>(8, 4));
    form.UpdateIdFrontDni("front-1");
    form.UpdateIdBackDni("back-1");
    return form;
}

// FilledForm sets no transfer flag, status or error, so those three expectations cover what the
// conversion itself yields.
TEST(PlayerFiscalDataDTOTest, ToFiscalDtoCarriesTheFormAndRequestsATransfer) {
    const FiscalDataDTO data =
        FilledForm(DateTime::FromCalendar(2030, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)).ToFiscalDto();

    EXPECT_EQ(data.Name(), "Ana");
    EXPECT_EQ(data.LastName(), "Pérez Gil");
    EXPECT_EQ(data.FiscalAdress(), "Calle Mayor 1");
    EXPECT_EQ(data.PaypalEmail(), "ana@example.org");
    EXPECT_EQ(data.UploadDniFront(), "front-1");
    EXPECT_EQ(data.UploadDniBack(), "back-1");
    EXPECT_TRUE(data.MoneyTransferInProcess());
    EXPECT_EQ(data.DataStatus(), store::FiscalDataStatus::Unespecified);
    EXPECT_FALSE(data.HaveErrors());
}

TEST(PlayerFiscalDataDTOTest, TheExpiryIsSentOneDayLater) {
    const FiscalDataDTO data =
        FilledForm(DateTime::FromCalendar(2030, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)).ToFiscalDto();

    EXPECT_EQ(data.ExpirationDateDni(), TimestampOf(DateTime::FromCalendar(2030, 1, 2, 0, 0, 0, 0, DateTimeKind::Utc)));
    // The literal does not go through the timestamp helper, so a mistake there cannot hide:
    // 1893456000000 for 1 January plus 86400000 for a day.
    EXPECT_EQ(data.ExpirationDateDni(), 1893542400000.0);
}

TEST(PlayerFiscalDataDTOTest, ALocalExpiryIsConvertedToUtcFirst) {
    // Has to live until the expiry has been read, since a Local date depends on the zone in force.
    const frame::ScopedRegionalSettings madrid("es-ES", "Europe/Madrid");

    // The added day then leads from 31 December 23:00 UTC to 1 January 23:00 UTC.
    const PlayerFiscalDataDTO form = FilledForm(DateTime::FromCalendar(2030, 1, 1, 0, 0, 0, 0, DateTimeKind::Local));

    // Midnight in Madrid in winter is 23:00 UTC the day before.
    EXPECT_EQ(form.ExpirationDouble(), TimestampOf(DateTime::FromCalendar(2030, 1, 1, 23, 0, 0, 0, DateTimeKind::Utc)));
}

TEST(PlayerFiscalDataDTOTest, TheStoredExpiryReadsBackAsADate) {
    const FiscalDataDTO data =
        FilledForm(DateTime::FromCalendar(2030, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)).ToFiscalDto();

    const DateTime expiry = data.ExpirationDataDniDateTime();
    EXPECT_EQ(expiry.Year(), 2030);
    EXPECT_EQ(expiry.Month(), 1);
    // Day 2, not the 1 that was entered: reading back does not take the added day off again.
    EXPECT_EQ(expiry.Day(), 2);
}

} // namespace
} // namespace backend
