/*
 * Runs one bite as a state machine that moves the pet itself frame by frame. OnAdd takes the pet
 * out of its character's hierarchy and starts the sprint; NonInterrumptingUpdate then calls the
 * step for m_biteState, and the steps themselves move the state on from Sprint to Biting to
 * UnHooked. The defence supplies the target through SetTarget and is told when the screen is
 * released and when the bite is over. End closes the bite once, whether the pet got home, was
 * never there or lost its character.
 */
#include "tapgame/defences/BiteBehaviour.h"

#include <utility>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "tapgame/defences/BitePet.h"
#include "tapgame/defences/DefenseBite.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/pimbo/OutfitPart.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/PimboBehaviourManager.h"

namespace tapgame {
namespace {

void DestroyIfPresent(engine::Ref<engine::SceneObject>& a_instance) {
    if (engine::SceneObject* instance = a_instance.Get()) engine::Destroy(*instance);
    a_instance = nullptr;
}

// The rotation looking along the line from a_from to a_to.
engine::Quaternion LookingAlong(engine::Vector3 a_from, engine::Vector3 a_to) {
    return engine::Quaternion::LookRotation(a_to - a_from);
}

} // namespace

BiteBehaviour::BiteBehaviour(DefenseLink<DefenseBite> a_defenseBite, BiteBlocks a_blocks, engine::SceneObject* a_hint)
    : m_defenseBite(a_defenseBite), m_blocks(std::move(a_blocks)) {
    if (a_hint != nullptr) m_infoShakeToUnHook = *a_hint;
}

BiteBehaviour::~BiteBehaviour() = default;

void BiteBehaviour::OnAdd() {
    Pimbo* pimbo = Stack().GetPimbo();
    OutfitPet* pet = pimbo != nullptr ? pimbo->ActualPet() : nullptr;
    BitePet* bitePet = pet != nullptr ? pet->Object().GetComponent<BitePet>() : nullptr;
    // A character without a biting pet has nothing to send: its bite is over before it began.
    if (bitePet == nullptr) {
        End();
        return;
    }
    // The pet is away from its anchor now: no change of outfit may replace it.
    pet->SetLocked(true);
    engine::Transform& petTransform = pet->Object().GetTransform();
    // As a sibling of its character the pet keeps its own course when the character moves, but it
    // must then be destroyed separately, which OnPimboDestroyed does.
    petTransform.SetParent(pimbo->GetTransform().Parent());
    m_pet = petTransform;
    m_bitePet = *bitePet;
    if (engine::Transform* anchor = pimbo->PetAnchor()) m_petAnchor = *anchor;
    // Squared because IsShakeFrame compares squared lengths: 2 g becomes 4. A second OnAdd on the
    // same behaviour would make it 16.
    m_shakeDetectionThreshold *= m_shakeDetectionThreshold;
    m_lowPassFilterFactor = ACCELEROMETER_UPDATE_INTERVAL / LOW_PASS_KERNEL_WIDTH_IN_SECONDS;
    // Seeding the trend with the present reading keeps gravity from counting as a jolt in the
    // first frames.
    m_lowPassValue = engine::Input::Acceleration();
    m_biteState = BiteState::Sprint;
    bitePet->OnSprint();
}

float BiteBehaviour::Slowdown() const {
    return MainGameModel::SlowdownSpeed();
}

void BiteBehaviour::NonInterrumptingUpdate() {
    if (m_ended || m_pet == nullptr) return;
    switch (m_biteState) {
    case BiteState::Sprint:
        Sprint();
        return;
    case BiteState::Biting:
        Biting();
        return;
    case BiteState::UnHooked:
        RunHome();
        return;
    }
}

void BiteBehaviour::Sprint() {
    engine::Transform& pet = *m_pet.Get();
    const float dt = engine::Time::DeltaTime();
    pet.SetPosition(engine::Vector3::MoveTowards(pet.Position(), m_target, DefenseBite::SPEED * dt * Slowdown()));
    pet.SetRotation(LookingAlong(engine::Vector3::Zero(), pet.Position()));
    m_soundDelay += dt;
    if (m_soundDelay >= SPRINT_SOUND_DELAY) {
        if (const DefenseBite* defense = m_defenseBite.Get()) defense->PlayRandomSound(BiteState::Sprint);
        m_soundDelay = 0.0f;
    }
    // The exact comparison relies on MoveTowards ending on the target itself rather than stepping
    // past it.
    if (pet.Position() == m_target) StartBiting();
}

void BiteBehaviour::StartBiting() {
    m_biteState = BiteState::Biting;
    if (BitePet* bitePet = m_bitePet.Get()) bitePet->OnBiting();
    DefenseBite* defense = m_defenseBite.Get();
    if (defense != nullptr) defense->LockPowerUps(true);
    const engine::Transform* pimbo = Stack().PimboTransform();
    engine::SceneObject* view = pimbo != nullptr ? pimbo->Object().Parent() : nullptr;
    engine::Camera* camera = Stack().ARCamera();
    if (m_blocks.m_screenBlock && camera != nullptr) {
        engine::SceneObject& block = engine::Instantiate(*m_blocks.m_screenBlock, view);
        const engine::Vector3 ahead = camera->GetTransform().Forward();
        // The forward vector itself serves as the position, one unit from the world origin, before
        // the block is tied to the camera.
        block.GetTransform().SetPosition(ahead);
        block.GetTransform().SetRotation(LookingAlong(engine::Vector3::Zero(), ahead));
        block.GetTransform().SetParent(&camera->GetTransform());
        m_screenBlock = block;
    }
    if (m_blocks.m_canvasBlock) m_canvasBlock = engine::Instantiate(*m_blocks.m_canvasBlock, view);
    if (m_blocks.m_slobber) {
        engine::SceneObject& slobber = engine::Instantiate(*m_blocks.m_slobber, &m_pet->Object());
        slobber.GetTransform().SetLocalRotation(engine::Quaternion::Identity());
        m_slobber = slobber;
    }
    ShowHint(true);
    if (defense != nullptr) defense->PlaySound(BiteState::Biting, 0);
}

// Shake frames add up over the whole bite, and a still frame takes none away. The 13th hides the
// hint, as does each later one, and the pet lets go on the first that takes the count above
// SHAKE_TO_UNHOOK.
void BiteBehaviour::Biting() {
    engine::Transform& pet = *m_pet.Get();
    const float dt = engine::Time::DeltaTime();
    pet.SetPosition(m_target);
    pet.SetRotation(LookingAlong(engine::Vector3::Zero(), pet.Position()));
    m_soundDelay += dt;
    if (m_soundDelay >= BITE_SOUND_DELAY) {
        if (const DefenseBite* defense = m_defenseBite.Get()) defense->PlayRandomSound(BiteState::Biting);
        m_soundDelay = 0.0f;
    }
    const engine::SceneObject* hint = m_infoShakeToUnHook.Get();
    if (hint != nullptr && !hint->ActiveSelf()) {
        m_nonShakingTime += dt;
        // The hidden time counts afresh after each return, so the hint comes back every five seconds of
        // stillness rather than on every frame after the first.
        if (m_nonShakingTime >= HINT_RETURN_SECONDS) {
            ShowHint(true);
            m_nonShakingTime = 0.0f;
        }
    }
    if (!IsShakeFrame()) return;
    ++m_shakeValue;
    if (BitePet* bitePet = m_bitePet.Get()) bitePet->OnUnhooking();
    if (m_shakeValue < HIDE_HINT_SHAKES) return;
    ShowHint(false);
    if (m_shakeValue <= DefenseBite::SHAKE_TO_UNHOOK) return;
    UnHook();
}

// The trend takes in 1/60 of the new reading before the comparison, so 59/60 of a jolt is left to
// measure. A jolt of 2 g leaves about 1.97, squared 3.87, and falls short of 4; one of 2.1 g
// leaves 2.065, squared 4.26, and counts. Each call moves the trend, so call it once per biting
// frame.
bool BiteBehaviour::IsShakeFrame() {
    const engine::Vector3 acceleration = engine::Input::Acceleration();
    m_lowPassValue = engine::Vector3::Lerp(m_lowPassValue, acceleration, m_lowPassFilterFactor);
    return (acceleration - m_lowPassValue).SqrMagnitude() >= m_shakeDetectionThreshold;
}

void BiteBehaviour::UnHook() {
    m_biteState = BiteState::UnHooked;
    if (BitePet* bitePet = m_bitePet.Get()) bitePet->OnSprint();
    DestroyBlocks();
    if (DefenseBite* defense = m_defenseBite.Get()) {
        defense->ReleaseScreen(*this);
        defense->PlayRandomSound(BiteState::UnHooked);
    }
}

void BiteBehaviour::RunHome() {
    engine::Transform& pet = *m_pet.Get();
    const engine::Transform* anchor = m_petAnchor.Get();
    // With the anchor gone there is nowhere to return to: the pet waits, and the bite stays open
    // until its character is destroyed.
    if (anchor == nullptr) return;
    const float step = engine::Time::DeltaTime() * Slowdown();
    pet.SetPosition(
        engine::Vector3::MoveTowards(pet.Position(), anchor->Position(), (m_addedSpeed + DefenseBite::SPEED) * step));
    // The extra speed grows in slowed time too: two seconds at factor 1 add 1 unit per second, at
    // factor 0.5 only half that.
    m_addedSpeed += HOME_ACCELERATION * step;
    pet.SetRotation(LookingAlong(anchor->Position(), pet.Position()));
    if (engine::Vector3::Distance(pet.Position(), anchor->Position()) > 0.0f) return;
    pet.SetParent(m_petAnchor.Get());
    pet.SetLocalRotation(engine::Quaternion::Identity());
    if (BitePet* bitePet = m_bitePet.Get()) bitePet->OnIdle();
    End();
}

void BiteBehaviour::End() {
    if (m_ended) return;
    m_ended = true;
    Kill();
    if (DefenseBite* defense = m_defenseBite.Get()) defense->RemoveBite(*this);
}

void BiteBehaviour::DestroyBlocks() {
    DestroyIfPresent(m_screenBlock);
    DestroyIfPresent(m_canvasBlock);
    DestroyIfPresent(m_slobber);
    // The hint is shared by the activation, so the first bite to let go removes it for the others
    // too; they check for null before using it.
    DestroyIfPresent(m_infoShakeToUnHook);
}

void BiteBehaviour::ShowHint(bool a_shown) const {
    if (engine::SceneObject* hint = m_infoShakeToUnHook.Get()) hint->SetActive(a_shown);
}

// The duplicate gets a bite of its own from the defence, not a copy of this one's shakes and
// stage; without a defence it gets null.
std::shared_ptr<IPimboBehaviour> BiteBehaviour::CloneOnDuplicate() {
    DefenseBite* defense = m_defenseBite.Get();
    return defense != nullptr ? defense->NewBite() : nullptr;
}

void BiteBehaviour::OnPimboDestroyed() {
    // An ended bite has already brought its pet back or never had one, so only an open one has
    // things to clear away.
    if (!m_ended) {
        if (DefenseBite* defense = m_defenseBite.Get()) defense->ReleaseScreen(*this);
        DestroyBlocks();
        // The pet left its character, so it does not go with it.
        if (engine::Transform* pet = m_pet.Get()) engine::Destroy(pet->Object());
        m_pet = nullptr;
        End();
    }
    SetManager(nullptr);
}

} // namespace tapgame
