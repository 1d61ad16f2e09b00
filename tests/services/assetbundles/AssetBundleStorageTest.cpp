/*
 * Exercises the bundle store through the manager and directly: which bundle it closes at its bound
 * of fifteen, when it grows past that bound instead, and how requesters waiting on an entry are
 * answered. Bundle files are written first, then requested, and stepping the runtime carries the
 * loads to their callbacks, which leave labels in m_delivered. The store is shared by the whole
 * process and emptied by the fixture's destructor, which the exact counts here rely on. Eviction
 * goes by the time of the last request, so a test that names the evicted bundle must spread its
 * requests over frames.
 */
#include "services/assetbundles/AssetBundleStorage.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/services/assetbundles/AssetBundleTestSupport.h"

namespace services {
namespace {

// Adds to the shared fixture a way to fill the store in a known order of age, with b0 the oldest.
class AssetBundleStorageTest : public test::AssetBundleServiceFixture {
protected:
    // Opens bundles "b0" … "b<count-1>" through the manager, one per frame, so that each has its own LastUse.
    void OpenBundlesOneAFrame(int a_count) {
        for (int index = 0; index < a_count; ++index) {
            const std::string name = "b" + std::to_string(index);
            WriteSwatchBundle(name);
            m_manager.LoadSingleAsset(Swatch(name, name));
            // The step moves the clock on before the next request; without it the bundles would
            // share one LastUse and no test could say which goes first.
            m_runtime.Step();
        }
        // An entry that is still opening cannot be closed, so the loads are finished before a test
        // counts on eviction.
        StepUntilAnswered();
    }
};

TEST_F(AssetBundleStorageTest, ClosesTheLeastRecentlyRequestedBundleBeyondFifteen) {
    OpenBundlesOneAFrame(15);
    ASSERT_EQ(m_store.Count(), 15u);
    // b0 is requested again, so b1 becomes the least recently requested.
    m_manager.LoadSingleAsset(Swatch("b0", "b0 again"));
    StepUntilAnswered();
    WriteSwatchBundle("b15");

    // Starts after the fill, so that the unload and count lines found below belong to the request
    // for b15.
    const engine::LogCapture capture;
    m_manager.LoadSingleAsset(Swatch("b15", "b15"));
    StepUntilAnswered();

    EXPECT_TRUE(capture.Contains(engine::LogLevel::Log, "Unloaded AB: b1"));
    // One out and one in: 15 - 1 + 1 leaves the count at the bound.
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Log, "Loaded AB: 15/15"));
    EXPECT_FALSE(m_store.Contains("b1"));
    EXPECT_TRUE(m_store.Contains("b0"));
    EXPECT_TRUE(m_store.Contains("b15"));
    EXPECT_EQ(m_store.Count(), 15u);
    // Asks the engine rather than the store, since dropping the entry alone would not show that
    // the bundle was closed.
    EXPECT_EQ(engine::AssetBundle::GetLoaded("b1"), nullptr) << "the evicted bundle is closed";
    EXPECT_EQ(m_delivered.back(), "b15");
}

TEST_F(AssetBundleStorageTest, ReopensAnEvictedBundleFromItsFileWhenNextRequested) {
    // The sixteenth open, b15, finds the store full and pushes out b0, the oldest.
    OpenBundlesOneAFrame(16);
    ASSERT_FALSE(m_store.Contains("b0"));
    m_delivered.clear();

    m_manager.LoadSingleAsset(Swatch("b0", "b0 again"));
    StepUntilAnswered();

    EXPECT_EQ(m_delivered, (std::vector<std::string>{"b0 again"}));
    EXPECT_TRUE(m_store.Contains("b0"));
    // The store held b1 to b15, so taking b0 back costs it b1.
    EXPECT_FALSE(m_store.Contains("b1")) << "the next least recently requested made room";
}

TEST_F(AssetBundleStorageTest, GrowsPastFifteenWhenEveryEntryIsStillOpening) {
    for (int index = 0; index < 16; ++index)
        WriteSwatchBundle("b" + std::to_string(index));
    const engine::LogCapture capture;
    // No frame is stepped between these requests, so not one entry has its bundle when the
    // sixteenth asks for room, and there is nothing to close.
    for (int index = 0; index < 16; ++index)
        m_manager.LoadSingleAsset(Swatch("b" + std::to_string(index), "b"));

    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Capacity exceeded with unloaded bundles!"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Log, "Loaded AB: 16/15"));
    EXPECT_EQ(m_store.Count(), 16u);
    // Stepping comes after the checks above, because they describe the store while its entries are
    // still opening.
    StepUntilAnswered();
    EXPECT_EQ(m_delivered.size(), 16u) << "every request is still answered";
}

TEST_F(AssetBundleStorageTest, KeepsABundleOpenWhileALoadStillReadsItsAsset) {
    OpenBundlesOneAFrame(15);
    // The mark alone must protect b0: its LastUse is not renewed, so by age it would be the one to
    // go.
    AssetBundleStorage::Reading reading = m_store.StartReading("b0"); // b0 stays the least recently requested
    WriteSwatchBundle("b15");
    m_manager.LoadSingleAsset(Swatch("b15", "b15"));
    StepUntilAnswered();

    EXPECT_TRUE(m_store.Contains("b0"));
    EXPECT_NE(engine::AssetBundle::GetLoaded("b0"), nullptr) << "the read asset is still there to take";
    EXPECT_FALSE(m_store.Contains("b1")) << "the next least recently requested made room";

    m_store.EndReading(reading);
    m_store.EndReading(reading); // a second end ends nothing more
    // The store now holds b0 and b2 to b15. With its reading ended, b0 is both the oldest and free
    // to close, so b16 takes its place.
    WriteSwatchBundle("b16");
    m_manager.LoadSingleAsset(Swatch("b16", "b16"));
    StepUntilAnswered();
    EXPECT_FALSE(m_store.Contains("b0"));
    EXPECT_EQ(m_store.Count(), 15u);
}

TEST_F(AssetBundleStorageTest, GrowsPastFifteenWithAWarningWhenEveryLoadedEntryIsBeingRead) {
    OpenBundlesOneAFrame(15);
    std::vector<AssetBundleStorage::Reading> readings;
    // Marks each of the fifteen loaded entries, which leaves no candidate for closing although
    // their bundles are open.
    for (int index = 0; index < 15; ++index)
        readings.push_back(m_store.StartReading("b" + std::to_string(index)));
    WriteSwatchBundle("b15");

    const engine::LogCapture capture;
    m_manager.LoadSingleAsset(Swatch("b15", "b15"));
    StepUntilAnswered();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning,
                                 "Capacity exceeded with bundles still opening or being "
                                 "read; the store grows past its bound until their loads end"));
    EXPECT_EQ(m_store.Count(), 16u);
    EXPECT_EQ(m_delivered.back(), "b15");
    for (AssetBundleStorage::Reading& reading : readings)
        m_store.EndReading(reading);
}

TEST_F(AssetBundleStorageTest, ALoadReadsFromItsEntryUntilItHasItsAsset) {
    WriteSwatchBundle("b0");
    m_manager.LoadSingleAsset(Swatch("b0", "first"));
    StepUntilAnswered();
    // No step follows before the check: the open bundle answers at once, but its asset arrives in
    // a later frame, and in that gap the entry must count as being read.
    m_manager.LoadSingleAsset(Swatch("b0", "second"));
    ASSERT_NE(m_store.Find("b0"), nullptr);
    EXPECT_TRUE(m_store.Find("b0")->BeingRead()) << "the held bundle answered, its asset not yet read";
    StepUntilAnswered();
    EXPECT_EQ(m_delivered.back(), "second");
    EXPECT_FALSE(m_store.Find("b0")->BeingRead());
}

TEST_F(AssetBundleStorageTest, OpensTheFileOnceForTwoRequestsOfOneFrame) {
    WriteSwatchBundle("sb_c3_s2");
    const engine::LogCapture capture;
    m_manager.LoadSingleAsset(Swatch("sb_c3_s2", "first"));
    m_manager.LoadSingleAsset(Swatch("sb_c3_s2", "second"));
    // The first request made the entry; its bundle has not arrived, so the second must join it
    // instead of opening the file again.
    ASSERT_FALSE(m_store.Find("sb_c3_s2")->Loaded()) << "the second request waits on the entry";
    StepUntilAnswered();

    EXPECT_EQ(m_delivered, (std::vector<std::string>{"first", "second"}));
    // This line is logged as an entry is made, even before its bundle arrives, so a second one
    // would betray a second open.
    int opened = 0;
    for (const engine::LogEntry& entry : capture.Entries())
        opened += entry.m_text.starts_with("Loaded AB: ") ? 1 : 0;
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(capture.Contains("Loaded AB: 1/15"));
}

// The entry lets its waiting requesters go as it answers them: an update that came twice (a second open
// of the same name) must not hand the bundle to a requester a second time.
TEST_F(AssetBundleStorageTest, AWaitingRequesterIsAnsweredOnceEvenWhenTheEntryIsUpdatedAgain) {
    WriteSwatchBundle("sb_c3_s2");
    const std::shared_ptr<engine::AssetBundle> bundle = Open("sb_c3_s2");
    // A null bundle makes an entry that is still opening, so the requester below is queued instead
    // of being called at once.
    ASSERT_NE(m_store.AddAssetBundle("opening", nullptr), nullptr);
    int answers = 0;
    m_store.CallBundleWhenPossible("opening", [&answers](const auto&) { ++answers; });

    m_store.UpdateAssetBundle("opening", bundle);
    m_store.UpdateAssetBundle("opening", bundle);

    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(m_store.Find("opening")->Loaded());
}

TEST_F(AssetBundleStorageTest, LastUseIsTheTimeOfTheLastRequestNotOfTheOpen) {
    WriteSwatchBundle("sb_c3_s2");
    m_runtime.AdvanceSeconds(1.0);
    m_manager.LoadSingleAsset(Swatch("sb_c3_s2", "first"));
    const float created = m_store.Find("sb_c3_s2")->LastUse();
    StepUntilAnswered();
    // Compared exactly, because the finished open must leave the value untouched.
    EXPECT_EQ(m_store.Find("sb_c3_s2")->LastUse(), created);

    m_runtime.AdvanceSeconds(2.0);
    m_manager.LoadSingleAsset(Swatch("sb_c3_s2", "second"));
    EXPECT_FLOAT_EQ(m_store.Find("sb_c3_s2")->LastUse(), engine::Time::TimeSinceStart());
    // The clock moved at least 2 s between the requests; asking for more than 1.5 leaves room for
    // float rounding.
    EXPECT_GT(m_store.Find("sb_c3_s2")->LastUse(), created + 1.5f);
}

TEST_F(AssetBundleStorageTest, RefusesANameAlreadyHeldAndABundleHeldUnderAnotherName) {
    WriteSwatchBundle("sb_c3_s2");
    const std::shared_ptr<engine::AssetBundle> bundle = Open("sb_c3_s2");
    ASSERT_NE(bundle, nullptr);
    ASSERT_NE(m_store.AddAssetBundle("first", bundle), nullptr);

    const engine::LogCapture capture;
    // The name is looked at first. The same bundle under it gives one message, a different one
    // (null here) another, and only a free name leads to the search for the bundle under other
    // names.
    EXPECT_EQ(m_store.AddAssetBundle("first", bundle), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                                 "There's a asset bundle entry with that name and the exact same asocited asset "
                                 "bundle. Did you use the function 'Contains'?"));
    EXPECT_EQ(m_store.AddAssetBundle("first", nullptr), nullptr);
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Error,
                         "There's a asset bundle entry with that name but a different asocciated asset bundle."));
    EXPECT_EQ(m_store.AddAssetBundle("second", bundle), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                                 "Somehow you're trying to add an asset bundle already stored under another name."));
    EXPECT_EQ(m_store.Count(), 1u);
}

TEST_F(AssetBundleStorageTest, ReportsRequestsAndUpdatesForNamesItDoesNotHold) {
    const engine::LogCapture capture;
    bool called = false;
    // With no entry to wait on, the requester is dropped with an error rather than kept for a
    // later open.
    m_store.CallBundleWhenPossible("nothing", [&called](const auto&) { called = true; });
    // One call yields two errors: the null bundle does not end the update before the name is
    // looked up.
    m_store.UpdateAssetBundle("nothing", nullptr);

    EXPECT_FALSE(called);
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Error, "The asset bundle storage doesn't contain this asset bundle"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Trying to update asset bundle with null"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Trying to update a non-existing asset bundle name"));
}

} // namespace
} // namespace services
