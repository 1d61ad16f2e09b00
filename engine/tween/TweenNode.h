#pragma once
// Internal to the tween engine: the timeline that value tweens and sequences share (delay, loops, ease,
// time scale, callbacks, target and liveness). User code holds Tween and Sequence handles, never a node.
//
//   node.Advance(scaledDelta, unscaledDelta);                 // the engine, once per update, for a root
//   child.MoveTo(localTime, pass, cycles);                    // a sequence, for each of its children
//   if (pass.Interrupted()) return false;                     // after every user callback
//
// Main thread only. Nodes belong to their TweenEngine, which frees them only between its own operations, so a
// callback may kill any tween, its own included, without pulling the node from under the code that runs it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"

namespace engine::tween {
class TweenEngine;
}

namespace engine::tween::detail {

class SequenceNode;
class TweenNode;

// Whether a move along a timeline runs callbacks (an update) or only places values (a jump: Goto, Complete).
enum class Callbacks { Run, Skip };

// The callbacks a tween can be given; one of each.
enum class Hook { Start, Update, StepComplete, Complete, Kill };
inline constexpr std::size_t HOOK_COUNT = 5;

// Times closer than this count as the same moment, so that sums of frame deltas meet the times they aim at.
inline constexpr double TIME_TOLERANCE = 1e-5;

// The yes/no state of a node, one bit each, so that an update tests its common case in one comparison.
enum class NodeFlag : std::uint16_t {
    Killed = 1U << 0U,
    Playing = 1U << 1U,
    Complete = 1U << 2U,
    Broken = 1U << 3U,
    HasLiveness = 1U << 4U,
    DelayComplete = 1U << 5U,
    Placed = 1U << 6U,
    StartNotified = 1U << 7U,
    SpeedBased = 1U << 8U,
};
[[nodiscard]] constexpr std::uint16_t FlagBit(NodeFlag a_flag) {
    return static_cast<std::uint16_t>(a_flag);
}

// One walk over a root's timeline. A callback that kills or jumps that root ends the walk: whatever the
// callback did has already placed the tween, and the rest of the old walk would undo it.
struct Pass {
    const TweenNode* m_root{};
    std::uint32_t m_jumps{};
    Callbacks m_callbacks{Callbacks::Run};

    [[nodiscard]] bool Interrupted() const;
    [[nodiscard]] bool RunsCallbacks() const { return m_callbacks == Callbacks::Run; }
    [[nodiscard]] Pass Silent() const { return {m_root, m_jumps, Callbacks::Skip}; }
};

// Where a position on a looping timeline falls. A loop's end belongs to the loop it ends, so the last
// position of a finished tween reads as the end of its last loop rather than the start of one more.
struct LoopPoint {
    int m_loop{};
    double m_time{};
};

class TweenNode {
public:
    using Callback = std::function<void()>;

    TweenNode(TweenEngine& a_engine, float a_duration, Ease a_ease);
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    // Identity and place.
    [[nodiscard]] TweenId Id() const { return m_id; }
    void SetId(TweenId a_id) { m_id = a_id; }
    [[nodiscard]] TweenEngine& Engine() const { return m_engine; }
    [[nodiscard]] virtual bool IsSequence() const { return false; }
    [[nodiscard]] SequenceNode* Parent() const { return m_parent; }
    [[nodiscard]] const TweenNode& Root() const;
    // From now on only a_parent drives this tween; an endless loop count becomes one loop.
    void AdoptInto(SequenceNode& a_parent);
    [[nodiscard]] bool IsKilled() const { return Has(NodeFlag::Killed); }
    void MarkKilled() { Set(NodeFlag::Killed, true); }
    // Still being set up: neither placed on its timeline yet nor part of a sequence.
    [[nodiscard]] bool IsFresh() const { return !Has(NodeFlag::Placed) && m_parent == nullptr; }
    [[nodiscard]] std::uint32_t Jumps() const { return m_jumps; }

    // Target and liveness. A tween whose liveness token expired, or whose getter or setter threw, is gone:
    // none of its setters and callbacks run any more.
    [[nodiscard]] const void* Target() const { return m_target; }
    void SetTarget(const void* a_target) { m_target = a_target; }
    void SetLiveness(std::weak_ptr<const void> a_token);
    [[nodiscard]] bool TargetGone() const { return Has(NodeFlag::Broken) || LivenessExpired(); }

    // Settings.
    void SetEase(Ease a_ease, float a_amplitude, float a_period);
    void SetLoops(int a_loops, LoopType a_type);
    void SetDelay(float a_seconds);
    void SetTimeScale(float a_scale) { m_timeScale = a_scale; }
    void SetUpdateType(UpdateType a_type) { m_updateType = a_type; }
    void SetHook(Hook a_hook, Callback a_callback);
    // Value tweens only; the others answer false. MakeSpeedBased also needs a plug-in that measures changes.
    virtual bool MakeFrom(ValueMode a_mode);
    virtual bool MakeRelative();
    virtual bool MakeSpeedBased();

    // Reading. Positions are in seconds along all loops, without the delay.
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsComplete() const { return Has(NodeFlag::Complete); }
    [[nodiscard]] bool IsPlaced() const { return Has(NodeFlag::Placed); }
    [[nodiscard]] double Position() const { return m_position; }
    [[nodiscard]] double LoopDuration() const { return m_duration; }
    [[nodiscard]] double FullDuration() const;
    [[nodiscard]] double Delay() const { return m_delay; }
    // The room a child takes in a sequence: its delay, then all its loops.
    [[nodiscard]] double Extent() const { return m_delay + FullDuration(); }
    [[nodiscard]] int Loops() const;
    [[nodiscard]] int CompletedLoops() const { return EndsPassedAtPosition(); }

    // Control of a root tween. The engine calls these inside one of its operations.
    // Advance is inline for its common case, a playing tween's step clear of its loop's end (LeanStep).
    void Advance(double a_scaledDelta, double a_unscaledDelta) {
        if ((m_flags & LEAN_FLAGS_MASK) != LEAN_FLAGS || LivenessExpired()) {
            if (Has(NodeFlag::Killed) || !Has(NodeFlag::Playing) || Has(NodeFlag::Complete)) return;
        } else {
            const double to = m_position + StepDelta(a_scaledDelta, a_unscaledDelta);
            if (to < m_leanLimit) {
                LeanStep(to);
                return;
            }
        }
        AdvanceFully(a_scaledDelta, a_unscaledDelta);
    }
    void Play();
    void Pause() { Set(NodeFlag::Playing, false); }
    void Goto(double a_position);
    void Complete();
    void Restart();

    // Driving along the timeline, by the root operations above or by a parent sequence. False when a callback
    // interrupted the pass.
    bool MoveTo(double a_position, const Pass& a_pass, int a_cycles);
    // Puts back the values of position 0 without callbacks (a restarting loop, Restart). Untouched tweens stay so.
    virtual void Rewind(int a_cycles) = 0;
    void NotifyKill() { Notify(Hook::Kill); }

protected:
    // Reads what the tween starts from, at its first placement; false when it cannot run.
    virtual bool CaptureStart() = 0;
    // Shows the tween at a_to, coming from a_from; false when a callback interrupted the pass.
    virtual bool Place(double a_from, double a_to, const Pass& a_pass, int a_cycles) = 0;

    // Runs a user callback of this tween unless the tween is gone; a throw is logged and the tween carries on.
    // The callback may replace itself while it runs.
    // Runs the hook's callback if it has one; a throw is logged and the tween carries on.
    void Notify(Hook a_hook);
    void Notify(Callback& a_callback, std::string_view a_name);
    // Runs a getter or setter; a throw is logged and the tween is treated as gone from then on.
    template <typename Fn> bool Guard(std::string_view a_name, Fn&& a_fn) {
        try {
            a_fn();
            return true;
        } catch (const std::exception& a_error) {
            ReportBroken(a_name, a_error.what());
        } catch (...) {
            ReportBroken(a_name, "an unknown exception");
        }
        return false;
    }

    [[nodiscard]] LoopPoint Locate(double a_position) const {
        if (m_duration <= 0.0) return {0, 0.0};
        const int ends = a_position == m_position ? m_positionEnds : EndsPassed(a_position);
        const double time = a_position - ends * m_duration;
        if (ends > 0 && (time <= TIME_TOLERANCE || (m_loops > 0 && ends >= m_loops))) return {ends - 1, m_duration};
        return {ends, time < 0.0 ? 0.0 : (time > m_duration ? m_duration : time)};
    }
    [[nodiscard]] int EndsPassed(double a_position) const;
    // The eased fraction of the change at a time inside one loop.
    // The fraction multiplies by the loop's inverse length, kept with it: a divide here was the step's slowest part.
    [[nodiscard]] float EasedFraction(double a_time) const {
        if (!(m_duration > 0.0)) return 1.0f;
        const float fraction = a_time >= m_duration ? 1.0f : static_cast<float>(a_time) * m_inverseDuration;
        return Easing::Evaluate(m_ease, fraction, m_easeAmplitude, m_easePeriod);
    }
    [[nodiscard]] LoopType GetLoopType() const { return m_loopType; }
    [[nodiscard]] bool IsLinear() const { return m_ease == Ease::Linear; }
    [[nodiscard]] bool RunsBackwards(int a_loop) const { return m_loopType == LoopType::Yoyo && a_loop % 2 == 1; }
    // How many whole changes a loop starts above the first: its own incremental loops plus its parent's.
    [[nodiscard]] int CyclesFor(int a_loop, int a_parentCycles) const {
        return a_parentCycles + (m_loopType == LoopType::Incremental ? a_loop : 0);
    }
    void SetLoopDuration(double a_seconds) {
        SetDuration(a_seconds);
        SetPosition(m_position);
    }
    void ResetPlacement() {
        SetPosition(0.0);
        Set(NodeFlag::Complete, false);
    }
    // A speed-based tween holds its speed in units per second as its loop's length until its start is known;
    // then a_secondsAt(speed) gives the length.
    [[nodiscard]] bool IsSpeedBased() const { return Has(NodeFlag::SpeedBased); }
    void MarkSpeedBased() { Set(NodeFlag::SpeedBased, true); }
    template <typename Fn> void SettleSpeedBasedDuration(Fn&& a_secondsAt) {
        Set(NodeFlag::SpeedBased, false);
        const double speed = m_duration;
        const double seconds = speed > 0.0 ? static_cast<double>(a_secondsAt(static_cast<float>(speed))) : 0.0;
        SetLoopDuration(CheckedSpeedBasedSeconds(speed, seconds));
    }

private:
    void SetDuration(double a_seconds) {
        m_duration = a_seconds;
        m_inverseDuration = a_seconds > 0.0 ? 1.0f / static_cast<float>(a_seconds) : 0.0f;
    }
    // The position, with the loop ends passed there worked out once, as every step reads them several times.
    void SetPosition(double a_position) {
        m_position = a_position;
        m_positionEnds = EndsPassed(a_position);
        m_leanLimit = LeanLimit();
    }
    // Below this position a step forward stays in the loop of the position, clear of that loop's end: it passes
    // no loop end and ends nothing, so it counts no ends and runs no callback but OnUpdate (LeanStep).
    [[nodiscard]] double LeanLimit() const;
    // Advance's step when it stays below the lean limit, with the same values and callbacks as MoveTo. Inline,
    // so that a playing value tween's update is the engine's loop and its Place; the rare rest is out of line.
    void LeanStep(double a_to) {
        const Pass pass = OpenPass(Callbacks::Run);
        const double from = m_position;
        m_position = a_to; // in the same loop: its ends and lean limit stand
        if (!Place(from, a_to, pass, 0) || pass.Interrupted()) return;
        if (HasHook(Hook::Update) || TargetGone()) FinishLeanStep(pass);
    }
    // After the lean step's placement: OnUpdate, then the end of a tween whose target went meanwhile.
    void FinishLeanStep(const Pass& a_pass);
    // Every other step: the delay, a gone target, passing a loop's end, completing.
    void AdvanceFully(double a_scaledDelta, double a_unscaledDelta);
    // This update's step along the timeline; a negative or NaN step holds the tween still.
    [[nodiscard]] double StepDelta(double a_scaledDelta, double a_unscaledDelta) const {
        const double delta = (m_updateType == UpdateType::Scaled ? a_scaledDelta : a_unscaledDelta) * m_timeScale;
        return delta > 0.0 ? delta : 0.0;
    }
    // Without a duration the ends follow the completion instead, which changes apart from the position.
    [[nodiscard]] int EndsPassedAtPosition() const {
        return m_duration > 0.0 ? m_positionEnds : EndsPassed(m_position);
    }
    [[nodiscard]] Pass OpenPass(Callbacks a_callbacks) const { return {this, m_jumps, a_callbacks}; }
    Pass OpenJump();
    void FinishJump(const Pass& a_pass);
    void ReportBroken(std::string_view a_name, std::string_view a_error);
    // a_seconds when it is a finite length at a speed above 0; otherwise 0 with a warning (the tween ends at once).
    [[nodiscard]] static double CheckedSpeedBasedSeconds(double a_speed, double a_seconds);
    [[nodiscard]] bool Has(NodeFlag a_flag) const { return (m_flags & FlagBit(a_flag)) != 0; }
    void Set(NodeFlag a_flag, bool a_on) {
        m_flags = static_cast<std::uint16_t>(a_on ? m_flags | FlagBit(a_flag) : m_flags & ~FlagBit(a_flag));
    }
    [[nodiscard]] bool LivenessExpired() const { return Has(NodeFlag::HasLiveness) && m_liveness.expired(); }
    [[nodiscard]] bool HasHook(Hook a_hook) const {
        return m_hooks != nullptr && static_cast<bool>((*m_hooks)[static_cast<std::size_t>(a_hook)]);
    }

    // A step may be lean when its node plays, is past its delay, placed and started, and is neither killed,
    // complete nor broken (its liveness is checked apart).
    static constexpr std::uint16_t LEAN_FLAGS_MASK = FlagBit(NodeFlag::Killed) | FlagBit(NodeFlag::Playing) |
                                                     FlagBit(NodeFlag::Complete) | FlagBit(NodeFlag::Broken) |
                                                     FlagBit(NodeFlag::DelayComplete) | FlagBit(NodeFlag::Placed) |
                                                     FlagBit(NodeFlag::StartNotified);
    static constexpr std::uint16_t LEAN_FLAGS = FlagBit(NodeFlag::Playing) | FlagBit(NodeFlag::DelayComplete) |
                                                FlagBit(NodeFlag::Placed) | FlagBit(NodeFlag::StartNotified);

    // What every step reads comes first, so that a playing tween's step touches few cache lines; the hooks
    // live apart, made on the first one set.
    std::uint16_t m_flags{FlagBit(NodeFlag::Playing) | FlagBit(NodeFlag::DelayComplete)};
    std::uint32_t m_jumps{};
    UpdateType m_updateType{UpdateType::Scaled};
    LoopType m_loopType{LoopType::Restart};
    Ease m_ease{Ease::OutQuad};
    float m_easeAmplitude{Easing::DEFAULT_PARAMETER};
    float m_easePeriod{Easing::DEFAULT_PARAMETER};
    float m_inverseDuration{};
    int m_positionEnds{};
    int m_loops{1};
    double m_timeScale{1.0};
    double m_position{};
    double m_leanLimit{-std::numeric_limits<double>::infinity()};
    double m_duration{};
    SequenceNode* m_parent{};
    std::unique_ptr<std::array<Callback, HOOK_COUNT>> m_hooks;

    TweenEngine& m_engine;
    TweenId m_id{};
    const void* m_target{};
    std::weak_ptr<const void> m_liveness;
    double m_delay{};
    double m_elapsedDelay{};
};

inline bool Pass::Interrupted() const {
    return m_root->IsKilled() || m_root->Jumps() != m_jumps;
}

} // namespace engine::tween::detail
