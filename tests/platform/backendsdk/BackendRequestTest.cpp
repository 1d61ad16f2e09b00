/*
 * Checks how requests gather their attributes before they are sent: order, JSON types, number
 * text, refused input and secrecy. Setters return the request, so calls can be chained, and
 * attributes keep the order in which they were first set.
 */
#include "platform/backendsdk/BackendRequest.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/backendsdk/AccountRequests.h"
#include "platform/backendsdk/CustomEventRequest.h"
#include "platform/backendsdk/JsonText.h"

namespace platform::backendsdk {
namespace {

TEST(BackendRequestTest, EventKeyIsTheFirstAttributeBeforeAnySetterAddsOne) {
    CustomEventRequest request("Arcade_LevelCompleted");
    request.SetInteger("world", 2).SetInteger("level", 7).SetInteger("score", 1200);

    EXPECT_EQ(CompactJson(request.Attributes()),
              R"({"eventKey":"Arcade_LevelCompleted","world":2,"level":7,"score":1200})");
    EXPECT_EQ(request.EventKey(), "Arcade_LevelCompleted");
    EXPECT_EQ(request.Kind(), RequestKind::CustomEvent);
}

TEST(BackendRequestTest, AttributeKindsTravelAsTheirJsonTypes) {
    CustomEventRequest request("Mixed");
    request.SetString("text", "")
        .SetInteger("big", 9007199254740993)
        .SetFloat("donated", 2.5f)
        .SetJson("powerUps", {{"items", {{{"id", 1}, {"amount", 2}}, {{"id", 4}, {"amount", 1}}}}});

    const nlohmann::ordered_json& attributes = request.Attributes();
    EXPECT_TRUE(attributes["text"].is_string());
    EXPECT_EQ(attributes["big"].get<std::int64_t>(), 9007199254740993);
    EXPECT_TRUE(attributes["donated"].is_number_float());
    EXPECT_EQ(CompactJson(attributes["powerUps"]), R"({"items":[{"id":1,"amount":2},{"id":4,"amount":1}]})");
}

// Widening 0.1f to a double would print 0.10000000149011612; the shortest text that gives back the
// same float is 0.1. The whole number 16777216 keeps its ".0", so it still reads as a float.
TEST(BackendRequestTest, FloatTravelsAsItsShortestSinglePrecisionText) {
    CustomEventRequest request("Player_ClaimMoney");
    request.SetFloat("donated", 0.1f).SetFloat("big", 16777216.0f).SetFloat("small", 1.5e-5f);

    EXPECT_EQ(CompactJson(request.Attributes()),
              R"({"eventKey":"Player_ClaimMoney","donated":0.1,"big":16777216.0,"small":1.5e-05})");
}

TEST(BackendRequestTest, SettingANameAgainReplacesItsValueAndKeepsItsPlace) {
    CustomEventRequest request("Again");
    // The second "a" changes both the value and its type, from text to integer, yet stays ahead of
    // "b".
    request.SetString("a", "1").SetString("b", "2").SetInteger("a", 3);

    EXPECT_EQ(CompactJson(request.Attributes()), R"({"eventKey":"Again","a":3,"b":"2"})");
}

TEST(BackendRequestTest, JsonAttributeMustBeAnObjectSoListsNeverTravelBare) {
    CustomEventRequest request("Store_DressAccessories");

    EXPECT_THROW(request.SetJson("accessories", nlohmann::ordered_json::array({1, 2})), std::invalid_argument);
    // The text is taken as a JSON string and not parsed, so it is refused although it spells an
    // object. A refused call leaves no attribute behind.
    EXPECT_THROW(request.SetJson("accessories", "{\"items\":[]}"), std::invalid_argument);
    EXPECT_FALSE(request.Attributes().contains("accessories"));
}

TEST(BackendRequestTest, EmptyNameAndNegativeTimeLimitAreRefused) {
    CustomEventRequest request("Refused");

    EXPECT_THROW(request.SetString("", "x"), std::invalid_argument);
    EXPECT_THROW(request.SetTimeLimitMs(-1), std::invalid_argument);
    // The refused limit leaves the request as it was, without any limit.
    EXPECT_EQ(request.TimeLimitMs(), std::nullopt);
    EXPECT_EQ(request.SetTimeLimitMs(10000).TimeLimitMs(), 10000);
}

TEST(BackendRequestTest, PasswordsAreSecretAndAPlainValueUnderTheSameNameIsNot) {
    AuthenticationRequest login;
    login.SetUserName("ana").SetPassword("hunter2");
    EXPECT_EQ(login.SecretAttributes(), std::vector<std::string>{"password"});

    CustomEventRequest request("Player_SetPassword");
    // Setting the name again with a plain value takes it off the secret list, so the last setter
    // decides.
    request.SetSecretString("password", "pw").SetString("password", "shown");
    EXPECT_TRUE(request.SecretAttributes().empty());
}

} // namespace
} // namespace platform::backendsdk
