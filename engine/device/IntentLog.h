#pragma once
// The intents the application has started, in order, and the sink that prints each one as it comes.
//
//   device.Intents().SetSink([](const engine::Intent& a_intent) { Print("intent: " + a_intent.Describe()); });
//   engine::Device::OpenURL("https://example.org/rules");
//   device.Intents().Recorded().back().m_data;      // "https://example.org/rules"
//
// The log keeps the last Capacity intents; older ones are dropped. The sink runs inside Record, on the
// caller's thread; whoever sets it keeps what it captures alive until it is cleared or the log ends.
// Main thread only; identity type.

#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

#include "engine/device/Intent.h"

namespace engine {

class IntentLog {
public:
    using Sink = std::function<void(const Intent&)>;
    static constexpr std::size_t Capacity = 256;

    IntentLog() = default;
    IntentLog(const IntentLog&) = delete;
    IntentLog& operator=(const IntentLog&) = delete;

    // An empty sink records only.
    void SetSink(Sink a_sink) { m_sink = std::move(a_sink); }
    void Record(Intent a_intent);

    // Oldest first.
    [[nodiscard]] const std::deque<Intent>& Recorded() const noexcept { return m_recorded; }
    void Clear() noexcept { m_recorded.clear(); }

private:
    std::deque<Intent> m_recorded{};
    Sink m_sink{};
};

} // namespace engine
