#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/Lifetime.h"
#include "tapgame/defences/IDefense.h"
#include "tapgame/defences/PauseConditions.h"
#include "tapgame/pimbo/BehaviourGroup.h"

namespace engine {
class AudioSource;
struct AudioClip;
} // namespace engine

namespace tapgame {

// The base of every defence: the pause conditions, the behaviour-change callback, the slot it came from
// and whether the game has initialised it. The timers are those of TimedDefense and
// TimedConditionedDefense; the always-on defences derive from this base directly.
//
//   class DefenseZigZag final : public Defense {
//       DefenseType WhatDefense() const override { return DefenseType::ZigZag; }
//       void Update() override { if (Initialized() && !m_active) HandOut(); }
//   };
//
// Main thread only; identity type.
class Defense : public IDefense {
public:
    [[nodiscard]] PauseConditions& GetPauseConditions() final { return m_pauseConditions; }
    [[nodiscard]] ChangeBehaviourCallback& OnChangeBehaviour() final { return m_onChangeBehaviour; }
    // Marks the defence initialised, keeps the slot and the game, then runs Initialization.
    void Initialize(AccessoryType a_type, MainGameModel& a_mainGameModel) final;
    // Requests nothing unless the defence needs assets.
    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override { return a_query; }

    [[nodiscard]] AccessoryType Type() const noexcept { return m_type; }
    [[nodiscard]] bool Initialized() const noexcept { return m_initialized; }
    // Asset callbacks and the behaviours the defence handed out reach it only while it lives.
    [[nodiscard]] const engine::Lifetime& GetLifetime() const noexcept { return m_lifetime; }

protected:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    // How a sound of the defence is played: as the clip comes, or at a volume and a pitch each drawn
    // from 0.9 to 1.1.
    enum class SoundVariation { AsItComes, Varied };

    Defense() = default;

    // The defence's own set-up, once the game is kept.
    virtual void Initialization(MainGameModel& /*a_mainGameModel*/) {}
    // Null before Initialize.
    [[nodiscard]] MainGameModel* GetMainGameModel() const noexcept { return m_mainGameModel; }
    // Hands the group to the game, which gives every live character one new behaviour of it.
    void ChangeBehaviour(IBehaviourGroup& a_group) const { m_onChangeBehaviour(a_group); }
    // Keeps a new group of the behaviours a_make makes in a_slot, then hands it to the game: the
    // behaviours that join the characters already find the group in its place.
    template <typename T>
    BehaviourGroup<T>& HandOut(std::shared_ptr<BehaviourGroup<T>>& a_slot,
                               typename BehaviourGroup<T>::GenerationFunction a_make) {
        a_slot = std::make_shared<BehaviourGroup<T>>(std::move(a_make));
        BehaviourGroup<T>& group = *a_slot;
        ChangeBehaviour(group);
        return group;
    }
    // The clip through the game's sound pool; null before Initialize, for a clip that never arrived, and
    // when the pool gives no source.
    engine::AudioSource* PlayClip(const Clip& a_clip, SoundVariation a_variation) const;
    // One of the clips, drawn at random; a place whose clip never arrived draws null.
    template <std::size_t N> [[nodiscard]] static const Clip& RandomClip(const std::array<Clip, N>& a_clips) {
        return a_clips[DrawIndex(N)];
    }
    // The time a defence counts this frame: the scaled frame time slowed by the world's speed factor, so
    // that nothing counts while the world is frozen.
    [[nodiscard]] static float GameFrameTime();

private:
    [[nodiscard]] static std::size_t DrawIndex(std::size_t a_count);

    PauseConditions m_pauseConditions;
    ChangeBehaviourCallback m_onChangeBehaviour{};
    MainGameModel* m_mainGameModel{};
    AccessoryType m_type{AccessoryType::Top};
    bool m_initialized{};
    engine::Lifetime m_lifetime;
};

} // namespace tapgame
