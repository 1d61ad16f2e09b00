#pragma once
// The legacy animation component: an AnimationPlayer on a scene object, stepped every frame by the
// AnimationSystem on scaled time, whose clip events go to the receivers on its object.
//
//   auto& animation = teeth.AddComponent<engine::Animation>();
//   animation.AddClip(biteClip);                           // the whole AnimationPlayer API
//   animation["Bite"]->SetSpeed(m_speedMod * slowdown);
//
// When it is enabled on an active object it plays its default clip if PlayAutomatically is set; on
// deactivation it stops and rewinds. A copy (Instantiate) has the same clips and settings, stopped.
// Main thread only.

#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/json/FieldList.h"

namespace engine {

class AnimationSystem;

class Animation final : public CopyableComponent<Animation>, public AnimationPlayer {
public:
    Animation() = default;
    Animation(const Animation& a_other);

    // Template fields: the clip assets (the default clip m_clip and the others of m_clips), which a
    // copy without clips of its own starts with, and whether the default clip plays automatically.
    static auto SerializedFields() {
        return json::FieldList(AnimationPlayer::SerializedSettings(), json::Field("m_clip", &Animation::m_clip),
                               json::Field("m_clips", &Animation::m_clips));
    }

    // Frame step, run by the AnimationSystem.
    void Update(float a_seconds) { AnimationPlayer::Update(a_seconds, &m_events); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AnimationSystem* m_system{};
    AnimationEventRelay m_events{*this};
    AssetRef<AnimationClip> m_clip;
    std::vector<AssetRef<AnimationClip>> m_clips;
};

} // namespace engine
