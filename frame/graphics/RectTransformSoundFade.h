#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class AudioSource;
}
namespace engine::ui {
class RectTransform;
}

namespace frame {

// Plays its object's sound louder the nearer the object's rectangle is to the screen centre: full
// volume at the centre, silent from 900 pixels away, stopped from 1200 (a carousel page sliding out).
//
//   page.AddComponent<engine::AudioSource>().SetClip(music);
//   page.AddComponent<RectTransformSoundFade>();          // on an object of an overlay canvas
//
// The audio source, the rectangle and the screen centre are taken when the component is created.
// Main thread only.
class RectTransformSoundFade : public engine::CopyableComponent<RectTransformSoundFade> {
public:
    static constexpr float kSilentDistance = 900.0f;
    static constexpr float kStopDistance = 1200.0f;

    RectTransformSoundFade() = default;
    // A copy takes its own source, rectangle and centre when it is created.
    RectTransformSoundFade(const RectTransformSoundFade& a_other) : CopyableComponent(a_other) {}

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    engine::Ref<engine::AudioSource> m_audioSource{};
    engine::Ref<engine::ui::RectTransform> m_rectTransform{};
    engine::Vector2 m_screenCenter{};
};

} // namespace frame
