/*
 * Gives the ordinary enemy and the Giant their kind's values and score from the shared kind table.
 * An ordinary model also owns a behaviour object, replaced at each Initialize, and forwards frame
 * steps and damage to it. A Healer's heal event travels back through the model, which raises its
 * own OnHeal for listeners. Before the first Initialize there is no behaviour, so Update does
 * nothing.
 */
#include "arcade/shooter/MinorSpaceEnemyModel.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "arcade/shooter/SpaceEnemyKinds.h"

namespace arcade {

MinorSpaceEnemyModel::MinorSpaceEnemyModel(engine::Camera* a_arCamera, ClipList a_robotVocalization,
                                           engine::AssetRef<engine::AudioClip> a_healAudioClip)
    : SpaceEnemyModel(a_arCamera), m_robotVocalization(std::move(a_robotVocalization)),
      m_healAudioClip(std::move(a_healAudioClip)) {}

MinorSpaceEnemyModel::~MinorSpaceEnemyModel() = default;

void MinorSpaceEnemyModel::Initialize(engine::Vector3 a_start, engine::Vector3 a_target, SpaceEnemyType a_type) {
    // Rejected before anything changes, so a model refused the Giant keeps its earlier type and
    // behaviour.
    if (a_type == SpaceEnemyType::Giant)
        throw std::out_of_range("MinorSpaceEnemyModel: the Giant is no ordinary enemy");
    const SpaceEnemyKind& kind = SpaceEnemyKindOf(a_type);
    SpaceEnemyModel::Initialize(a_start, a_target);
    // Set before the behaviour is replaced: code that reacts to the type at this point still finds
    // the previous behaviour, or none on first use.
    m_type.SetValue(a_type);
    m_behaviour = MakeBehaviour(a_type);
    ApplyKind(kind);
}

// Builds a fresh behaviour, so a Healer's clock starts again with each Initialize. The switch has
// no default; the Giant and values outside the enumeration both fall through to the throw at the
// end.
std::unique_ptr<IMinorSpaceEnemyBehaviour> MinorSpaceEnemyModel::MakeBehaviour(SpaceEnemyType a_type) {
    switch (a_type) {
    case SpaceEnemyType::Generic:
        return std::make_unique<GenericMinorSpaceEnemyBehaviour>();
    case SpaceEnemyType::Berserker:
        return std::make_unique<BerserkMinorSpaceEnemyBehaviour>();
    case SpaceEnemyType::Flash:
        return std::make_unique<FlashMinorSpaceEnemyBehaviour>();
    case SpaceEnemyType::Healer: {
        auto healer = std::make_unique<HealerMinorSpaceEnemyBehaviour>(*this);
        // The delegate refers to this model, which is sound because the model owns the healer and
        // destroys it along with itself.
        healer->OnHeal().Add(engine::Delegate<>::Bind<&MinorSpaceEnemyModel::RaiseHeal>(*this));
        return healer;
    }
    case SpaceEnemyType::Tank:
        return std::make_unique<TankMinorSpaceEnemyBehaviour>();
    case SpaceEnemyType::Giant:
        break;
    }
    throw std::out_of_range("MinorSpaceEnemyModel: no ordinary enemy kind " + std::to_string(static_cast<int>(a_type)));
}

void MinorSpaceEnemyModel::Update() {
    if (m_behaviour) m_behaviour->Update();
}

void MinorSpaceEnemyModel::Damage(float a_damage) {
    // Life drops first, then the behaviour hears of the hit. A Healer brought to zero here is
    // therefore refused by its next heal check.
    SpaceEnemyModel::Damage(a_damage);
    if (m_behaviour) m_behaviour->OnDamage(a_damage);
}

int MinorSpaceEnemyModel::GetScore() const {
    // Before the first Initialize the type is Generic, so the score is that of a Generic enemy.
    if (m_type.Value() == SpaceEnemyType::Giant)
        throw std::out_of_range("MinorSpaceEnemyModel: the Giant is no ordinary enemy");
    return SpaceEnemyKindOf(m_type.Value()).m_score;
}

void GiantSpaceEnemyModel::Initialize(engine::Vector3 a_start, engine::Vector3 a_target) {
    const SpaceEnemyKind& giant = SpaceEnemyKindOf(SpaceEnemyType::Giant);
    SpaceEnemyModel::Initialize(a_start, a_target);
    ApplyKind(giant);
}

int GiantSpaceEnemyModel::GetScore() const {
    return SpaceEnemyKindOf(SpaceEnemyType::Giant).m_score;
}

} // namespace arcade
