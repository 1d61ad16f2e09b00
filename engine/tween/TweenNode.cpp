#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenEngine.h"

namespace engine::tween::detail {
namespace {

// A huge step over a short endless loop (a long pause of the game clock) would otherwise announce
// thousands of loop ends in one update.
constexpr int MAX_STEP_NOTIFICATIONS_PER_MOVE = 64;

// The lean step keeps twice the tolerance from a loop's end, and is taken only where that margin dwarfs the
// rounding of the division that counts the ends: loops longer than the margin, positions below this one.
constexpr double LEAN_MARGIN = 2.0 * TIME_TOLERANCE;
constexpr double MAX_LEAN_POSITION = 1e9;
// The hooks' names in log lines, in the order of Hook.
constexpr std::array<std::string_view, HOOK_COUNT> HOOK_NAMES{"OnStart", "OnUpdate", "OnStepComplete", "OnComplete",
                                                              "OnKill"};

} // namespace

TweenNode::TweenNode(TweenEngine& a_engine, float a_duration, Ease a_ease) : m_ease(a_ease), m_engine(a_engine) {
    SetDuration(a_duration >= 0.0f ? a_duration : 0.0); // NaN counts as none
}

const TweenNode& TweenNode::Root() const {
    const TweenNode* node = this;
    while (node->m_parent != nullptr)
        node = node->m_parent;
    return *node;
}

void TweenNode::AdoptInto(SequenceNode& a_parent) {
    m_parent = &a_parent;
    if (Has(NodeFlag::SpeedBased)) {
        Set(NodeFlag::SpeedBased, false);
        Log::Warning("tween: a speed-based tween was added to a sequence; there its duration counts as seconds, "
                     "since the sequence lays out its children before they start");
    }
    if (m_loops < 0) {
        m_loops = 1;
        SetPosition(m_position);
        Log::Warning("tween: an endless tween was added to a sequence; it plays one loop there (loop the sequence "
                     "instead)");
    }
}

void TweenNode::SetLiveness(std::weak_ptr<const void> a_token) {
    m_liveness = std::move(a_token);
    Set(NodeFlag::HasLiveness, true);
}

void TweenNode::SetEase(Ease a_ease, float a_amplitude, float a_period) {
    m_ease = a_ease;
    m_easeAmplitude = a_amplitude;
    m_easePeriod = a_period;
}

void TweenNode::SetLoops(int a_loops, LoopType a_type) {
    m_loops = a_loops < 0 ? -1 : std::max(1, a_loops);
    m_loopType = a_type;
    SetPosition(m_position);
}

void TweenNode::SetDelay(float a_seconds) {
    m_delay = a_seconds > 0.0f ? a_seconds : 0.0;
    m_elapsedDelay = 0.0;
    Set(NodeFlag::DelayComplete, m_delay <= 0.0);
}

void TweenNode::SetHook(Hook a_hook, Callback a_callback) {
    if (!m_hooks) {
        if (!a_callback) return;
        m_hooks = std::make_unique<std::array<Callback, HOOK_COUNT>>();
    }
    (*m_hooks)[static_cast<std::size_t>(a_hook)] = std::move(a_callback);
}

bool TweenNode::MakeFrom(ValueMode) {
    return false;
}

bool TweenNode::MakeRelative() {
    return false;
}

bool TweenNode::MakeSpeedBased() {
    return false;
}

double TweenNode::CheckedSpeedBasedSeconds(double a_speed, double a_seconds) {
    if (a_speed > 0.0 && a_seconds >= 0.0 && std::isfinite(a_seconds)) return a_seconds;
    Log::Warning("tween: a speed-based tween at " + std::to_string(a_speed) + " units per second would last " +
                 std::to_string(a_seconds) + " s; it ends at once (give it a speed above 0)");
    return 0.0;
}

bool TweenNode::IsPlaying() const {
    const TweenNode& root = Root();
    return !root.Has(NodeFlag::Killed) && root.Has(NodeFlag::Playing) && !root.Has(NodeFlag::Complete);
}

double TweenNode::FullDuration() const {
    if (m_duration <= 0.0) return 0.0;
    return m_loops < 0 ? std::numeric_limits<double>::infinity() : m_duration * m_loops;
}

int TweenNode::Loops() const {
    return m_duration <= 0.0 ? 1 : m_loops;
}

int TweenNode::EndsPassed(double a_position) const {
    if (m_duration <= 0.0) return Has(NodeFlag::Complete) ? 1 : 0;
    // The whole loops passed, or one more when the position falls just short of that loop's end: the
    // nearest whole number counts when it lies within the tolerance, else the floor.
    const double ratio = a_position / m_duration;
    double ends = std::floor(ratio);
    if (ratio - ends >= 0.5 && (ends + 1.0 - ratio) * m_duration < TIME_TOLERANCE) ends += 1.0;
    if (m_loops > 0) ends = std::min(ends, static_cast<double>(m_loops));
    return static_cast<int>(std::max(0.0, std::min(ends, static_cast<double>(std::numeric_limits<int>::max()))));
}

double TweenNode::LeanLimit() const {
    constexpr double none = -std::numeric_limits<double>::infinity();
    if (m_duration <= 2.0 * LEAN_MARGIN || (m_loops > 0 && m_positionEnds >= m_loops)) return none;
    // Every position from here up to the limit counts the same ends: the count never falls as the position
    // grows, and at the limit the division lands short of the next whole loop by far more than the tolerance.
    const double loopEnd = (m_positionEnds + 1.0) * m_duration;
    return loopEnd <= MAX_LEAN_POSITION ? loopEnd - LEAN_MARGIN : none;
}

void TweenNode::Notify(Hook a_hook) {
    // The slots stay put once made, so the slot outlives a callback that sets hooks.
    const auto index = static_cast<std::size_t>(a_hook);
    if (m_hooks) Notify((*m_hooks)[index], HOOK_NAMES[index]);
}

void TweenNode::Notify(Callback& a_callback, std::string_view a_name) {
    if (!a_callback || TargetGone()) return;
    Callback running = std::move(a_callback);
    a_callback = nullptr;
    try {
        running();
    } catch (const std::exception& a_error) {
        Log::Error("tween: the " + std::string(a_name) + " callback threw (" + a_error.what() +
                   "); the tween carries on, fix the callback");
    } catch (...) {
        Log::Error("tween: the " + std::string(a_name) +
                   " callback threw an unknown exception; the tween carries on, fix the callback");
    }
    if (!a_callback) a_callback = std::move(running);
}

void TweenNode::ReportBroken(std::string_view a_name, std::string_view a_error) {
    Set(NodeFlag::Broken, true);
    Log::Error("tween: its " + std::string(a_name) + " threw (" + std::string(a_error) +
               "); the tween stops and is killed, fix the " + std::string(a_name));
}

bool TweenNode::MoveTo(double a_position, const Pass& a_pass, int a_cycles) {
    if (TargetGone()) return !a_pass.Interrupted();
    // The start comes first: a speed-based tween learns its length from it.
    if (!Has(NodeFlag::Placed) && !CaptureStart()) return !a_pass.Interrupted();
    const double full = FullDuration();
    double to = std::clamp(a_position, 0.0, full);
    if (to >= full - TIME_TOLERANCE) to = full;
    if (a_pass.RunsCallbacks() && !Has(NodeFlag::StartNotified)) {
        Set(NodeFlag::StartNotified, true);
        Notify(Hook::Start);
        if (a_pass.Interrupted()) return false;
    }
    const double from = m_position;
    const int stepsBefore = Has(NodeFlag::Placed) ? EndsPassedAtPosition() : 0;
    SetPosition(to);
    Set(NodeFlag::Placed, true);
    if (!Place(from, to, a_pass, a_cycles) || a_pass.Interrupted()) return false;
    const bool ended = to >= full;
    const int stepsAfter = m_duration <= 0.0 ? 1 : EndsPassedAtPosition();
    if (a_pass.RunsCallbacks()) {
        Notify(Hook::Update);
        if (a_pass.Interrupted()) return false;
        const int steps = std::min(stepsAfter - stepsBefore, MAX_STEP_NOTIFICATIONS_PER_MOVE);
        for (int step = 0; step < steps; ++step) {
            Notify(Hook::StepComplete);
            if (a_pass.Interrupted()) return false;
        }
    }
    if (!ended) {
        Set(NodeFlag::Complete, false);
        return true;
    }
    if (Has(NodeFlag::Complete)) return true;
    Set(NodeFlag::Complete, true);
    if (a_pass.RunsCallbacks()) {
        Notify(Hook::Complete);
        if (a_pass.Interrupted()) return false;
    }
    return true;
}

void TweenNode::AdvanceFully(double a_scaledDelta, double a_unscaledDelta) {
    if (TargetGone()) {
        m_engine.Retire(*this, Callbacks::Skip);
        return;
    }
    double delta = StepDelta(a_scaledDelta, a_unscaledDelta);
    if (!Has(NodeFlag::DelayComplete)) {
        m_elapsedDelay += delta;
        if (m_elapsedDelay < m_delay - TIME_TOLERANCE) return;
        delta = std::max(0.0, m_elapsedDelay - m_delay);
        Set(NodeFlag::DelayComplete, true);
    }
    const double to = m_position + delta;
    if (to < m_leanLimit && Has(NodeFlag::Placed) && Has(NodeFlag::StartNotified)) {
        LeanStep(to);
        return;
    }
    const Pass pass = OpenPass(Callbacks::Run);
    if (!MoveTo(to, pass, 0)) return;
    if (TargetGone())
        m_engine.Retire(*this, Callbacks::Skip);
    else if (Has(NodeFlag::Complete))
        m_engine.Retire(*this, Callbacks::Run);
}

void TweenNode::FinishLeanStep(const Pass& a_pass) {
    if (HasHook(Hook::Update)) {
        Notify(Hook::Update);
        if (a_pass.Interrupted()) return;
    }
    if (TargetGone()) m_engine.Retire(*this, Callbacks::Skip);
}

void TweenNode::Play() {
    if (!Has(NodeFlag::Complete)) Set(NodeFlag::Playing, true);
}

Pass TweenNode::OpenJump() {
    ++m_jumps;
    Set(NodeFlag::DelayComplete, true);
    return OpenPass(Callbacks::Skip);
}

void TweenNode::FinishJump(const Pass& a_pass) {
    Notify(Hook::Complete);
    if (a_pass.Interrupted()) return;
    m_engine.Retire(*this, TargetGone() ? Callbacks::Skip : Callbacks::Run);
}

void TweenNode::Goto(double a_position) {
    const Pass pass = OpenJump();
    if (!MoveTo(a_position, pass, 0)) return;
    if (Has(NodeFlag::Complete)) FinishJump(pass);
}

void TweenNode::Complete() {
    if (Has(NodeFlag::Complete)) return;
    const Pass pass = OpenJump();
    // Its end depends on its length, which a speed-based tween learns from its start.
    if (!Has(NodeFlag::Placed) && IsSpeedBased()) CaptureStart();
    // An endless tween has no last loop: it completes at the end of the loop it is in.
    const double end = m_loops > 0 ? FullDuration() : (Locate(m_position).m_loop + 1) * m_duration;
    if (!MoveTo(end, pass, 0)) return;
    Set(NodeFlag::Complete, true);
    FinishJump(pass);
}

void TweenNode::Restart() {
    OpenJump();
    m_elapsedDelay = 0.0;
    Set(NodeFlag::DelayComplete, m_delay <= 0.0);
    Set(NodeFlag::Playing, true);
    Rewind(0);
    ResetPlacement();
}

} // namespace engine::tween::detail
