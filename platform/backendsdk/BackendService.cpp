/*
 * Carries what a service says into the SDK's inbox: links pass on availability and messages as
 * often as they are called, a reply passes on one answer under its request's id. Both share
 * ownership of the inbox, so it stays in memory while a link or reply still holds it. JSON and
 * text answers go through the same claim, so whichever comes first is the one that counts.
 */
#include "platform/backendsdk/BackendService.h"

#include "engine/core/Log.h"
#include "platform/backendsdk/BackendInbox.h"

namespace platform::backendsdk {

BackendServiceLink::BackendServiceLink(std::shared_ptr<BackendInbox> a_inbox) : m_inbox(std::move(a_inbox)) {}

void BackendServiceLink::ReportAvailability(Availability a_availability) const {
    m_inbox->ReportAvailability(a_availability == Availability::Available);
}

void BackendServiceLink::PushMessage(const nlohmann::ordered_json& a_message) const {
    m_inbox->AddMessage(a_message);
}

void BackendServiceLink::PushMessageText(std::string a_text) const {
    m_inbox->AddMessage(std::move(a_text));
}

BackendReply::BackendReply(std::shared_ptr<BackendInbox> a_inbox, std::uint64_t a_requestId)
    : m_inbox(std::move(a_inbox)), m_requestId(a_requestId) {}

void BackendReply::Answer(nlohmann::ordered_json a_answer, double a_delaySeconds) {
    if (Claim()) m_inbox->AddAnswer(m_requestId, std::move(a_answer), a_delaySeconds);
}

void BackendReply::AnswerText(std::string a_text, double a_delaySeconds) {
    if (Claim()) m_inbox->AddAnswer(m_requestId, std::move(a_text), a_delaySeconds);
}

// Succeeds once per reply. The inbox is tested first because a move empties m_inbox but merely
// copies m_answered: a moved-from, unanswered reply still reads as unanswered, and its caller
// would then dereference null.
bool BackendReply::Claim() {
    if (!m_inbox) {
        engine::Log::Warning("BackendReply: answered from a moved-from reply; the answer is dropped");
        return false;
    }
    if (m_answered) {
        engine::Log::Warning("BackendReply: request " + std::to_string(m_requestId) +
                             " was already answered; the second answer is dropped");
        return false;
    }
    m_answered = true;
    return true;
}

} // namespace platform::backendsdk
