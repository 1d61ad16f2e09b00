#pragma once
// Internal to the tween engine: a sequence's timeline of child tweens and callbacks. The Sequence handle
// builds it; the engine drives it like any other tween.
//
//   node.Append(child);              // child starts where everything so far ends
//   node.Join(other);                // other starts with the last added tween
//   node.InsertCallback(0.5, fn);    // fn runs when the timeline passes 0.5 s
//
// Main thread only. Children are other nodes of the same engine; the sequence drives them and kills them with
// itself. Building is possible only until the sequence is first placed.

#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine::tween::detail {

class SequenceNode final : public TweenNode {
public:
    explicit SequenceNode(TweenEngine& a_engine);

    [[nodiscard]] bool IsSequence() const override { return true; }

    // Building. a_child must be a fresh root tween of the same engine; the handle checks that.
    void Append(TweenNode& a_child);
    void Prepend(TweenNode& a_child);
    void Join(TweenNode& a_child);
    void Insert(double a_at, TweenNode& a_child);
    void AppendInterval(double a_seconds);
    void PrependInterval(double a_seconds);
    void AppendCallback(Callback a_callback);
    void InsertCallback(double a_at, Callback a_callback);

    // The child tweens, for the engine to kill with the sequence.
    template <typename Fn> void ForEachChild(Fn&& a_fn) const {
        for (const Entry& entry : m_entries)
            if (entry.m_tween != nullptr) a_fn(*entry.m_tween);
    }

    void Rewind(int a_cycles) override;

protected:
    bool CaptureStart() override;
    bool Place(double a_from, double a_to, const Pass& a_pass, int a_cycles) override;

private:
    // A child tween (m_tween) or a callback, placed at m_at seconds of one loop of the timeline.
    struct Entry {
        double m_at{};
        TweenNode* m_tween{};
        Callback m_callback;
    };

    void InsertEntry(double a_at, TweenNode& a_child);
    void Shift(double a_seconds);
    // Where the timeline stands at a time of a loop: Yoyo's odd loops run back, and the sequence's ease
    // bends time (an overshooting ease is held inside the loop).
    [[nodiscard]] double TimelineAt(int a_loop, double a_time) const;
    bool MoveWithinLoop(int a_loop, double a_begin, double a_end, const Pass& a_pass, int a_cycles);
    bool MoveEntries(double a_from, double a_to, const Pass& a_pass, int a_cycles);
    bool MoveEntry(Entry& a_entry, double a_from, double a_to, const Pass& a_pass, int a_cycles);
    void RewindEntries(int a_cycles);
    void WrapInto(int a_loop, int a_parentCycles);

    std::vector<Entry> m_entries;
    double m_joinAt{};
    // Nothing of the current loop has been placed yet, so entries at 0 are still ahead.
    bool m_untouched{true};
};

} // namespace engine::tween::detail
