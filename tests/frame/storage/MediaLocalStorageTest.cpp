/*
 * Checks how a picture, a backend::Resource made of a key and bytes, is kept in the preferences
 * store as JSON and rebuilt on reading. Tests save through MediaLocalStorage and compare the
 * stored text or the resource that comes back, or plant a broken entry through engine::Preferences
 * and expect the read to throw.
 */
#include "frame/storage/MediaLocalStorage.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/JsonError.h"
#include "engine/storage/Preferences.h"
#include "tests/support/InstalledPreferences.h"

namespace frame {
namespace {

class MediaLocalStorageTest : public testing::Test {
protected:
    tests::InstalledPreferences m_preferences;
    MediaLocalStorage m_storage;
    // Mixes a byte above 127, a zero and the maximum 255, so sign errors or stopping at a zero
    // would change the result.
    const std::vector<std::uint8_t> m_bytes{0x89, 'P', 'N', 'G', 0, 255};
};

TEST_F(MediaLocalStorageTest, BytesAreStoredAsAnArrayOfNumbers) {
    m_storage.Save("u1", backend::Resource("u1", {0, 7, 255}));

    EXPECT_EQ(engine::Preferences::GetString("u1"), R"({"key":"u1","binary":[0,7,255]})");
}

TEST_F(MediaLocalStorageTest, GetGivesThePictureUnderTheLookupKey) {
    // The resource's own key differs from the storage key on purpose: the one passed to Get must
    // win in the result.
    m_storage.Save("upload-42", backend::Resource("stale-key", m_bytes));

    const std::optional<backend::Resource> back = m_storage.Get("upload-42");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Key(), "upload-42");
    EXPECT_EQ(back->Binary(), m_bytes);
    EXPECT_TRUE(back->HasContent());
}

TEST_F(MediaLocalStorageTest, AbsentKeyGivesNothing) {
    EXPECT_EQ(m_storage.Get("absent"), std::nullopt);
    EXPECT_FALSE(m_storage.Contains("absent"));
}

TEST_F(MediaLocalStorageTest, SaveAndRemoveFlushTheStore) {
    m_storage.Save("flushed-picture", backend::Resource("flushed-picture", m_bytes));
    EXPECT_TRUE(m_preferences.MainFileHolds("flushed-picture"));

    engine::Preferences::SetString("pending", "pending-before-remove");
    // The key has no entry, yet Remove must still flush the pending write.
    m_storage.Remove("never-stored");
    EXPECT_TRUE(m_preferences.MainFileHolds("pending-before-remove"));

    m_storage.Remove("flushed-picture");
    EXPECT_FALSE(m_storage.Contains("flushed-picture"));
}

TEST_F(MediaLocalStorageTest, ACorruptedEntryThrows) {
    // 300 does not fit a byte (0 to 255), so the read must fail and not wrap it to 44.
    engine::Preferences::SetString("u1", R"({"key":"u1","binary":[300]})");

    EXPECT_THROW(static_cast<void>(m_storage.Get("u1")), engine::json::JsonError);
}

} // namespace
} // namespace frame
