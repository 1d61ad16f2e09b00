/*
 * Runs the tween functions for a Transform on a real child object inside a parent that is moved
 * away from the origin, so world and local results differ. One table steps each plain move, scale
 * and rotation a quarter of the way, checks the value there and kills the tween by the transform's
 * address. A second table plays punches, shakes and jumps to their end and checks where they come
 * to rest. A test between them covers a relative spin that starts two turns away.
 */
#include "engine/tween/TransformTweens.h"

#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::tween {
namespace {

// A parent away from the origin, so that world and local values differ; the child starts at local zero, turned
// 90 degrees about X.
class TransformTweensFixture : public TweenFixture {
protected:
    TransformTweensFixture() {
        // With linear ease a quarter of the time is a quarter of the way, which the expected
        // values of the first table rely on.
        m_engine.Settings().SetDefaultEase(Ease::Linear);
        m_parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
        m_child.GetTransform().SetLocalRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
    }
    Transform& Child() { return m_child.GetTransform(); }

    // The order of these members matters, as they are initialised from top to bottom: the scope
    // needs the runtime, the parent needs its active scene and the child needs the parent. They
    // are destroyed in reverse, before the base fixture.
    Runtime m_runtime;
    RuntimeScope m_scope{m_runtime};
    // These are references to objects created through the scene and the parent.
    SceneObject& m_parent{m_runtime.ActiveScene().CreateObject("Parent")};
    SceneObject& m_child{m_parent.CreateChild("Child")};
};

struct ShortcutCase {
    std::string_view m_name;
    // Has to last one second, since the test steps 0.25 s and expects a quarter.
    std::function<Tween(TweenEngine&, Transform&)> m_make; // a one-second tween
    std::function<bool(const Transform&)> m_atQuarter;     // what a quarter of the way shows
};

class TransformShortcutTest : public TransformTweensFixture, public testing::WithParamInterface<ShortcutCase> {};

TEST_P(TransformShortcutTest, MovesItsPropertyAndIsKeyedByTheTransform) {
    const ShortcutCase& row = GetParam();
    const Tween tween = row.m_make(m_engine, Child());
    Step(0.25f);
    EXPECT_TRUE(row.m_atQuarter(Child()));
    // A count of exactly 1 shows that the tween is registered under the address of the transform
    // itself, not of its object, and that a single tween does the work.
    EXPECT_EQ(m_engine.KillTarget(&Child()), 1);
    EXPECT_FALSE(tween.IsActive());
}

// Allows for the rounding of interpolated values and of the step from local to world.
bool Near(Vector3 a_actual, Vector3 a_expected) {
    return Vector3::Distance(a_actual, a_expected) < 1e-4f;
}

// The rows start from a world position of (10, 0, 0), a local position of zero, a scale of 1 and a
// turn of 90 degrees about X. The parent is not rotated, so world and local rotation agree here.
INSTANTIATE_TEST_SUITE_P(
    Table, TransformShortcutTest,
    testing::Values(
        ShortcutCase{"MoveInTheWorld",
                     [](TweenEngine& a_e, Transform& a_t) {
                         return Move(a_e, a_t, {14, 0, 0}, 1);
                     },
                     [](const Transform& a_t) {
                         // From 10 to 14 in the world, a quarter adds 1. If the target were taken
                         // as local, the result would be 13.5.
                         return Near(a_t.Position(), {11, 0, 0});
                     }},
        ShortcutCase{"LocalMove",
                     [](TweenEngine& a_e, Transform& a_t) {
                         return LocalMove(a_e, a_t, {0, 4, 0}, 1);
                     },
                     [](const Transform& a_t) {
                         // The local y reaches 1, and the parent's offset of 10 appears in the
                         // world x.
                         return Near(a_t.Position(), {10, 1, 0});
                     }},
        ShortcutCase{"MoveOneAxis", [](TweenEngine& a_e, Transform& a_t) { return MoveAxis(a_e, a_t, Axis::X, 6, 1); },
                     [](const Transform& a_t) {
                         // From 10 towards 6, a quarter is one unit less; y and z are left alone.
                         return Near(a_t.Position(), {9, 0, 0});
                     }},
        ShortcutCase{"LocalMoveOneAxis",
                     [](TweenEngine& a_e, Transform& a_t) { return LocalMoveAxis(a_e, a_t, Axis::Z, -8, 1); },
                     [](const Transform& a_t) {
                         return Near(a_t.LocalPosition(), {0, 0, -2});
                     }},
        ShortcutCase{"Scale",
                     [](TweenEngine& a_e, Transform& a_t) {
                         return Scale(a_e, a_t, {1, 3, 5}, 1);
                     },
                     [](const Transform& a_t) {
                         // Each axis goes its own way from 1: x stays, y gains 2 / 4 = 0.5 and z
                         // gains 4 / 4 = 1.
                         return Near(a_t.LocalScale(), {1, 1.5f, 2});
                     }},
        ShortcutCase{"ScaleUniformly", [](TweenEngine& a_e, Transform& a_t) { return Scale(a_e, a_t, 0.0f, 1); },
                     [](const Transform& a_t) {
                         return Near(a_t.LocalScale(), {0.75f, 0.75f, 0.75f});
                     }},
        ShortcutCase{"RotateTheShortWay",
                     [](TweenEngine& a_e, Transform& a_t) {
                         return Rotate(a_e, a_t, {90, 0, 0}, 1);
                     },
                     [](const Transform& a_t) { return a_t.Rotation() == Quaternion::Euler(90, 0, 0); }},
        ShortcutCase{"RotateFastFindsNoTurnToAFullCircle",
                     [](TweenEngine& a_e, Transform& a_t) {
                         return LocalRotate(a_e, a_t, {90, 0, 720}, 1);
                     },
                     [](const Transform& a_t) { return a_t.LocalRotation() == Quaternion::Euler(90, 0, 0); }},
        ShortcutCase{"RotateBeyond360TurnsTwice",
                     [](TweenEngine& a_e, Transform& a_t) {
                         return LocalRotate(a_e, a_t, {90, 0, 720}, 1, RotateMode::FastBeyond360);
                     },
                     [](const Transform& a_t) { return a_t.LocalRotation() == Quaternion::Euler(90, 0, 180); }},
        ShortcutCase{"RotateAboutWorldAxes",
                     [](TweenEngine& a_e, Transform& a_t) {
                         return Rotate(a_e, a_t, {0, 180, 0}, 1, RotateMode::WorldAxisAdd);
                     },
                     [](const Transform& a_t) {
                         // A quarter of 180 is 45 degrees. A turn about world axes is multiplied
                         // on the left of the starting rotation.
                         return a_t.Rotation() == Quaternion::Euler(0, 45, 0) * Quaternion::Euler(90, 0, 0);
                     }},
        ShortcutCase{"RotateAboutLocalAxes",
                     [](TweenEngine& a_e, Transform& a_t) {
                         return LocalRotate(a_e, a_t, {0, 180, 0}, 1, RotateMode::LocalAxisAdd);
                     },
                     [](const Transform& a_t) {
                         // The same 45 degrees about the object's own axes is multiplied on the
                         // right, which gives a different orientation from the row above.
                         return a_t.LocalRotation() == Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 45, 0);
                     }}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(TransformTweensFixture, ASpinFromTwoTurnsBackEndsWhereTheImageStands) {
    Child().SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 30.0f));
    // From with a relative value makes the given angles the start: the spin runs from 30 - 720
    // back to 30.
    LocalRotate(m_engine, Child(), {0.0f, 0.0f, -720.0f}, 0.6f, RotateMode::FastBeyond360).From(ValueMode::Relative);
    // 30 - 720 is the same orientation as 30, so the image looks unmoved here whether or not the
    // start has been written yet.
    EXPECT_EQ(Child().LocalRotation(), Quaternion::Euler(0.0f, 0.0f, 30.0f));
    Step(0.15f); // a quarter: half a turn to go of the first
    // After 0.15 of 0.6 s, 720 / 4 = 180 degrees are done and 540 remain.
    EXPECT_EQ(Child().LocalRotation(), Quaternion::Euler(0.0f, 0.0f, 30.0f - 540.0f));
    Step(0.45f);
    EXPECT_EQ(Child().LocalRotation(), Quaternion::Euler(0.0f, 0.0f, 30.0f));
}

struct EffectCase {
    std::string_view m_name;
    std::function<Tween(TweenEngine&, Transform&, Random&)> m_make;
    std::function<bool(const Transform&)> m_atEnd;
};

class TransformEffectTest : public TransformTweensFixture, public testing::WithParamInterface<EffectCase> {};

TEST_P(TransformEffectTest, EndsExactlyWhereItStartedOrOnItsEnd) {
    const EffectCase& row = GetParam();
    // Uneven values on each axis show up an effect that returns to zero or one instead of to where
    // it began.
    Child().SetLocalPosition({0.1f, 0.7f, -0.3f});
    Child().SetLocalScale({0.9f, 1.1f, 1.3f});
    Random random(9);
    const Tween tween = row.m_make(m_engine, Child(), random);
    Step(0.1f);
    // The limit of 60 frames makes a tween that does not end fail the check below instead of
    // hanging the run. With the first step it allows 1.1 s, and the longest effect lasts 0.5 s.
    for (int frame = 0; frame < 60 && tween.IsActive(); ++frame)
        Step(1.0f / 60.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(row.m_atEnd(Child()));
}

// Compares the plain floats with no tolerance, so an effect must restore or set the value itself
// and not merely come close.
bool Exactly(Vector3 a_actual, Vector3 a_expected) {
    return a_actual.x == a_expected.x && a_actual.y == a_expected.y && a_actual.z == a_expected.z;
}

INSTANTIATE_TEST_SUITE_P(
    Table, TransformEffectTest,
    testing::Values(EffectCase{"PunchPosition",
                               [](TweenEngine& a_e, Transform& a_t, Random&) {
                                   return PunchPosition(a_e, a_t, {0, 25, 0}, 0.5f);
                               },
                               [](const Transform& a_t) {
                                   return Exactly(a_t.LocalPosition(), {0.1f, 0.7f, -0.3f});
                               }},
                    EffectCase{"PunchScale",
                               [](TweenEngine& a_e, Transform& a_t, Random&) {
                                   return PunchScale(a_e, a_t, {0.3f, 0.3f, 0.3f}, 0.5f, {.m_vibrato = 10});
                               },
                               [](const Transform& a_t) {
                                   return Exactly(a_t.LocalScale(), {0.9f, 1.1f, 1.3f});
                               }},
                    EffectCase{"PunchRotation",
                               [](TweenEngine& a_e, Transform& a_t, Random&) {
                                   return PunchRotation(a_e, a_t, {0, 0, 90}, 0.5f, {.m_vibrato = 5});
                               },
                               [](const Transform& a_t) { return a_t.LocalRotation() == Quaternion::Euler(90, 0, 0); }},
                    EffectCase{"ShakePosition",
                               [](TweenEngine& a_e, Transform& a_t, Random& a_r) {
                                   return ShakePosition(a_e, a_t, 0.5f, {40, 40, 0}, {.m_vibrato = 100}, a_r);
                               },
                               [](const Transform& a_t) {
                                   return Exactly(a_t.LocalPosition(), {0.1f, 0.7f, -0.3f});
                               }},
                    EffectCase{"ShakeScale",
                               [](TweenEngine& a_e, Transform& a_t, Random& a_r) {
                                   return ShakeScale(a_e, a_t, 0.5f, {1.2f, 1.2f, 1.2f}, {.m_vibrato = 80}, a_r);
                               },
                               [](const Transform& a_t) {
                                   return Exactly(a_t.LocalScale(), {0.9f, 1.1f, 1.3f});
                               }},
                    EffectCase{"ShakeRotation",
                               [](TweenEngine& a_e, Transform& a_t, Random& a_r) {
                                   // Empty options take the defaults of the options type.
                                   return ShakeRotation(a_e, a_t, 0.5f, {0, 0, 30}, {}, a_r);
                               },
                               [](const Transform& a_t) { return a_t.LocalRotation() == Quaternion::Euler(90, 0, 0); }},
                    EffectCase{"JumpInTheWorld",
                               [](TweenEngine& a_e, Transform& a_t, Random&) {
                                   return Jump(a_e, a_t, {12, 0.3f, 1}, 2, 2, 0.5f);
                               },
                               [](const Transform& a_t) {
                                   // Checked with a tolerance because the world position is
                                   // combined from the parent's and the local one, and that sum
                                   // can round.
                                   return Near(a_t.Position(), {12, 0.3f, 1});
                               }},
                    EffectCase{"LocalJump",
                               [](TweenEngine& a_e, Transform& a_t, Random&) {
                                   return LocalJump(a_e, a_t, {0.3f, -0.35f, 0.01f}, -30, 1, 0.35f);
                               },
                               [](const Transform& a_t) {
                                   // The end is a local position, so no parent enters into it and
                                   // the last update must place the given floats exactly.
                                   return Exactly(a_t.LocalPosition(), {0.3f, -0.35f, 0.01f});
                               }}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace engine::tween
