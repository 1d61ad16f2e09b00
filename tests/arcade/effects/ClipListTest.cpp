// The random pick of a sound set.
#include "arcade/effects/ClipList.h"

#include <memory>

#include <gtest/gtest.h>

#include "arcade/ArcadeScreens.h"
#include "arcade/recycle/RecycleCollections.h"
#include "engine/core/Objects.h"
#include "tapgame/frame/TapGameClips.h"
#include "tests/support/InlineTemplateFixture.h"

namespace arcade {
namespace {

// Tests the random choice from a set of clips, and the way a template fills such sets and single
// music fields. This helper makes references that already hold a loaded clip, so the first test
// needs no resources, while the template test goes through the installed clips by path.
engine::AssetRef<engine::AudioClip> Named(const char* a_name) {
    return {a_name, std::make_shared<engine::AudioClip>(engine::AudioClip{a_name, 1.0f})};
}

TEST(ClipListTest, AnEmptySetIsSilentAndEveryDrawComesFromTheSet) {
    EXPECT_EQ(RandomClip({}), nullptr);
    const ClipList shots{Named("Shot1"), Named("Shot2")};
    bool drewFirst = false;
    bool drewSecond = false;
    // With two equally likely clips, the chance that 64 draws miss one of them is 2 in 2^64, so a
    // failure here points to the pick and not to bad luck.
    for (int draw = 0; draw < 64; ++draw) {
        const auto clip = RandomClip(shots);
        // Pointers are compared, not names: the pick must hand out the very clip the set holds.
        ASSERT_TRUE(clip == shots[0].Shared() || clip == shots[1].Shared());
        drewFirst = drewFirst || clip == shots[0].Shared();
        drewSecond = drewSecond || clip == shots[1].Shared();
    }
    EXPECT_TRUE(drewFirst && drewSecond) << "64 draws never picked one of two clips";
}

class SoundCollectionTemplateTest : public engine::test::InlineTemplateFixture {
protected:
    // Reading the template needs both calls first: one makes the component types known, the other
    // provides the clips behind the paths.
    SoundCollectionTemplateTest() {
        RegisterArcadeScreens();
        tapgame::TapGameClips::Install();
    }
};

TEST_F(SoundCollectionTemplateTest, TemplatesFillTheSharedMusicFieldsAndTheSoundSets) {
    // A music field takes one path and a sound set takes a list of paths. The bio set is left out
    // on purpose, to check below that a missing field gives an empty set.
    const auto tree = Read(R"({"components": [
        {"type": "RecycleMusicCollection", "fields": {"m_briefingTheme": "Audio/TapGame/BriefingTheme",
                                                      "m_musicMain": "Audio/TapGame/MusicMain"}},
        {"type": "RecycleSoundCollection", "fields": {"m_glassTrash": ["Audio/TapGame/RegularTap",
                                                                       "Audio/TapGame/BoostedTap"]}}]})");
    engine::SceneObject& live = engine::Instantiate(*tree);
    const auto& music = *live.GetComponent<RecycleMusicCollection>();
    // The clip pointer is checked before it is followed; the clip's name is the last part of its
    // path.
    ASSERT_NE(music.BriefingTheme().Shared(), nullptr);
    EXPECT_EQ(music.BriefingTheme()->name, "BriefingTheme");
    EXPECT_EQ(music.MusicMain()->name, "MusicMain");
    const auto& sounds = *live.GetComponent<RecycleSoundCollection>();
    ASSERT_EQ(sounds.GlassTrash().size(), 2u);
    // The set keeps the order of the template's list, so index 1 is the second path.
    EXPECT_EQ(sounds.GlassTrash()[1]->name, "BoostedTap");
    EXPECT_TRUE(sounds.BioTrash().empty());
    EXPECT_EQ(RandomClip(sounds.BioTrash()), nullptr) << "a set the template leaves empty stays silent";
}

} // namespace
} // namespace arcade
