#pragma once
// The tween engine: it makes, owns and updates every tween and sequence, and hands out small handles to them.
// The game uses the shared engine, which TweenSystem updates at the frame's "tweens" stage; tests make their own.
//
//   engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
//   tweens.To([&] { return volume; }, [&](float a_v) { volume = a_v; }, 0.0f, 1.5f).SetTarget(&source);
//   tweens.KillTarget(&source);                          // every tween made with that target, OnKill only
//   tweens.Update(scaledDelta, unscaledDelta);           // once per frame, by TweenSystem in the game
//
// Main thread only. Tweens live until they complete or are killed; an engine that is destroyed takes its
// tweens with it, running no callback. A tween made during an update first moves at the next one. Storage is
// a slot vector reused across frames: an update allocates nothing once the engine has grown to its load.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/tween/JumpPlugin.h"
#include "engine/tween/PunchPlugin.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakePlugin.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPlugin.h"
#include "engine/tween/TweenSettings.h"
#include "engine/tween/ValueTweenNode.h"

namespace engine::tween {

template <typename Getter> using GetterValue = std::decay_t<std::invoke_result_t<Getter&>>;

class TweenEngine {
public:
    TweenEngine();
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // The process-wide engine of the game.
    [[nodiscard]] static TweenEngine& Shared();

    [[nodiscard]] TweenSettings& Settings() { return m_settings; }
    [[nodiscard]] const TweenSettings& Settings() const { return m_settings; }

    // Value tweens from whatever the getter reads when the tween first plays to a_end, in a_duration seconds.
    // The value type is the getter's: float, int, Vector2/3/4 or Quaternion.
    template <typename Getter, typename Setter, typename Value = GetterValue<Getter>>
    requires HasDefaultPlugin<Value> Tween To(Getter a_getter, Setter a_setter, std::type_identity_t<Value> a_end,
                                              float a_duration) {
        return To(typename DefaultPluginFor<Value>::Type{}, std::move(a_getter), std::move(a_setter), std::move(a_end),
                  a_duration);
    }
    // The same through a plug-in of one's own (any TweenPlugin). The setter is anything invocable with a value.
    template <TweenPlugin Plugin, typename Setter>
    requires std::invocable<Setter&, const typename Plugin::Value&>
        Tween To(Plugin a_plugin, std::function<typename Plugin::Value()> a_getter, Setter a_setter,
                 typename Plugin::Value a_end, float a_duration) {
        return Tween(Adopt(std::make_unique<detail::ValueTweenNode<Plugin, Setter>>(
            *this, std::move(a_plugin), std::move(a_getter), std::move(a_setter), std::move(a_end), a_duration,
            m_settings.DefaultEase())));
    }

    // Effects, for Vector2 or Vector3 values. A punch swings the value by a_punch and back, ending exactly where
    // it started; a jump moves it to a_end in a_jumps hops of a_power height along Y, ending exactly on a_end.
    // Their steps are linear in time unless SetEase says otherwise.
    template <typename Getter, typename Setter, typename Value = GetterValue<Getter>>
    Tween Punch(Getter a_getter, Setter a_setter, std::type_identity_t<Value> a_punch, float a_duration,
                PunchOptions a_options = {}) {
        return Effect(PunchPlugin<Value>(a_punch, a_duration, a_options), std::move(a_getter), std::move(a_setter),
                      Value{}, a_duration, ValueMode::Relative);
    }
    template <typename Getter, typename Setter, typename Value = GetterValue<Getter>>
    Tween Jump(Getter a_getter, Setter a_setter, std::type_identity_t<Value> a_end, float a_power, int a_jumps,
               float a_duration, Snapping a_snapping = Snapping::Off) {
        return Effect(JumpPlugin<Value>(a_power, a_jumps, a_snapping), std::move(a_getter), std::move(a_setter), a_end,
                      a_duration, ValueMode::Absolute);
    }

    // A shake around the current value, for Vector2 or Vector3 values, ending exactly where it started. The
    // offsets are drawn from a_random when the shake is made.
    template <typename Getter, typename Setter, typename Value = GetterValue<Getter>>
    Tween Shake(Getter a_getter, Setter a_setter, float a_duration, std::type_identity_t<Value> a_strength,
                const ShakeOptions& a_options, Random& a_random) {
        return Effect(ShakePlugin<Value>(a_strength, a_duration, a_options, a_random), std::move(a_getter),
                      std::move(a_setter), Value{}, a_duration, ValueMode::Relative);
    }

    // A new, empty sequence.
    [[nodiscard]] Sequence NewSequence();

    // Control of many tweens at once; tweens inside sequences are left to their sequences. Each returns the
    // number of tweens it killed.
    int KillTarget(const void* a_target, KillMode a_mode = KillMode::Stop);
    int KillAll(KillMode a_mode = KillMode::Stop);
    // Drops every tween without running any callback, as when the engine goes: for the end of a game session,
    // when the objects the callbacks would reach are being torn down.
    void Clear();
    [[nodiscard]] bool IsTweening(const void* a_target) const;
    // Live tweens, sequences and the tweens inside them included.
    [[nodiscard]] std::size_t ActiveCount() const;

    // Moves every playing tween by the frame's scaled and unscaled delta, in creation order.
    void Update(double a_scaledDelta, double a_unscaledDelta);

    // For the handles and the nodes of this folder.
    [[nodiscard]] static detail::TweenNode* Find(TweenId a_id);
    // Runs an operation that may run callbacks; whatever it kills is freed after it, never under it.
    template <typename Fn> void Operate(Fn&& a_fn) {
        const Scope scope(*this);
        a_fn();
    }
    // Kills a_node and, for a sequence, its children; OnKill runs when a_hooks says so.
    void Retire(detail::TweenNode& a_node, detail::Callbacks a_hooks);
    void Kill(detail::TweenNode& a_node, KillMode a_mode);

private:
    class Scope {
    public:
        explicit Scope(TweenEngine& a_engine) : m_engine(a_engine) { ++m_engine.m_depth; }
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TweenEngine& m_engine;
    };

    struct Slot {
        std::unique_ptr<detail::TweenNode> m_node;
        std::uint32_t m_generation{1};
    };

    template <TweenPlugin Plugin, typename Getter, typename Setter>
    Tween Effect(Plugin a_plugin, Getter a_getter, Setter a_setter, typename Plugin::Value a_end, float a_duration,
                 ValueMode a_mode) {
        Tween tween = To(std::move(a_plugin), std::move(a_getter), std::move(a_setter), std::move(a_end), a_duration);
        tween.SetEase(Ease::Linear);
        if (a_mode == ValueMode::Relative) tween.SetRelative();
        return tween;
    }

    TweenId Adopt(std::unique_ptr<detail::TweenNode> a_node);
    // Frees the tweens killed since the last time, unless an operation is still running.
    void Collect();

    TweenSettings m_settings;
    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_freeSlots;
    std::vector<detail::TweenNode*> m_roots;
    std::vector<std::uint32_t> m_garbage;
    std::vector<std::unique_ptr<detail::TweenNode>> m_dying;
    int m_depth{};
    bool m_updating{};
    std::uint16_t m_registryIndex{};
    std::uint16_t m_registryGeneration{};
};

} // namespace engine::tween
