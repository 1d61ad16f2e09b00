#include "engine/tween/FloatTween.h"

#include <memory>

namespace engine::tween {

Tween Float(TweenEngine& a_engine, float a_from, float a_to, float a_duration, std::function<void(float)> a_onValue) {
    // The value lives with the tween's getter and setter, so nothing outside has to keep it.
    auto value = std::make_shared<float>(a_from);
    return a_engine.To([value] { return *value; },
                       [value, onValue = std::move(a_onValue)](float a_v) {
                           *value = a_v;
                           if (onValue) onValue(a_v);
                       },
                       a_to, a_duration);
}

} // namespace engine::tween
