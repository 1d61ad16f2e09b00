#pragma once
// Tweens of a property of any object, through its getter and setter, so that the shortcut for a type of
// another folder (a UI control, a material, an audio source) is one line next to that type.
//
//   Tween Fade(TweenEngine& a_tweens, Image& a_image, float a_alpha, float a_duration) {
//       return FadeProperty(a_tweens, a_image, &Image::Color, &Image::SetColor, a_alpha, a_duration);
//   }
//   ToProperty(tweens, source, &AudioSource::Volume, &AudioSource::SetVolume, 0.0f, 1.5f);
//   ToProperty(tweens, material, [](const Material& a_m) { return a_m.GetFloat("_Dissolve"); },
//              [](Material& a_m, float a_v) { a_m.SetFloat("_Dissolve", a_v); }, 1.0f, 0.75f);
//   ShakeProperty(tweens, rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, 0.45f,
//                 Vector2{70.0f, 70.0f}, {.m_vibrato = 60}, random);
//
// Main thread only. The getter is anything invocable on a const target (a const member function, a lambda),
// the setter anything invocable on the target and a value. The tween's target key is the object's address, so
// KillTarget(&object) stops it. Scene objects and components (any type derived from Component) take their
// liveness along: the tween dies with the object, without touching it. Another type may offer a free function
// TweenLiveness(const T&) returning a std::weak_ptr<const void>; without one, the object must outlive the tween
// or kill its tweens when it goes.

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/TweenLiveness.h"

namespace engine::tween {

template <typename Target, typename Getter>
using PropertyValue = std::decay_t<std::invoke_result_t<Getter&, const Target&>>;

// Gives a tween on a_target its target key and, when the type has one, its liveness token.
template <typename Target> Tween BindToTarget(Tween a_tween, const Target& a_target) {
    a_tween.SetTarget(&a_target);
    if constexpr (requires { TweenLiveness(a_target); }) a_tween.SetLiveness(TweenLiveness(a_target));
    return a_tween;
}

// Hands a_make the property as a plain getter and setter and binds the tween it makes to the target: the
// building block of the helpers below and of shortcuts of one's own.
template <typename Target, typename Getter, typename Setter, typename Make>
Tween EffectOnProperty(Target& a_target, Getter a_getter, Setter a_setter, Make&& a_make) {
    using Value = PropertyValue<Target, Getter>;
    Target* target = &a_target;
    return BindToTarget(a_make([target, a_getter] { return Value(std::invoke(a_getter, std::as_const(*target))); },
                               [target, a_setter](const Value& a_value) { std::invoke(a_setter, *target, a_value); }),
                        a_target);
}

template <typename Target, typename Getter, typename Setter, typename Value = PropertyValue<Target, Getter>>
Tween ToProperty(TweenEngine& a_engine, Target& a_target, Getter a_getter, Setter a_setter,
                 std::type_identity_t<Value> a_end, float a_duration) {
    return EffectOnProperty(a_target, std::move(a_getter), std::move(a_setter), [&](auto a_get, auto a_set) {
        return a_engine.To(std::move(a_get), std::move(a_set), std::move(a_end), a_duration);
    });
}

// Punch, shake and jump of a Vector2 or Vector3 property (an anchored position), as TweenEngine makes them.
template <typename Target, typename Getter, typename Setter, typename Value = PropertyValue<Target, Getter>>
Tween PunchProperty(TweenEngine& a_engine, Target& a_target, Getter a_getter, Setter a_setter,
                    std::type_identity_t<Value> a_punch, float a_duration, PunchOptions a_options = {}) {
    return EffectOnProperty(a_target, a_getter, a_setter, [&](auto a_get, auto a_set) {
        return a_engine.Punch(std::move(a_get), std::move(a_set), a_punch, a_duration, a_options);
    });
}

template <typename Target, typename Getter, typename Setter, typename Value = PropertyValue<Target, Getter>>
Tween ShakeProperty(TweenEngine& a_engine, Target& a_target, Getter a_getter, Setter a_setter, float a_duration,
                    std::type_identity_t<Value> a_strength, const ShakeOptions& a_options, Random& a_random) {
    return EffectOnProperty(a_target, a_getter, a_setter, [&](auto a_get, auto a_set) {
        return a_engine.Shake(std::move(a_get), std::move(a_set), a_duration, a_strength, a_options, a_random);
    });
}

template <typename Target, typename Getter, typename Setter, typename Value = PropertyValue<Target, Getter>>
Tween JumpProperty(TweenEngine& a_engine, Target& a_target, Getter a_getter, Setter a_setter,
                   std::type_identity_t<Value> a_end, float a_power, int a_jumps, float a_duration,
                   Snapping a_snapping = Snapping::Off) {
    return EffectOnProperty(a_target, a_getter, a_setter, [&](auto a_get, auto a_set) {
        return a_engine.Jump(std::move(a_get), std::move(a_set), a_end, a_power, a_jumps, a_duration, a_snapping);
    });
}

// The alpha of a colour property, its hue kept.
template <typename Target, typename Getter, typename Setter>
Tween FadeProperty(TweenEngine& a_engine, Target& a_target, Getter a_getColor, Setter a_setColor, float a_alpha,
                   float a_duration) {
    return ToProperty(
        a_engine, a_target, [a_getColor](const Target& a_object) { return Color(std::invoke(a_getColor, a_object)).a; },
        [a_getColor, a_setColor](Target& a_object, float a_value) {
            std::invoke(a_setColor, a_object,
                        Color(std::invoke(a_getColor, std::as_const(a_object))).WithAlpha(a_value));
        },
        a_alpha, a_duration);
}

} // namespace engine::tween
