/*
 * Checks how a bundle name becomes a path under the root set by SetRoot, and that an unusable name
 * or a cleared root gives nullopt.
 */
#include "engine/assets/StreamingAssets.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class StreamingAssetsTest : public testing::Test {
protected:
    // The root is static and would outlive the test, so it is cleared for the next one.
    ~StreamingAssetsTest() override { StreamingAssets::SetRoot({}); }
};

TEST_F(StreamingAssetsTest, PlacesABundleInTheBundlesFolderUnderItsName) {
    StreamingAssets::SetRoot("assets");
    EXPECT_EQ(StreamingAssets::BundlesFolder(), std::filesystem::path("assets/AssetBundles"));
    EXPECT_EQ(StreamingAssets::BundlePath("sb_c3_s2"), std::filesystem::path("assets/AssetBundles/sb_c3_s2"));
}

TEST_F(StreamingAssetsTest, GivesNoPathForANameThatCouldLeaveTheFolderOrWithoutARoot) {
    StreamingAssets::SetRoot("assets");
    EXPECT_EQ(StreamingAssets::BundlePath("../Preferences.sqlite"), std::nullopt);
    EXPECT_EQ(StreamingAssets::BundlePath("/etc/passwd"), std::nullopt);
    // The name is valid here, so nullopt can come from the cleared root alone.
    StreamingAssets::SetRoot({});
    EXPECT_EQ(StreamingAssets::BundlePath("sb_c3_s2"), std::nullopt);
}

} // namespace
} // namespace engine
