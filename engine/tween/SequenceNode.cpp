#include "engine/tween/SequenceNode.h"

#include <algorithm>

namespace engine::tween::detail {
namespace {

// Where the timeline stands before anything of a loop was placed: entries at 0 still lie ahead of it.
constexpr double BEFORE_START = -1.0;
// Walking through more loops than this in one step would only repeat the same callbacks; the rest is skipped.
constexpr int MAX_LOOPS_WALKED_PER_MOVE = 16;

bool Reached(double a_at, double a_timeline) {
    return a_at <= a_timeline + TIME_TOLERANCE;
}
bool ReachedGoingBack(double a_at, double a_timeline) {
    return a_at >= a_timeline - TIME_TOLERANCE;
}

} // namespace

SequenceNode::SequenceNode(TweenEngine& a_engine) : TweenNode(a_engine, 0.0f, Ease::Linear) {}

void SequenceNode::InsertEntry(double a_at, TweenNode& a_child) {
    const double at = std::max(0.0, a_at);
    a_child.AdoptInto(*this);
    m_entries.push_back(Entry{at + a_child.Delay(), &a_child, {}});
    SetLoopDuration(std::max(LoopDuration(), at + a_child.Extent()));
}

void SequenceNode::Shift(double a_seconds) {
    for (Entry& entry : m_entries)
        entry.m_at += a_seconds;
    m_joinAt += a_seconds;
    SetLoopDuration(LoopDuration() + a_seconds);
}

void SequenceNode::Append(TweenNode& a_child) {
    m_joinAt = LoopDuration();
    InsertEntry(m_joinAt, a_child);
}

void SequenceNode::Prepend(TweenNode& a_child) {
    Shift(a_child.Extent());
    m_joinAt = 0.0;
    InsertEntry(0.0, a_child);
}

void SequenceNode::Join(TweenNode& a_child) {
    InsertEntry(m_joinAt, a_child);
}

void SequenceNode::Insert(double a_at, TweenNode& a_child) {
    m_joinAt = std::max(0.0, a_at);
    InsertEntry(m_joinAt, a_child);
}

void SequenceNode::AppendInterval(double a_seconds) {
    if (a_seconds > 0.0) SetLoopDuration(LoopDuration() + a_seconds);
}

void SequenceNode::PrependInterval(double a_seconds) {
    if (a_seconds > 0.0) Shift(a_seconds);
}

void SequenceNode::AppendCallback(Callback a_callback) {
    InsertCallback(LoopDuration(), std::move(a_callback));
}

void SequenceNode::InsertCallback(double a_at, Callback a_callback) {
    const double at = std::max(0.0, a_at);
    m_entries.push_back(Entry{at, nullptr, std::move(a_callback)});
    SetLoopDuration(std::max(LoopDuration(), at));
}

bool SequenceNode::CaptureStart() {
    // From the first placement on the timeline is fixed: order the entries by time once, keeping the order
    // in which entries of the same time were added.
    std::ranges::stable_sort(m_entries, {}, &Entry::m_at);
    return true;
}

double SequenceNode::TimelineAt(int a_loop, double a_time) const {
    const double duration = LoopDuration();
    if (duration <= 0.0) return 0.0;
    const double time = RunsBackwards(a_loop) ? duration - a_time : a_time;
    // A linear timeline skips the single-precision ease, so that children keep the times they were given.
    if (IsLinear()) return time;
    return std::clamp(EasedFraction(time) * duration, 0.0, duration);
}

bool SequenceNode::Place(double a_from, double a_to, const Pass& a_pass, int a_cycles) {
    const double duration = LoopDuration();
    if (a_to < a_from) {
        const LoopPoint from = Locate(a_from);
        const LoopPoint to = Locate(a_to);
        if (from.m_loop == to.m_loop) return MoveWithinLoop(to.m_loop, from.m_time, to.m_time, a_pass, a_cycles);
        // Going back over a loop's start only happens when a parent turns back or jumps: place it afresh.
        RewindEntries(a_cycles);
        m_untouched = true;
        return Place(0.0, a_to, a_pass.Silent(), a_cycles);
    }
    LoopPoint from = Locate(a_from);
    const LoopPoint to = Locate(a_to);
    if (to.m_loop - from.m_loop > MAX_LOOPS_WALKED_PER_MOVE) {
        // Skip silently to the end of the loop before the last one.
        WrapInto(to.m_loop - 1, a_cycles);
        if (!MoveWithinLoop(to.m_loop - 1, 0.0, duration, a_pass.Silent(), a_cycles)) return false;
        from = {to.m_loop - 1, duration};
    }
    for (int loop = from.m_loop; loop <= to.m_loop; ++loop) {
        if (loop != from.m_loop) WrapInto(loop, a_cycles);
        const double begin = loop == from.m_loop ? from.m_time : 0.0;
        const double end = loop == to.m_loop ? to.m_time : duration;
        if (!MoveWithinLoop(loop, begin, end, a_pass, a_cycles)) return false;
    }
    return true;
}

bool SequenceNode::MoveWithinLoop(int a_loop, double a_begin, double a_end, const Pass& a_pass, int a_cycles) {
    const double from = m_untouched ? BEFORE_START : TimelineAt(a_loop, a_begin);
    m_untouched = false;
    return MoveEntries(from, TimelineAt(a_loop, a_end), a_pass, CyclesFor(a_loop, a_cycles));
}

bool SequenceNode::MoveEntries(double a_from, double a_to, const Pass& a_pass, int a_cycles) {
    // Forwards in time order, backwards in reverse, so that of two entries on the same value the one nearer
    // to the new time is placed last and wins.
    if (a_to >= a_from) {
        for (Entry& entry : m_entries)
            if (!MoveEntry(entry, a_from, a_to, a_pass, a_cycles)) return false;
    } else {
        for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry)
            if (!MoveEntry(*entry, a_from, a_to, a_pass, a_cycles)) return false;
    }
    return true;
}

bool SequenceNode::MoveEntry(Entry& a_entry, double a_from, double a_to, const Pass& a_pass, int a_cycles) {
    const bool forwards = a_to >= a_from;
    if (a_entry.m_tween == nullptr) {
        const bool crossed = forwards ? Reached(a_entry.m_at, a_to) && !Reached(a_entry.m_at, a_from)
                                      : ReachedGoingBack(a_entry.m_at, a_to) && !ReachedGoingBack(a_entry.m_at, a_from);
        if (!crossed || !a_pass.RunsCallbacks()) return true;
        Notify(a_entry.m_callback, "sequence");
        return !a_pass.Interrupted();
    }
    TweenNode& child = *a_entry.m_tween;
    // A child is placed once the timeline has reached it; going back, only children placed before move.
    if (forwards ? !Reached(a_entry.m_at, a_to) : !child.IsPlaced()) return true;
    double local = std::clamp(a_to - a_entry.m_at, 0.0, child.FullDuration());
    if (local < TIME_TOLERANCE) local = 0.0;
    if (child.IsPlaced() && child.Position() == local) return true;
    return child.MoveTo(local, a_pass, a_cycles);
}

void SequenceNode::RewindEntries(int a_cycles) {
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry)
        if (entry->m_tween != nullptr) entry->m_tween->Rewind(a_cycles);
}

void SequenceNode::WrapInto(int a_loop, int a_parentCycles) {
    // A Yoyo loop turns back where the last one ended; the others start their timeline over.
    if (GetLoopType() == LoopType::Yoyo) return;
    RewindEntries(CyclesFor(a_loop, a_parentCycles));
    m_untouched = true;
}

void SequenceNode::Rewind(int a_cycles) {
    if (!IsPlaced()) return;
    RewindEntries(a_cycles);
    ResetPlacement();
    m_untouched = true;
}

} // namespace engine::tween::detail
