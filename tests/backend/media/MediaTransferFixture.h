#pragma once

#include <string>

#include <gtest/gtest.h>

#include "tests/backend/BackendHarness.h"
#include "tests/backend/media/MediaTestServer.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/tween/TweenEngine.h"
#include "engine/web/WebClient.h"
#include "tests/support/InstalledPreferences.h"
#include "tests/support/PumpUntil.h"

namespace backend {

// What a media gateway runs on: the scripted backend on a stepped clock, a web client delivering through
// a main-thread queue, a tween engine stepped by hand for time limits, a loopback file server and a
// preference store of its own.
class MediaTransferFixture : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_server.IsListening()); }

    // One pass of the frame loop's first stages: finished web requests, then what the backend delivers.
    void Pump() {
        m_queue.RunPending();
        m_harness.Dispatch();
    }

    template <typename Condition> [[nodiscard]] bool PumpUntil(Condition a_condition) {
        return tests::PumpUntil([this] { Pump(); }, a_condition);
    }

    // Moves unscaled time on in frame-sized steps while scaled time stands still, as when the game is
    // paused.
    void AdvanceUnscaled(double a_seconds) {
        for (double left = a_seconds; left > 1e-9; left -= 0.25)
            m_timers.Update(0.0, std::min(left, 0.25));
    }

    [[nodiscard]] platform::backendsdk::ScriptedBackendService& Backend() { return m_harness.Backend(); }

    tests::InstalledPreferences m_preferences;
    MediaTestServer m_server;
    engine::MainThreadQueue m_queue;
    BackendHarness m_harness;
    engine::tween::TweenEngine m_timers;
    // After the queue, which it delivers through, so that it is gone first.
    engine::WebClient m_web{m_queue, 2};
};

} // namespace backend
