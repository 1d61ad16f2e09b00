/*
 * Makes tweens that move, scale, turn, punch, shake and jump a transform. Each public function
 * picks a property, a pair of getter and setter, and hands it to a helper that knows one kind of
 * tween; the helper joins pair and transform through ToProperty or EffectOnProperty. Turn is the
 * exception: its mode decides whether a quaternion, Euler angles or an added turn is animated, and
 * the two adding modes choose the property themselves.
 */
#include "engine/tween/TransformTweens.h"

#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/tween/PropertyTweens.h"

namespace engine::tween {
namespace {

// A vector property of a transform, as a getter and a setter.
struct VectorProperty {
    // Plain function pointers suffice because the lambdas below capture nothing. That also lets
    // the pairs be constexpr and be copied cheaply into the closures of a tween.
    Vector3 (*m_get)(const Transform&);
    void (*m_set)(Transform&, Vector3);
};

constexpr VectorProperty kPosition{[](const Transform& a_t) { return a_t.Position(); },
                                   [](Transform& a_t, Vector3 a_v) { a_t.SetPosition(a_v); }};
constexpr VectorProperty kLocalPosition{[](const Transform& a_t) { return a_t.LocalPosition(); },
                                        [](Transform& a_t, Vector3 a_v) { a_t.SetLocalPosition(a_v); }};
constexpr VectorProperty kLocalScale{[](const Transform& a_t) { return a_t.LocalScale(); },
                                     [](Transform& a_t, Vector3 a_v) { a_t.SetLocalScale(a_v); }};
// Three separate angles, which lets the punch and shake effects work on a rotation as they do on
// any other vector.
constexpr VectorProperty kLocalEulerAngles{[](const Transform& a_t) { return a_t.LocalEulerAngles(); },
                                           [](Transform& a_t, Vector3 a_v) { a_t.SetLocalEulerAngles(a_v); }};

struct RotationProperty {
    Quaternion (*m_get)(const Transform&);
    void (*m_set)(Transform&, Quaternion);
};

constexpr RotationProperty kRotation{[](const Transform& a_t) { return a_t.Rotation(); },
                                     [](Transform& a_t, Quaternion a_q) { a_t.SetRotation(a_q); }};
constexpr RotationProperty kLocalRotation{[](const Transform& a_t) { return a_t.LocalRotation(); },
                                          [](Transform& a_t, Quaternion a_q) { a_t.SetLocalRotation(a_q); }};

Tween ToVector(TweenEngine& a_engine, Transform& a_transform, VectorProperty a_property, Vector3 a_end,
               float a_duration) {
    return ToProperty(a_engine, a_transform, a_property.m_get, a_property.m_set, a_end, a_duration);
}

// Animates one component as a float. The enumerator's number is used directly as the index into
// Vector3, so the order of Axis must match x, y, z.
Tween ToAxis(TweenEngine& a_engine, Transform& a_transform, VectorProperty a_property, Axis a_axis, float a_end,
             float a_duration) {
    const int index = static_cast<int>(a_axis);
    return ToProperty(
        a_engine, a_transform, [a_property, index](const Transform& a_t) { return a_property.m_get(a_t)[index]; },
        [a_property, index](Transform& a_t, float a_value) {
            // The whole vector is read again at each write, so the other two components keep
            // whatever they hold by then. A tween on x and another on y can therefore run on the
            // same transform together; a vector kept from the start would undo the other's work.
            Vector3 value = a_property.m_get(a_t);
            value[index] = a_value;
            a_property.m_set(a_t, value);
        },
        a_end, a_duration);
}

Tween PunchOn(TweenEngine& a_engine, Transform& a_transform, VectorProperty a_property, Vector3 a_punch,
              float a_duration, PunchOptions a_options) {
    // The outer lambda captures by reference, so it is valid only while this function runs and
    // must be called before EffectOnProperty returns. The same holds for ShakeOn and JumpOn.
    return EffectOnProperty(a_transform, a_property.m_get, a_property.m_set, [&](auto a_get, auto a_set) {
        return a_engine.Punch(a_get, a_set, a_punch, a_duration, a_options);
    });
}

Tween ShakeOn(TweenEngine& a_engine, Transform& a_transform, VectorProperty a_property, float a_duration,
              Vector3 a_strength, const ShakeOptions& a_options, Random& a_random) {
    return EffectOnProperty(a_transform, a_property.m_get, a_property.m_set, [&](auto a_get, auto a_set) {
        return a_engine.Shake(a_get, a_set, a_duration, a_strength, a_options, a_random);
    });
}

Tween JumpOn(TweenEngine& a_engine, Transform& a_transform, VectorProperty a_property, Vector3 a_end, float a_power,
             int a_jumps, float a_duration, Snapping a_snapping) {
    return EffectOnProperty(a_transform, a_property.m_get, a_property.m_set, [&](auto a_get, auto a_set) {
        return a_engine.Jump(a_get, a_set, a_end, a_power, a_jumps, a_duration, a_snapping);
    });
}

// Fast and FastBeyond360 treat a_euler as the rotation to end at; the two adding modes treat it as
// an amount to turn by.
Tween Turn(TweenEngine& a_engine, Transform& a_transform, RotationProperty a_property, Vector3 a_euler,
           float a_duration, RotateMode a_mode) {
    switch (a_mode) {
    case RotateMode::Fast:
        // The end becomes a quaternion, which describes an orientation and not the way to it, so
        // full turns are lost: 370 degrees about an axis ends at the same orientation as 10.
        return ToProperty(a_engine, a_transform, a_property.m_get, a_property.m_set, Quaternion::Euler(a_euler),
                          a_duration);
    case RotateMode::FastBeyond360:
        // Here the angles themselves are animated and turned into a quaternion at each write, so
        // full turns count: from 0 to 720 about one axis passes through two whole turns.
        return ToProperty(
            a_engine, a_transform, [a_property](const Transform& a_t) { return a_property.m_get(a_t).EulerAngles(); },
            [a_property](Transform& a_t, const Vector3& a_v) { a_property.m_set(a_t, Quaternion::Euler(a_v)); },
            a_euler, a_duration);
    case RotateMode::WorldAxisAdd:
    case RotateMode::LocalAxisAdd:
        break;
    }
    // The added angles run from 0 to a_euler on top of the rotation the tween started from, which the getter
    // keeps when the tween first plays. About world axes the turn comes after it, about local axes before.
    const bool worldAxes = a_mode == RotateMode::WorldAxisAdd;
    // The property passed in is not used from here on. Rotate and LocalRotate therefore do the
    // same thing in an adding mode: WorldAxisAdd works on Rotation and LocalAxisAdd on
    // LocalRotation.
    const RotationProperty property = worldAxes ? kRotation : kLocalRotation;
    // Getter and setter are separate closures, so the start rotation lives in shared storage that
    // both own. A plain captured copy would leave the setter without the value the getter reads
    // later.
    auto start = std::make_shared<Quaternion>();
    return ToProperty(
        a_engine, a_transform,
        [property, start](const Transform& a_t) {
            *start = property.m_get(a_t);
            // Zero is the start of the added angles, not the transform's rotation. The getter must
            // run before the first write, since the setter builds on what it stored.
            return Vector3::Zero();
        },
        [property, start, worldAxes](Transform& a_t, const Vector3& a_added) {
            const Quaternion turn = Quaternion::Euler(a_added);
            // Each write starts from the stored rotation, not from the current one, so turns do
            // not pile up: with 90 degrees to add, a value of 45 gives the start turned by 45, and
            // a value of 0 gives the start back.
            property.m_set(a_t, worldAxes ? turn * *start : *start * turn);
        },
        a_euler, a_duration);
}

} // namespace

Tween Move(TweenEngine& a_engine, Transform& a_transform, Vector3 a_end, float a_duration) {
    return ToVector(a_engine, a_transform, kPosition, a_end, a_duration);
}

Tween LocalMove(TweenEngine& a_engine, Transform& a_transform, Vector3 a_end, float a_duration) {
    return ToVector(a_engine, a_transform, kLocalPosition, a_end, a_duration);
}

Tween MoveAxis(TweenEngine& a_engine, Transform& a_transform, Axis a_axis, float a_end, float a_duration) {
    return ToAxis(a_engine, a_transform, kPosition, a_axis, a_end, a_duration);
}

Tween LocalMoveAxis(TweenEngine& a_engine, Transform& a_transform, Axis a_axis, float a_end, float a_duration) {
    return ToAxis(a_engine, a_transform, kLocalPosition, a_axis, a_end, a_duration);
}

Tween Scale(TweenEngine& a_engine, Transform& a_transform, Vector3 a_end, float a_duration) {
    return ToVector(a_engine, a_transform, kLocalScale, a_end, a_duration);
}

// All three components end at the same number, so proportions are not kept: a scale of (1, 2, 1)
// sent to 2 ends at (2, 2, 2).
Tween Scale(TweenEngine& a_engine, Transform& a_transform, float a_uniformEnd, float a_duration) {
    return Scale(a_engine, a_transform, Vector3{a_uniformEnd, a_uniformEnd, a_uniformEnd}, a_duration);
}

Tween Rotate(TweenEngine& a_engine, Transform& a_transform, Vector3 a_eulerEnd, float a_duration, RotateMode a_mode) {
    return Turn(a_engine, a_transform, kRotation, a_eulerEnd, a_duration, a_mode);
}

Tween LocalRotate(TweenEngine& a_engine, Transform& a_transform, Vector3 a_eulerEnd, float a_duration,
                  RotateMode a_mode) {
    return Turn(a_engine, a_transform, kLocalRotation, a_eulerEnd, a_duration, a_mode);
}

// Acts on LocalPosition, unlike Move and Jump, which use Position; a_punch is therefore an offset
// in local coordinates.
Tween PunchPosition(TweenEngine& a_engine, Transform& a_transform, Vector3 a_punch, float a_duration,
                    PunchOptions a_options) {
    return PunchOn(a_engine, a_transform, kLocalPosition, a_punch, a_duration, a_options);
}

// With the default options and 0.5 s there are 5 swings. A punch of 0.3 on a scale of 1 first
// peaks at 1.3, then swings back to 0.76, as the second swing has 0.8 of the strength.
Tween PunchScale(TweenEngine& a_engine, Transform& a_transform, Vector3 a_punch, float a_duration,
                 PunchOptions a_options) {
    return PunchOn(a_engine, a_transform, kLocalScale, a_punch, a_duration, a_options);
}

// The punch is added to the local Euler angles component by component, not combined as a rotation.
Tween PunchRotation(TweenEngine& a_engine, Transform& a_transform, Vector3 a_punch, float a_duration,
                    PunchOptions a_options) {
    return PunchOn(a_engine, a_transform, kLocalEulerAngles, a_punch, a_duration, a_options);
}

Tween ShakePosition(TweenEngine& a_engine, Transform& a_transform, float a_duration, Vector3 a_strength,
                    const ShakeOptions& a_options, Random& a_random) {
    return ShakeOn(a_engine, a_transform, kLocalPosition, a_duration, a_strength, a_options, a_random);
}

Tween ShakeScale(TweenEngine& a_engine, Transform& a_transform, float a_duration, Vector3 a_strength,
                 const ShakeOptions& a_options, Random& a_random) {
    return ShakeOn(a_engine, a_transform, kLocalScale, a_duration, a_strength, a_options, a_random);
}

// Strength limits each angle on its own: (0, 0, 10) shakes only the z angle, by at most 10, while
// a z of 0 leaves that angle still.
Tween ShakeRotation(TweenEngine& a_engine, Transform& a_transform, float a_duration, Vector3 a_strength,
                    const ShakeOptions& a_options, Random& a_random) {
    return ShakeOn(a_engine, a_transform, kLocalEulerAngles, a_duration, a_strength, a_options, a_random);
}

Tween Jump(TweenEngine& a_engine, Transform& a_transform, Vector3 a_end, float a_power, int a_jumps, float a_duration,
           Snapping a_snapping) {
    return JumpOn(a_engine, a_transform, kPosition, a_end, a_power, a_jumps, a_duration, a_snapping);
}

// a_end is given in the coordinates of LocalPosition, whereas Jump takes it in those of Position.
Tween LocalJump(TweenEngine& a_engine, Transform& a_transform, Vector3 a_end, float a_power, int a_jumps,
                float a_duration, Snapping a_snapping) {
    return JumpOn(a_engine, a_transform, kLocalPosition, a_end, a_power, a_jumps, a_duration, a_snapping);
}

} // namespace engine::tween
