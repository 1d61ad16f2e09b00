#pragma once

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "tapgame/pimbo/ActionList.h"

namespace tapgame {

// The zombie's teeth on the screen: their "Bite" clip calls Bite at each bite, which raises OnBite.
// The clip runs at SpeedMod times the world's speed, so frozen teeth do not bite.
//
//   TeethBiting& teeth = *engine::Instantiate(*teethTemplate, &view).GetComponent<TeethBiting>();
//   teeth.OnBite().Add(engine::BindToLifetime(GetLifetime(), [this] { Bite(); }));
//   teeth.SetSpeedMod(1.15f);
//
// Main thread only.
class TeethBiting final : public engine::CopyableComponent<TeethBiting>, public engine::AnimationEventReceiver {
public:
    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_animation", &TeethBiting::m_animation),
                                       engine::json::Field("SpeedMod", &TeethBiting::m_speedMod));
    }

    [[nodiscard]] float SpeedMod() const noexcept { return m_speedMod; }
    void SetSpeedMod(float a_speedMod) noexcept { m_speedMod = a_speedMod; }
    [[nodiscard]] ActionList<>& OnBite() noexcept { return m_onBite; }
    // The clip's call at each bite.
    void Bite() const { m_onBite(); }

    bool HandleAnimationEvent(const engine::AnimationEvent& a_event) override;

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::Animation> m_animation{};
    float m_speedMod{1.0f};
    ActionList<> m_onBite{};
};

} // namespace tapgame
