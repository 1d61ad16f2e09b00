#pragma once
// Internal to the tween engine: a tween of one value through a getter and a setter, computed by a plug-in.
//
//   auto node = std::make_unique<ValueTweenNode<LinearPlugin<float>>>(engine, LinearPlugin<float>{}, getter,
//                                                                      setter, 1.0f, 0.5f, Ease::Linear);
//   node->MakeFrom(ValueMode::Absolute);   // now tweens from 1 to what the getter read, and shows 1 at once
//
// Main thread only. The getter runs once, when the tween first plays (or at From); the setter on every step, so
// it keeps its own type (a lambda is called directly, not through a std::function). A getter or setter that
// throws is logged and its tween is gone from then on.

#include <concepts>
#include <functional>
#include <utility>

#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenPlugin.h"

namespace engine::tween::detail {

template <TweenPlugin Plugin, typename Setter = std::function<void(const typename Plugin::Value&)>>
requires std::invocable<Setter&, const typename Plugin::Value&>
class ValueTweenNode final : public TweenNode {
public:
    using Value = typename Plugin::Value;
    using Getter = std::function<Value()>;

    ValueTweenNode(TweenEngine& a_engine, Plugin a_plugin, Getter a_getter, Setter a_setter, Value a_end,
                   float a_duration, Ease a_ease)
        : TweenNode(a_engine, a_duration, a_ease), m_plugin(std::move(a_plugin)), m_setter(std::move(a_setter)),
          m_end(std::move(a_end)), m_getter(std::move(a_getter)) {}

    // The end value given at creation becomes the start (added to the current value when relative), the current
    // value becomes the end, and the start is shown at once.
    bool MakeFrom(ValueMode a_mode) override {
        Value current{};
        if (!Guard("getter", [&] { current = m_getter(); })) return true;
        m_start = a_mode == ValueMode::Relative ? m_plugin.Offset(current, m_end, 1.0f) : m_end;
        m_end = std::move(current);
        m_startKnown = true;
        m_relative = false;
        Write(m_start);
        return true;
    }

    bool MakeRelative() override {
        if (!m_startKnown) m_relative = true;
        return true;
    }

    bool MakeSpeedBased() override {
        if constexpr (!MeasuresChanges<Plugin>) return false;
        MarkSpeedBased();
        return true;
    }

    void Rewind(int a_cycles) override {
        if (!IsPlaced()) return;
        ResetPlacement();
        Write(ValueAt(0.0, a_cycles));
    }

protected:
    bool CaptureStart() override {
        if (!m_startKnown) {
            if (!Guard("getter", [&] { m_start = m_getter(); })) return false;
            if (m_relative) m_end = m_plugin.Offset(m_start, m_end, 1.0f);
            m_startKnown = true;
        }
        m_change = m_plugin.ChangeBetween(m_start, m_end);
        if constexpr (MeasuresChanges<Plugin>) {
            if (IsSpeedBased())
                SettleSpeedBasedDuration(
                    [this](float a_speed) { return m_plugin.SpeedBasedDuration(m_change, a_speed); });
        }
        return true;
    }

    bool Place(double, double a_to, const Pass&, int a_cycles) override {
        Write(ValueAt(a_to, a_cycles));
        return true;
    }

private:
    [[nodiscard]] Value ValueAt(double a_position, int a_parentCycles) const {
        const LoopPoint point = Locate(a_position);
        const double time = RunsBackwards(point.m_loop) ? LoopDuration() - point.m_time : point.m_time;
        const float fraction = EasedFraction(time);
        const int cycles = CyclesFor(point.m_loop, a_parentCycles);
        // The ends are given values, not computed ones, so that a tween lands exactly where it was sent.
        if (cycles == 0 && fraction == 0.0f) return m_start;
        if (cycles == 0 && fraction == 1.0f) return m_end;
        const Value base = cycles == 0 ? m_start : m_plugin.Offset(m_start, m_change, static_cast<float>(cycles));
        return m_plugin.Evaluate(base, m_change, fraction);
    }

    void Write(const Value& a_value) {
        if (!TargetGone()) Guard("setter", [&] { m_setter(a_value); });
    }

    // A step reads the setter and the values; the getter only at the start.
    Plugin m_plugin;
    Setter m_setter;
    Value m_start{};
    Value m_end{};
    Value m_change{};
    bool m_startKnown{};
    bool m_relative{};
    Getter m_getter;
};

} // namespace engine::tween::detail
