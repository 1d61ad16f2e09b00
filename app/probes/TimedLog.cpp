/*
 * Registers the probe components under the names that scene templates use, and implements the one
 * that logs a text at a set time. The registrations are constants built at static initialisation;
 * their lambdas run later, when the set-up step or a description is asked for.
 */
#include "app/probes/TimedLog.h"

#include <cstdio>

#include "app/PlayerSetup.h"
#include "app/SceneDump.h"
#include "app/probes/DeviceLog.h"
#include "app/probes/KeyActions.h"
#include "app/probes/KeyLog.h"
#include "app/probes/LivesProbe.h"
#include "app/probes/PointerLog.h"
#include "app/probes/TrunkProbe.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace app {
namespace {

// The clock sums frame deltas, so a moment that is a whole number of frames may come out a hair early.
constexpr double TIME_TOLERANCE = 1e-9;

std::string Seconds(double a_seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3fs", a_seconds);
    return text;
}

// A new probe has to be registered here, under the exact string its template gives as "type".
const PlayerSetupRegistration PROBES_STEP{{"probes", [](PlayerSession&) {
                                               engine::ComponentRegistry::Register<TimedLog>("TimedLog");
                                               engine::ComponentRegistry::Register<KeyLog>("KeyLog");
                                               engine::ComponentRegistry::Register<DeviceLog>("DeviceLog");
                                               engine::ComponentRegistry::Register<PointerLog>("PointerLog");
                                               engine::ComponentRegistry::Register<KeyActions>("KeyActions");
                                               engine::ComponentRegistry::Register<TrunkProbe>("TrunkProbe");
                                               engine::ComponentRegistry::Register<LivesProbe>("LivesProbe");
                                           }}};

// Gives, for example, "ready" at 1.000s (logged), with the quotes around the text.
const DescriberRegistration<TimedLog> TIMED_LOG_DESCRIBER{[](const TimedLog& a_probe) {
    return "\"" + a_probe.Text() + "\" at " + Seconds(a_probe.At()) + (a_probe.HasLogged() ? " (logged)" : "");
}};

} // namespace

void TimedLog::OnFrame() {
    // The flag makes this a one-shot: without it the text would be logged again in every frame
    // after m_at.
    if (m_logged) return;
    const double now = engine::Time::TimeAsDouble();
    // With m_at at 1.0 and a summed time of 0.9999999999, the tolerance lifts the sum past 1.0, so
    // the text is logged in this frame and not one late.
    if (now + TIME_TOLERANCE < m_at) return;
    m_logged = true;
    engine::Log::Message(m_text + " at " + Seconds(now) + ", frame " + std::to_string(engine::Time::FrameCount()));
}

} // namespace app
