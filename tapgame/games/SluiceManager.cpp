/*
 * Moves two door panels between a covered and a revealed position, at once through SetState or as
 * a tween through Open and Close. Those two only check the current state and hand over to Slide.
 * Every position comes from LeftTarget and RightTarget, so a jump and a slide end at the same x.
 */
#include "tapgame/games/SluiceManager.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

namespace tapgame {
namespace {

constexpr float MIN_SOUND_VARIATION = 0.9f;
constexpr float MAX_SOUND_VARIATION = 1.1f;

float Width(const engine::Ref<engine::ui::RectTransform>& a_door) {
    return a_door ? a_door->GetRect().width : 0.0f;
}

} // namespace

void SluiceManager::SetTemplateFields(bool a_opened, engine::ui::RectTransform& a_left,
                                      engine::ui::RectTransform& a_right) {
    m_opened = a_opened;
    m_sluiceLeft = a_left;
    m_sluiceRight = a_right;
}

float SluiceManager::LeftTarget(bool a_opened) const {
    // A left door 400 wide opens to x = -400, and the right one mirrors it with +400. The width is
    // read at each call, so a target follows the door's current size.
    return a_opened ? -Width(m_sluiceLeft) : 0.0f;
}

float SluiceManager::RightTarget(bool a_opened) const {
    return a_opened ? Width(m_sluiceRight) : 0.0f;
}

void SluiceManager::SetState(bool a_opened) {
    if (m_sluiceLeft) m_sluiceLeft->SetAnchoredPosition({LeftTarget(a_opened), 0.0f});
    if (m_sluiceRight) m_sluiceRight->SetAnchoredPosition({RightTarget(a_opened), 0.0f});
    m_opened = a_opened;
}

void SluiceManager::Open(OnEnd a_onEnd) {
    if (m_opened) return;
    Slide(true, std::move(a_onEnd));
}

void SluiceManager::Close(OnEnd a_onEnd) {
    if (!m_opened) return;
    Slide(false, std::move(a_onEnd));
}

void SluiceManager::Slide(bool a_opened, OnEnd a_onEnd) {
    // Set before the tweens start, so Opened() tells the new direction while the doors still move,
    // and a callback that calls Open or Close is checked against it.
    m_opened = a_opened;
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    // The door's running tween has to go first, or two tweens would write the same x with
    // different targets.
    if (m_sluiceLeft) {
        (void)tweens.KillTarget(m_sluiceLeft.Get());
        (void)engine::tween::MoveAnchoredAxis(tweens, *m_sluiceLeft, engine::tween::Axis::X, LeftTarget(a_opened),
                                              TIME_TO_MOVE);
    }
    // The end callback hangs on the right door's tween; without that door it runs here at once,
    // even if the left door is still sliding.
    if (!m_sluiceRight) {
        if (a_onEnd) a_onEnd();
        return;
    }
    (void)tweens.KillTarget(m_sluiceRight.Get());
    // The tween dies with the door, so the callback cannot outlive the doors' screen.
    (void)engine::tween::MoveAnchoredAxis(tweens, *m_sluiceRight, engine::tween::Axis::X, RightTarget(a_opened),
                                          TIME_TO_MOVE)
        .OnComplete([onEnd = std::move(a_onEnd)] {
            if (onEnd) onEnd();
        });
}

void SluiceManager::PlaySound(const std::shared_ptr<const engine::AudioClip>& a_clip) {
    if (!m_audioSource || !a_clip) return;
    engine::Random& random = engine::Random::Shared();
    m_audioSource->SetVolume(random.Range(MIN_SOUND_VARIATION, MAX_SOUND_VARIATION));
    m_audioSource->SetPitch(random.Range(MIN_SOUND_VARIATION, MAX_SOUND_VARIATION));
    m_audioSource->PlayOneShot(a_clip);
}

} // namespace tapgame
