#pragma once
// The legacy clip player: a set of clips by name, each with its own AnimationState, of which Play runs
// one at a time. The animation component plays through one; timed clip events go to the sink handed to
// its step.
//
//   engine::AnimationPlayer player;
//   player.AddClip(biteClip);                    // the state takes the clip's name
//   player.Play("Bite");
//   player.Update(frameSeconds, &receivers);     // advances the playing state and fires its events
//
// Play stops every other state; a state that already plays is not rewound. Stop rewinds. A Once clip
// stops and rewinds at its end; Loop starts over; ClampForever holds its end and keeps playing.
// Main thread only. Identity type: not copyable from outside (the animation component copies its settings
// through the protected copy constructor). States live as long as the player.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/json/FieldList.h"

namespace engine {

class AnimationEventSink;

class AnimationPlayer {
public:
    AnimationPlayer() = default;
    AnimationPlayer& operator=(const AnimationPlayer&) = delete;

    // Clips. A clip with a problem (see AnimationClipProblem) throws std::invalid_argument naming it; a name
    // already in use gives that state the new clip, stopped. The first clip added becomes the default clip.
    void AddClip(std::shared_ptr<const AnimationClip> a_clip, std::string a_name = {});
    [[nodiscard]] int ClipCount() const { return static_cast<int>(m_states.size()); }
    // The state of a clip by name, or nullptr.
    [[nodiscard]] AnimationState* GetState(std::string_view a_name);
    [[nodiscard]] const AnimationState* GetState(std::string_view a_name) const;
    [[nodiscard]] AnimationState* operator[](std::string_view a_name) { return GetState(a_name); }
    [[nodiscard]] const std::string& DefaultClip() const { return m_defaultClip; }
    void SetDefaultClip(std::string a_name) { m_defaultClip = std::move(a_name); }
    // The settings a template gives, for the component's field list.
    static constexpr auto SerializedSettings() {
        return json::FieldList(json::Field("m_playAutomatically", &AnimationPlayer::m_playAutomatically));
    }
    // Whether the owner plays the default clip when it starts.
    [[nodiscard]] bool PlayAutomatically() const { return m_playAutomatically; }
    void SetPlayAutomatically(bool a_play) { m_playAutomatically = a_play; }

    // Playback. Play answers false, and changes nothing, when there is no such clip.
    bool Play();
    bool Play(std::string_view a_name);
    void Stop();
    void Stop(std::string_view a_name);
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPlaying(std::string_view a_name) const;

    // Frame step: a_seconds of the owner's clock, scaled by each state's speed. A null sink drops events.
    void Update(float a_seconds, AnimationEventSink* a_sink);

protected:
    // The same clips under the same names, with their speeds and wrap modes, and the same settings;
    // nothing plays. What copying an animation component makes.
    AnimationPlayer(const AnimationPlayer& a_other);

private:
    void Advance(AnimationState& a_state, double a_seconds, AnimationEventSink* a_sink);
    static void Rewind(AnimationState& a_state);

    // unique_ptr keeps each state at one address while receivers hold pointers to it.
    std::vector<std::unique_ptr<AnimationState>> m_states;
    std::string m_defaultClip;
    bool m_playAutomatically{true};
};

} // namespace engine
