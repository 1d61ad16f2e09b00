#include "platform/backendsdk/BackendInbox.h"

#include <algorithm>

namespace platform::backendsdk {

BackendInbox::BackendInbox(Clock a_clock) : m_clock(std::move(a_clock)) {}

void BackendInbox::AddAnswer(std::uint64_t a_requestId, Content a_content, double a_delaySeconds) {
    if (!m_open) return;
    // A negative or not-a-number delay counts as none, so an answer is never due before it was sent.
    const double delay = a_delaySeconds > 0.0 ? a_delaySeconds : 0.0;
    Add(m_clock() + delay, Answer{a_requestId, std::move(a_content)});
}

void BackendInbox::AddMessage(Content a_content) {
    if (!m_open) return;
    Add(m_clock(), Message{std::move(a_content)});
}

void BackendInbox::ReportAvailability(bool a_available) {
    if (!m_open) return;
    m_available = a_available;
    Add(m_clock(), AvailabilityChange{a_available});
}

void BackendInbox::TakeDue(double a_now, std::vector<Item>& a_out) {
    const auto firstDue = a_out.size();
    auto kept = m_items.begin();
    for (auto item = m_items.begin(); item != m_items.end(); ++item) {
        if (item->m_due <= a_now) {
            a_out.push_back(std::move(*item));
        } else {
            if (kept != item) *kept = std::move(*item);
            ++kept;
        }
    }
    m_items.erase(kept, m_items.end());
    // Items arrive in order, so a stable sort by due time keeps arrival order among equal times.
    std::stable_sort(a_out.begin() + static_cast<std::ptrdiff_t>(firstDue), a_out.end(),
                     [](const Item& a_left, const Item& a_right) { return a_left.m_due < a_right.m_due; });
}

void BackendInbox::Close() {
    m_open = false;
    m_available = false;
    m_items.clear();
}

void BackendInbox::Add(double a_due, decltype(Item::m_event) a_event) {
    m_items.push_back(Item{a_due, m_nextOrder++, std::move(a_event)});
}

} // namespace platform::backendsdk
