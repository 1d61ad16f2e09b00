/*
 * Runs clips by name, each through a heap-allocated state that holds its time, speed and wrap
 * mode. Play enables one state and rewinds the other enabled ones; Update then advances whatever
 * is enabled and passes the events crossed to the sink. Receivers may call back into the player in
 * the middle of a step, so the loops and the end-of-clip handling allow for clips being added and
 * states being changed under them.
 */
#include "engine/animation/AnimationPlayer.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/animation/AnimationEventSink.h"
#include "engine/animation/AnimationEventWindow.h"

namespace engine {

AnimationPlayer::AnimationPlayer(const AnimationPlayer& a_other)
    : m_defaultClip(a_other.m_defaultClip), m_playAutomatically(a_other.m_playAutomatically) {
    m_states.reserve(a_other.m_states.size());
    for (const std::unique_ptr<AnimationState>& state : a_other.m_states) {
        auto copy = std::make_unique<AnimationState>(state->m_clip, state->Name());
        // Speed and wrap mode belong to the state and may differ from the clip's, so they are
        // copied separately; time and enabled flag are left out, which is why a copy starts
        // stopped.
        copy->m_speed = state->m_speed;
        copy->m_wrapMode = state->m_wrapMode;
        m_states.push_back(std::move(copy));
    }
}

void AnimationPlayer::AddClip(std::shared_ptr<const AnimationClip> a_clip, std::string a_name) {
    if (a_clip == nullptr) throw std::invalid_argument("AnimationPlayer::AddClip: the clip is missing");
    if (a_name.empty()) a_name = a_clip->name;
    const std::string problem = AnimationClipProblem(a_clip->length, a_clip->events);
    // Both checks throw before any member changes, so a refused clip leaves the player as it was.
    if (!problem.empty()) throw std::invalid_argument("AnimationPlayer::AddClip: clip \"" + a_name + "\": " + problem);
    if (m_defaultClip.empty()) m_defaultClip = a_name;
    if (AnimationState* existing = GetState(a_name)) {
        // The state stays where it is, since receivers may hold it; only its clip changes.
        Rewind(*existing);
        // The wrap mode must be read before the next line moves a_clip away. The state's speed is
        // kept.
        existing->m_wrapMode = a_clip->wrapMode;
        existing->m_clip = std::move(a_clip);
        return;
    }
    m_states.push_back(std::make_unique<AnimationState>(std::move(a_clip), std::move(a_name)));
}

AnimationState* AnimationPlayer::GetState(std::string_view a_name) {
    for (const std::unique_ptr<AnimationState>& state : m_states)
        if (state->Name() == a_name) return state.get();
    return nullptr;
}

const AnimationState* AnimationPlayer::GetState(std::string_view a_name) const {
    return const_cast<AnimationPlayer*>(this)->GetState(a_name);
}

bool AnimationPlayer::Play() {
    return Play(m_defaultClip);
}

bool AnimationPlayer::Play(std::string_view a_name) {
    AnimationState* chosen = GetState(a_name);
    if (chosen == nullptr) return false;
    for (const std::unique_ptr<AnimationState>& state : m_states)
        if (state.get() != chosen && state->Enabled()) Rewind(*state);
    // The time is not touched here, so playing a clip that already runs lets it continue from
    // where it is.
    chosen->SetEnabled(true);
    return true;
}

void AnimationPlayer::Stop() {
    for (const std::unique_ptr<AnimationState>& state : m_states)
        Rewind(*state);
}

void AnimationPlayer::Stop(std::string_view a_name) {
    if (AnimationState* state = GetState(a_name)) Rewind(*state);
}

bool AnimationPlayer::IsPlaying() const {
    for (const std::unique_ptr<AnimationState>& state : m_states)
        if (state->Enabled()) return true;
    return false;
}

bool AnimationPlayer::IsPlaying(std::string_view a_name) const {
    const AnimationState* state = GetState(a_name);
    return state != nullptr && state->Enabled();
}

void AnimationPlayer::Update(float a_seconds, AnimationEventSink* a_sink) {
    if (!std::isfinite(a_seconds) || a_seconds <= 0.0f) return;
    // By index: a receiver may add clips, which may move the vector (never the states themselves).
    for (std::size_t index = 0; index < m_states.size(); ++index) {
        // The size is read anew on each turn, so a state that a receiver enables further down the
        // list is stepped in this same update, while one at a lower index waits for the next.
        AnimationState& state = *m_states[index];
        if (state.Enabled()) Advance(state, a_seconds, a_sink);
    }
}

void AnimationPlayer::Advance(AnimationState& a_state, double a_seconds, AnimationEventSink* a_sink) {
    // Hold the clip: a receiver may give this state another one by adding a clip under the same name.
    const std::shared_ptr<const AnimationClip> clip = a_state.m_clip;
    const double before = a_state.m_time;
    // The time runs on unwrapped: a looping 1 s clip reaches 2.5 in its third pass, and Scan works
    // out the passes from that.
    a_state.m_time += a_seconds * a_state.m_speed;
    const std::uint32_t changes = a_state.m_changes;
    if (a_sink != nullptr) {
        AnimationEventWindow::Scan(clip->events, clip->length, a_state.m_wrapMode, before, a_state.m_time,
                                   [&](const AnimationEvent& a_event) {
                                       a_sink->OnAnimationEvent(a_event);
                                       // A changed count means the receiver altered this state, so
                                       // the remaining events of the old step are dropped.
                                       return a_state.m_changes == changes;
                                   });
    }
    // Rewinding now would undo what the receiver just did, such as restarting the clip.
    if (a_state.m_changes != changes) return;
    // A 0.5 s Once clip at 0.45 stepped by 0.1 reaches 0.55: events from 0.45 up to and including
    // 0.5 fire first, then it stops at 0.
    if (a_state.m_wrapMode == AnimationWrapMode::Once && a_state.m_time >= clip->length) Rewind(a_state);
}

void AnimationPlayer::Rewind(AnimationState& a_state) {
    a_state.SetEnabled(false);
    a_state.SetTime(0.0f);
}

} // namespace engine
