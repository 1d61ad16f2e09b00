/*
 * Runs one bin from its entry to its removal on the unscaled clock. Initialize resets it for a
 * kind, a lifetime and a slot; OnFrame then moves it and turns elapsed time into the warning, the
 * time-out and the shrinking circle. The pointer handlers only pass events to the actions set from
 * outside, which decide whether to open or close the bin. SetToDestroy switches the shared state
 * to Deactivating, which stops OnFrame and the highlight changes, and plays the leaving sequence
 * that ends in the callback.
 */
#include "arcade/recycle/TrashCan.h"

#include <stdexcept>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"

namespace arcade {
namespace {

constexpr float RUNNING_OUT_PUNCH = 2.0f;
constexpr float RUNNING_OUT_PUNCH_SECONDS = 0.2f;
constexpr int RUNNING_OUT_PUNCHES = 2;
constexpr float RIGHT_HOP = 40.0f;
constexpr float RIGHT_HOP_SECONDS = 0.1f;
constexpr float WRONG_SHAKE_SECONDS = 0.2f;
constexpr float WRONG_SHAKE_STRENGTH = 40.0f;
constexpr int WRONG_SHAKE_VIBRATO = 100;
constexpr float WRONG_PAUSE_SECONDS = 0.3f;

} // namespace

// Copies just the references, sprites and colours that SerializedFields lists. Actions, kind,
// state, clock values and the leaving sequence start from their defaults, so a copy needs its own
// actions and an Initialize call before play.
TrashCan::TrashCan(const TrashCan& a_other)
    : CopyableComponent(a_other), m_trashcanImage(a_other.m_trashcanImage), m_rectTransform(a_other.m_rectTransform),
      m_timeCircle(a_other.m_timeCircle), m_timeCircleFill(a_other.m_timeCircleFill), m_highLight(a_other.m_highLight),
      m_plasticSprite(a_other.m_plasticSprite), m_bioSprite(a_other.m_bioSprite), m_glassSprite(a_other.m_glassSprite),
      m_paperSprite(a_other.m_paperSprite), m_plasticHighlightColor(a_other.m_plasticHighlightColor),
      m_bioHighlightColor(a_other.m_bioHighlightColor), m_glassHighlightColor(a_other.m_glassHighlightColor),
      m_paperHighlightColor(a_other.m_paperHighlightColor) {}

void TrashCan::Initialize(TrashType a_type, float a_duration, float a_destination, float a_origin) {
    // A bin may be used again while its last leaving sequence still runs; ending it first keeps
    // the old tween from moving the bin in its new life.
    m_leaving.Kill();
    m_timeIsRunningOut = false;
    m_state = TrashCanState::Active;
    if (m_highLight) m_highLight->SetEnabled(false);
    m_duration = a_duration;
    m_type = a_type;
    m_timeStart = engine::Time::UnscaledTime();
    if (m_timeCircleFill) m_timeCircleFill->SetFillAmount(1.0f);
    if (m_rectTransform) {
        // Only x jumps to the origin; y stays as laid out, since OnFrame slides along x alone.
        m_rectTransform->SetAnchoredPosition({a_origin, m_rectTransform->AnchoredPosition().y});
        m_rectTransform->SetLocalRotation(engine::Quaternion::Identity());
    }
    m_destination = a_destination;
    // Must follow the assignment of m_type, which TypeSprite reads. With an image present,
    // TrashType::None throws here, after the other state has been reset.
    if (m_trashcanImage) m_trashcanImage->SetSprite(TypeSprite());
}

std::shared_ptr<engine::Sprite> TrashCan::TypeSprite() const {
    switch (m_type) {
    case TrashType::Plastic:
        return m_plasticSprite.Shared();
    case TrashType::Bio:
        return m_bioSprite.Shared();
    case TrashType::Glass:
        return m_glassSprite.Shared();
    case TrashType::Paper:
        return m_paperSprite.Shared();
    default:
        throw std::out_of_range("a_type");
    }
}

void TrashCan::OnEnable() {
    ChangeImageToClosing();
}

void TrashCan::OnPointerEnter(engine::ui::PointerEventData&) {
    // The action is copied before the call, so a handler that replaces it through the setter does
    // not destroy the function that is running.
    const Action action = m_onMouseOverTrashCan;
    action(*this);
}

void TrashCan::OnPointerExit(engine::ui::PointerEventData&) {
    const Action action = m_onMouseExitTrashCan;
    action(*this);
}

void TrashCan::OnFrame() {
    if (m_state != TrashCanState::Active || !m_rectTransform) return;
    const float delta = engine::Time::UnscaledDeltaTime();
    const engine::Vector2 at = m_rectTransform->AnchoredPosition();
    // Speed is in units per second: a frame of 0.016 s moves the bin at most 32 units.
    const float x = engine::Mathf::MoveTowards(at.x, m_destination, SPEED * delta);
    m_rectTransform->SetAnchoredPosition({x, at.y});
    // The tilt is set afresh on each moving frame. Once x equals the destination, the bin turns
    // back at 180 degrees per second, so the 15 degrees take about 0.08 s. A later SetDestination
    // tilts it again.
    if (x != m_destination)
        m_rectTransform->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, MOVING_TILT_DEGREES));
    else
        m_rectTransform->SetLocalRotation(engine::Quaternion::RotateTowards(
            m_rectTransform->LocalRotation(), engine::Quaternion::Identity(), UPRIGHT_DEGREES_PER_SECOND * delta));

    const float passed = PercentTimePassed();
    // Tested before the warning, so a long frame that jumps from under 0.8 past 1.0 skips the
    // warning. The action repeats on every frame until the bin stops being Active or is
    // initialized again.
    if (passed >= 1.0f) {
        const Action action = m_onTimeOut;
        action(*this);
        return;
    }
    // With a duration of 10 s this passes just after 8 s. The flag is set before the action runs
    // and is cleared by Initialize, which limits the warning to once per life.
    if (passed > RUNNING_OUT && !m_timeIsRunningOut) {
        m_timeIsRunningOut = true;
        const Action action = m_onTimeIsRunningOut;
        action(*this);
        if (m_timeCircle) {
            engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
            (void)engine::tween::PunchScale(tweens, m_timeCircle->GetTransform(),
                                            {RUNNING_OUT_PUNCH, RUNNING_OUT_PUNCH, RUNNING_OUT_PUNCH},
                                            RUNNING_OUT_PUNCH_SECONDS, {.m_vibrato = 0, .m_elasticity = 1.0f})
                .SetLoops(RUNNING_OUT_PUNCHES)
                .SetUpdate(engine::tween::UpdateType::Unscaled)
                .SetLiveness(m_lifetime.Token());
        }
    }
    if (m_timeCircleFill) m_timeCircleFill->SetFillAmount(1.0f - passed);
}

// Gives a fraction, not a number out of 100: 4 s into a 10 s life is 0.4. It is not capped at 1,
// and a duration of zero or less counts as already over.
float TrashCan::PercentTimePassed() const {
    if (m_duration <= 0.0f) return 1.0f;
    return (engine::Time::UnscaledTime() - m_timeStart) / m_duration;
}

void TrashCan::ChangeImageToOpening() {
    if (m_state != TrashCanState::Active || !m_highLight) return;
    m_highLight->SetEnabled(true);
    // The highlight takes the bin's current sprite, so its outline follows the kind chosen in
    // Initialize.
    if (m_trashcanImage) m_highLight->SetSprite(m_trashcanImage->GetSprite());
    switch (m_type) {
    case TrashType::None:
        return;
    case TrashType::Plastic:
        m_highLight->SetColor(m_plasticHighlightColor);
        return;
    case TrashType::Bio:
        m_highLight->SetColor(m_bioHighlightColor);
        return;
    case TrashType::Glass:
        m_highLight->SetColor(m_glassHighlightColor);
        return;
    case TrashType::Paper:
        m_highLight->SetColor(m_paperHighlightColor);
        return;
    default:
        throw std::out_of_range("a_type");
    }
}

// Does nothing on a leaving bin, so a pointer exit cannot hide the green or red flash.
void TrashCan::ChangeImageToClosing() {
    if (m_state != TrashCanState::Active || !m_highLight) return;
    m_highLight->SetEnabled(false);
}

bool TrashCan::IsOpened() const {
    return m_highLight && m_highLight->IsEnabled();
}

void TrashCan::SetToDestroy(bool a_correct, std::function<void()> a_callback) {
    // Set first, so that neither OnFrame nor a hover change interferes with the flash and the
    // movement that follow.
    m_state = TrashCanState::Deactivating;
    if (m_highLight) {
        m_highLight->SetEnabled(true);
        if (m_trashcanImage) m_highLight->SetSprite(m_trashcanImage->GetSprite());
        m_highLight->SetColor(a_correct ? engine::Color::Green() : engine::Color::Red());
    }
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    engine::tween::Sequence leaving = tweens.NewSequence();
    if (m_rectTransform) {
        if (a_correct)
            leaving.Append(
                engine::tween::PunchAnchored(tweens, *m_rectTransform, {0.0f, RIGHT_HOP}, RIGHT_HOP_SECONDS));
        else
            leaving.Append(engine::tween::ShakeAnchored(
                tweens, *m_rectTransform, WRONG_SHAKE_SECONDS, {WRONG_SHAKE_STRENGTH, WRONG_SHAKE_STRENGTH},
                {.m_vibrato = WRONG_SHAKE_VIBRATO, .m_fade = engine::tween::ShakeFade::Constant}));
    }
    if (!a_correct) leaving.AppendInterval(WRONG_PAUSE_SECONDS);
    // The callback comes last: after 0.1 s for a right drop, or 0.2 s of shaking plus a 0.3 s
    // pause for a wrong one. The handle is kept so Initialize can end the sequence, and the token
    // ties it to the bin's lifetime.
    m_leaving = leaving.AppendCallback(std::move(a_callback))
                    .SetUpdate(engine::tween::UpdateType::Unscaled)
                    .SetLiveness(m_lifetime.Token());
}

} // namespace arcade
