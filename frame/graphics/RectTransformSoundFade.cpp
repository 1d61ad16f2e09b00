/*
 * Each frame turns the distance between the rectangle and the screen centre into playing or
 * stopping, and into a volume.
 */
#include "frame/graphics/RectTransformSoundFade.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace frame {

void RectTransformSoundFade::OnCreate() {
    m_audioSource = Object().GetComponent<engine::AudioSource>();
    m_rectTransform = Object().GetComponent<engine::ui::RectTransform>();
    // Measured once, so a later change of screen size does not move the centre.
    m_screenCenter = {static_cast<float>(engine::Screen::Width()) * 0.5f,
                      static_cast<float>(engine::Screen::Height()) * 0.5f};
}

void RectTransformSoundFade::OnFrame() {
    if (!m_audioSource || !m_rectTransform) return;
    const engine::Vector3 position = m_rectTransform->Position();
    const float distance = (engine::Vector2{position.x, position.y} - m_screenCenter).Magnitude();
    if (distance < kStopDistance) {
        if (!m_audioSource->IsPlaying()) m_audioSource->Play();
    } else {
        m_audioSource->Stop();
    }
    // The range runs backwards, from 900 to 0: a distance of 450 gives 0.5. Between 900 and 1200
    // the source plays on at volume zero.
    m_audioSource->SetVolume(engine::Mathf::InverseLerp(kSilentDistance, 0.0f, distance));
}

} // namespace frame
