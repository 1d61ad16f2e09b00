/*
 * Drives the mini character's animator through one integer and three flags. ChangeState and
 * ForceSpinning set them from outside, while the state behaviours at the end call back on entering
 * an animator state to clear flags, set a waiting time or play a sound. OnFrame raises the
 * continue flag once that time has passed, which completes the loop between this component and the
 * animator.
 */
#include "home/gamestate/ZVKMinipimboHome.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "backend/dto/tapper/ZVKGameState.h"
#include "engine/animation/AnimatorBehaviourRegistry.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Texture2D.h"

namespace home {

// Both states in which the player can still play share 0. Undefined and WaitingResults give -1,
// and a value outside the enumeration throws instead of reaching the animator.
int ZVKMinipimboHome::StateValue(ZVKGameState a_state) {
    switch (a_state) {
    case ZVKGameState::ActiveUnplayed:
    case ZVKGameState::ActivePlayedWithRetries:
        return 0;
    case ZVKGameState::ActivePlayedNoRetries:
        return 1;
    case ZVKGameState::Inactive:
        return 2;
    case ZVKGameState::Undefined:
    case ZVKGameState::WaitingResults:
        return -1;
    }
    throw std::out_of_range("ZVKMinipimboHome: no \"State\" for the game state " +
                            std::to_string(static_cast<int>(a_state)));
}

void ZVKMinipimboHome::OnCreate() {
    // An animator assigned by the template wins; the object's own one is only a fallback.
    if (!m_animator)
        if (auto* own = Object().GetComponent<engine::Animator>()) m_animator = *own;
}

void ZVKMinipimboHome::ChangeState(ZVKGameState a_state) {
    // The number is set before the change flag is raised, so the flag never announces a value that
    // is not there yet.
    if (engine::Animator* animator = m_animator.Get()) animator->SetInteger(STATE_PARAMETER, StateValue(a_state));
    // The first state has no earlier one to change from, so it sets the number without raising the
    // change flag.
    if (m_firstState) {
        m_firstState = false;
        return;
    }
    SetBool(STATE_CHANGE_PARAMETER, true);
}

void ZVKMinipimboHome::ForceSpinning() {
    SetBool(FORCE_SPIN_PARAMETER, true);
    // Raising this flag as well cuts the current wait short, since OnFrame would otherwise raise
    // it only at the deadline.
    SetBool(ALLOW_CONTINUE_PARAMETER, true);
}

void ZVKMinipimboHome::SetTexture(std::shared_ptr<engine::Texture2D> a_texture) {
    if (m_materialToChange) m_materialToChange->SetTexture(TEXTURE_PROPERTY, std::move(a_texture));
}

void ZVKMinipimboHome::OnBrandStateEnter() {
    // The spin request is used up on arrival; left set, it would still be standing at the next
    // state.
    SetBool(FORCE_SPIN_PARAMETER, false);
    if (GetBool(STATE_CHANGE_PARAMETER)) {
        // A new state is waiting: the animator shows it at once.
        SetBool(STATE_CHANGE_PARAMETER, false);
        SetBool(ALLOW_CONTINUE_PARAMETER, true);
        return;
    }
    // With nothing pending the logo stays for its full time: entered at second 10 with
    // m_timeShowingLogo at 3, the flag goes up on the first frame after second 13.
    SetBool(ALLOW_CONTINUE_PARAMETER, false);
    m_timeToContinue = engine::Time::TimeSinceStart() + m_timeShowingLogo;
}

// Leaves the change flag alone, so a state change that arrives around idling stays pending until
// OnBrandStateEnter consumes it.
void ZVKMinipimboHome::OnIdleStateEnter(int /*a_stateHash*/) {
    SetBool(FORCE_SPIN_PARAMETER, false);
    SetBool(ALLOW_CONTINUE_PARAMETER, false);
    m_timeToContinue = engine::Time::TimeSinceStart() + m_timeOnIdle;
}

void ZVKMinipimboHome::OnFrame() {
    // Once the flag is up the deadline is ignored, which is why the entry methods lower the flag
    // whenever they set a new one.
    if (!GetBool(ALLOW_CONTINUE_PARAMETER) && engine::Time::TimeSinceStart() > m_timeToContinue)
        SetBool(ALLOW_CONTINUE_PARAMETER, true);
}

void ZVKMinipimboHome::PlaySound(bool a_idleIn) {
    if (!a_idleIn) {
        if (!m_pimboClips.empty()) Play(0);
        return;
    }
    // Clip 0 belongs to leaving idle, so entering it needs one more.
    if (m_pimboClips.size() < 2) return;
    // The lower bound of 1 keeps the leaving clip out of the draw.
    Play(static_cast<std::size_t>(engine::Random::Shared().Range(1, static_cast<int>(m_pimboClips.size()))));
}

// The index is not checked here; PlaySound makes sure the list is long enough. An empty clip slot
// stays silent.
void ZVKMinipimboHome::Play(std::size_t a_clip) {
    engine::AudioSource* source = m_audioSource.Get();
    if (source == nullptr || !m_pimboClips[a_clip]) return;
    engine::Random& random = engine::Random::Shared();
    // Volume and pitch are drawn separately from the same range, so a repeated clip varies in
    // both.
    source->SetVolume(random.Range(MIN_VOICE, MAX_VOICE));
    source->SetPitch(random.Range(MIN_VOICE, MAX_VOICE));
    source->PlayOneShot(m_pimboClips[a_clip]);
}

void ZVKMinipimboHome::SetBool(std::string_view a_parameter, bool a_value) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool(a_parameter, a_value);
}

bool ZVKMinipimboHome::GetBool(std::string_view a_parameter) const {
    const engine::Animator* animator = m_animator.Get();
    // Reads as false without an animator, the same as a lowered flag.
    return animator != nullptr && animator->GetBool(a_parameter);
}

// ---- State behaviours

ZVKMinipimboHome* ZVKMinipimboStateBehaviour::Minipimbo(engine::AnimatorStateMachine& a_animator) {
    // Looked up on first use and kept; a failed lookup stores nothing, so the next state entry
    // tries again.
    if (!m_minipimbo)
        if (engine::Animator* animator = engine::Animator::Of(a_animator))
            if (auto* found = animator->Object().GetComponent<ZVKMinipimboHome>()) m_minipimbo = *found;
    return m_minipimbo.Get();
}

void ZVKMinipimboBrandState::OnStateEnter(engine::AnimatorStateMachine& a_animator, const engine::AnimatorStateInfo&,
                                          int) {
    if (ZVKMinipimboHome* minipimbo = Minipimbo(a_animator)) minipimbo->OnBrandStateEnter();
}

void ZVKMinipimboIdleState::OnStateEnter(engine::AnimatorStateMachine& a_animator,
                                         const engine::AnimatorStateInfo& a_info, int) {
    if (ZVKMinipimboHome* minipimbo = Minipimbo(a_animator)) minipimbo->OnIdleStateEnter(a_info.ShortNameHash());
}

void ZVKMinipimboIdleInState::OnStateEnter(engine::AnimatorStateMachine& a_animator, const engine::AnimatorStateInfo&,
                                           int) {
    if (ZVKMinipimboHome* minipimbo = Minipimbo(a_animator)) minipimbo->PlaySound(true);
}

void ZVKMinipimboIdleOutState::OnStateEnter(engine::AnimatorStateMachine& a_animator, const engine::AnimatorStateInfo&,
                                            int) {
    if (ZVKMinipimboHome* minipimbo = Minipimbo(a_animator)) minipimbo->PlaySound(false);
}

// The strings are the registry's keys and do not follow the class names by themselves, so renaming
// a class leaves its key as it is.
void RegisterMinipimboBehaviours() {
    engine::AnimatorBehaviourRegistry& behaviours = engine::AnimatorBehaviourRegistry::Shared();
    behaviours.Register<ZVKMinipimboBrandState>("ZVKMinipimboBrandState");
    behaviours.Register<ZVKMinipimboIdleState>("ZVKMinipimboIdleState");
    behaviours.Register<ZVKMinipimboIdleInState>("ZVKMinipimboIdleInState");
    behaviours.Register<ZVKMinipimboIdleOutState>("ZVKMinipimboIdleOutState");
}

} // namespace home
