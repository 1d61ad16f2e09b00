#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"

namespace tapgame {

// The biting pet's animator as its bite drives it: a trigger for each stage, and an animation that
// runs at the world's speed, so a frozen pet stands still.
//
//   pet.GetComponent<BitePet>()->OnSprint();
//
// Main thread only.
class BitePet final : public engine::CopyableComponent<BitePet> {
public:
    static constexpr std::string_view IDLE = "Idle";
    static constexpr std::string_view SPRINT = "Sprint";
    static constexpr std::string_view BITING = "Biting";
    static constexpr std::string_view UN_HOOKING = "UnHooking";

    static auto SerializedFields() { return engine::json::FieldList(engine::json::Field("m_anim", &BitePet::m_anim)); }

    void OnIdle() { Trigger(IDLE); }
    void OnSprint() { Trigger(SPRINT); }
    void OnBiting() { Trigger(BITING); }
    void OnUnhooking() { Trigger(UN_HOOKING); }

protected:
    void OnFrame() override;

private:
    void Trigger(std::string_view a_trigger) {
        if (engine::Animator* animator = m_anim.Get()) animator->SetTrigger(a_trigger);
    }

    engine::Ref<engine::Animator> m_anim{};
};

} // namespace tapgame
