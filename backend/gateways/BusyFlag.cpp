/*
 * Hands out numbered holds on one flag and frees it only for the number that holds it now.
 */
#include "backend/gateways/BusyFlag.h"

namespace backend {

std::optional<BusyFlag::Call> BusyFlag::Take() {
    if (IsSet()) return std::nullopt;
    // Counting starts at 1, so a hold never equals s_free.
    m_holder = ++m_lastCall;
    return Call(*this, m_holder);
}

void BusyFlag::Release(std::uint64_t a_call) noexcept {
    // When call 1 releases late while call 2 holds the flag, the numbers differ and nothing
    // changes.
    if (m_holder == a_call) m_holder = s_free;
}

BusyFlag::Call::Call(Call&& a_other) noexcept
    : m_flag(a_other.m_flag), m_call(a_other.m_call), m_releasesAtEnd(a_other.m_releasesAtEnd) {
    a_other.m_releasesAtEnd = false;
}

BusyFlag::Call::~Call() {
    if (m_releasesAtEnd) m_flag->Release(m_call);
}

} // namespace backend
