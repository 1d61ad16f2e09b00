/*
 * Checks that a BackendSdk on top of a LocalBackendService reaches an in-process LocalBackend and
 * brings its answers back. A request sent through the SDK arrives at the backend as JSON, and the
 * returned JSON, or an exception, goes to the sender's handlers when Dispatch runs. In the other
 * direction, the backend pushes messages through the link it receives on connecting. Tests that
 * expect an answer or a message therefore connect first and dispatch before checking.
 */
#include "platform/backendsdk/LocalBackendService.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/backendsdk/BackendMessages.h"
#include "platform/backendsdk/BackendSdk.h"
#include "platform/backendsdk/CustomEventRequest.h"
#include "platform/backendsdk/WireRequest.h"

namespace platform::backendsdk {
namespace {

// A backend of a few lines: answers from the request's attributes and keeps its link to push messages.
class TinyBackend final : public LocalBackend {
public:
    nlohmann::ordered_json Answer(const nlohmann::ordered_json& a_request) override {
        m_received.push_back(a_request);
        const std::optional<WireRequest> request = WireRequest::FromJson(a_request);
        // FromJson yields an empty optional for a malformed request, so it is tested before the
        // key is read; such a request falls through to the error answer.
        if (request && request->m_key == "Project_GetCompilationNumber")
            return {{"scriptData", {{"compilationNumber", 29}}}};
        if (request && request->m_key == "Broken") throw std::runtime_error("no such table");
        return {{"errors", {{"error", "unknown event"}}}};
    }
    void Attach(BackendServiceLink a_link) override { m_link.emplace(std::move(a_link)); }
    void Detach() override { m_link.reset(); }

    std::vector<nlohmann::ordered_json> m_received;
    std::optional<BackendServiceLink> m_link;
};

class LocalBackendServiceTest : public testing::Test {
protected:
    engine::LogCapture m_capture;
    // Declaration order matters here: m_backend binds to the object before m_sdk moves the pointer
    // away. The move changes the owner but not the object's address, so the reference stays usable
    // while m_owned must not be used.
    std::unique_ptr<TinyBackend> m_owned{std::make_unique<TinyBackend>()};
    TinyBackend& m_backend{*m_owned};
    BackendSdk m_sdk{std::make_unique<LocalBackendService>(std::move(m_owned)), [] { return 0.0; }};
};

TEST_F(LocalBackendServiceTest, ConnectingAttachesTheBackendAndMakesItAvailable) {
    EXPECT_FALSE(m_sdk.IsAvailable());

    m_sdk.Connect();

    EXPECT_TRUE(m_sdk.IsAvailable());
    EXPECT_TRUE(m_backend.m_link.has_value());
    m_sdk.Disconnect();
    EXPECT_FALSE(m_sdk.IsAvailable());
    EXPECT_FALSE(m_backend.m_link.has_value());
}

TEST_F(LocalBackendServiceTest, BackendGetsTheWireFormAndItsAnswerArrivesAtTheNextDispatch) {
    m_sdk.Connect();
    std::optional<int> compilationNumber;

    m_sdk.Send(CustomEventRequest("Project_GetCompilationNumber"),
               [&](const BackendAnswer& a_answer) { compilationNumber = a_answer.ScriptData()["compilationNumber"]; },
               {});
    // The backend has already been called when Send returns; only the answer waits for Dispatch,
    // which is why the number is still unset below.
    ASSERT_EQ(m_backend.m_received.size(), 1u);
    EXPECT_EQ(m_backend.m_received[0].dump(),
              R"({"kind":"CustomEventRequest","attributes":{"eventKey":"Project_GetCompilationNumber"}})");
    EXPECT_FALSE(compilationNumber);
    m_sdk.Dispatch();

    EXPECT_EQ(compilationNumber, 29);
}

TEST_F(LocalBackendServiceTest, ErrorAnswerAndAFailingBackendReachTheErrorHandler) {
    m_sdk.Connect();
    std::vector<std::string> errors;
    const auto onError = [&](const BackendError& a_error) { errors.push_back(a_error.ErrorsText()); };

    m_sdk.Send(CustomEventRequest("Nope"), {}, onError);
    m_sdk.Send(CustomEventRequest("Broken"), {}, onError);
    m_sdk.Dispatch();

    // One Dispatch delivers both errors in sending order. The exception's own text does not reach
    // the handler, which gets a general "service failure"; the detail goes to the log.
    EXPECT_EQ(errors, (std::vector<std::string>{R"({"error":"unknown event"})", R"({"error":"service failure"})"}));
    EXPECT_TRUE(m_capture.Contains(engine::LogLevel::Error, "no such table"));
}

TEST_F(LocalBackendServiceTest, BackendPushesMessagesThroughItsLink) {
    m_sdk.Connect();
    std::vector<std::string> uploads;
    const ListenerId id = m_sdk.AddUploadCompleteListener(
        [&](const UploadCompleteMessage& a_message) { uploads.push_back(a_message.OriginalFileName()); });

    // m_link holds a value only between Attach and Detach, so this dereference relies on the
    // Connect above.
    m_backend.m_link->PushMessage(UploadCompleteMessage::MakeJson("u-3", "messageTemporalFrontImage.png"));
    m_sdk.Dispatch();

    EXPECT_EQ(uploads, std::vector<std::string>{"messageTemporalFrontImage.png"});
    // The listener captures a local by reference and the SDK outlives the test body, so it is
    // removed before that local goes away.
    m_sdk.RemoveUploadCompleteListener(id);
}

TEST(LocalBackendServiceConstructionTest, RefusesAMissingBackend) {
    EXPECT_THROW(LocalBackendService(nullptr), std::invalid_argument);
}

} // namespace
} // namespace platform::backendsdk
