/*
 * Moves a trigger sphere, the laser, past a solid sphere, the enemy, and checks which Enter, Stay
 * and Exit hooks reach the two objects and in what order. A recorder on each object appends to one
 * list shared through the fixture, so the order across both sides is part of every comparison.
 * Most tests go through StepWithLaserAt, which places the laser, steps the runtime and takes the
 * list away. The remaining tests change state between steps or inside a hook, by disabling,
 * destroying or deactivating the partner.
 */
#include "engine/physics/TriggerContacts.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "tests/engine/math/MathTestSupport.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "engine/physics/TriggerListener.h"
#include "engine/core/Component.h"

namespace engine {
namespace {

using Entries = std::vector<std::string>;

// Writes "<object>.<hook>(<other object>)" for every trigger hook it receives.
class TriggerRecorder : public CopyableComponent<TriggerRecorder>, public ITriggerListener {
public:
    // Keeps the address of the caller's list, so two recorders given the same list interleave
    // their entries in call order.
    explicit TriggerRecorder(Entries& a_entries) : m_entries(&a_entries) {}
    // Optional extra reaction to Enter. It runs after the entry is written, so whatever the
    // reaction triggers is listed behind the Enter that caused it.
    std::function<void(Collider&)> m_onEnter;

    void OnTriggerEnter(Collider& a_other) override {
        Record("Enter", a_other);
        if (m_onEnter) m_onEnter(a_other);
    }
    void OnTriggerStay(Collider& a_other) override { Record("Stay", a_other); }
    void OnTriggerExit(Collider& a_other) override { Record("Exit", a_other); }

private:
    void Record(std::string_view a_hook, Collider& a_other) {
        // Object() is the side that hears the hook and a_other the partner, so one contact gives
        // mirrored entries such as "Laser.Enter(Enemy)" and "Enemy.Enter(Laser)".
        m_entries->push_back(Object().Name() + "." + std::string(a_hook) + "(" + a_other.Object().Name() + ")");
    }
    Entries* m_entries;
};

class TriggerContactsTest : public test::PhysicsFixture {
protected:
    // The member initialisers below have already created both spheres when this body runs. Just
    // the laser becomes a trigger, which is enough for both objects to be told about the contact.
    TriggerContactsTest() {
        m_laser.SetIsTrigger(true);
        m_laser.Object().AddComponent<TriggerRecorder>(m_entries);
        m_enemy.Object().AddComponent<TriggerRecorder>(m_entries);
    }

    // Runs one frame, which is one fixed step here, with the laser at a_x.
    Entries StepWithLaserAt(float a_x) {
        m_laser.Object().GetTransform().SetPosition({a_x, 0.0f, 0.0f});
        m_runtime.Step();
        // Hands the entries over and leaves the list empty, so the next call returns just what
        // happened since this one.
        return std::exchange(m_entries, {});
    }

    Entries m_entries;
    // The radii add up to 0.75, and the enemy sits at the origin, so the laser is in contact while
    // its x lies between -0.75 and 0.75.
    SphereCollider& m_laser{SphereAt("Laser", {-5.0f, 0.0f, 0.0f}, 0.25f)};
    SphereCollider& m_enemy{SphereAt("Enemy", {0.0f, 0.0f, 0.0f}, 0.5f)};
};

// One table row: m_expected[i] holds the entries for the step taken with the laser at
// m_laserPath[i], so both lists need the same length.
struct StepCase {
    std::string_view m_name;
    std::vector<float> m_laserPath;
    std::vector<Entries> m_expected;
};

class TriggerContactsSequenceTest : public TriggerContactsTest, public testing::WithParamInterface<StepCase> {};

TEST_P(TriggerContactsSequenceTest, ReportsEachFixedStepOnBothSides) {
    const StepCase& row = GetParam();
    // Stops the test on a row of unequal lengths, before the loop could index past the end of
    // m_expected.
    ASSERT_EQ(row.m_laserPath.size(), row.m_expected.size());
    for (std::size_t step = 0; step < row.m_laserPath.size(); ++step)
        EXPECT_EQ(StepWithLaserAt(row.m_laserPath[step]), row.m_expected[step]) << "step " << step;
}

// With a reach of 0.75, x = -0.5 enters, 0.0 and 0.6 stay and 2.0 exits. Exactly -0.75 still
// counts as contact, while -0.76 ends it. Coming back after an Exit starts with Enter again, not
// Stay.
INSTANTIATE_TEST_SUITE_P(Table, TriggerContactsSequenceTest,
                         testing::Values(StepCase{"PassingThrough",
                                                  {-2.0f, -0.5f, 0.0f, 0.6f, 2.0f, 3.0f},
                                                  {{},
                                                   {"Laser.Enter(Enemy)", "Enemy.Enter(Laser)"},
                                                   {"Laser.Stay(Enemy)", "Enemy.Stay(Laser)"},
                                                   {"Laser.Stay(Enemy)", "Enemy.Stay(Laser)"},
                                                   {"Laser.Exit(Enemy)", "Enemy.Exit(Laser)"},
                                                   {}}},
                                         StepCase{"TouchingCounts",
                                                  {-0.75f, -0.75f, -0.76f},
                                                  {{"Laser.Enter(Enemy)", "Enemy.Enter(Laser)"},
                                                   {"Laser.Stay(Enemy)", "Enemy.Stay(Laser)"},
                                                   {"Laser.Exit(Enemy)", "Enemy.Exit(Laser)"}}},
                                         StepCase{"InAndOutAgain",
                                                  {0.0f, 5.0f, 0.0f},
                                                  {{"Laser.Enter(Enemy)", "Enemy.Enter(Laser)"},
                                                   {"Laser.Exit(Enemy)", "Enemy.Exit(Laser)"},
                                                   {"Laser.Enter(Enemy)", "Enemy.Enter(Laser)"}}}),
                         kRowName);

TEST_F(TriggerContactsTest, TwoSolidCollidersMakeNoContact) {
    m_laser.SetIsTrigger(false);
    // The spheres overlap completely here, so the missing trigger flag is the sole reason for the
    // silence.
    EXPECT_TRUE(StepWithLaserAt(0.0f).empty());
    EXPECT_EQ(World().ContactCount(), 0u);
}

TEST_F(TriggerContactsTest, CollidersOfOneObjectMakeNoContact) {
    auto& second = m_enemy.Object().AddComponent<SphereCollider>();
    second.SetIsTrigger(true);
    // The new trigger sits on the enemy's own object. The laser is moved away to 5 so that it does
    // not add entries of its own.
    EXPECT_TRUE(StepWithLaserAt(5.0f).empty());
}

TEST_F(TriggerContactsTest, DisablingEndsTheContactAtOnceForThePartner) {
    StepWithLaserAt(0.0f);
    m_enemy.SetEnabled(false);
    // The list is read without another step, which shows that SetEnabled itself delivers the Exit.
    // The disabled side hears nothing.
    EXPECT_EQ(std::exchange(m_entries, {}), (Entries{"Laser.Exit(Enemy)"}));
    EXPECT_TRUE(StepWithLaserAt(0.0f).empty());
    m_enemy.SetEnabled(true);
    // The old contact was dropped, so overlapping again begins with Enter on both sides.
    EXPECT_EQ(StepWithLaserAt(0.0f), (Entries{"Laser.Enter(Enemy)", "Enemy.Enter(Laser)"}));
}

TEST_F(TriggerContactsTest, ADestroyedPartnerEndsOnceAndOnlyTheLivingSideHears) {
    StepWithLaserAt(0.0f);
    Destroy(m_enemy.Object());
    // The list is read after the following step, so it covers entries made by Destroy as well as
    // by the step. The next step then shows that the Exit is not repeated.
    EXPECT_EQ(StepWithLaserAt(0.0f), (Entries{"Laser.Exit(Enemy)"}));
    EXPECT_TRUE(StepWithLaserAt(0.0f).empty());
}

TEST_F(TriggerContactsTest, AHookThatDisablesItsPartnerStopsThePair) {
    m_laser.Object().GetComponent<TriggerRecorder>()->m_onEnter = [](Collider& a_other) {
        a_other.Object().SetActive(false);
    };
    // The laser's Enter is delivered first, and its hook deactivates the enemy in the middle of
    // the pair. The laser gets its Exit at once, and the enemy's Enter is dropped.
    EXPECT_EQ(StepWithLaserAt(0.0f), (Entries{"Laser.Enter(Enemy)", "Laser.Exit(Enemy)"}));
    EXPECT_TRUE(StepWithLaserAt(0.0f).empty());
}

TEST_F(TriggerContactsTest, DisabledComponentsStillHear) {
    // This disables the recorder component, not the collider, so the contact itself still exists.
    m_enemy.Object().GetComponent<TriggerRecorder>()->SetEnabled(false);
    EXPECT_EQ(StepWithLaserAt(0.0f), (Entries{"Laser.Enter(Enemy)", "Enemy.Enter(Laser)"}));
}

TEST_F(TriggerContactsTest, ContactsRunOnEveryFixedStepOfAFrame) {
    // A frame of 0.06 covers three fixed steps, which appear below as one Enter and two Stay
    // rounds within a single Step call.
    m_runtime.SetFrameDelta(0.06);
    m_laser.Object().GetTransform().SetPosition({});
    m_runtime.Step();
    EXPECT_EQ(m_entries, (Entries{"Laser.Enter(Enemy)", "Enemy.Enter(Laser)", "Laser.Stay(Enemy)", "Enemy.Stay(Laser)",
                                  "Laser.Stay(Enemy)", "Enemy.Stay(Laser)"}));
}

} // namespace
} // namespace engine
