/*
 * Tests a picture cache that keeps each picture, and an index of them all, as entries of the
 * preference store. The index is ordered by use: a save or a hit puts its key last, and when a
 * bound is passed entries go from the front. Several tests change the store behind the cache's
 * back, to show that damaged or vanished entries read as misses and are cleared away.
 */
#include "backend/media/MediaCache.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "tests/support/InstalledPreferences.h"

namespace backend {
namespace {

// Every byte is the same, so two pictures are equal when key and size agree. The size is what
// counts towards the byte bound.
Resource Picture(const std::string& a_key, std::size_t a_size = 10) {
    return Resource(a_key, std::vector<std::uint8_t>(a_size, 7));
}

class MediaCacheTest : public testing::Test {
protected:
    // A fixed clock lets a test compare an entry's time stamp exactly. TearDown resets it so that
    // the fixed time does not leak into other tests.
    void SetUp() override { engine::DeviceClock::Set(engine::DeviceClock::FromUnixMilliseconds(1767225600000)); }
    void TearDown() override { engine::DeviceClock::Reset(); }

    // Keys in index order, the next one to be forgotten first.
    [[nodiscard]] std::vector<std::string> IndexKeys() const {
        std::vector<std::string> keys;
        const CachedResources index = m_cache.Index();
        for (const DatedResource& entry : index.Resources())
            keys.push_back(entry.Key());
        return keys;
    }

    // Declared before m_cache, so the preference store is in place before the cache is built and
    // until after it is destroyed.
    tests::InstalledPreferences m_preferences;
    MediaCache m_cache{MediaCacheSettings{.m_maxPictures = 3, .m_maxBytes = 100}};
};

TEST_F(MediaCacheTest, KeepsAPictureUnderItsKeyAndListsItStampedNow) {
    m_cache.Save(Picture("u-1", 12));

    EXPECT_EQ(m_cache.Get("u-1"), Picture("u-1", 12));
    EXPECT_EQ(m_cache.Index().Resources(), (std::vector<DatedResource>{{"u-1", 1767225600000.0, 12}}));
    EXPECT_TRUE(engine::Preferences::HasKey("cachedResources"));
}

TEST_F(MediaCacheTest, ForgetsTheLeastRecentlyUsedPictureBeyondThePictureBound) {
    m_cache.Save(Picture("a"));
    m_cache.Save(Picture("b"));
    m_cache.Save(Picture("c"));
    ASSERT_TRUE(m_cache.Get("a")); // now the most recent

    // The Get has turned a, b, c into b, c, a. A fourth picture passes the bound of 3, so b goes
    // from the front.
    m_cache.Save(Picture("d"));

    EXPECT_EQ(IndexKeys(), (std::vector<std::string>{"c", "a", "d"}));
    EXPECT_FALSE(m_cache.Get("b"));
    EXPECT_FALSE(engine::Preferences::HasKey(MediaCache::PictureKey("b")));
    EXPECT_TRUE(m_cache.Get("a") && m_cache.Get("c") && m_cache.Get("d"));
}

TEST_F(MediaCacheTest, ForgetsTheOldestPicturesBeyondTheByteBound) {
    m_cache.Save(Picture("a", 40));
    m_cache.Save(Picture("b", 40));

    // 40 + 40 + 50 is 130, over the bound of 100; dropping a alone brings it to 90, so b stays.
    m_cache.Save(Picture("c", 50));

    EXPECT_EQ(IndexKeys(), (std::vector<std::string>{"b", "c"}));
    EXPECT_FALSE(m_cache.Get("a"));
}

TEST_F(MediaCacheTest, APictureLargerThanTheByteBoundIsNotKept) {
    const engine::LogCapture log;
    m_cache.Save(Picture("a", 40));

    // One byte over the whole bound: no amount of forgetting would make room, so a is left where
    // it was.
    m_cache.Save(Picture("huge", 101));

    EXPECT_FALSE(m_cache.Get("huge"));
    EXPECT_EQ(IndexKeys(), (std::vector<std::string>{"a"}));
}

TEST_F(MediaCacheTest, SavingAKeyAgainReplacesItsPictureAndEntry) {
    m_cache.Save(Picture("a", 10));
    m_cache.Save(Picture("b", 10));

    m_cache.Save(Picture("a", 20));

    // The replaced key moves to the end and is listed once.
    EXPECT_EQ(IndexKeys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(m_cache.Get("a"), Picture("a", 20));
}

TEST_F(MediaCacheTest, RemoveForgetsThePictureAndItsEntry) {
    m_cache.Save(Picture("a"));

    m_cache.Remove("a");

    EXPECT_FALSE(m_cache.Get("a"));
    EXPECT_TRUE(IndexKeys().empty());
}

TEST_F(MediaCacheTest, ADamagedPictureReadsAsAMissAndIsDropped) {
    const engine::LogCapture log;
    m_cache.Save(Picture("a"));
    engine::Preferences::SetString(MediaCache::PictureKey("a"), "{not json");

    // The failed read does the cleaning itself, so the two checks below depend on this call coming
    // first.
    EXPECT_FALSE(m_cache.Get("a"));
    EXPECT_FALSE(engine::Preferences::HasKey(MediaCache::PictureKey("a")));
    EXPECT_TRUE(IndexKeys().empty());
}

TEST_F(MediaCacheTest, ADamagedIndexStartsAfresh) {
    const engine::LogCapture log;
    engine::Preferences::SetString("cachedResources", "[1,2");

    // The unreadable index counts as empty, so the save goes through and lists only its own key.
    m_cache.Save(Picture("a"));

    EXPECT_EQ(IndexKeys(), (std::vector<std::string>{"a"}));
}

TEST_F(MediaCacheTest, AnEntryWithoutItsPictureIsAMissAndLeavesTheIndex) {
    m_cache.Save(Picture("a"));
    engine::Preferences::DeleteKey(MediaCache::PictureKey("a"));

    EXPECT_FALSE(m_cache.Get("a"));
    EXPECT_TRUE(IndexKeys().empty());
}

TEST(MediaCacheKeyTest, PicturesLiveUnderAPrefixWithEveryUnusualCharacterEscaped) {
    EXPECT_EQ(MediaCache::PictureKey("u-17_AbZ9"), "cachedResources/u-17_AbZ9");
    EXPECT_EQ(MediaCache::PictureKey("../x"), "cachedResources/%2E%2E%2Fx");
    // The percent sign is escaped too, as %25. Otherwise the id "a%2Fb" would get the same key as
    // the id "a/b".
    EXPECT_EQ(MediaCache::PictureKey("a%2Fb"), "cachedResources/a%252Fb");
    EXPECT_EQ(MediaCache::PictureKey(std::string("a\0b", 3)), "cachedResources/a%00b");
    EXPECT_EQ(MediaCache::PictureKey(""), "cachedResources/");
}

} // namespace
} // namespace backend
