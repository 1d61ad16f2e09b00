/*
 * Moves an arcade game from its briefing to play in one call: the fade is started first and runs
 * on by itself, while the change of music happens at once.
 */
#include "arcade/minigames/EndBriefing.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "tapgame/frame/TapperAudioSources.h"

namespace arcade {
namespace {

constexpr float OVERLAY_FADE_SECONDS = 1.0f;

} // namespace

engine::Ref<engine::AudioSource> EndBriefing(tapgame::TapperAudioSources* a_audio, const Briefing& a_briefing,
                                             const engine::Lifetime& a_owner) {
    if (a_briefing.m_overlay != nullptr) {
        engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
        // The callback runs a second later, when the caller's Briefing may be gone, so it holds
        // its own reference to the object rather than a_briefing.
        engine::Ref<engine::SceneObject> briefing;
        if (a_briefing.m_object != nullptr) briefing = *a_briefing.m_object;
        (void)engine::tween::Fade(tweens, *a_briefing.m_overlay, 0.0f, OVERLAY_FADE_SECONDS)
            .OnComplete([briefing] {
                // The object may have been destroyed during the fade.
                if (briefing) briefing->SetActive(false);
            })
            .SetLiveness(a_owner.Token());
    }
    if (a_briefing.m_theme != nullptr) a_briefing.m_theme->Stop();
    // The briefing's theme has already stopped here, so without a main theme the game goes on in
    // silence.
    if (a_audio == nullptr || !a_briefing.m_mainTheme) return nullptr;
    return a_audio->PlayMusic(a_briefing.m_mainTheme);
}

} // namespace arcade
