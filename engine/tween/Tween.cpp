/*
 * Turns each call on a handle into work on the node its id names, looked up anew in the engine
 * every time. Readings fall back to false or zero when no node is found. Settings go through
 * Change, which takes a node from Node when they may come at any time and from FreshNode when they
 * belong to the set-up. Playback calls go through Control, which turns away sequence members and
 * runs the rest inside the engine's operation scope. The member templates live here and are
 * instantiated at the end for the two handle types.
 */
#include "engine/tween/Tween.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/TweenNode.h"

namespace engine::tween {
namespace {

// The root operations run inside the engine, so that a tween they kill is freed only after them. A tween in a
// sequence is the sequence's to drive.
template <typename Fn> void Control(detail::TweenNode* a_node, const char* a_operation, Fn&& a_fn) {
    // A handle whose tween has ended is an ordinary case, so this returns without a warning; only
    // misuse of a live tween is logged.
    if (a_node == nullptr) return;
    if (a_node->Parent() != nullptr) {
        Log::Warning(std::string("tween: ") + a_operation +
                     " was called on a tween inside a sequence and ignored; control the sequence instead");
        return;
    }
    // a_fn may kill the node, or run callbacks that do. Operate holds the engine's depth above
    // zero meanwhile, so the reference stays valid until a_fn has returned.
    a_node->Engine().Operate([&] { a_fn(*a_node); });
}

} // namespace

// Find is static and reaches the engine through the id, so a handle stores no pointer that could
// dangle. Use the result at once and don't keep it, since the node can be freed when the outermost
// engine scope closes.
template <typename Self> detail::TweenNode* TweenControls<Self>::Node() const {
    return TweenEngine::Find(m_id);
}

// Null covers two cases: a dead tween, passed on silently, and a live one past its set-up, which
// is logged here. Callers therefore need a single null check and no message of their own for
// either case.
template <typename Self> detail::TweenNode* TweenControls<Self>::FreshNode(const char* a_operation) const {
    detail::TweenNode* node = Node();
    if (node == nullptr || node->IsFresh()) return node;
    Log::Warning(std::string("tween: ") + a_operation +
                 " was called after the tween started or joined a sequence and ignored; set it up right after "
                 "making it");
    return nullptr;
}

template <typename Self> bool TweenControls<Self>::IsActive() const {
    return Node() != nullptr;
}

template <typename Self> bool TweenControls<Self>::IsPlaying() const {
    const detail::TweenNode* node = Node();
    return node != nullptr && node->IsPlaying();
}

// A killed tween reads false even if it had reached its end, because its node is no longer found.
template <typename Self> bool TweenControls<Self>::IsComplete() const {
    const detail::TweenNode* node = Node();
    return node != nullptr && node->IsComplete();
}

template <typename Self> float TweenControls<Self>::Elapsed() const {
    const detail::TweenNode* node = Node();
    // The node's position is narrowed to float on the way out. Zero also stands for a dead handle,
    // so use IsActive to tell that from a tween at its start.
    return node != nullptr ? static_cast<float>(node->Position()) : 0.0f;
}

template <typename Self> float TweenControls<Self>::Duration() const {
    const detail::TweenNode* node = Node();
    return node != nullptr ? static_cast<float>(node->LoopDuration()) : 0.0f;
}

template <typename Self> int TweenControls<Self>::CompletedLoops() const {
    const detail::TweenNode* node = Node();
    return node != nullptr ? node->CompletedLoops() : 0;
}

template <typename Self>
template <typename Fn>
Self TweenControls<Self>::Change(detail::TweenNode* a_node, Fn&& a_change) const {
    // A null node skips the change but still gives back the handle, so the rest of a chain runs on
    // whether or not a setting was taken.
    if (a_node != nullptr) a_change(*a_node);
    return Itself();
}

template <typename Self> Self TweenControls<Self>::SetEase(Ease a_ease, float a_amplitude, float a_period) const {
    // Node rather than FreshNode: the ease may be replaced while the tween runs or after it joined
    // a sequence.
    return Change(Node(), [&](detail::TweenNode& a_node) { a_node.SetEase(a_ease, a_amplitude, a_period); });
}

template <typename Self> Self TweenControls<Self>::SetLoops(int a_loops, LoopType a_type) const {
    // FreshNode makes a late call leave the loop count as it was; SetDelay is guarded in the same
    // way.
    return Change(FreshNode("SetLoops"), [&](detail::TweenNode& a_node) { a_node.SetLoops(a_loops, a_type); });
}

template <typename Self> Self TweenControls<Self>::SetDelay(float a_seconds) const {
    return Change(FreshNode("SetDelay"), [&](detail::TweenNode& a_node) { a_node.SetDelay(a_seconds); });
}

template <typename Self> Self TweenControls<Self>::SetTimeScale(float a_scale) const {
    return Change(Node(), [&](detail::TweenNode& a_node) { a_node.SetTimeScale(a_scale); });
}

template <typename Self> Self TweenControls<Self>::SetUpdate(UpdateType a_type) const {
    return Change(Node(), [&](detail::TweenNode& a_node) { a_node.SetUpdateType(a_type); });
}

template <typename Self> Self TweenControls<Self>::SetTarget(const void* a_target) const {
    return Change(Node(), [&](detail::TweenNode& a_node) { a_node.SetTarget(a_target); });
}

template <typename Self> Self TweenControls<Self>::SetLiveness(std::weak_ptr<const void> a_token) const {
    return Change(Node(), [&](detail::TweenNode& a_node) { a_node.SetLiveness(std::move(a_token)); });
}

// The shared path of the five callback setters. The callback is moved only when a node takes it;
// for a dead handle it is destroyed with the parameter and never runs.
template <typename Self> Self TweenControls<Self>::Hooked(detail::Hook a_hook, std::function<void()> a_callback) const {
    return Change(Node(), [&](detail::TweenNode& a_node) { a_node.SetHook(a_hook, std::move(a_callback)); });
}

template <typename Self> Self TweenControls<Self>::OnStart(std::function<void()> a_callback) const {
    return Hooked(detail::Hook::Start, std::move(a_callback));
}

template <typename Self> Self TweenControls<Self>::OnUpdate(std::function<void()> a_callback) const {
    return Hooked(detail::Hook::Update, std::move(a_callback));
}

template <typename Self> Self TweenControls<Self>::OnStepComplete(std::function<void()> a_callback) const {
    return Hooked(detail::Hook::StepComplete, std::move(a_callback));
}

template <typename Self> Self TweenControls<Self>::OnComplete(std::function<void()> a_callback) const {
    return Hooked(detail::Hook::Complete, std::move(a_callback));
}

template <typename Self> Self TweenControls<Self>::OnKill(std::function<void()> a_callback) const {
    return Hooked(detail::Hook::Kill, std::move(a_callback));
}

template <typename Self> void TweenControls<Self>::Play() const {
    Control(Node(), "Play", [](detail::TweenNode& a_node) { a_node.Play(); });
}

template <typename Self> void TweenControls<Self>::Pause() const {
    Control(Node(), "Pause", [](detail::TweenNode& a_node) { a_node.Pause(); });
}

template <typename Self> void TweenControls<Self>::Restart() const {
    Control(Node(), "Restart", [](detail::TweenNode& a_node) { a_node.Restart(); });
}

template <typename Self> void TweenControls<Self>::Complete() const {
    Control(Node(), "Complete", [](detail::TweenNode& a_node) { a_node.Complete(); });
}

template <typename Self> void TweenControls<Self>::Goto(float a_seconds) const {
    Control(Node(), "Goto", [a_seconds](detail::TweenNode& a_node) { a_node.Goto(a_seconds); });
}

template <typename Self> void TweenControls<Self>::Kill(KillMode a_mode) const {
    // Killing goes through the engine, not the node alone, because the engine must also retire the
    // slot and its generation so that other handles go inactive.
    Control(Node(), "Kill", [a_mode](detail::TweenNode& a_node) { a_node.Engine().Kill(a_node, a_mode); });
}

Tween Tween::From(ValueMode a_mode) const {
    detail::TweenNode* node = FreshNode("From");
    // A null node was already dealt with by FreshNode, so this warning is only for a live, fresh
    // node that refuses. Every path returns the handle, which keeps the chain going.
    if (node != nullptr && !node->MakeFrom(a_mode))
        Log::Warning("tween: From was called on a sequence and ignored; only value tweens run from a value");
    return *this;
}

Tween Tween::SetRelative() const {
    detail::TweenNode* node = FreshNode("SetRelative");
    if (node != nullptr && !node->MakeRelative())
        Log::Warning("tween: SetRelative was called on a sequence and ignored; only value tweens have end values");
    return *this;
}

Tween Tween::SetSpeedBased() const {
    detail::TweenNode* node = FreshNode("SetSpeedBased");
    // MakeSpeedBased reports refusal by returning false, so the warning names both possible
    // reasons: not a value tween, or a plug-in that can't measure its changes.
    if (node != nullptr && !node->MakeSpeedBased())
        Log::Warning("tween: SetSpeedBased was ignored; only value tweens whose plug-in measures its changes can "
                     "run at a speed");
    return *this;
}

// The header declares these two instantiations extern, so other files link against the code
// generated here. A further handle type needs a line in both places, and these must stay below the
// member definitions to include them.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

} // namespace engine::tween
