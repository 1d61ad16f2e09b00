#pragma once
// Test helper: an audio-pool component instantiated from a template given inline, once its components
// are registered, with short clips and the template's own sources at hand.
//
//   class MyPoolTest : public frame::test::AudioPoolFixture<GenericAudioSources, &RegisterFrameComponents> {
//       MyPoolTest() : AudioPoolFixture(R"({"components": [{"type": "GenericAudioSources", …}]})") {}
//   };

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "tests/support/InlineTemplateFixture.h"

namespace frame::test {

template <typename Pools, void (*Register)()> class AudioPoolFixture : public engine::test::InlineTemplateFixture {
protected:
    explicit AudioPoolFixture(const char* a_description)
        : m_template((Register(), Read(a_description))),
          m_audio(*engine::Instantiate(*m_template).template GetComponent<Pools>()) {}

    static std::shared_ptr<const engine::AudioClip> Clip(float a_length) {
        return std::make_shared<const engine::AudioClip>(engine::AudioClip{"clip", a_length});
    }
    // The source on the template's child of that name.
    engine::AudioSource& TemplateSource(const char* a_child) {
        return *m_audio.Object().FindChild(a_child)->template GetComponent<engine::AudioSource>();
    }

    std::unique_ptr<engine::SceneObject> m_template;
    Pools& m_audio;
};

} // namespace frame::test
