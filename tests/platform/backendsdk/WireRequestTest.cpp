/*
 * Checks how typed requests become a WireRequest and how that form travels to JSON and back. One
 * table builds requests of several kinds through WireRequest::From and compares key and
 * attributes; single tests cover the round trip, the optional fields and the masking of secrets; a
 * second table feeds malformed JSON to FromJson. Expected values are exact JSON text, so the order
 * of attributes is part of what is checked.
 */
#include "platform/backendsdk/WireRequest.h"

#include <functional>

#include <gtest/gtest.h>

#include "platform/backendsdk/AccountRequests.h"
#include "platform/backendsdk/CustomEventRequest.h"
#include "platform/backendsdk/PushRegistrationRequest.h"
#include "platform/backendsdk/UploadRequests.h"

namespace platform::backendsdk {
namespace {

struct WireCase {
    // Becomes part of the generated test name, so it must be unique within its table, not empty
    // and made of plain letters and digits.
    std::string_view m_name;
    // A function and not a finished request, so that building happens inside the test body and an
    // exception there fails that one case.
    std::function<WireRequest()> m_build;
    // For a custom event this is the event key; for the other kinds in the table it is the name of
    // the kind.
    std::string m_key;
    std::string m_attributes;
};

class WireRequestFormTest : public testing::TestWithParam<WireCase> {};

TEST_P(WireRequestFormTest, CarriesItsKeyAndAttributesInSetOrder) {
    const WireRequest request = GetParam().m_build();

    EXPECT_EQ(request.m_key, GetParam().m_key);
    EXPECT_EQ(request.AttributesText(), GetParam().m_attributes);
}

// Rows compare text exactly, so values are chosen to print cleanly: 2.5 has an exact binary form
// and comes out as 2.5 with no rounding digits.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WireRequestFormTest,
    testing::Values(
        WireCase{"CustomEvent",
                 [] {
                     // eventKey comes from the constructor and therefore stands before the
                     // attributes that the chained setters add.
                     return WireRequest::From(CustomEventRequest("Store_BuyDudid")
                                                  .SetInteger("subcategoryId", 3)
                                                  .SetInteger("itemId", 12)
                                                  .SetInteger("payMode", 1));
                 },
                 "Store_BuyDudid", R"({"eventKey":"Store_BuyDudid","subcategoryId":3,"itemId":12,"payMode":1})"},
        WireCase{"FloatAttribute",
                 [] { return WireRequest::From(CustomEventRequest("Player_ClaimMoney").SetFloat("donated", 2.5f)); },
                 "Player_ClaimMoney", R"({"eventKey":"Player_ClaimMoney","donated":2.5})"},
        WireCase{
            "SignInWithScriptAction",
            [] {
                // The empty password is still written as "" and not left out, and script data
                // stays a nested object whose own keys keep their order.
                return WireRequest::From(AuthenticationRequest().SetUserName("ana").SetPassword("").SetScriptData(
                    {{"action", "sendDeviceModel"}, {"deviceModel", "Pixel"}, {"email", "a@b.c"}}));
            },
            "AuthenticationRequest",
            R"({"userName":"ana","password":"","scriptData":{"action":"sendDeviceModel","deviceModel":"Pixel","email":"a@b.c"}})"},
        WireCase{
            "Registration",
            [] {
                // The doubled braces form a list holding one name and value pair, which becomes a
                // JSON object with the single key "action".
                return WireRequest::From(
                    RegistrationRequest().SetUserName("ana").SetPassword("").SetDisplayName("ana").SetScriptData(
                        {{"action", "registrationRecovery"}}));
            },
            "RegistrationRequest",
            R"({"userName":"ana","password":"","displayName":"ana","scriptData":{"action":"registrationRecovery"}})"},
        WireCase{
            "ChangeUserDetails",
            [] { return WireRequest::From(ChangeUserDetailsRequest().SetOldPassword("old").SetNewPassword("new")); },
            "ChangeUserDetailsRequest", R"({"oldPassword":"old","newPassword":"new"})"},
        WireCase{
            "PushRegistration",
            [] { return WireRequest::From(PushRegistrationRequest().SetString("deviceOS", "FCM").SetPushId("p-9")); },
            "PushRegistrationRequest", R"({"deviceOS":"FCM","pushId":"p-9"})"},
        WireCase{"UploadUrl", [] { return WireRequest::From(UploadUrlRequest()); }, "UploadUrlRequest", "{}"},
        WireCase{"UploadedFileUrl", [] { return WireRequest::From(UploadedFileUrlRequest().SetUploadId("u-1")); },
                 "UploadedFileUrlRequest", R"({"uploadId":"u-1"})"},
        // The client request id of a later change travels as one more attribute, after those set before it.
        WireCase{"ExtraAttributeOnASignIn",
                 [] {
                     return WireRequest::From(AuthenticationRequest().SetUserName("ana").SetPassword("pw").SetString(
                         "clientRequestId", "c-1"));
                 },
                 "AuthenticationRequest", R"({"userName":"ana","password":"pw","clientRequestId":"c-1"})"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(WireRequestTest, JsonFormRoundTripsWithLimitAndSecrets) {
    const WireRequest sent =
        WireRequest::From(AuthenticationRequest().SetUserName("ana").SetPassword("pw").SetTimeLimitMs(10000));

    const nlohmann::ordered_json json = sent.ToJson();
    // ToJson writes the password itself and lists its name under secretAttributes, so the
    // receiving side knows which values to mask. Masking is done separately by RedactedAttributes.
    EXPECT_EQ(
        json.dump(),
        R"({"kind":"AuthenticationRequest","attributes":{"userName":"ana","password":"pw"},"timeLimitMs":10000,"secretAttributes":["password"]})");
    const std::optional<WireRequest> received = WireRequest::FromJson(json);
    // An ASSERT, because the checks below dereference the optional.
    ASSERT_TRUE(received);
    EXPECT_EQ(received->m_kind, RequestKind::Authentication);
    // The JSON has no field for the key, so FromJson has to work it out again; for this kind it
    // equals the kind name.
    EXPECT_EQ(received->m_key, "AuthenticationRequest");
    EXPECT_EQ(received->AttributesText(), sent.AttributesText());
    EXPECT_EQ(received->m_timeLimitMs, 10000);
    EXPECT_EQ(received->m_secretAttributes, sent.m_secretAttributes);
}

TEST(WireRequestTest, RequestWithoutLimitOrSecretsLeavesBothOut) {
    // A missing limit or secret list is shown by the absence of its field, not by a zero or an
    // empty array.
    EXPECT_EQ(WireRequest::From(CustomEventRequest("Tapper_ScoreHit")).ToJson().dump(),
              R"({"kind":"CustomEventRequest","attributes":{"eventKey":"Tapper_ScoreHit"}})");
}

TEST(WireRequestTest, RedactedAttributesMaskOnlySecrets) {
    // The x attribute goes through the general SetString and is not marked secret, so it must keep
    // its value while both passwords turn into ***.
    const WireRequest request =
        WireRequest::From(ChangeUserDetailsRequest().SetOldPassword("old").SetNewPassword("new").SetString("x", "y"));

    EXPECT_EQ(request.RedactedAttributes().dump(), R"({"oldPassword":"***","newPassword":"***","x":"y"})");
    // Masking works on a separate result: the request keeps the real values, which are still
    // needed for sending.
    EXPECT_EQ(request.AttributesText(), R"({"oldPassword":"old","newPassword":"new","x":"y"})");
}

// Each text is well-formed JSON, so parse succeeds and the refusal comes from FromJson alone.
struct MalformedCase {
    std::string_view m_name;
    std::string m_json;
};

class WireRequestMalformedTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(WireRequestMalformedTest, IsRefused) {
    // Refusal is an empty optional, not an exception, so callers must test the result before using
    // it.
    EXPECT_FALSE(WireRequest::FromJson(nlohmann::ordered_json::parse(GetParam().m_json)));
}

// Each row breaks one rule. The later rows use UploadUrlRequest, which needs no attributes, so its
// empty object is not the cause of refusal. A limit given as the text "10" is refused and not
// converted to a number.
INSTANTIATE_TEST_SUITE_P(
    Requests, WireRequestMalformedTest,
    testing::Values(
        MalformedCase{"NotAnObject", "[]"}, MalformedCase{"NoKind", R"({"attributes":{}})"},
        MalformedCase{"UnknownKind", R"({"kind":"TeleportRequest","attributes":{}})"},
        MalformedCase{"AttributesNotAnObject", R"({"kind":"UploadUrlRequest","attributes":[]})"},
        MalformedCase{"LimitNotAnInteger", R"({"kind":"UploadUrlRequest","attributes":{},"timeLimitMs":"10"})"},
        MalformedCase{"SecretNotText", R"({"kind":"UploadUrlRequest","attributes":{},"secretAttributes":[1]})"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace platform::backendsdk
