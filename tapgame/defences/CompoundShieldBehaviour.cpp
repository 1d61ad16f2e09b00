/*
 * Keeps a ring of parts turning around a character and ends when the last of them has been hit.
 * OnAdd has the worn hat launch the parts, each of which joins m_orbitingParts and reports its
 * hits back here; OnShootingEnded then adds the shield model. On each update
 * NonInterrumptingUpdate drops dead parts, advances the ring's angle and gives each remaining part
 * its place. m_shooting stays set until the launch is over, so a hit between two launches cannot
 * break the shield.
 */
#include "tapgame/defences/CompoundShieldBehaviour.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "frame/reactive/IDisposable.h"
#include "tapgame/defences/CompoundShieldHat.h"
#include "tapgame/defences/CompoundShieldPartModel.h"
#include "tapgame/defences/DefenseCompoundShield.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/pimbo/OutfitPart.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/PimboBehaviourManager.h"
#include "tapgame/powerups/PowerUpDance.h"

namespace tapgame {
namespace {

constexpr float FULL_TURN = 360.0f;
// The ring lies in the plane that faces the player.
constexpr float RING_TILT = 90.0f;

// The worn piece of a slot.
OutfitPart* WornPart(const Pimbo& a_pimbo, AccessoryType a_type) {
    switch (a_type) {
    case AccessoryType::Top:
        return a_pimbo.ActualTop();
    case AccessoryType::Bottom:
        return a_pimbo.ActualBottom();
    case AccessoryType::Pet:
        return a_pimbo.ActualPet();
    }
    throw std::out_of_range("a_type");
}

} // namespace

CompoundShieldBehaviour::CompoundShieldBehaviour(AccessoryType a_type, std::shared_ptr<const engine::Template> a_shield,
                                                 DefenseLink<DefenseCompoundShield> a_defenseCompoundShield)
    : m_type(a_type), m_shieldTemplate(std::move(a_shield)), m_defenseCompoundShield(a_defenseCompoundShield) {}

CompoundShieldBehaviour::~CompoundShieldBehaviour() {
    if (m_danceListener) m_danceListener->Dispose();
}

CompoundShieldHat* CompoundShieldBehaviour::FindHat() const {
    const Pimbo* pimbo = Stack().GetPimbo();
    if (pimbo == nullptr) return nullptr;
    OutfitPart* worn = WornPart(*pimbo, m_type);
    if (worn == nullptr) return nullptr;
    // While the shield stands no change of outfit may take the hat away.
    worn->SetLocked(true);
    return worn->Object().GetComponent<CompoundShieldHat>();
}

void CompoundShieldBehaviour::OnAdd() {
    m_danceListener = PowerUpDance::GenerateListener(Stack().PimboTransform(),
                                                     engine::BindToLifetime(GetLifetime(), [this] { OnDance(); }),
                                                     engine::BindToLifetime(GetLifetime(), [this] { OnEndDance(); }));
    CompoundShieldHat* hat = FindHat();
    engine::Transform* pimbo = Stack().PimboTransform();
    if (hat == nullptr || pimbo == nullptr) {
        Break();
        return;
    }
    // Set before Shoot so that the flag is right even if the hat calls back at once; set
    // afterwards, it could overwrite the false from OnShootingEnded, and no later hit would break
    // the shield.
    m_shooting = true;
    hat->Shoot(
        NUM_OF_PARTS, *pimbo,
        engine::BindToLifetime(GetLifetime(), [this](CompoundShieldPartModel& a_part) { OnNewPartAdded(a_part); }),
        engine::BindToLifetime(GetLifetime(), [this] { OnShootingEnded(); }));
}

void CompoundShieldBehaviour::OnNewPartAdded(CompoundShieldPartModel& a_newPart) {
    // The model pointer is raw; the token beside it tells whether the part still lives, and the
    // pointer may be followed only while the token has not expired.
    m_orbitingParts.push_back({&a_newPart, a_newPart.GetLifetime().Token()});
    a_newPart.ReportHitsTo(
        engine::BindToLifetime(GetLifetime(), [this](CompoundShieldPartModel& a_part) { OnPartRemoved(a_part); }));
}

void CompoundShieldBehaviour::OnShootingEnded() {
    const PimboBehaviourManager* stack = Manager();
    engine::Transform* pimbo = stack != nullptr ? stack->PimboTransform() : nullptr;
    if (pimbo == nullptr) return;
    m_shooting = false;
    // A hat that had no part to launch leaves nothing to hit: the shield cannot stand.
    if (m_orbitingParts.empty()) {
        // Parts that were all hit during the launch end here too, since OnPartRemoved does not
        // break the shield while m_shooting is set.
        Break();
        return;
    }
    if (m_shieldTemplate) m_shield = engine::Instantiate(*m_shieldTemplate, &pimbo->Object());
}

void CompoundShieldBehaviour::NonInterrumptingUpdate() {
    // Comes first, so that the pointers followed below belong to living parts and the circle is
    // divided among those left.
    std::erase_if(m_orbitingParts, [](const OrbitingPart& a_part) { return a_part.m_alive.expired(); });
    if (m_dancing)
        DanceRotation();
    else
        RegularRotation();
    const std::size_t count = m_orbitingParts.size();
    if (count == 0) return;
    const engine::Quaternion facing = Stack().LookAtCamera() * engine::Quaternion::Euler(RING_TILT, 0.0f, 0.0f);
    for (std::size_t index = 0; index < count; ++index) {
        // Spacing follows the place in the list: four parts stand at 0, 90, 180 and 270 degrees
        // past the offset, and when one goes the other three are sent to 0, 120 and 240. The turn
        // is the right-hand factor below, so it happens in the ring's own plane before facing
        // tilts it.
        const float around = FULL_TURN / static_cast<float>(count) * static_cast<float>(index) + m_rotationOffset;
        m_orbitingParts[index].m_model->SetTargetSphericalMovement(
            SphericalMovement(RING_DISTANCE, facing * engine::Quaternion::Euler(0.0f, around, 0.0f)));
    }
}

void CompoundShieldBehaviour::RegularRotation() {
    m_angleTime += engine::Time::DeltaTime() * MainGameModel::SlowdownSpeed();
    // The remainder is kept rather than reset to zero, so the ring does not jump: at 1.25 turns
    // the time falls back to 0.25 of a turn and the offset is 90 degrees.
    if (m_angleTime / TURN_SECONDS > 1.0f) m_angleTime = std::fmod(m_angleTime, TURN_SECONDS);
    m_rotationOffset = m_angleTime / TURN_SECONDS * FULL_TURN;
}

// A quarter turn, then a rest, again and again, each step starting where the last one ended; the world's
// speed factor slows it as it slows everything else.
void CompoundShieldBehaviour::DanceRotation() {
    // A negative time marks a dance that has not begun; its first frame only records where the
    // ring stands.
    if (m_danceTime < 0.0f) {
        m_danceTime = 0.0f;
        m_danceStartOffset = m_rotationOffset;
    } else {
        m_danceTime += engine::Time::DeltaTime() * MainGameModel::SlowdownSpeed();
    }
    constexpr float CYCLE = DANCE_TIME_TO_SPIN + DANCE_TIME_TO_PUNCH;
    // Whole cycles count as finished steps, and the clamp on spin holds the ring still for the
    // rest of each cycle. One cycle and half a spin give steps 1 and spin 0.5, so the ring stands
    // 1.5 times DANCE_STEP past its start.
    const float steps = std::floor(m_danceTime / CYCLE);
    const float spin = std::min((m_danceTime - steps * CYCLE) / DANCE_TIME_TO_SPIN, 1.0f);
    m_rotationOffset = m_danceStartOffset + DANCE_STEP * (steps + spin);
}

void CompoundShieldBehaviour::OnDance() {
    m_dancing = true;
}

// The regular turn resumes from its own time, which did not run during the dance.
void CompoundShieldBehaviour::OnEndDance() {
    m_dancing = false;
    m_danceTime = -1.0f;
}

void CompoundShieldBehaviour::OnPartRemoved(CompoundShieldPartModel& a_part) {
    std::erase_if(m_orbitingParts, [&a_part](const OrbitingPart& a_entry) { return a_entry.m_model == &a_part; });
    DefenseCompoundShield* defense = m_defenseCompoundShield.Get();
    if (defense != nullptr) defense->PlayStateSound(CompoundShieldState::DestroyPart);
    if (!m_orbitingParts.empty() || m_shooting) return;
    if (engine::SceneObject* shield = m_shield.Get()) engine::Destroy(*shield);
    m_shield = nullptr;
    Break();
    if (defense != nullptr) defense->PlayStateSound(CompoundShieldState::Deactivation);
}

void CompoundShieldBehaviour::Break() {
    if (m_ended) return;
    // Both ways out, here and in OnPimboDestroyed, set this flag before telling the defence, so it
    // hears of the end once.
    m_ended = true;
    if (m_danceListener) m_danceListener->Dispose();
    m_danceListener = nullptr;
    if (DefenseCompoundShield* defense = m_defenseCompoundShield.Get()) defense->ShieldDestroyed(*this);
    Kill();
}

std::shared_ptr<IPimboBehaviour> CompoundShieldBehaviour::CloneOnDuplicate() {
    DefenseCompoundShield* defense = m_defenseCompoundShield.Get();
    return defense != nullptr ? defense->GetNewBehaviour() : nullptr;
}

void CompoundShieldBehaviour::OnPimboDestroyed() {
    if (m_danceListener) m_danceListener->Dispose();
    m_danceListener = nullptr;
    // Moved into a local first, so that a call back into OnPartRemoved during Destroy cannot
    // change the list being walked.
    const std::vector<OrbitingPart> parts = std::move(m_orbitingParts);
    m_orbitingParts.clear();
    for (const OrbitingPart& part : parts)
        if (!part.m_alive.expired()) part.m_model->Destroy();
    if (!m_ended) {
        m_ended = true;
        if (DefenseCompoundShield* defense = m_defenseCompoundShield.Get()) defense->ShieldDestroyed(*this);
    }
    SetManager(nullptr);
}

} // namespace tapgame
