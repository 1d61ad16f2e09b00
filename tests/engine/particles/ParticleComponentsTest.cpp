/*
 * Reads particle components from inline JSON templates and checks that a copy made from one
 * carries the settings, and that faulty settings are refused while reading. Read turns the text
 * into a template and Instantiate makes a scene object from it, whose components are then
 * inspected.
 */
#include "engine/particles/ParticleComponents.h"

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/TemplateError.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "tests/support/InlineTemplateFixture.h"

namespace engine {
namespace {

using ParticleComponentsTest = test::InlineTemplateFixture;

TEST_F(ParticleComponentsTest, ATemplateSystemGivesEveryCopyItsModules) {
    // A range can be written in three ways, all used here: a single number for a constant, a pair
    // such as [0.5,1], or an object with m_min and m_max.
    const auto burst = Read(R"({"components":[{"type":"ParticleSystem","fields":{
        "m_main":{"m_duration":2,"m_loop":false,"m_startLifetime":[0.5,1],"m_startColor":[1,1,1,0.5],
                  "m_simulationSpace":"World","m_playOnAwake":false},
        "m_emission":{"m_rateOverTime":0,"m_bursts":[{"m_time":0,"m_count":{"m_min":2,"m_max":4},"m_cycleCount":3,"m_repeatInterval":0.5}]},
        "m_rotationOverLifetime":{"m_enabled":true,"m_z":8}}},
      {"type":"ParticleSystemRenderer","fields":{"m_flip":[1,1,0]}}]})");
    SceneObject& copy = Instantiate(*burst);
    ParticleSystem& system = *copy.GetComponent<ParticleSystem>();
    EXPECT_FLOAT_EQ(system.Main().m_duration, 2.0f);
    EXPECT_FALSE(system.Main().m_loop);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(system.Main().m_startLifetime, (ParticleRange{0.5f, 1.0f}));
    EXPECT_EQ(system.Main().m_startColor, (Color{1.0f, 1.0f, 1.0f, 0.5f}));
    EXPECT_EQ(system.Main().m_simulationSpace, ParticleSimulationSpace::World);
    EXPECT_FLOAT_EQ(system.Main().m_startSize.m_max, 1.0f) << "settings left out keep their defaults";
    EXPECT_EQ(system.Emission().m_rateOverTime, ParticleRange::Constant(0.0f));
    // ASSERT ends the test here on a mismatch, so the lines below never index an empty list.
    ASSERT_EQ(system.Emission().m_bursts.size(), 1u);
    EXPECT_EQ(system.Emission().m_bursts[0].m_count, (ParticleRange{2.0f, 4.0f}));
    EXPECT_EQ(system.Emission().m_bursts[0].m_cycleCount, 3);
    EXPECT_EQ(system.RotationOverLifetime().m_z, ParticleRange::Constant(8.0f));
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(copy.GetComponent<ParticleSystemRenderer>()->Flip(), (Vector3{1.0f, 1.0f, 0.0f}));
}

TEST_F(ParticleComponentsTest, ASettingAModuleDoesNotHaveFailsTheTemplateWithItsPath) {
    // Caught by hand because the message is examined: it has to name the misspelt key. FAIL covers
    // the case where Read returns normally.
    try {
        (void)Read(R"({"components":[{"type":"ParticleSystem","fields":{"m_main":{"m_durration":2}}}]})");
        FAIL() << "read a module setting that does not exist";
    } catch (const TemplateError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("m_durration"), std::string::npos) << text;
        EXPECT_NE(text.find("no such setting"), std::string::npos) << text;
    }
    // A list with one element is neither a single number nor a pair, so it is refused instead of
    // being taken as a constant.
    EXPECT_THROW(
        (void)Read(R"({"components":[{"type":"ParticleSystem","fields":{"m_emission":{"m_rateOverTime":[1]}}}]})"),
        TemplateError);
}

} // namespace
} // namespace engine
