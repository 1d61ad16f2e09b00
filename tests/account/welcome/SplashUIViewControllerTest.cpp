// The splash's timers: the intro at once, the mascot's sound at the audio delay, and the next scene's
// load two seconds after the start.
#include "account/welcome/SplashUIViewController.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "account/AccountScreens.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/EngineComponents.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/TemplateReader.h"
#include "engine/json/Json.h"
#include "tests/support/EngineRuntimeFixture.h"

namespace account {
namespace {

// Runs the splash controller from a small inline template and follows its timers frame by frame up
// to the scene change. The fixture registers the component types and an empty target scene, builds
// the object tree and gives both audio sources a clip. The test then advances in steps that stop
// just before and just after each expected moment.
constexpr const char* NEXT_SCENE = "SplashTestNextScene";

class SplashUIViewControllerTest : public tests::EngineRuntimeFixture {
protected:
    SplashUIViewControllerTest() {
        // Both registrations come before the template is read, because its JSON refers to
        // components by type name.
        engine::RegisterEngineComponents();
        RegisterAccountScreens();
        engine::SceneRegistry::Register(NEXT_SCENE, [](engine::Scene&) {});
        // The clip fields name the child objects "Intro" and "Pimbo", so the children must keep
        // these names for the controller and for the Find calls below.
        const auto splash = engine::TemplateReader::Read(engine::json::Parse(R"({
            "components": [{"type": "SplashUIViewController", "fields": {
                "introClip": "Intro", "pimboClip": "Pimbo", "audioDelay": 1.5, "sceneToLoad": "SplashTestNextScene"}}],
            "children": [{"name": "Intro", "components": [{"type": "AudioSource"}]},
                         {"name": "Pimbo", "components": [{"type": "AudioSource"}]}]})"),
                                                         "Tests/Splash", "Splash", &engine::Resources::Load);
        engine::SceneObject& object = engine::Instantiate(*splash);
        m_intro = object.Find("Intro")->GetComponent<engine::AudioSource>();
        m_pimbo = object.Find("Pimbo")->GetComponent<engine::AudioSource>();
        // Ten seconds is longer than the whole test, so neither clip can run out while IsPlaying
        // is checked.
        m_intro->SetClip(std::make_shared<const engine::AudioClip>(engine::AudioClip{"intro", 10.0f}));
        m_pimbo->SetClip(std::make_shared<const engine::AudioClip>(engine::AudioClip{"pimbo", 10.0f}));
    }
    // The scene registry is static and outlives the fixture, so the test's scene has to be taken
    // out again.
    ~SplashUIViewControllerTest() override { engine::SceneRegistry::Unregister(NEXT_SCENE); }

    // Frames of a hundredth of a second.
    void Advance(double a_seconds) {
        for (int frame = 0; frame < static_cast<int>(a_seconds * 100.0 + 0.5); ++frame)
            m_runtime.Step(0.01);
    }

    engine::AudioSource* m_intro{};
    engine::AudioSource* m_pimbo{};
};

TEST_F(SplashUIViewControllerTest, PlaysTheIntroThenTheMascotThenLoadsTheNextScene) {
    Advance(0.01);
    EXPECT_TRUE(m_intro->IsPlaying());
    EXPECT_FALSE(m_pimbo->IsPlaying());
    // This brings the count to 148 frames, or 1.48 s, just short of the 1.5 s delay; the next four
    // reach 1.52 s.
    Advance(1.47);
    EXPECT_FALSE(m_pimbo->IsPlaying());
    Advance(0.04);
    EXPECT_TRUE(m_pimbo->IsPlaying());
    // The clock now stands at 1.97 s, before the load at 2 s, and the last five frames take it to
    // 2.02 s.
    Advance(0.45);
    EXPECT_NE(m_runtime.ActiveScene().Name(), NEXT_SCENE);
    Advance(0.05);
    EXPECT_EQ(m_runtime.ActiveScene().Name(), NEXT_SCENE);
}

} // namespace
} // namespace account
