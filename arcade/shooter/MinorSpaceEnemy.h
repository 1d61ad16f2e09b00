/*
 * Declares the two on-screen enemy components, each tied through SpaceEnemy to its own model type.
 * Both plug into the base by overriding its protected hooks: construction, state change, movement
 * to the target and, for the ordinary enemy, a step of its own kind. The ordinary enemy adds
 * handlers shaped for its model's Type and OnHeal notifications, and keeps its template-set
 * references apart from its run-time state.
 */
#pragma once

#include "arcade/shooter/MinorSpaceEnemyModel.h"
#include "arcade/shooter/SpaceEnemy.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/TemplateRef.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/tween/Tween.h"

namespace arcade {

// An ordinary Shooter enemy on screen: it appears in a vortex and scales in, takes its kind's colour and
// animator speed, heals with particles and a sound, makes robot noises now and then, and explodes.
//
//   enemy.Construct(std::make_shared<MinorSpaceEnemyModel>(camera, robotClips, healClip));
//
// Main thread only.
class MinorSpaceEnemy final : public engine::CopyableComponent<MinorSpaceEnemy, SpaceEnemy<MinorSpaceEnemyModel>> {
public:
    static constexpr float APPEAR_SECONDS = 0.75f;
    // Whole seconds; with the upper bound excluded the pause runs from 3 to 29.
    static constexpr int MIN_IDLE_SOUND_SECONDS = 3;
    static constexpr int MAX_IDLE_SOUND_SECONDS = 30; // excluded
    static constexpr std::string_view EMISSION_PROPERTY{"_EmissionColor"};

    static auto SerializedFields() {
        using engine::json::Field;
        using M = MinorSpaceEnemy;
        // The base's fields come first, then this class's own. Each string is the key a field is
        // read by, so renaming one breaks templates already written with it.
        return engine::json::FieldList(SpaceEnemy<MinorSpaceEnemyModel>::SerializedFields(),
                                       Field("m_aparitionVortexTemplate", &M::m_aparitionVortexTemplate),
                                       Field("m_destructionParticlesTemplate", &M::m_destructionParticlesTemplate),
                                       Field("m_parent", &M::m_parent), Field("m_lifeBar", &M::m_lifeBar),
                                       Field("m_collider", &M::m_collider),
                                       Field("m_healingParticleSystem", &M::m_healingParticleSystem),
                                       Field("m_enemyAudioSource", &M::m_enemyAudioSource));
    }

    MinorSpaceEnemy() = default;
    // Written by hand, so a member it does not name starts from its default initializer instead of
    // being copied; a new field needs a decision here as well as in SerializedFields.
    MinorSpaceEnemy(const MinorSpaceEnemy& a_other);

protected:
    void OnConstruct() override;
    void OnStateChange(State a_state) override;
    void MovementToTarget() override;
    void KindUpdate() override;

private:
    void OnType(SpaceEnemyType a_type);
    void OnHeal();
    void Appear();
    void Explode();
    [[nodiscard]] static float NextIdleSound();

    engine::TemplateRef m_aparitionVortexTemplate{};
    engine::TemplateRef m_destructionParticlesTemplate{};
    engine::Ref<engine::SceneObject> m_parent{};
    engine::Ref<engine::SceneObject> m_lifeBar{};
    engine::Ref<engine::Collider> m_collider{};
    engine::Ref<engine::ParticleSystem> m_healingParticleSystem{};
    engine::Ref<engine::AudioSource> m_enemyAudioSource{};
    // From here down the fields are absent from SerializedFields, so a template cannot set them.
    engine::Ref<engine::ParticleSystem> m_aparitionVortex{};
    engine::Ref<engine::ParticleSystem> m_destructionParticles{};
    engine::MaterialPropertyBlock m_propBlock{};
    float m_nextIdleSound{};
    engine::tween::Tween m_appearTween{};
    engine::tween::Tween m_disableTimer{};
};

// The Giant on screen: no appearing and no explosion of its own.
class GiantSpaceEnemy final : public engine::CopyableComponent<GiantSpaceEnemy, SpaceEnemy<GiantSpaceEnemyModel>> {
protected:
    void OnStateChange(State a_state) override;
    void MovementToTarget() override;
};

} // namespace arcade
