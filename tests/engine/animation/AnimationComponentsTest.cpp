/*
 * Checks that animator and animation components described in JSON resolve their asset paths and
 * pass on their settings when a template is instantiated. The fixture adds two asset sources that
 * know a few fixed paths and answer null for others. Read turns the text into a template, and
 * Instantiate makes the running copy whose state the tests inspect. Bad paths, field names and
 * enum names must fail while the template is being read.
 */
#include "engine/animation/AnimationComponents.h"

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Objects.h"
#include "engine/core/TemplateError.h"
#include "tests/support/InlineTemplateFixture.h"

namespace engine {
namespace {

class AnimationComponentsTest : public test::InlineTemplateFixture {
protected:
    static std::shared_ptr<AnimationClip> Clip(std::string a_name) {
        return std::make_shared<AnimationClip>(AnimationClip{std::move(a_name), 0.5f, AnimationWrapMode::Loop, {}});
    }

    // Kept by the fixture so that a test can compare addresses and see that a copy runs this very
    // controller.
    std::shared_ptr<AnimatorController> m_box{AnimatorController::Parse(
        R"({"name":"Box","layers":[{"name":"Base","states":[{"name":"Idle","length":1,"loop":true}]}]})")};
    // The lambda reads m_box through this, so m_box is declared first: it is built before the
    // source and destroyed after it.
    AssetSource m_controllers{AssetResolver::AddSource<AnimatorController>(
        [this](std::string_view a_path) { return a_path == "Controllers/Box" ? m_box : nullptr; })};
    AssetSource m_clips{
        AssetResolver::AddSource<AnimationClip>([](std::string_view a_path) -> std::shared_ptr<AnimationClip> {
            // Clips are made anew on each lookup, so these tests compare names and not addresses.
            if (a_path == "Clips/Bite") return Clip("Bite");
            if (a_path == "Clips/Pop") return Clip("Pop");
            return nullptr;
        })};
};

TEST_F(AnimationComponentsTest, ATemplateAnimatorRunsItsControllerInEveryCopy) {
    const auto teeth = Read(R"({"components":[{"type":"Animator","fields":{"m_controller":"Controllers/Box",
        "m_updateMode":"UnscaledTime","m_keepStateOnDisable":true}}]})");
    EXPECT_EQ(teeth->GetComponent<Animator>()->Controller(), nullptr) << "the template only holds the asset";
    Animator& copy = *Instantiate(*teeth).GetComponent<Animator>();
    EXPECT_EQ(copy.Controller(), m_box.get());
    EXPECT_EQ(copy.UpdateMode(), AnimatorUpdateMode::UnscaledTime);
    EXPECT_TRUE(copy.KeepStateOnDisable());
    // Scaled time stands still from here, so progress can come from unscaled time alone: 0.25 s of
    // the 1 s Idle state gives 0.25.
    m_runtime.GetClock().SetTimeScale(0.0);
    m_runtime.Step(0.25);
    EXPECT_FLOAT_EQ(copy.GetCurrentAnimatorStateInfo(0).NormalizedTime(), 0.25f);
}

TEST_F(AnimationComponentsTest, ATemplateAnimationHasItsClipsInEveryCopy) {
    const auto teeth =
        Read(R"({"components":[{"type":"Animation","fields":{"m_clip":"Clips/Bite","m_clips":["Clips/Pop"],
        "m_playAutomatically":false}}]})");
    Animation& copy = *Instantiate(*teeth).GetComponent<Animation>();
    // The default clip from m_clip counts along with the one listed in m_clips, 1 + 1 = 2.
    EXPECT_EQ(copy.ClipCount(), 2);
    EXPECT_EQ(copy.DefaultClip(), "Bite");
    EXPECT_NE(copy.GetState("Pop"), nullptr);
    EXPECT_FALSE(copy.PlayAutomatically());
    EXPECT_FALSE(copy.IsPlaying());
}

TEST_F(AnimationComponentsTest, AMissingControllerOrAnUnknownFieldFailsTheTemplate) {
    try {
        (void)Read(R"({"components":[{"type":"Animator","fields":{"m_controller":"Controllers/None"}}]})");
        FAIL() << "read a template whose controller does not exist";
    } catch (const TemplateError& error) {
        // The message has to carry the path, or the author of a template could not tell which
        // asset is missing.
        EXPECT_NE(std::string(error.what()).find("Controllers/None"), std::string::npos) << error.what();
    }
    EXPECT_THROW((void)Read(R"({"components":[{"type":"Animator","fields":{"m_speed":2}}]})"), TemplateError);
    // The field exists, but its text must be one of the known mode names.
    EXPECT_THROW((void)Read(R"({"components":[{"type":"Animator","fields":{"m_updateMode":"Physics"}}]})"),
                 TemplateError);
}

} // namespace
} // namespace engine
