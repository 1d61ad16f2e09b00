/*
 * Splits a character into sons that burst away from where it stood, and handles a hit on a son.
 * MatrioshkaBehaviour does its work in OnAdd: it asks the defence for one new character per son,
 * each with a MatrioshkaSonBehaviour, and then destroys the original. A son starts at the
 * original's place, moves to its burst point and reports to the defence when it is hit or
 * destroyed.
 */
#include "tapgame/defences/MatrioshkaBehaviour.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "tapgame/defences/DefenseMatrioshka.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/pimbo/IMovementManager.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/PimboBehaviourManager.h"
#include "tapgame/pimbo/SphericalMovementExtensions.h"

namespace tapgame {
namespace {

constexpr double QUARTER_TURN_RADIANS = std::numbers::pi / 2.0;

} // namespace

MatrioshkaBehaviour::MatrioshkaBehaviour(DefenseLink<DefenseMatrioshka> a_defenseMatrioshka,
                                         std::shared_ptr<const engine::Template> a_tapMatrioshkaParticles)
    : m_defenseMatrioshka(a_defenseMatrioshka), m_tapMatrioshkaParticles(std::move(a_tapMatrioshkaParticles)) {}

void MatrioshkaBehaviour::OnAdd() {
    PimboBehaviourManager& stack = Stack();
    DefenseMatrioshka* defense = m_defenseMatrioshka.Get();
    engine::Transform* transform = stack.PimboTransform();
    if (defense == nullptr || transform == nullptr) return;
    const SphericalMovement here =
        SphericalMovementExtensions::PositionAsSphericalMovement(*transform, engine::Vector3::Zero());
    bool split = false;
    for (int son = 0; son < NUM_OF_DIVISIONS; ++son) {
        // Each son is a quarter turn further round a circle. With a range R, the first four are
        // turned by (0, R), (R, 0), (0, -R) and (-R, 0) degrees about x and y, so they part in
        // four directions.
        const double angle = son * QUARTER_TURN_RADIANS;
        const engine::Quaternion aside =
            engine::Quaternion::Euler(DISPERSION_RANGE * static_cast<float>(std::sin(angle)),
                                      DISPERSION_RANGE * static_cast<float>(std::cos(angle)), 0.0f);
        // The offset is multiplied on the right, so it applies in the frame of the original's
        // rotation. The distance stays the same; only the direction changes.
        const SphericalMovement burst(here.Distance(), here.Rotation() * aside);
        // GeneratePimbo stands left of the || so that it runs for every son; with split first, the
        // loop would make no more sons after one success. One success is enough to count as split.
        split = defense->GeneratePimbo(stack, std::make_shared<MatrioshkaSonBehaviour>(here, burst, m_defenseMatrioshka,
                                                                                       m_tapMatrioshkaParticles)) ||
                split;
    }
    // A character that could not split stays whole.
    if (split)
        engine::Destroy(transform->Object());
    else
        Kill();
}

MatrioshkaSonBehaviour::MatrioshkaSonBehaviour(const SphericalMovement& a_currentSM,
                                               const SphericalMovement& a_explosionSM,
                                               DefenseLink<DefenseMatrioshka> a_defenseMatrioshka,
                                               std::shared_ptr<const engine::Template> a_tapMatrioshkaParticles)
    : m_currentSM(a_currentSM), m_explosionSM(a_explosionSM), m_defenseMatrioshka(a_defenseMatrioshka),
      m_tapMatrioshkaParticles(std::move(a_tapMatrioshkaParticles)) {}

void MatrioshkaSonBehaviour::OnAdd() {
    engine::Transform* transform = TakeOverTransform();
    IMovementManager* movement = Stack().MovementManager();
    if (transform == nullptr || movement == nullptr) return;
    // The son is put at the original's place before the move is asked for, so the burst starts
    // there.
    transform->SetPosition(m_currentSM.Position());
    // The burst is shorter for faster characters: twice the speed halves the value. The speed must
    // not be 0.
    m_movement = movement->MoveTo(m_explosionSM, BURST_LENGTH / Stack().Speed());
}

void MatrioshkaSonBehaviour::NonInterrumptingUpdate() {
    // The slowdown can change during the burst, so the scale is set anew on each update while the
    // movement runs.
    if (m_movement.IsActive()) m_movement.SetTimeScale(MainGameModel::SlowdownSpeed());
}

void MatrioshkaSonBehaviour::NonInterrumptingHit(DamageType /*a_type*/) {
    engine::Transform* transform = Stack().PimboTransform();
    if (transform == nullptr) return;
    if (m_tapMatrioshkaParticles) {
        // The effect hangs on the character's parent, not on the character, so it can outlast the
        // character destroyed below.
        engine::SceneObject& effect = engine::Instantiate(*m_tapMatrioshkaParticles, transform->Object().Parent());
        effect.GetTransform().SetPosition(transform->Position());
        engine::Destroy(effect, HIT_EFFECT_SECONDS);
    }
    DefenseMatrioshka* defense = m_defenseMatrioshka.Get();
    // When the defence answers true, only this behaviour ends and the character lives on. On
    // false, or with the defence gone, the character itself is destroyed.
    if (defense != nullptr && defense->OnDestroyMatrioshka(*this)) {
        Kill();
        return;
    }
    engine::Destroy(transform->Object());
}

std::shared_ptr<IPimboBehaviour> MatrioshkaSonBehaviour::CloneOnDuplicate() {
    // The copy gets the same two points, so once added it starts from the place of the split and
    // repeats the burst, wherever the duplicated character was.
    return std::make_shared<MatrioshkaSonBehaviour>(m_currentSM, m_explosionSM, m_defenseMatrioshka,
                                                    m_tapMatrioshkaParticles);
}

void MatrioshkaSonBehaviour::OnPimboDestroyed() {
    // The answer is ignored because the character is already going. The report comes before the
    // manager is cleared, while this behaviour still has its stack.
    if (DefenseMatrioshka* defense = m_defenseMatrioshka.Get()) (void)defense->OnDestroyMatrioshka(*this);
    SetManager(nullptr);
}

} // namespace tapgame
