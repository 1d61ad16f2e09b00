#include "engine/tween/TweenPlugin.h"

#include <algorithm>

#include <gtest/gtest.h>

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
    bool operator==(const Place&) const = default;
};

struct PlacePlugin {
    using Value = Place;
    [[nodiscard]] Value ChangeBetween(const Value& a_start, const Value& a_end) const {
        return {a_end.m_distance - a_start.m_distance, a_end.m_heading - a_start.m_heading};
    }
    [[nodiscard]] Value Offset(const Value& a_value, const Value& a_change, float a_times) const {
        return {a_value.m_distance + a_change.m_distance * a_times, a_value.m_heading + a_change.m_heading * a_times};
    }
    [[nodiscard]] Value Evaluate(const Value& a_start, const Value& a_change, float a_fraction) const {
        return Offset(a_start, a_change, Mathf::Clamp01(a_fraction));
    }
};

static_assert(TweenPlugin<PlacePlugin>);
static_assert(HasDefaultPlugin<Color> && !HasDefaultPlugin<Place>);

class TweenPluginTest : public TweenFixture {
protected:
    Tween PlaceTo(Place a_end, float a_duration) {
        return m_engine.To(
            PlacePlugin{}, [this] { return m_place; }, [this](const Place& a_p) { m_place = a_p; }, a_end, a_duration);
    }
    Place m_place{6.0f, 0.0f};
};

TEST_F(TweenPluginTest, AGamePlugInRunsWithEasesLoopsAndFrom) {
    PlaceTo({2.0f, 90.0f}, 1.0f).SetEase(Ease::OutBack);
    Step(0.9f);
    EXPECT_GE(m_place.m_distance, 2.0f); // held at the end, not past it
    Step(0.1f);
    EXPECT_EQ(m_place, (Place{2.0f, 90.0f}));

    PlaceTo({1.0f, 10.0f}, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Incremental).From(ValueMode::Relative);
    EXPECT_EQ(m_place, (Place{3.0f, 100.0f}));
    Step(1.5f);
    EXPECT_EQ(m_place, (Place{1.5f, 85.0f}));
}

TEST_F(TweenPluginTest, QuaternionLoopsAddTheirTurn) {
    Quaternion rotation = Quaternion::Identity();
    m_engine
        .To([&] { return rotation; }, [&](const Quaternion& a_q) { rotation = a_q; }, Quaternion::Euler(0, 60, 0), 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Incremental);
    Step(2.5f);
    EXPECT_EQ(rotation, Quaternion::Euler(0.0f, 150.0f, 0.0f));
}

TEST(IntPluginTest, RoundsToTheNearestWholeNumber) {
    const IntPlugin plugin;
    EXPECT_EQ(plugin.Evaluate(0, 120, 0.204f), 24);
    EXPECT_EQ(plugin.Evaluate(0, 120, 0.208f), 25);
    EXPECT_EQ(plugin.Evaluate(10, -3, 0.5f), 8); // 8.5 rounds away from zero
    EXPECT_EQ(plugin.Offset(5, 2, 3.0f), 11);
}

} // namespace
} // namespace engine::tween
