/*
 * Serves a small table of clips as an asset folder and requests them by path through
 * AssetResolver. The path after the folder prefix picks the table entry, and the fixture's maker
 * turns it into a clip while counting its calls, which shows when an instance is made and when it
 * is reused.
 */
#include "engine/core/AssetFolder.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Clip {
    std::string m_name;
    float m_seconds{};
};

struct ClipEntry {
    std::string_view m_name;
    float m_seconds{};
};

constexpr std::array<ClipEntry, 2> CLIPS{{{"Win", 2.0f}, {"Lose", 1.5f}}};

class AssetFolderTest : public testing::Test {
protected:
    int m_made{};
    const AssetSource m_source{ServeAssetFolder<Clip>("Audio/Folder/", CLIPS, [this](const ClipEntry& a_entry) {
        // Counts instances made, not requests: asking twice for Lose leaves it at 1, and the first
        // request for Win raises it to 2.
        ++m_made;
        return std::make_shared<Clip>(Clip{std::string(a_entry.m_name), a_entry.m_seconds});
    })};
};

TEST_F(AssetFolderTest, MakesAnEntryOnItsFirstRequestAndAnswersTheSameInstanceAfter) {
    const std::shared_ptr<Clip> lose = AssetResolver::Resolve<Clip>("Audio/Folder/Lose");

    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->m_name, "Lose");
    EXPECT_FLOAT_EQ(lose->m_seconds, 1.5f);
    EXPECT_EQ(AssetResolver::Resolve<Clip>("Audio/Folder/Lose"), lose);
    EXPECT_EQ(m_made, 1);
    EXPECT_NE(AssetResolver::Resolve<Clip>("Audio/Folder/Win"), lose);
    EXPECT_EQ(m_made, 2);
}

TEST_F(AssetFolderTest, AnswersNothingOutsideTheFolderOrForANameTheTableLacks) {
    EXPECT_EQ(AssetResolver::Resolve<Clip>("Audio/Folder/Draw"), nullptr);
    EXPECT_EQ(AssetResolver::Resolve<Clip>("Audio/Other/Win"), nullptr);
    // The bare prefix leaves an empty name, which matches no entry.
    EXPECT_EQ(AssetResolver::Resolve<Clip>("Audio/Folder/"), nullptr);
    EXPECT_EQ(AssetResolver::Resolve<Clip>("Win"), nullptr);
    // A failed lookup must not reach the maker.
    EXPECT_EQ(m_made, 0);
}

} // namespace
} // namespace engine
