#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "backend/errors/ZVKException.h"
#include "backend/pipeline/BackendContext.h"
#include "backend/pipeline/RequestManager.h"
#include "backend/requests/AnswerReadError.h"
#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "frame/subscription/Subscribable.h"
#include "platform/backendsdk/BackendAnswer.h"
#include "platform/backendsdk/BackendError.h"

namespace platform::backendsdk {
class BackendRequest;
}

namespace backend {

// The base of every backend gateway: its own pending list, the queuing of orders, the two failure forms
// and the application-wide not-authenticated event.
//
//   void PlayerGateway::GetMyProfile(std::function<void(const MyProfileDTO&)> a_success, TextFailure a_failure) {
//       Queue("Player_GetMyProfile_Request", [] { return Player_GetMyProfile_Request(); },
//             Reading<Player_GetMyProfile_Response>(std::move(a_success), a_failure), TextForm(a_failure));
//   }
//
// Queue wraps the order in a RequestBackend with a fresh client request id and adds it to the pending
// list, which sends it at once. Every send and re-send builds a new request from the captured arguments and
// carries the same id as its last attribute, "clientRequestId". The answer settles the request first, then
// runs the answer handler; an error answer settles it (a time-out keeps it pending), then runs the error
// handler: TextForm, ExceptionForm or DirectForm. A gateway held through a shared pointer lives until every
// answer it awaits has come (the backend context holds it meanwhile), so that what it stores on success is
// stored and its caller is called back after its other owners let it go; callers that may be gone by then
// guard their own callbacks. A gateway owned alone (a member, a unique pointer) takes its answers with it:
// those that arrive after it is gone run nothing, and each leaves a warning. Identity type, shared where the game
// shares gateways; main thread.
class AbstractGateway : public frame::Subscribable, public std::enable_shared_from_this<AbstractGateway> {
public:
    using AnswerHandler = std::function<void(const platform::backendsdk::BackendAnswer&)>;
    using ErrorHandler = std::function<void(const platform::backendsdk::BackendError&)>;
    using TextFailure = std::function<void(const std::string&)>;
    using ExceptionFailure = std::function<void(const ZVKException&)>;
    using NotAuthenticated = engine::Delegate<>;

    // The errors text of the not-authorised answer, compared exactly.
    static constexpr std::string_view NOT_AUTHORIZED_ERRORS_TEXT{R"({"authentication":"NOTAUTHORIZED"})"};
    // The extra attribute that identifies one call across its re-sends; a server that does not know it
    // ignores it.
    static constexpr std::string_view CLIENT_REQUEST_ID_ATTRIBUTE{"clientRequestId"};
    // What a text-form failure gets for a successful answer that lacks its value, as the SDK words an
    // answer it cannot read.
    static constexpr std::string_view UNREADABLE_ANSWER_TEXT{R"({"error":"unreadable answer"})"};

    ~AbstractGateway() override = default;

    // The not-authenticated event ----------------------------------------------------------------------------
    // Application-wide: raised by whichever gateway sees the not-authorised answer.
    [[nodiscard]] static engine::EventSink<> OnNotAuthenticated();
    static void FireEventNotAuthenticated();

    // Failure forms ----------------------------------------------------------------------------------------
    // The not-authorised test, then the callback with the mapped ZVKException. Never re-sends.
    void HandleFailure(const platform::backendsdk::BackendError& a_answer, const ExceptionFailure& a_failure);
    // The not-authorised test, a re-send pass after a time-out, then the callback with the errors text.
    void HandleFailure(const platform::backendsdk::BackendError& a_answer, const TextFailure& a_failure);

    // Subscription: unsubscribing drops the pending requests.
    void UnsubscribeExtends() override;

    // Reading ----------------------------------------------------------------------------------------------
    [[nodiscard]] const RequestManager& Manager() const { return m_manager; }
    [[nodiscard]] const engine::Lifetime& GetLifetime() const { return m_lifetime; }

protected:
    explicit AbstractGateway(BackendContext& a_context);

    // Queuing ----------------------------------------------------------------------------------------------
    // a_build makes the typed request from the call's arguments; it runs at every send and re-send. The
    // call carries a_clientRequestId when one is given (a caller re-sending a call of its own), a fresh
    // id otherwise.
    template <typename Build>
    void Queue(std::string a_label, Build a_build, AnswerHandler a_onAnswer, ErrorHandler a_onError,
               std::string a_clientRequestId = {}) {
        using Request = std::invoke_result_t<Build&>;
        if (a_clientRequestId.empty()) a_clientRequestId = m_context.NextClientRequestId();
        auto request = std::make_shared<RequestBackend>(std::move(a_label), std::move(a_clientRequestId));
        auto order = [this, pending = std::weak_ptr<RequestBackend>(request), build = std::move(a_build),
                      onAnswer = std::move(a_onAnswer), onError = std::move(a_onError)] {
            Request built = build();
            const std::shared_ptr<RequestBackend> self = pending.lock(); // alive: it is running this order
            built.SetString(CLIENT_REQUEST_ID_ATTRIBUTE, self->ClientRequestId());
            SendSettling(built, self, onAnswer, onError);
        };
        m_manager.Add(std::move(request), engine::BindToLifetime(m_lifetime, std::move(order)));
    }

    // Error handlers ---------------------------------------------------------------------------------------
    [[nodiscard]] ErrorHandler TextForm(TextFailure a_failure);
    [[nodiscard]] ErrorHandler ExceptionForm(ExceptionFailure a_failure);
    // The mapped ZVKException straight to the callback: no not-authorised test, no re-send.
    [[nodiscard]] static ErrorHandler DirectForm(ExceptionFailure a_failure);

    // Answer handlers --------------------------------------------------------------------------------------
    // Reads the event's value with Response::Deserialize and hands it to a_success; an answer without its
    // value goes to a_failure as unreadable (the text UNREADABLE_ANSWER_TEXT, or ZVKException::UnexpectedError).
    template <typename Response, typename Success>
    [[nodiscard]] static AnswerHandler Reading(Success a_success, TextFailure a_failure) {
        return ReadingThen<Response>(std::move(a_success), std::move(a_failure));
    }
    template <typename Response, typename Success>
    [[nodiscard]] static AnswerHandler Reading(Success a_success, ExceptionFailure a_failure) {
        return ReadingThen<Response>(std::move(a_success), std::move(a_failure));
    }
    // For the events whose answer is not read.
    [[nodiscard]] static AnswerHandler Unread(std::function<void()> a_success);

    // Sends a request that is not queued: it is sent once and never re-sent. Its handlers run as those of a
    // queued request do.
    void SendUnqueued(const platform::backendsdk::BackendRequest& a_request, AnswerHandler a_onAnswer,
                      ErrorHandler a_onError);

    [[nodiscard]] BackendContext& Context() const { return m_context; }

private:
    void SendSettling(const platform::backendsdk::BackendRequest& a_request, std::shared_ptr<RequestBackend> a_pending,
                      AnswerHandler a_onAnswer, ErrorHandler a_onError);

    // The handler of one side of a send: it runs when the answer comes while this gateway lives, which it
    // does until then when it is held through a shared pointer. Both sides let go of the hold, so an empty
    // handler still makes one. An answer that finds the gateway gone (one owned alone) is dropped with a
    // warning naming the request.
    template <typename Answer>
    [[nodiscard]] std::function<void(const Answer&)> UntilAnswered(std::string_view a_request,
                                                                   const BackendContext::AwaitedAnswer& a_awaited,
                                                                   std::function<void(const Answer&)> a_handler) {
        return [awaited = a_awaited, alive = m_lifetime.Token(), handler = std::move(a_handler),
                request = std::string(a_request)](const Answer& a_answer) {
            const std::shared_ptr<const void> sender = awaited.Arrived(); // keeps this gateway for the call
            if (!handler) return;
            if (alive.expired()) {
                ReportDropped(request);
                return;
            }
            handler(a_answer);
        };
    }
    [[nodiscard]] BackendContext::AwaitedAnswer AwaitAnswer() { return m_context.AwaitAnswer(weak_from_this().lock()); }

    static void ReportDropped(const std::string& a_request);
    static void ReportUnreadable(const TextFailure& a_failure);
    static void ReportUnreadable(const ExceptionFailure& a_failure);

    template <typename Response, typename Success, typename Failure>
    static AnswerHandler ReadingThen(Success a_success, Failure a_failure) {
        using Value = decltype(std::declval<const Response&>().Deserialize());
        std::function<void(const Value&)> success = std::move(a_success);
        return [success = std::move(success),
                failure = std::move(a_failure)](const platform::backendsdk::BackendAnswer& a_answer) {
            std::optional<Value> value;
            try {
                value.emplace(Response(a_answer).Deserialize());
            } catch (const AnswerReadError& error) {
                engine::Log::Error(error.what());
                if (failure) ReportUnreadable(failure);
                return;
            }
            if (success) success(*value);
        };
    }

    BackendContext& m_context;
    RequestManager m_manager{};
    // Last member: answers check it before they touch the gateway.
    engine::Lifetime m_lifetime{};
};

} // namespace backend
