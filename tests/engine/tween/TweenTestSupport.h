#pragma once
// A small frame loop for the tween tests: an engine, a clock stepped by hand, a float to tween and a log of
// what happened at which time ("OnComplete@0.5").

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/TweenEngine.h"

namespace engine::tween {

using Events = std::vector<std::string>;

class TweenFixture : public testing::Test {
protected:
    // One frame: both clocks move by a_delta unless the unscaled one is given.
    void Step(float a_delta) { Step(a_delta, a_delta); }
    void Step(float a_scaledDelta, float a_unscaledDelta) {
        m_now += a_scaledDelta;
        m_engine.Update(a_scaledDelta, a_unscaledDelta);
    }
    void Steps(int a_count, float a_delta) {
        for (int i = 0; i < a_count; ++i)
            Step(a_delta);
    }

    // A linear tween of a_value (m_value unless given) to a_end.
    Tween ValueTo(float a_end, float a_duration, float& a_value) {
        return m_engine.To([&a_value] { return a_value; }, [&a_value](float a_v) { a_value = a_v; }, a_end, a_duration)
            .SetEase(Ease::Linear);
    }
    Tween ValueTo(float a_end, float a_duration) { return ValueTo(a_end, a_duration, m_value); }

    // Records a_name with the clock's time, for timelines compared as a whole.
    void Record(const std::string& a_name) {
        char time[32];
        std::snprintf(time, sizeof time, "%g", m_now);
        m_events.push_back(a_name + "@" + time);
    }
    std::function<void()> Recorder(std::string a_name) {
        return [this, name = std::move(a_name)] { Record(name); };
    }

    TweenEngine m_engine;
    float m_value{};
    double m_now{};
    std::vector<std::string> m_events;
};

} // namespace engine::tween
