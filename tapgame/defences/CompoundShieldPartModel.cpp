#include "tapgame/defences/CompoundShieldPartModel.h"

#include <utility>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "tapgame/frame/InteractuableObject.h"

namespace tapgame {

CompoundShieldPartModel::~CompoundShieldPartModel() = default;

void CompoundShieldPartModel::Shoot(engine::Transform& a_pimboTransform) {
    m_pimboTransform = a_pimboTransform;
    m_state.SetValue(CompoundShieldPartState::Launching);
}

void CompoundShieldPartModel::RaisePartHit() {
    m_onPartHit(*this);
    // Moved out first: the launcher may launch this part again, which replaces it.
    if (HitHandler launcher = m_launcher) launcher(*this);
}

CompoundShieldPartGameModel::CompoundShieldPartGameModel(const std::shared_ptr<InteractuableList>& a_interactuableList,
                                                         engine::Collider& a_collider,
                                                         engine::TemplateRef a_explosionParticle)
    : m_transform(a_collider.GetTransform()), m_explosionParticle(std::move(a_explosionParticle)) {
    // The hit function lives no longer than this model: disposing the model takes the object out.
    InteractuableObject::Create(
        a_interactuableList, [this](DamageType a_type) { return OnHit(a_type); }, a_collider, Disposables());
}

CompoundShieldPartGameModel::~CompoundShieldPartGameModel() = default;

bool CompoundShieldPartGameModel::OnHit(DamageType /*a_type*/) {
    if (State().Value() != CompoundShieldPartState::Active) return false;
    RaisePartHit();
    const engine::Transform* part = m_transform.Get();
    if (m_explosionParticle && part != nullptr) {
        engine::SceneObject& effect = engine::Instantiate(m_explosionParticle, part->Object().Parent());
        effect.GetTransform().SetPosition(part->Position());
        engine::Destroy(effect, EXPLOSION_SECONDS);
    }
    return true;
}

} // namespace tapgame
