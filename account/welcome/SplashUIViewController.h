#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/tween/Sequence.h"

namespace account {

// The splash of the start scene: the intro sound at once, the mascot's sound audioDelay seconds later,
// and 2 s after the start the game's scene begins loading, without blocking the frame. Both timers run
// in one sequence that dies with the splash. Main thread only.
class SplashUIViewController final : public engine::CopyableComponent<SplashUIViewController> {
public:
    static constexpr float LOAD_SECONDS{2.0f};

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = SplashUIViewController;
        return engine::json::FieldList(Field("introClip", &Self::m_introClip), Field("pimboClip", &Self::m_pimboClip),
                                       Field("audioDelay", &Self::m_audioDelay),
                                       Field("sceneToLoad", &Self::m_sceneToLoad));
    }

protected:
    void OnFirstRun() override;
    void OnDestroy() override { m_sequence.Kill(); }

private:
    static void Play(const engine::Ref<engine::AudioSource>& a_source);

    engine::Ref<engine::AudioSource> m_introClip;
    engine::Ref<engine::AudioSource> m_pimboClip;
    float m_audioDelay{1.5f};
    // The scene the build puts after the start scene.
    std::string m_sceneToLoad{"Production"};
    engine::tween::Sequence m_sequence{};
};

} // namespace account
