#pragma once
// The audio source component: an AudioPlayback on a scene object, advanced every frame by the
// AudioSystem on real time.
//
//   auto& source = pool.Object().AddComponent<engine::AudioSource>();
//   source.SetClip(clip);
//   source.Play();                                   // the whole AudioPlayback API
//
// It plays only while it is enabled on an active object: Play and PlayOneShot on a disabled source log
// a warning and do nothing, deactivation stops it, and activation plays its clip when PlayOnAwake is set
// (the default, as for a source added at run time). A copy (Instantiate) has the same clip and
// settings, stopped. Main thread only.

#include <memory>

#include "engine/audio/AudioPlayback.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/json/FieldList.h"

namespace engine {

class AudioSystem;

class AudioSource final : public CopyableComponent<AudioSource>, public AudioPlayback {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& a_other);

    // Template fields: the clip asset (which a copy without a clip of its own starts with) and the
    // playback settings.
    static auto SerializedFields() {
        return json::FieldList(json::Field("m_clip", &AudioSource::m_clip), AudioPlayback::SerializedSettings());
    }

    // Playback, refused while the source is disabled.
    void Play();
    void PlayOneShot(const std::shared_ptr<const AudioClip>& a_clip);
    // What the listener hears of it: the source's audible volume times the listener's volume.
    [[nodiscard]] float AudibleVolume() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] bool MayPlay(const char* a_operation) const;

    AudioSystem* m_system{};
    AssetRef<AudioClip> m_clip;
};

} // namespace engine
