/*
 * Checks tweens over value types that bring their own arithmetic through a plug-in. A plug-in
 * gives the change between two values, a value offset by a number of changes, the value at a
 * fraction and, optionally, the duration a change takes at a given speed. The static asserts pin
 * down at compile time which types qualify for what. Most tests then run tweens on the fixture's
 * single m_place, so a later tween in a test starts from where the earlier one left it.
 */
#include "engine/tween/TweenPlugin.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::tween {
namespace {

// A place as a distance and a heading, the kind of value a game plugs in (the tap game's spherical movement
// is one): the distance changes linearly, the fraction is held inside 0..1 so overshooting eases stop at the ends.
struct Place {
    float m_distance{};
    float m_heading{};
    // Exact comparison, without tolerance; the tests therefore use values that come out even.
    bool operator==(const Place&) const = default;
};

struct PlacePlugin {
    using Value = Place;
    // The change is signed: from distance 6 to 2 it is -4.
    [[nodiscard]] Value ChangeBetween(const Value& a_start, const Value& a_end) const {
        return {a_end.m_distance - a_start.m_distance, a_end.m_heading - a_start.m_heading};
    }
    // Not clamped, unlike Evaluate, because whole loops and relative values need multiples beyond
    // 1. {2, 90} offset once by {1, 10} gives {3, 100}.
    [[nodiscard]] Value Offset(const Value& a_value, const Value& a_change, float a_times) const {
        return {a_value.m_distance + a_change.m_distance * a_times, a_value.m_heading + a_change.m_heading * a_times};
    }
    // Clamping happens here only, so a fraction of 1.1 from an overshooting ease gives the same
    // place as 1.
    [[nodiscard]] Value Evaluate(const Value& a_start, const Value& a_change, float a_fraction) const {
        return Offset(a_start, a_change, Mathf::Clamp01(a_fraction));
    }
};

// The same place measured by its distance, for tweens that run at a speed.
struct MeasuredPlacePlugin : PlacePlugin {
    // The absolute value keeps the duration positive when the distance shrinks: a change of -8 at
    // 2 units per second takes 4 s. The heading does not count.
    [[nodiscard]] float SpeedBasedDuration(const Value& a_change, float a_unitsPerSecond) const {
        return std::abs(a_change.m_distance) / a_unitsPerSecond;
    }
};

static_assert(TweenPlugin<PlacePlugin>);
// Having SpeedBasedDuration is the one difference between the two plug-ins, and it decides whether
// SetSpeedBased can work.
static_assert(MeasuresChanges<MeasuredPlacePlugin> && !MeasuresChanges<PlacePlugin>);
// Place has no default plug-in, which is why PlaceTo has to pass one to To.
static_assert(HasDefaultPlugin<Color> && !HasDefaultPlugin<Place>);

class TweenPluginTest : public TweenFixture {
protected:
    // The getter and setter reach m_place through this, so the start is whatever m_place holds
    // when the tween reads it, not when it is made.
    template <typename Plugin = PlacePlugin> Tween PlaceTo(Place a_end, float a_duration) {
        return m_engine.To(
            Plugin{}, [this] { return m_place; }, [this](const Place& a_p) { m_place = a_p; }, a_end, a_duration);
    }
    // The speed travels in the duration argument; SetSpeedBased is what turns it into units per
    // second.
    Tween MeasuredPlaceTo(Place a_end, float a_unitsPerSecond) {
        return PlaceTo<MeasuredPlacePlugin>(a_end, a_unitsPerSecond).SetEase(Ease::Linear).SetSpeedBased();
    }
    Place m_place{6.0f, 0.0f};
};

TEST_F(TweenPluginTest, AGamePlugInRunsWithEasesLoopsAndFrom) {
    // At 0.9 s OutBack is already past its end. The distance falls from 6 to 2, so an overshoot
    // without the clamp would show as less than 2.
    PlaceTo({2.0f, 90.0f}, 1.0f).SetEase(Ease::OutBack);
    Step(0.9f);
    EXPECT_GE(m_place.m_distance, 2.0f); // held at the end, not past it
    Step(0.1f);
    EXPECT_EQ(m_place, (Place{2.0f, 90.0f}));

    // The relative From starts at {2, 90} plus {1, 10} and runs back to {2, 90}, a change of {-1,
    // -10} per loop. The second loop carries on towards {1, 80}, and halfway through it lies {1.5,
    // 85}.
    PlaceTo({1.0f, 10.0f}, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Incremental).From(ValueMode::Relative);
    EXPECT_EQ(m_place, (Place{3.0f, 100.0f}));
    Step(1.5f);
    EXPECT_EQ(m_place, (Place{1.5f, 85.0f}));
}

TEST_F(TweenPluginTest, ASetterIsKeptAsGivenEvenWhenItCannotBeCopiedAndGoesWithItsTween) {
    auto sink = std::make_shared<Place>();
    // Watches without owning. After the moves the setter is the sole owner, so the pointer expires
    // exactly when the setter is destroyed.
    const std::weak_ptr<Place> watched = sink;
    auto owner = std::make_unique<std::shared_ptr<Place>>(std::move(sink)); // makes the setter move-only
    const Tween tween =
        m_engine
            .To(
                PlacePlugin{}, [this] { return m_place; },
                [owner = std::move(owner)](const Place& a_p) { **owner = a_p; }, Place{2.0f, 90.0f}, 1.0f)
            .SetEase(Ease::Linear);
    Step(0.5f);
    // An assert, because the next line dereferences the locked pointer.
    ASSERT_FALSE(watched.expired());
    EXPECT_EQ(*watched.lock(), (Place{4.0f, 45.0f}));
    tween.Kill();
    EXPECT_TRUE(watched.expired()); // freed with the tween, nothing kept behind
}

TEST_F(TweenPluginTest, ASpeedBasedTweenLastsItsChangeOverTheSpeedMeasuredFromWhereItStarts) {
    const Tween tween = MeasuredPlaceTo({9.0f, 90.0f}, 2.0f).SetLoops(2, LoopType::Yoyo);
    EXPECT_FLOAT_EQ(tween.Duration(), 2.0f); // the speed, until the start is known
    m_place = {3.0f, 0.0f};                  // moved before the first step: 6 units to go at 2 per second
    // 1.5 s is half of the measured 3 s, so the place is halfway between {3, 0} and {9, 90}.
    Step(1.5f);
    EXPECT_FLOAT_EQ(tween.Duration(), 3.0f);
    EXPECT_EQ(m_place, (Place{6.0f, 45.0f}));
    Step(1.5f);
    EXPECT_EQ(m_place, (Place{9.0f, 90.0f}));
    Step(3.0f); // the second loop runs back over the same length
    EXPECT_EQ(m_place, (Place{3.0f, 0.0f}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenPluginTest, ASpeedBasedTweenThatIsCompletedOrSentBeforeItStartsUsesItsMeasuredLength) {
    const Tween completed = MeasuredPlaceTo({12.0f, 0.0f}, 1.0f);
    completed.Complete();
    EXPECT_EQ(m_place, (Place{12.0f, 0.0f}));

    // Starts at 12, where the completed tween left the place. Going to 3 s of the measured 4
    // covers three quarters of -8 and gives 6; had the 2 meant seconds, it would have ended at 4.
    const Tween sent = MeasuredPlaceTo({4.0f, 0.0f}, 2.0f); // 8 units back at 2 per second
    sent.Goto(3.0f);
    EXPECT_EQ(m_place, (Place{6.0f, 0.0f}));
    EXPECT_FLOAT_EQ(sent.Duration(), 4.0f);
}

TEST_F(TweenPluginTest, SpeedsThatCannotMeasureATweenAreRefusedWithAWarning) {
    // A way to misuse a speed, with the duration the tween must then have and a part of the
    // warning it must log.
    struct Case {
        std::string m_name;
        std::function<Tween()> m_make;
        float m_durationAfterAStep{};
        std::string m_warning;
    };
    const std::vector<Case> cases{
        {"a plug-in without measure",
         [this] {
             return PlaceTo({8.0f, 0.0f}, 4.0f).SetSpeedBased();
         },
         4.0f, "SetSpeedBased was ignored"},
        {"no speed",
         [this] {
             return MeasuredPlaceTo({8.0f, 0.0f}, 0.0f);
         },
         0.0f, "it ends at once"},
        {"inside a sequence",
         [this] {
             // The child's handle is returned rather than the sequence's, because the child's
             // duration is what the row checks.
             const Tween child = MeasuredPlaceTo({8.0f, 0.0f}, 4.0f);
             m_engine.NewSequence().Append(child);
             return child;
         },
         4.0f, "there its duration counts as seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_name);
        // Every case has to start from the same place, whatever the previous one wrote.
        m_place = {6.0f, 0.0f};
        // Set up before the tween is made, so that warnings from the set-up calls are caught as
        // well as those from the first step.
        engine::LogCapture warnings;
        const Tween tween = c.m_make();
        // Just long enough to start the tween, which is when a measured duration would replace the
        // speed, and far too short to finish the 4 s ones.
        Step(0.001f);
        EXPECT_FLOAT_EQ(tween.Duration(), c.m_durationAfterAStep);
        EXPECT_TRUE(warnings.Contains(engine::LogLevel::Warning, c.m_warning));
        // Keeps this case's tween from writing m_place during the next one.
        m_engine.KillAll();
    }
}

TEST_F(TweenPluginTest, QuaternionLoopsAddTheirTurn) {
    Quaternion rotation = Quaternion::Identity();
    m_engine
        .To([&] { return rotation; }, [&](const Quaternion& a_q) { rotation = a_q; }, Quaternion::Euler(0, 60, 0), 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Incremental);
    // Two whole loops of 60 degrees and half of a third give 150.
    Step(2.5f);
    EXPECT_EQ(rotation, Quaternion::Euler(0.0f, 150.0f, 0.0f));
}

TEST(IntPluginTest, RoundsToTheNearestWholeNumber) {
    // The second argument is the change, not the end value: 10 with a change of -3 is 8.5 halfway.
    // 120 times 0.204 is 24.48 and rounds down, while 0.208 gives 24.96 and rounds up.
    const IntPlugin plugin;
    EXPECT_EQ(plugin.Evaluate(0, 120, 0.204f), 24);
    EXPECT_EQ(plugin.Evaluate(0, 120, 0.208f), 25);
    EXPECT_EQ(plugin.Evaluate(10, -3, 0.5f), 8); // 8.5 rounds away from zero
    EXPECT_EQ(plugin.Offset(5, 2, 3.0f), 11);
}

} // namespace
} // namespace engine::tween
