/*
 * Turns a signed value into coloured text, drops it down the screen in one tween sequence and
 * destroys the flyer when that completes.
 */
#include "tapgame/frame/GameFlyers.h"

#include <charconv>
#include <string>

#include "engine/core/Concatenate.h"
#include "engine/core/Objects.h"
#include "engine/math/Color32.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"

namespace tapgame {
namespace {

constexpr engine::Color32 GAIN_COLOR{0, 232, 34, 255};
constexpr engine::Color32 LOSS_COLOR{255, 74, 0, 255};

// The shortest form that reads back as the value: 5 shows "5", 2.5 shows "2.5".
std::string Number(float a_value) {
    // A float's shortest form takes at most 15 characters, so the conversion cannot run out of
    // room. to_chars writes no terminator, hence the string built from the end pointer.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), a_value);
    return std::string(buffer, result.ptr);
}

} // namespace

// Only the plus is added here, as Number writes the minus itself: -2.5 gives "-2.5s" for
// ExtraTime, and 0 gets no sign.
template <typename TSelf> std::string GameFlyer<TSelf>::TextFor(float a_value) {
    return engine::Concatenate(a_value > 0.0f ? "+" : "", Number(a_value), TSelf::SUFFIX);
}

template <typename TSelf> void GameFlyer<TSelf>::Throw(float a_value) {
    if (text) {
        text->SetText(TextFor(a_value));
        text->SetColor((a_value > 0.0f ? GAIN_COLOR : LOSS_COLOR).ToColor());
    }
    engine::SceneObject& flyer = this->Object();
    // With nothing to move, no sequence would run to remove the flyer, so it goes at once.
    if (!rectTransform) {
        engine::Destroy(flyer);
        return;
    }
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    const engine::Vector2 landing = rectTransform->AnchoredPosition() - engine::Vector2{0.0f, DROP};
    (void)tweens.NewSequence()
        .Append(engine::tween::JumpAnchored(tweens, *rectTransform, landing, JUMP_POWER, 1, JUMP_SECONDS))
        .AppendInterval(REST_SECONDS)
        .SetEase(engine::tween::Ease::OutSine)
        .SetLiveness(this->GetLifetime().Token())
        .OnComplete([object = engine::Ref<engine::SceneObject>(flyer)] {
            if (object) engine::Destroy(*object);
        });
}

// The member bodies are visible only here, so another flyer type needs its own instantiation.
template class GameFlyer<ExtraScore>;
template class GameFlyer<ExtraTime>;

} // namespace tapgame
