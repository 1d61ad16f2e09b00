#pragma once

#include "engine/core/Lifetime.h"
#include "tapgame/defences/IDefense.h"
#include "tapgame/defences/PauseConditions.h"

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
    Defense() = default;

    // The defence's own set-up, once the game is kept.
    virtual void Initialization(MainGameModel& /*a_mainGameModel*/) {}
    // Null before Initialize.
    [[nodiscard]] MainGameModel* GetMainGameModel() const noexcept { return m_mainGameModel; }
    // Hands the group to the game, which gives every live character one new behaviour of it.
    void ChangeBehaviour(IBehaviourGroup& a_group) const { m_onChangeBehaviour(a_group); }
    // The time a defence counts this frame: the scaled frame time slowed by the world's speed factor, so
    // that nothing counts while the world is frozen.
    [[nodiscard]] static float GameFrameTime();

private:
    PauseConditions m_pauseConditions;
    ChangeBehaviourCallback m_onChangeBehaviour{};
    MainGameModel* m_mainGameModel{};
    AccessoryType m_type{AccessoryType::Top};
    bool m_initialized{};
    engine::Lifetime m_lifetime;
};

} // namespace tapgame
