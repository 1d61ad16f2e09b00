#include "backend/pipeline/AbstractGateway.h"

#include "backend/errors/ZVKErrorDictionary.h"
#include "platform/backendsdk/BackendRequest.h"
#include "platform/backendsdk/BackendSdk.h"

namespace backend {
namespace {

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

void AbstractGateway::HandleFailure(const platform::backendsdk::BackendError& a_answer,
                                    const ExceptionFailure& a_failure) {
    if (a_answer.ErrorsText() == s_notAuthorizedErrorsText) FireEventNotAuthenticated();
    if (a_failure) a_failure(ZVKErrorDictionary::Deserialize(a_answer));
}

void AbstractGateway::HandleFailure(const platform::backendsdk::BackendError& a_answer, const TextFailure& a_failure) {
    const std::string& errors = a_answer.ErrorsText();
    if (errors == s_notAuthorizedErrorsText) {
        // The listener changes screens; should that end this gateway, nothing of it may run afterwards.
        const std::weak_ptr<const void> alive = m_lifetime.Token();
        FireEventNotAuthenticated();
        if (alive.expired()) return;
    }
    if (ZVKErrorDictionary::IsTimeOut(a_answer)) m_manager.ExecutePendings();
    if (a_failure) a_failure(errors);
}

void AbstractGateway::UnsubscribeExtends() {
    m_manager.Clear();
}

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
    m_context.Sdk().Send(a_request,
                         engine::BindToLifetime(m_lifetime,
                                                [a_pending, onAnswer = std::move(a_onAnswer)](
                                                    const platform::backendsdk::BackendAnswer& a_answer) {
                                                    a_pending->SetFinished();
                                                    if (onAnswer) onAnswer(a_answer);
                                                }),
                         engine::BindToLifetime(m_lifetime, [a_pending, onError = std::move(a_onError)](
                                                                const platform::backendsdk::BackendError& a_answer) {
                             a_pending->SetFinished(a_answer);
                             if (onError) onError(a_answer);
                         }));
}

void AbstractGateway::SendUnqueued(const platform::backendsdk::BackendRequest& a_request, AnswerHandler a_onAnswer,
                                   ErrorHandler a_onError) {
    // An empty handler stays empty, so that the SDK skips it rather than calling nothing.
    m_context.Sdk().Send(
        a_request,
        a_onAnswer ? AnswerHandler(engine::BindToLifetime(m_lifetime, std::move(a_onAnswer))) : AnswerHandler(),
        a_onError ? ErrorHandler(engine::BindToLifetime(m_lifetime, std::move(a_onError))) : ErrorHandler());
}

void AbstractGateway::ReportUnreadable(const TextFailure& a_failure) {
    a_failure(std::string(s_unreadableAnswerText));
}

void AbstractGateway::ReportUnreadable(const ExceptionFailure& a_failure) {
    a_failure(ZVKException::UnexpectedError());
}

} // namespace backend
