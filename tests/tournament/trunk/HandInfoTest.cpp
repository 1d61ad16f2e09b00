/*
 * Checks the trunk's hand hint by moving the engine's clock in measured steps and reading the
 * shade, the hand and the stored count of demonstrations between them. Open builds the hint's tree
 * with a chosen earlier count, which decides whether the short or the long wait applies. The times
 * add up within a test, so changing one step shifts the moment at which each later check is made.
 */
#include "tournament/trunk/HandInfo.h"

#include <gtest/gtest.h>

#include "engine/core/EngineComponents.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiObjects.h"
#include "tests/support/EngineRuntimeFixture.h"
#include "tests/support/InstalledPreferences.h"

namespace tournament::TournamentViewParts {
namespace {

// The hint's tree as the picker's template lays it out: the shade as child 0, the hand's holder inside it,
// a rest point and three markers.
class HandInfoTest : public tests::EngineRuntimeFixture {
protected:
    HandInfoTest() { engine::RegisterEngineComponents(); }

    HandInfo& Open(int a_shownBefore) {
        // Stored before the hint exists, so it cannot pick up a different count when it starts.
        engine::Preferences::SetInt(HandInfo::PREFERENCE_KEY, a_shownBefore);
        engine::SceneObject& info = engine::ui::CreateUiObject("Info");
        // Created before the rest point and the markers, because the hint's tree needs the shade
        // as its first child.
        engine::SceneObject& shade = engine::ui::CreateUiObject("Shade", &info);
        m_shade = &shade.AddComponent<engine::ui::Image>();
        m_shade->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
        engine::SceneObject& holder = engine::ui::CreateUiObject("Holder", &shade);
        engine::SceneObject& hand = engine::ui::CreateUiObject("Hand", &holder);
        m_hand = &hand;
        engine::SceneObject& rest = engine::ui::CreateUiObject("Init", &info);
        rest.GetTransform().SetLocalPosition({0.0f, -600.0f, 0.0f});
        HandInfo& hint = info.AddComponent<HandInfo>();
        // The fields are set before any frame runs. The markers are created in this call, after
        // the shade, which keeps its place as child 0.
        hint.SetTemplateFields(hand.AddComponent<engine::ui::Image>(), rest, Markers(info));
        m_holder = &holder;
        return hint;
    }

    std::vector<engine::Ref<engine::SceneObject>> Markers(engine::SceneObject& a_info) {
        std::vector<engine::Ref<engine::SceneObject>> markers;
        for (const char* name : {"Pos0", "Pos1", "Pos2"}) {
            engine::SceneObject& marker = engine::ui::CreateUiObject(name, &a_info);
            // All three start at the same point, so an x that differs later must come from the
            // hint, while an unchanged y and z show that it left those alone.
            marker.GetTransform().SetLocalPosition({55.0f, 300.0f, 2.0f});
            markers.emplace_back(marker);
            m_markers.push_back(&marker);
        }
        return markers;
    }

    [[nodiscard]] float ShadeAlpha() const { return m_shade->GetColor().a; }
    [[nodiscard]] bool ShadeShown() const { return m_shade->Object().ActiveSelf(); }
    void Advance(double a_seconds) { m_runtime.AdvanceSeconds(a_seconds); }

    tests::InstalledPreferences m_preferences;
    engine::ui::Image* m_shade{};
    engine::SceneObject* m_holder{};
    engine::SceneObject* m_hand{};
    std::vector<engine::SceneObject*> m_markers;
};

TEST_F(HandInfoTest, LaysTheMarkersOutAcrossAQuarterOfTheScreenEachSide) {
    (void)Open(0);
    m_runtime.Step();
    for (std::size_t index = 0; index < 3; ++index) {
        const engine::Vector3 position = m_markers[index]->GetTransform().LocalPosition();
        // The expected x is -270, 0 and 270 for the indices 0, 1 and 2, so the middle marker is
        // centred.
        EXPECT_FLOAT_EQ(position.x, (static_cast<float>(index) - 1.0f) * 270.0f) << index;
        EXPECT_FLOAT_EQ(position.y, 300.0f);
        EXPECT_FLOAT_EQ(position.z, 2.0f);
    }
}

TEST_F(HandInfoTest, AFreshDeviceFadesInAfterAQuarterSecondThenDemonstratesTwiceAndCountsIt) {
    (void)Open(0);
    // The checks fall at about 0.2, 0.4, 1.1, 2.05, 4.55 and 5.55 s. A fade from 0.25 s lasting
    // 0.78 s ends near 1.03 s, so it is under way at 0.4 s and full at 1.1 s.
    Advance(0.2);
    EXPECT_FALSE(ShadeShown()) << "nothing before 0.25 s";
    Advance(0.2);
    EXPECT_TRUE(ShadeShown());
    EXPECT_GT(ShadeAlpha(), 0.0f);
    EXPECT_LT(ShadeAlpha(), HandInfo::FADE);
    Advance(0.7);
    EXPECT_FLOAT_EQ(ShadeAlpha(), HandInfo::FADE) << "full about 0.78 s after the fade began";
    EXPECT_TRUE(m_holder->ActiveSelf());
    Advance(0.95);
    // The tolerance is wide because the sample falls near the moment the hand arrives, not exactly
    // on it.
    EXPECT_NEAR(m_hand->GetTransform().Position().y, m_markers[0]->GetTransform().Position().y, 40.0f)
        << "down at the marker after a second";
    Advance(2.5);
    EXPECT_TRUE(ShadeShown()) << "the second move is under way";
    // The count is still 0 during the second move; it rises once the whole demonstration has
    // ended.
    EXPECT_EQ(engine::Preferences::GetInt(HandInfo::PREFERENCE_KEY), 0);
    Advance(1.0);
    EXPECT_FALSE(ShadeShown());
    EXPECT_EQ(engine::Preferences::GetInt(HandInfo::PREFERENCE_KEY), 1);
}

TEST_F(HandInfoTest, AfterFiveDemonstrationsWaitsTenSecondsWithoutATouch) {
    (void)Open(5);
    Advance(9.9);
    EXPECT_FALSE(ShadeShown());
    // Reaches 15.9 s. The first test shows a demonstration ending within 5.3 s of its start, so
    // one begun at 10 s is over by 15.3 s.
    Advance(6.0);
    EXPECT_FALSE(ShadeShown()) << "the demonstration ran and hid the shade";
    // A hidden shade alone could also mean that nothing had run; the step from 5 to 6 proves the
    // demonstration took place.
    EXPECT_EQ(engine::Preferences::GetInt(HandInfo::PREFERENCE_KEY), 6);
}

TEST_F(HandInfoTest, ATouchFreezesTheFadeAndRestartsTheWait) {
    HandInfo& hint = Open(0);
    // At 0.5 s the fade is 0.25 s into its 0.78 s, so the touch catches it partly done.
    Advance(0.5);
    m_systems.m_input.State().Script().Press(0, {10.0f, 10.0f});
    m_runtime.RunFrames(2);
    const float frozen = ShadeAlpha();
    EXPECT_GT(frozen, 0.0f);
    EXPECT_EQ(hint.State(), HandInfo::state::COUNTDOWN_LOOP);
    m_systems.m_input.State().Script().Release(0);
    m_runtime.RunFrames(1);
    // Still short of the 10 s wait after the release; the further 1.5 s below passes it, at about
    // 10.5 s.
    Advance(9.0);
    EXPECT_FLOAT_EQ(ShadeAlpha(), frozen) << "frozen where the touch left it";
    EXPECT_TRUE(ShadeShown());
    Advance(1.5);
    EXPECT_GT(ShadeAlpha(), frozen) << "resumed from there 10 s after the last touch";
}

TEST_F(HandInfoTest, PointsAtTheMarkerThePickerChose) {
    HandInfo& hint = Open(0);
    // Set before the first frame, and used as an index into the markers: 2 selects "Pos2", the
    // rightmost one.
    hint.id_Category = 2;
    // 2.05 s, the same moment at which the fresh-device test finds the hand down at its marker.
    Advance(1.1 + 0.95);
    EXPECT_NEAR(m_hand->GetTransform().Position().x, m_markers[2]->GetTransform().Position().x, 20.0f);
}

} // namespace
} // namespace tournament::TournamentViewParts
