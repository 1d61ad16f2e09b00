/*
 * Loads audio components from JSON templates and inspects the copies made from them. Read turns
 * the text into a template and resolves clip paths through the source plugged in by the fixture;
 * Instantiate then makes the object whose AudioSource is examined.
 */
#include "engine/audio/AudioComponents.h"

#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/TemplateError.h"
#include "tests/support/InlineTemplateFixture.h"

namespace engine {
namespace {

class AudioComponentsTest : public test::InlineTemplateFixture {
protected:
    // Declared before m_clips because the loader reads it: members end in reverse order, so the
    // source is unplugged before the clip goes.
    std::shared_ptr<AudioClip> m_close{std::make_shared<AudioClip>(AudioClip{"close", 0.8f})};
    AssetSource m_clips{AssetResolver::AddSource<AudioClip>(
        [this](std::string_view a_path) { return a_path == "Sounds/Close" ? m_close : nullptr; })};
};

TEST_F(AudioComponentsTest, ATemplateSourceGivesEveryCopyItsClipAndSettingsInRange) {
    const auto doors = Read(R"({"components":[{"type":"AudioListener"},{"type":"AudioSource","fields":{
        "m_clip":"Sounds/Close","m_volume":2,"m_pitch":0.5,"m_loop":true,"m_playOnAwake":false,"m_spatialBlend":1}}]})");
    SceneObject& copy = Instantiate(*doors);
    AudioSource& source = *copy.GetComponent<AudioSource>();
    EXPECT_EQ(source.Clip(), m_close);
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f) << "a volume above 1 is brought into range";
    EXPECT_FLOAT_EQ(source.Pitch(), 0.5f);
    EXPECT_TRUE(source.Loop());
    EXPECT_FLOAT_EQ(source.SpatialBlend(), 1.0f);
    EXPECT_FALSE(source.IsPlaying()) << "not playing on awake";
    EXPECT_NE(copy.GetComponent<AudioListener>(), nullptr);
}

TEST_F(AudioComponentsTest, ASourceThatPlaysOnAwakePlaysWhenItsCopyIsMade) {
    // The template leaves out m_playOnAwake, so this relies on the default being true.
    const auto doors = Read(R"({"components":[{"type":"AudioSource","fields":{"m_clip":"Sounds/Close"}}]})");
    EXPECT_TRUE(Instantiate(*doors).GetComponent<AudioSource>()->IsPlaying());
}

TEST_F(AudioComponentsTest, AClipThatDoesNotExistFailsTheTemplate) {
    // The loader answers null for this path and Read itself throws, so a missing clip is found
    // before a copy is made.
    EXPECT_THROW((void)Read(R"({"components":[{"type":"AudioSource","fields":{"m_clip":"Sounds/Open"}}]})"),
                 TemplateError);
}

} // namespace
} // namespace engine
