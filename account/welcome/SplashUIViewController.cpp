/*
 * Plays the first clip at once and leaves the second clip and the scene load to one tween
 * sequence. Its callbacks capture this, so the sequence is bound to the component's lifetime token
 * as well as killed in OnDestroy.
 */
#include "account/welcome/SplashUIViewController.h"

#include "engine/core/Runtime.h"
#include "engine/tween/TweenEngine.h"

namespace account {

void SplashUIViewController::OnFirstRun() {
    Play(m_introClip);
    m_sequence = engine::tween::TweenEngine::Shared()
                     .NewSequence()
                     .InsertCallback(m_audioDelay, [this] { Play(m_pimboClip); })
                     .InsertCallback(LOAD_SECONDS, [this] { engine::Runtime::Current().LoadScene(m_sceneToLoad); })
                     .SetLiveness(GetLifetime().Token());
}

// A reference that yields null is skipped, so a missing clip does not hold up the scene load.
void SplashUIViewController::Play(const engine::Ref<engine::AudioSource>& a_source) {
    if (engine::AudioSource* source = a_source.Get()) source->Play();
}

} // namespace account
