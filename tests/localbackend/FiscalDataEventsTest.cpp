/*
 * Exercises the life of a player's fiscal data from both ends: the player sends and reads them
 * through the client's gateway, and the operator's verdict is given by direct calls on the
 * backend. An update moves the status from Unespecified to InProcess, a verdict then makes it
 * Validated or Error, and a new update after a refusal starts again at InProcess. The helpers turn
 * each asynchronous call into an optional, empty on failure, with the error text in m_failure.
 * SetUp signs anna up, so calls act for her until another sign-up.
 */
#include "localbackend/FiscalDataEvents.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/fiscal/FiscalDataDTO.h"
#include "backend/dto/fiscal/FiscalDataStatus.h"
#include "tests/localbackend/EmbeddedBackendHarness.h"

namespace localbackend {
namespace {

using store::FiscalDataStatus;

// The defaults form a submission that the backend accepts; a test spoils or varies one field by
// passing its own value.
backend::FiscalDataDTO AnnasData(std::string a_paypal = "anna@pay.example.org", std::string a_front = "u-front") {
    return backend::FiscalDataDTO("Anna", "Roca", 1893456000000.0, "Carrer Major 1, Girona", std::move(a_paypal),
                                  std::move(a_front), "u-back", backend::ErrorFields(), false);
}

// The client's fiscal-data gateway against the embedded backend, with the operator's review.
class FiscalDataEventsTest : public testing::Test {
protected:
    void SetUp() override { m_harness.SignUp("anna"); }

    // Value appears only in the result, so callers must name it, while Call is deduced.
    template <typename Value, typename Call> std::optional<Value> Ask(Call a_call) {
        return AskGateway<Value>(m_harness, m_failure, std::move(a_call));
    }
    std::optional<backend::FiscalDataDTO> Data() {
        return Ask<backend::FiscalDataDTO>(
            [&](auto a_success, auto a_failure) { Fiscal().GetData(a_success, a_failure); });
    }
    // Tests compare the optional directly with a status. An empty one equals no status, so a
    // failed call fails the check.
    std::optional<FiscalDataStatus> Update(const backend::FiscalDataDTO& a_data) {
        return Ask<FiscalDataStatus>(
            [&](auto a_success, auto a_failure) { Fiscal().UpdateData(a_data, a_success, a_failure); });
    }
    // Has three outcomes: true, false, or empty when the request itself failed.
    std::optional<bool> IsFree(const std::string& a_paypal) {
        return Ask<bool>(
            [&](auto a_success, auto a_failure) { Fiscal().CheckPaypalAccountFree(a_paypal, a_success, a_failure); });
    }

    backend::FiscalDataGateWay& Fiscal() { return m_harness.Run().FiscalData(); }
    EmbeddedBackend& Backend() { return m_harness.Run().Backend(); }

    EmbeddedBackendHarness m_harness;
    std::string m_failure;
};

TEST_F(FiscalDataEventsTest, UpdateKeepsTheDataForReview) {
    // Reading before any update succeeds with a blank record instead of failing.
    const std::optional<backend::FiscalDataDTO> empty = Data();
    ASSERT_TRUE(empty.has_value()) << m_failure;
    EXPECT_EQ(empty->DataStatus(), FiscalDataStatus::Unespecified);
    EXPECT_EQ(empty->Name(), "");

    EXPECT_EQ(Update(AnnasData()), FiscalDataStatus::InProcess) << m_failure;
    const std::optional<backend::FiscalDataDTO> kept = Data();
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->DataStatus(), FiscalDataStatus::InProcess);
    EXPECT_EQ(kept->PaypalEmail(), "anna@pay.example.org");
    EXPECT_EQ(kept->UploadDniFront(), "u-front");
    EXPECT_EQ(kept->ExpirationDateDni(), 1893456000000.0);
    EXPECT_FALSE(kept->HaveErrors());
}

TEST_F(FiscalDataEventsTest, UpdateRefusesIncompleteDataAndAnotherPlayersPaypalAccount) {
    EXPECT_FALSE(Update(AnnasData("anna@pay.example.org", "")).has_value());
    EXPECT_NE(m_failure.find("uploadDNIFront"), std::string::npos) << m_failure;
    EXPECT_FALSE(Update(AnnasData("not an address")).has_value());
    EXPECT_NE(m_failure.find("paypalEmail"), std::string::npos) << m_failure;
    // Neither refused update left a trace: the status is still that of a player who sent nothing.
    EXPECT_EQ(Data()->DataStatus(), FiscalDataStatus::Unespecified);

    ASSERT_EQ(Update(AnnasData()), FiscalDataStatus::InProcess);
    EXPECT_EQ(IsFree("ANNA@pay.example.org"), true) << "her own account is free for her";
    // Signing up bob1 also makes him the current player, so the same question about anna's account
    // now gets the opposite answer.
    m_harness.SignUp("bob1");
    EXPECT_EQ(IsFree("ANNA@pay.example.org"), false);
    EXPECT_EQ(IsFree("bob@pay.example.org"), true);
    // A text that is not an address is answered with false, not with an error.
    EXPECT_EQ(IsFree("nobody"), false);
    // Differs from anna's account only in case, and still counts as hers.
    EXPECT_FALSE(Update(AnnasData("Anna@Pay.example.org")).has_value());
    EXPECT_NE(m_failure.find("another player"), std::string::npos) << m_failure;
}

TEST_F(FiscalDataEventsTest, RefusedReviewMarksTheNamedFieldsAndIsPushed) {
    ASSERT_EQ(Update(AnnasData()), FiscalDataStatus::InProcess);
    std::vector<std::string> codes;
    const auto listener = m_harness.Run().Sdk().AddScriptMessageListener(
        [&codes](const platform::backendsdk::ScriptMessage& a_message) { codes.push_back(a_message.ExtCode()); });
    // Fields are named as in the request data. The two listed here come back marked, while Name,
    // not listed, stays unmarked.
    ASSERT_TRUE(Backend().ValidateFiscalData("anna", FiscalCheck::Refused, "", {"paypalEmail", "uploadDNIBack"}));
    m_harness.Dispatch();
    EXPECT_EQ(codes, std::vector<std::string>{"FiscalDataValidation"});
    const std::optional<backend::FiscalDataDTO> refused = Data();
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->DataStatus(), FiscalDataStatus::Error);
    EXPECT_TRUE(refused->ErrorField().PaypalEmail());
    EXPECT_TRUE(refused->ErrorField().UploadDniBack());
    EXPECT_FALSE(refused->ErrorField().Name());

    // The cast to void discards the result on purpose; only the exception matters.
    EXPECT_THROW(static_cast<void>(Backend().ValidateFiscalData("anna", FiscalCheck::Refused, "", {"shoeSize"})),
                 std::invalid_argument);
    EXPECT_EQ(Data()->DataStatus(), FiscalDataStatus::Error) << "an unknown field changes nothing";

    ASSERT_EQ(Update(AnnasData()), FiscalDataStatus::InProcess);
    EXPECT_FALSE(Data()->HaveErrors()) << "new data clear the refused fields";
    ASSERT_TRUE(Backend().ValidateFiscalData("anna", FiscalCheck::Validated, ""));
    EXPECT_EQ(Data()->DataStatus(), FiscalDataStatus::Validated);
    // Removed while the list it writes to still exists, since the harness outlives this test body.
    EXPECT_TRUE(m_harness.Run().Sdk().RemoveScriptMessageListener(listener));
}

TEST_F(FiscalDataEventsTest, RefusedReviewWithoutFieldsRefusesThemAll) {
    // No fields are listed and anna has sent no data, yet the verdict is accepted. The checks
    // below sample a text, a date and an upload field, and all three are marked.
    ASSERT_TRUE(Backend().ValidateFiscalData("anna", FiscalCheck::Refused, ""));
    const std::optional<backend::FiscalDataDTO> refused = Data();
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(refused->ErrorField().Name());
    EXPECT_TRUE(refused->ErrorField().ExpirationDateDni());
    EXPECT_TRUE(refused->ErrorField().UploadDniFront());
}

} // namespace
} // namespace localbackend
