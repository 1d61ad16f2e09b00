/*
 * Runs one request's stored order and tracks whether its latest send is unanswered. Send and
 * RetryOrder mark the request as in process before running the order; either SetFinished clears
 * that mark and, unless the answer was a time-out, raises the finished event. SetOrder has to come
 * before the first send.
 */
#include "backend/pipeline/RequestBackend.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "backend/errors/ZVKErrorDictionary.h"
#include "engine/core/Log.h"
#include "platform/backendsdk/BackendError.h"

namespace backend {

RequestBackend::RequestBackend(std::string a_nameOrder, std::string a_clientRequestId)
    : m_nameOrder(std::move(a_nameOrder)), m_clientRequestId(std::move(a_clientRequestId)) {}

void RequestBackend::Send() {
    if (m_inProcess) return;
    // Set before the order runs: an order that settles the request before returning must not have
    // its cleared mark overwritten.
    m_inProcess = true;
    RunOrder();
}

void RequestBackend::RetryOrder() {
    // With a bound of 3, counts 0, 1 and 2 each allow a re-send; the next call finds 3 and gives
    // up.
    if (m_numRetrieds >= s_maxRetries) {
        engine::Log::Warning("RequestBackend: " + m_nameOrder + " is given up after " + std::to_string(s_maxRetries) +
                             " re-sends that timed out");
        RaiseFinished();
        return;
    }
    ++m_numRetrieds;
    engine::Log::Message(std::to_string(m_numRetrieds));
    engine::Log::Message("*RB RetryOrder: " + m_nameOrder + " " + std::to_string(m_numRetrieds));
    m_inProcess = true;
    RunOrder();
}

void RequestBackend::SetFinished() {
    m_inProcess = false;
    m_finished = true;
    RaiseFinished();
}

void RequestBackend::SetFinished(const platform::backendsdk::BackendError& a_answer) {
    m_inProcess = false;
    m_finished = !ZVKErrorDictionary::IsTimeOut(a_answer);
    if (m_finished) RaiseFinished();
}

void RequestBackend::RunOrder() {
    if (!m_order) throw std::logic_error("RequestBackend: " + m_nameOrder + " has no order to send");
    m_order();
}

void RequestBackend::RaiseFinished() {
    try {
        m_onFinished.Raise(*this);
    } catch (const std::exception& error) {
        engine::Log::Error(error.what());
        throw;
    }
}

} // namespace backend
