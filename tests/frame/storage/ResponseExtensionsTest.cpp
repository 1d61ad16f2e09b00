/*
 * Checks how the player is taken out of the backend's answer to a sign-in or a registration. Each
 * test parses a JSON text into a BackendAnswer and passes it to ResponseExtensions::Deserialize
 * with the AccountAnswer kind. A missing or misshapen player ends in a JsonError, and a LogCapture
 * shows what was logged on the way.
 */
#include "frame/storage/ResponseExtensions.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonError.h"
#include "platform/backendsdk/BackendAnswer.h"

namespace frame {
namespace {

using platform::backendsdk::BackendAnswer;

BackendAnswer Answer(std::string_view a_json) {
    return BackendAnswer(engine::json::Parse(a_json));
}

TEST(ResponseExtensionsTest, ReadsThePlayerOfBothAnswers) {
    // The player sits under scriptData in both kinds of answer. This one carries compilationNumber
    // and the registration below leaves it out, which must not stop the player from being read.
    const BackendAnswer login = Answer(
        R"({"kind":"AuthenticationResponse","scriptData":{"player":{"playerId":"p1","userName":"ana","compilationNumber":29}}})");
    const BackendAnswer registration =
        Answer(R"({"kind":"RegistrationResponse","scriptData":{"player":{"playerId":"p2","userName":"bo"}}})");

    const backend::ApplicationDTO signedIn = ResponseExtensions::Deserialize(login, AccountAnswer::Authentication);
    EXPECT_EQ(signedIn.Player().UserName(), "ana");
    EXPECT_EQ(signedIn.Player().CompilationNumber(), 29);
    EXPECT_EQ(ResponseExtensions::Deserialize(registration, AccountAnswer::Registration).Player().PlayerId(), "p2");
}

TEST(ResponseExtensionsTest, AnAuthenticationAnswerWithoutAPlayerIsLoggedAndThrown) {
    // Created before the call so that it is already capturing when the error is logged.
    const engine::LogCapture log;
    const BackendAnswer login = Answer(R"({"kind":"AuthenticationResponse","scriptData":{"other":1}})");

    EXPECT_THROW(static_cast<void>(ResponseExtensions::Deserialize(login, AccountAnswer::Authentication)),
                 engine::json::JsonError);
    // An assertion, because the next line indexes entry 0 and needs it to exist.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].m_level, engine::LogLevel::Error);
    EXPECT_TRUE(log.Contains("player"));
}

TEST(ResponseExtensionsTest, ARegistrationAnswerWithoutAPlayerIsThrownWithoutLogging) {
    const engine::LogCapture log;

    // Here scriptData itself is absent, not just the player. The exception type matches the
    // authentication case, and only the logging differs.
    EXPECT_THROW(static_cast<void>(ResponseExtensions::Deserialize(Answer(R"({"kind":"RegistrationResponse"})"),
                                                                   AccountAnswer::Registration)),
                 engine::json::JsonError);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(ResponseExtensionsTest, APlayerOfTheWrongShapeFailsWithoutQuotingItsPassword) {
    const engine::LogCapture log;
    // The number 7 stands where userName needs a text, so reading fails while a password is
    // present in the same object. The log must name the failing member without copying the
    // object's contents.
    const BackendAnswer login =
        Answer(R"({"kind":"AuthenticationResponse","scriptData":{"player":{"password":"hunter2","userName":7}}})");

    EXPECT_THROW(static_cast<void>(ResponseExtensions::Deserialize(login, AccountAnswer::Authentication)),
                 engine::json::JsonError);
    EXPECT_TRUE(log.Contains("userName"));
    EXPECT_FALSE(log.Contains("hunter2"));
}

} // namespace
} // namespace frame
