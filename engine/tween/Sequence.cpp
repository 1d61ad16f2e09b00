/*
 * Turns the chained building calls of a sequence handle into changes of the node behind it. The
 * handle works through an id, so each call looks the node up again, checks that it may still be
 * built, checks the tween to add if there is one, and then leaves the work to SequenceNode. A
 * refused call changes nothing and still returns the handle, so the chain goes on with its next
 * call.
 */
#include "engine/tween/Sequence.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenEngine.h"

namespace engine::tween {
namespace {

// Gives the node to build on, or null when the call must be dropped. An id that finds no node is
// dropped without a warning; the other two refusals log one. The IsSequence test has to come
// before the cast, which checks nothing itself.
detail::SequenceNode* Building(TweenId a_id, const char* a_operation) {
    detail::TweenNode* node = TweenEngine::Find(a_id);
    if (node == nullptr) return nullptr;
    if (!node->IsSequence()) {
        Log::Warning(std::string("tween: sequence ") + a_operation +
                     " was ignored: the handle names a value tween; make the sequence with NewSequence");
        return nullptr;
    }
    if (!node->IsFresh()) {
        Log::Warning(std::string("tween: sequence ") + a_operation +
                     " was ignored: the sequence already played or is inside another sequence; build it before "
                     "its first update");
        return nullptr;
    }
    return static_cast<detail::SequenceNode*>(node);
}

// The tween to add: new, of the same engine, and not the sequence itself.
detail::TweenNode* Joining(const detail::SequenceNode& a_sequence, const Tween& a_tween, const char* a_operation) {
    detail::TweenNode* child = TweenEngine::Find(a_tween.Id());
    const char* reason = nullptr;
    // The null test comes first because the later ones use child. The sequence itself needs its
    // own test: while it is being built it is still fresh, so the last test would let it through.
    if (child == nullptr)
        reason = "the tween is not active";
    else if (child == &a_sequence)
        reason = "a sequence cannot contain itself";
    else if (&child->Engine() != &a_sequence.Engine())
        reason = "the tween belongs to another tween engine";
    else if (!child->IsFresh())
        reason = "the tween already played or is inside another sequence";
    if (reason == nullptr) return child;
    Log::Warning(std::string("tween: sequence ") + a_operation + " was ignored: " + reason +
                 "; add a newly made tween");
    return nullptr;
}

template <typename Add> void AddTween(TweenId a_sequence, const Tween& a_tween, const char* a_operation, Add&& a_add) {
    if (detail::SequenceNode* node = Building(a_sequence, a_operation))
        if (detail::TweenNode* child = Joining(*node, a_tween, a_operation)) a_add(*node, *child);
}

} // namespace

Sequence Sequence::Append(const Tween& a_tween) const {
    AddTween(Id(), a_tween, "Append",
             [](detail::SequenceNode& a_node, detail::TweenNode& a_child) { a_node.Append(a_child); });
    return *this;
}

Sequence Sequence::Prepend(const Tween& a_tween) const {
    AddTween(Id(), a_tween, "Prepend",
             [](detail::SequenceNode& a_node, detail::TweenNode& a_child) { a_node.Prepend(a_child); });
    return *this;
}

Sequence Sequence::Join(const Tween& a_tween) const {
    AddTween(Id(), a_tween, "Join",
             [](detail::SequenceNode& a_node, detail::TweenNode& a_child) { a_node.Join(a_child); });
    return *this;
}

// Insert also moves the point Join uses: after Insert(0.2f, b), Join(c) starts c at 0.2 as well. A
// negative a_at counts as 0.
Sequence Sequence::Insert(float a_at, const Tween& a_tween) const {
    AddTween(Id(), a_tween, "Insert",
             [a_at](detail::SequenceNode& a_node, detail::TweenNode& a_child) { a_node.Insert(a_at, a_child); });
    return *this;
}

// The interval lengthens the timeline but leaves the join point alone: after one 1 s tween and
// AppendInterval(0.5f), Append starts at 1.5 while Join still starts at 0. Zero or less adds
// nothing.
Sequence Sequence::AppendInterval(float a_seconds) const {
    if (detail::SequenceNode* node = Building(Id(), "AppendInterval")) node->AppendInterval(a_seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float a_seconds) const {
    if (detail::SequenceNode* node = Building(Id(), "PrependInterval")) node->PrependInterval(a_seconds);
    return *this;
}

// The callback takes the end as it stands now; a longer tween joined later does not push it back.
Sequence Sequence::AppendCallback(std::function<void()> a_callback) const {
    if (detail::SequenceNode* node = Building(Id(), "AppendCallback")) node->AppendCallback(std::move(a_callback));
    return *this;
}

Sequence Sequence::InsertCallback(float a_at, std::function<void()> a_callback) const {
    if (detail::SequenceNode* node = Building(Id(), "InsertCallback"))
        node->InsertCallback(a_at, std::move(a_callback));
    return *this;
}

} // namespace engine::tween
