/*
 * Sends requests to the backend and brings each answer or error back to the caller's callbacks.
 * Both ways of sending register an awaited answer and wrap the two handlers in UntilAnswered,
 * which checks that the gateway still lives before running them. Queued requests are settled
 * between that check and the caller's handler. Error handlers then raise the shared
 * not-authenticated event where it applies and translate the error into the form the caller chose.
 */
#include "backend/pipeline/AbstractGateway.h"

#include "backend/errors/ZVKErrorDictionary.h"
#include "platform/backendsdk/BackendRequest.h"
#include "platform/backendsdk/BackendSdk.h"
#include "platform/backendsdk/RequestKind.h"

namespace backend {
namespace {

// Created on first use, so a listener can subscribe even during static initialisation.
engine::Event<>& NotAuthenticatedEvent() {
    static engine::Event<> s_onNotAuthenticated;
    return s_onNotAuthenticated;
}

} // namespace

AbstractGateway::AbstractGateway(BackendContext& a_context) : m_context(a_context) {}

engine::EventSink<> AbstractGateway::OnNotAuthenticated() {
    return NotAuthenticatedEvent().Sink();
}

void AbstractGateway::FireEventNotAuthenticated() {
    NotAuthenticatedEvent().Raise();
}

// Touches no member after raising the event, so unlike the text form it has no need to test
// whether a listener ended the gateway.
void AbstractGateway::HandleFailure(const platform::backendsdk::BackendError& a_answer,
                                    const ExceptionFailure& a_failure) {
    if (a_answer.ErrorsText() == NOT_AUTHORIZED_ERRORS_TEXT) FireEventNotAuthenticated();
    if (a_failure) a_failure(ZVKErrorDictionary::Deserialize(a_answer));
}

void AbstractGateway::HandleFailure(const platform::backendsdk::BackendError& a_answer, const TextFailure& a_failure) {
    const std::string& errors = a_answer.ErrorsText();
    // Taken before the event, because m_lifetime itself goes with the gateway. The errors text
    // belongs to the answer and stays readable afterwards.
    const std::weak_ptr<const void> alive = m_lifetime.Token();
    // The listener changes screens. A gateway owned alone by the screen may end with it; then there is
    // nothing of it left to re-send, but its caller is still told, as the exception form tells it.
    if (errors == NOT_AUTHORIZED_ERRORS_TEXT) FireEventNotAuthenticated();
    // A queued request that timed out was settled before this handler ran and is still pending, so
    // the pass covers it too.
    if (!alive.expired() && ZVKErrorDictionary::IsTimeOut(a_answer)) m_manager.ExecutePendings();
    if (a_failure) a_failure(errors);
}

// An answer already on its way still reaches its handler, since UntilAnswered looks at the
// gateway's lifetime and not at the pending list.
void AbstractGateway::UnsubscribeExtends() {
    m_manager.Clear();
}

// The handler captures a bare this and relies on UntilAnswered to keep it from running once the
// gateway is gone; the same holds for ExceptionForm.
AbstractGateway::ErrorHandler AbstractGateway::TextForm(TextFailure a_failure) {
    return [this, failure = std::move(a_failure)](const platform::backendsdk::BackendError& a_answer) {
        HandleFailure(a_answer, failure);
    };
}

AbstractGateway::ErrorHandler AbstractGateway::ExceptionForm(ExceptionFailure a_failure) {
    return [this, failure = std::move(a_failure)](const platform::backendsdk::BackendError& a_answer) {
        HandleFailure(a_answer, failure);
    };
}

AbstractGateway::ErrorHandler AbstractGateway::DirectForm(ExceptionFailure a_failure) {
    return [failure = std::move(a_failure)](const platform::backendsdk::BackendError& a_answer) {
        if (failure) failure(ZVKErrorDictionary::Deserialize(a_answer));
    };
}

AbstractGateway::AnswerHandler AbstractGateway::Unread(std::function<void()> a_success) {
    return [success = std::move(a_success)](const platform::backendsdk::BackendAnswer&) {
        if (success) success();
    };
}

void AbstractGateway::SendSettling(const platform::backendsdk::BackendRequest& a_request,
                                   std::shared_ptr<RequestBackend> a_pending, AnswerHandler a_onAnswer,
                                   ErrorHandler a_onError) {
    // Both sides share this one hold, so whichever handler runs releases it.
    const BackendContext::AwaitedAnswer awaited = AwaitAnswer();
    const std::string& request = a_pending->NameOrder();
    m_context.Sdk().Send(
        a_request,
        UntilAnswered<platform::backendsdk::BackendAnswer>(
            request, awaited,
            [a_pending, onAnswer = std::move(a_onAnswer)](const platform::backendsdk::BackendAnswer& a_answer) {
                // Settling comes first because the handler may start a re-send pass or send
                // further requests, and those must find this request's state up to date. Both
                // lambdas copy a_pending; moving it into one could leave the other with null.
                a_pending->SetFinished();
                if (onAnswer) onAnswer(a_answer);
            }),
        UntilAnswered<platform::backendsdk::BackendError>(
            request, awaited,
            [a_pending, onError = std::move(a_onError)](const platform::backendsdk::BackendError& a_answer) {
                a_pending->SetFinished(a_answer);
                if (onError) onError(a_answer);
            }));
}

// No RequestBackend is made, so a time-out under TextForm re-sends the queued requests but not
// this one.
void AbstractGateway::SendUnqueued(const platform::backendsdk::BackendRequest& a_request, AnswerHandler a_onAnswer,
                                   ErrorHandler a_onError) {
    const BackendContext::AwaitedAnswer awaited = AwaitAnswer();
    const std::string_view request = platform::backendsdk::RequestKindName(a_request.Kind());
    m_context.Sdk().Send(a_request, UntilAnswered(request, awaited, std::move(a_onAnswer)),
                         UntilAnswered(request, awaited, std::move(a_onError)));
}

// Static, because by then there is no gateway to call it on.
void AbstractGateway::ReportDropped(const std::string& a_request) {
    engine::Log::Warning("AbstractGateway: the answer to " + a_request +
                         " came after its gateway was gone; it is dropped");
}

// The callback must not be empty, as calling an empty std::function throws; ReadingThen tests it
// first.
void AbstractGateway::ReportUnreadable(const TextFailure& a_failure) {
    a_failure(std::string(UNREADABLE_ANSWER_TEXT));
}

void AbstractGateway::ReportUnreadable(const ExceptionFailure& a_failure) {
    a_failure(ZVKException::UnexpectedError());
}

} // namespace backend
