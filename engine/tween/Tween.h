#pragma once
// A handle to one tween (or sequence) of a TweenEngine. The engine owns the tween; the handle is a small
// generation-checked id, so once the tween finished or was killed every handle to it reads inactive and its
// operations do nothing, instead of reaching freed memory.
//
//   engine::tween::Tween fade = tweens.To([&] { return alpha; }, [&](float a_v) { alpha = a_v; }, 0.0f, 0.5f);
//   fade.SetEase(engine::tween::Ease::InOutSine).SetDelay(0.2f).OnComplete([this] { Hide(); });
//   if (fade.IsActive()) fade.Kill(engine::tween::KillMode::Complete);
//
// Main thread only. A handle is a plain copyable value; dropping it does not stop the tween. Settings chain and
// apply at any time, except the set-up (loops, delay, From, relative) which a tween takes only before it first
// plays and before it joins a sequence. A tween inside a sequence is controlled by the sequence only: Play,
// Pause, Restart, Complete, Goto and Kill on it are refused with a warning.

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"

namespace engine::tween {
namespace detail {
class TweenNode;
enum class Hook;
} // namespace detail

// What every handle offers; Self is the handle type that the chained settings give back.
template <typename Self> class TweenControls {
public:
    // Reading. Elapsed counts all loops played, without the delay; Duration is one loop.
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsComplete() const;
    [[nodiscard]] float Elapsed() const;
    [[nodiscard]] float Duration() const;
    [[nodiscard]] int CompletedLoops() const;
    [[nodiscard]] TweenId Id() const { return m_id; }

    // Settings. The ease evaluates the tween's own time; Easing::DEFAULT_PARAMETER keeps a curve's default
    // overshoot, amplitude or period. A loop count of −1 loops for ever.
    Self SetEase(Ease a_ease, float a_amplitude = Easing::DEFAULT_PARAMETER,
                 float a_period = Easing::DEFAULT_PARAMETER) const;
    Self SetLoops(int a_loops, LoopType a_type = LoopType::Restart) const;
    Self SetDelay(float a_seconds) const;
    // Scales the tween's own clock; 0 holds it, as the game's slowdown does. Read every update.
    Self SetTimeScale(float a_scale) const;
    Self SetUpdate(UpdateType a_type) const;
    // The key KillTarget finds the tween by, usually the address of the tweened object.
    Self SetTarget(const void* a_target) const;
    // Once the token has expired the tween is killed without running its setter or any callback again.
    Self SetLiveness(std::weak_ptr<const void> a_token) const;

    // Callbacks, one of each: a second assignment replaces the first. OnStart runs when the tween first plays
    // (after its delay), OnUpdate after every step, OnStepComplete at the end of every loop, OnComplete at the
    // end of the last loop, OnKill when the tween dies for any reason but the death of its liveness token.
    Self OnStart(std::function<void()> a_callback) const;
    Self OnUpdate(std::function<void()> a_callback) const;
    Self OnStepComplete(std::function<void()> a_callback) const;
    Self OnComplete(std::function<void()> a_callback) const;
    Self OnKill(std::function<void()> a_callback) const;

    // Control. Restart plays from the start again, delay included. Complete jumps to the end (an endless tween
    // to the end of its current loop), runs OnComplete and kills the tween. Goto jumps to a time of all loops
    // and keeps playing or pausing; jumps do not run the callbacks of a sequence's steps on the way.
    void Play() const;
    void Pause() const;
    void Restart() const;
    void Complete() const;
    void Goto(float a_seconds) const;
    void Kill(KillMode a_mode = KillMode::Stop) const;

    bool operator==(const TweenControls&) const = default;

protected:
    TweenControls() = default;
    explicit TweenControls(TweenId a_id) : m_id(a_id) {}
    [[nodiscard]] detail::TweenNode* Node() const;
    // The node, when it may still be set up; otherwise a warning naming a_operation and nullptr.
    [[nodiscard]] detail::TweenNode* FreshNode(const char* a_operation) const;
    [[nodiscard]] Self Itself() const { return static_cast<const Self&>(*this); }

private:
    // Applies a_change to a_node when there is one; the handle itself for chaining.
    template <typename Fn> Self Change(detail::TweenNode* a_node, Fn&& a_change) const;
    Self Hooked(detail::Hook a_hook, std::function<void()> a_callback) const;

    TweenId m_id{};
};

class Tween : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId a_id) : TweenControls(a_id) {}

    // Value tweens only, before they first play. From turns the tween around: the end value given at creation
    // becomes the start (an offset of the current value when relative) and is shown at once, and the tween runs
    // back to the current value. SetRelative makes the end value an offset of the start value.
    Tween From(ValueMode a_mode = ValueMode::Absolute) const;
    Tween SetRelative() const;
    // Value tweens whose plug-in measures changes, before they first play: the duration given at creation is a
    // speed in units per second, and the tween lasts as long as its change takes at that speed (Duration reads
    // the speed until the tween starts). Inside a sequence the duration counts as seconds again.
    Tween SetSpeedBased() const;
};

class Sequence;
extern template class TweenControls<Tween>;
extern template class TweenControls<Sequence>;

} // namespace engine::tween
