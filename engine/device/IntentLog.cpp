#include "engine/device/IntentLog.h"

#include <utility>

namespace engine {

void IntentLog::Record(Intent a_intent) {
    if (m_recorded.size() == Capacity) m_recorded.pop_front();
    m_recorded.push_back(std::move(a_intent));
    if (!m_sink) return;
    // The sink gets copies of itself and of the intent: it may record another intent, which can drop
    // the oldest one, or replace itself while it runs.
    const Sink sink = m_sink;
    const Intent recorded = m_recorded.back();
    sink(recorded);
}

} // namespace engine
