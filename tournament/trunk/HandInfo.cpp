/*
 * Runs a timed hint: wait, fade a shade in, move a hand to a marker and back, then wait again.
 * OnFrame drives the waiting and the fade through e_state and f_state, while the moves run as a
 * tween sequence whose end callback starts the next move or finishes the hint. Each finished run
 * raises a counter stored in the preferences, and OnFirstRun reads it to choose the short or the
 * long first wait. The object's child order matters, because the shade and the hand holder are
 * found by position.
 */
#include "tournament/trunk/HandInfo.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"

namespace tournament::TournamentViewParts {
namespace {

// The primary pointer is held: a finger on the screen, or the mouse button that mirrors it.
bool IsTouched() {
    // Either source is enough, so the hint reacts the same way on touch devices and with a mouse.
    return engine::Input::TouchCount() > 0 || engine::Input::GetMouseButton(0);
}

} // namespace

// Lays out the markers, puts the hand at rest and hides the shade before the first wait starts, so
// nothing of the hint is visible until StartFadeIn.
void HandInfo::OnFirstRun() {
    m_iEffect = NUMBER_EFFECT;
    if (!go_Pos.empty() && go_Pos[0]) {
        const engine::Vector3 first = go_Pos[0]->GetTransform().LocalPosition();
        // A screen 1080 wide gives a quarter of 270, so the markers land at x = -270, 0 and 270.
        // All of them take y and z from the first marker, which is why that one must exist.
        const float quarter = static_cast<float>(engine::Screen::Width()) / 4.0f;
        const float rows[] = {-quarter, 0.0f, quarter};
        // Bounded by both lists: with fewer than three markers the spare columns go unused, and
        // markers past the third keep their place.
        for (std::size_t index = 0; index < go_Pos.size() && index < std::size(rows); ++index)
            if (engine::SceneObject* marker = go_Pos[index].Get())
                marker->GetTransform().SetLocalPosition({rows[index], first.y, first.z});
    }
    if (i_Hand && go_Init) i_Hand->Object().GetTransform().SetPosition(go_Init->GetTransform().Position());
    SetShadeAlpha(0.0f);
    if (engine::ui::Image* shade = Shade()) shade->Object().SetActive(false);
    if (engine::SceneObject* holder = HandHolder()) holder->SetActive(false);
    // Reads 0 on a device with no stored count, so a first-time user gets the short wait.
    m_temp = engine::Preferences::GetInt(PREFERENCE_KEY, 0);
    m_fTimeNow = engine::Time::TimeSinceStart();
    // Counts 0 to 4 give the 0.25 s wait; from 5 on, the first hint also waits 10 s.
    e_state = m_temp <= 4 ? state::COUNTDOWN_INIT : state::COUNTDOWN_LOOP;
    f_state = effect::STANDBY;
}

void HandInfo::OnFrame() {
    const float now = engine::Time::TimeSinceStart();
    // A negative wait means no countdown is running, so the check below cannot start a second fade
    // while one is in progress.
    const float wait = e_state == state::COUNTDOWN_LOOP   ? F_TIME_TO_LOOP
                       : e_state == state::COUNTDOWN_INIT ? F_TIME_TO_INIT
                                                          : -1.0f;
    if (wait >= 0.0f && now > m_fTimeNow + wait) StartFadeIn();
    if (f_state == effect::FADE_ON) {
        engine::ui::Image* shade = Shade();
        // With no shade image the alpha counts as already full, so the demonstration starts
        // without a fade.
        const float alpha = shade != nullptr ? shade->GetColor().a : FADE;
        if (alpha < FADE) {
            // Alpha grows by 0.5 per second, so a fade from 0 to about 0.39 takes roughly 0.8 s.
            // The cap stops a long frame from overshooting.
            SetShadeAlpha(std::min(FADE, alpha + FADE_AMOUNT * engine::Time::DeltaTime()));
        } else {
            SetShadeAlpha(FADE);
            f_state = effect::STANDBY;
            Demonstrate();
        }
    }
    // Checked last, so a touch overrides a fade begun in this same frame. The time is renewed on
    // every touched frame, which makes the wait count from the release.
    if (IsTouched()) {
        m_fTimeNow = now;
        e_state = state::COUNTDOWN_LOOP;
        f_state = effect::STANDBY;
    }
}

void HandInfo::OnDestroy() {
    // The sequence moves transforms of other objects, so it must not run on after this component
    // is gone.
    if (m_moves.IsActive()) m_moves.Kill();
}

engine::ui::Image* HandInfo::Shade() const {
    engine::SceneObject* shade = Object().ChildCount() > 0 ? &Object().GetChild(0) : nullptr;
    return shade != nullptr ? shade->GetComponent<engine::ui::Image>() : nullptr;
}

engine::SceneObject* HandInfo::HandHolder() const {
    engine::SceneObject* shade = Object().ChildCount() > 0 ? &Object().GetChild(0) : nullptr;
    return shade != nullptr && shade->ChildCount() > 0 ? &shade->GetChild(0) : nullptr;
}

// Reads the colour back first so that only alpha changes and the tint set in the template is kept.
void HandInfo::SetShadeAlpha(float a_alpha) const {
    if (engine::ui::Image* shade = Shade()) {
        engine::Color color = shade->GetColor();
        color.a = a_alpha;
        shade->SetColor(color);
    }
}

void HandInfo::StartFadeIn() {
    // Ends the countdown, otherwise OnFrame would come back here on every later frame.
    e_state = state::STANDBY;
    f_state = effect::FADE_ON;
    if (engine::ui::Image* shade = Shade()) shade->Object().SetActive(true);
}

void HandInfo::Demonstrate() {
    if (engine::SceneObject* holder = HandHolder()) holder->SetActive(true);
    // Refilled for each run, since MoveOnce counts it down to zero.
    m_iEffect = NUMBER_EFFECT;
    e_state = state::STANDBY;
    MoveOnce();
}

// One move down to the marker and back up; the next follows while moves are left.
void HandInfo::MoveOnce() {
    // A negative category turns into a huge unsigned number, so the single upper bound check below
    // rejects it too.
    const std::size_t target = static_cast<std::size_t>(id_Category);
    if (!i_Hand || !go_Init || target >= go_Pos.size() || !go_Pos[target]) {
        // With a part missing the run ends at once, but it still counts as completed and the long
        // wait begins.
        FinishDemonstration();
        return;
    }
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    engine::Transform& hand = i_Hand->Object().GetTransform();
    m_moves = tweens.NewSequence()
                  .Append(engine::tween::Move(tweens, hand, go_Pos[target]->GetTransform().Position(), MOVE_SECONDS))
                  .Append(engine::tween::Move(tweens, hand, go_Init->GetTransform().Position(), MOVE_SECONDS))
                  .AppendCallback(engine::BindToLifetime(m_lifetime, [this] {
                      // Starting from 2, the first return leaves 1 and moves again; the second
                      // leaves 0 and finishes. Two rounds of two one-second moves take about 4 s.
                      --m_iEffect;
                      if (m_iEffect > 0)
                          MoveOnce();
                      else
                          FinishDemonstration();
                  }));
}

void HandInfo::FinishDemonstration() {
    ++m_temp;
    engine::Preferences::SetInt(PREFERENCE_KEY, m_temp);
    e_state = state::COUNTDOWN_LOOP;
    m_fTimeNow = engine::Time::TimeSinceStart();
    // Hiding the shade hides the hand holder too, because the holder is its child.
    if (engine::ui::Image* shade = Shade()) shade->Object().SetActive(false);
}

} // namespace tournament::TournamentViewParts
