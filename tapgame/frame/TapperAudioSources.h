#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"

namespace engine {
struct AudioClip;
}

namespace tapgame {

// The audio pool of a game screen: one pool of music sources and one of sound sources, each starting
// with the source its template names and growing on demand, so any number of clips can sound at once.
// The tap games reach it through their model's PlaySound and PlayMusic hooks; the arcade games call it.
//
//   TapperAudioSources& audio = engine::Instantiate(*m_tapperAudioSourcesTemplate, &view);
//   audio.PlayMusic(collection.MusicMain());          // looping, pitch and volume 1
//   audio.PlaySound(collection.ClockTenSeconds());    // once, pitch and volume 1
//
// A source is free as soon as it is not playing, so a paused music source may be taken over. The pools
// only grow; their sources go with the object. Main thread only.
class TapperAudioSources final : public engine::CopyableComponent<TapperAudioSources> {
public:
    using Pool = std::vector<engine::Ref<engine::AudioSource>>;

    TapperAudioSources() = default;
    // A copy starts with empty pools, which its creation fills with its own template sources.
    TapperAudioSources(const TapperAudioSources& a_other);

    static auto SerializedFields() {
        return engine::json::FieldList(
            engine::json::Field("m_musicAudioSource", &TapperAudioSources::m_musicAudioSource),
            engine::json::Field("m_ambientSoundAudioSource", &TapperAudioSources::m_ambientSoundAudioSource));
    }

    // Playing ----------------------------------------------------------------------------------------------
    // Plays the clip looping on a free music source; answers the source.
    engine::AudioSource& PlayMusic(std::shared_ptr<const engine::AudioClip> a_clip);
    // Plays the clip once on a free sound source; answers the source.
    engine::AudioSource& PlaySound(std::shared_ptr<const engine::AudioClip> a_clip);
    // A free source of the pool with the clip, pitch 1, volume 1 and no looping, started.
    engine::AudioSource& GetFromPoolAndReset(Pool& a_pool, std::shared_ptr<const engine::AudioClip> a_clip);

    // Pools ------------------------------------------------------------------------------------------------
    // The first free source of the pool, in pool order, or a new one added to the object and the pool.
    engine::AudioSource& GetAudioSource(Pool& a_pool);
    [[nodiscard]] const Pool& MusicSources() const noexcept { return m_musicSources; }
    [[nodiscard]] const Pool& AmbientSoundSources() const noexcept { return m_ambientSoundSources; }

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::AudioSource> m_musicAudioSource{};
    engine::Ref<engine::AudioSource> m_ambientSoundAudioSource{};
    Pool m_musicSources{};
    Pool m_ambientSoundSources{};
};

} // namespace tapgame
