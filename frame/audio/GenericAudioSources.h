#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"

namespace engine {
struct AudioClip;
class Random;
} // namespace engine

namespace frame {

// The sound player of a screen with music: two pools of audio sources, one for music and one for sound
// effects, each starting with the source its template names and growing by a new source on the same object
// whenever every source of the pool is busy, so that overlapping sounds never cut each other off.
//
//   GenericAudioSources& audio = engine::Instantiate(*audioTemplate, &screen).GetComponent<GenericAudioSources>();
//   audio.PlayMusic(lobbyMusic, previous.GetTime());   // continues the music where the last screen left it
//   audio.PlaySound(buttonSound);                       // random pitch and volume in [0.9, 1.1]
//
// A source is free exactly when it is not playing (paused and finished ones are free). The pools only grow;
// their sources go with the object. Main thread only.
class GenericAudioSources final : public engine::CopyableComponent<GenericAudioSources> {
public:
    // Whether a source gets a random pitch and volume before it plays.
    enum class Variation { None, Random };

    static constexpr float MIN_VARIATION{0.9f};
    static constexpr float MAX_VARIATION{1.1f};

    GenericAudioSources() = default;
    // A copy starts with empty pools, which its creation fills with its own template sources.
    GenericAudioSources(const GenericAudioSources& a_other);

    static auto SerializedFields() {
        return engine::json::FieldList(
            engine::json::Field("m_musicAudioSource", &GenericAudioSources::m_musicAudioSource),
            engine::json::Field("m_ambientSoundAudioSource", &GenericAudioSources::m_ambientSoundAudioSource));
    }

    // Playing ----------------------------------------------------------------------------------------------
    // The playback position of the template's music source, in seconds, whichever source plays the music.
    [[nodiscard]] float GetTime() const;
    // Plays the clip looping from a_time on a free music source; the source keeps its pitch and volume.
    engine::AudioSource& PlayMusic(std::shared_ptr<const engine::AudioClip> a_musicClip, float a_time = 0.0f);
    // Plays the clip once from its start on a free sound-effect source, with a random pitch and volume.
    engine::AudioSource& PlaySound(std::shared_ptr<const engine::AudioClip> a_soundClip);

    // Pools ------------------------------------------------------------------------------------------------
    // The first free source of the pool, or a new one added to the object and to the pool.
    engine::AudioSource& GetAudioSource(std::vector<engine::Ref<engine::AudioSource>>& a_list);
    [[nodiscard]] const std::vector<engine::Ref<engine::AudioSource>>& MusicSources() const noexcept {
        return m_musicSources;
    }
    [[nodiscard]] const std::vector<engine::Ref<engine::AudioSource>>& AmbientSoundSources() const noexcept {
        return m_ambientSoundSources;
    }

    // The random source of the variations; the shared one unless a test gives its own, which must outlive
    // the component.
    void SetRandom(engine::Random& a_random) noexcept { m_random = &a_random; }

protected:
    void OnCreate() override;

private:
    engine::AudioSource& GetFromPoolAndReset(std::vector<engine::Ref<engine::AudioSource>>& a_pool,
                                             std::shared_ptr<const engine::AudioClip> a_soundClip, float a_time,
                                             Variation a_random = Variation::None);

    engine::Ref<engine::AudioSource> m_musicAudioSource{};
    engine::Ref<engine::AudioSource> m_ambientSoundAudioSource{};
    std::vector<engine::Ref<engine::AudioSource>> m_musicSources{};
    std::vector<engine::Ref<engine::AudioSource>> m_ambientSoundSources{};
    engine::Random* m_random{};
};

} // namespace frame
