/*
 * Checks when a query runs the callbacks of its requests and its end callback. Requests begin
 * loading when they are added, but their answers are held back until Start; after that they are
 * passed on, with the end callback last. A started query is kept alive by the events of its
 * listeners, so the last tests watch that this hold is released once the load finishes or is
 * destroyed.
 */
#include "services/assetbundles/AssetBundleQuery.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "tests/services/assetbundles/AssetBundleTestSupport.h"

namespace services {
namespace {

class AssetBundleQueryTest : public test::AssetBundleServiceFixture {
protected:
    AssetBundleQueryTest() { WriteSwatchBundle("sb_c3_s2"); }
};

TEST_F(AssetBundleQueryTest, EndsAtStartWithNoRequests) {
    for (const auto& query : {m_manager.LoadCoordinated(EndRecorder("coordinated")),
                              m_manager.LoadUncoordinated(EndRecorder("uncoordinated"))})
        query->Start();
    // No frame has run: with nothing to wait for, Start calls the end callback itself.
    EXPECT_EQ(m_delivered, (std::vector<std::string>{"coordinated", "uncoordinated"}));
}

TEST_F(AssetBundleQueryTest, RunsNoCallbackBeforeStartThoughItsAssetsLoad) {
    const auto query = m_manager.LoadUncoordinated(EndRecorder("end"));
    query->AddRequest(Swatch("sb_c3_s2", "a")).AddRequest(Swatch("sb_c3_s2", "b"));
    StepUntilAnswered();
    EXPECT_TRUE(m_delivered.empty());
    // The load is complete, so only the absent Start holds the callbacks back.
    EXPECT_TRUE(query->Listeners().at(0)->Finished());

    query->Start();
    // Start delivers the held answers at once, in the order the requests were added, then the end.
    EXPECT_EQ(m_delivered, (std::vector<std::string>{"a", "b", "end"}));
}

TEST_F(AssetBundleQueryTest, AbsorbedEndCallbacksRunAfterTheAbsorbingQuerysOwn) {
    const auto outfit = m_manager.LoadCoordinated(EndRecorder("outfit end"));
    outfit->AddRequest(Swatch("sb_c3_s2", "top"));
    const auto game = m_manager.LoadUncoordinated(EndRecorder("game end"));
    game->AddRequest(Swatch("sb_c3_s2", "power-up")).Absorb(*outfit);
    // One listener is the game query's own, the other came with the absorbed outfit query.
    EXPECT_EQ(game->Listeners().size(), 2u);

    // Only the absorbing query is started; that also sets off the outfit's requests and its end
    // callback.
    game->Start();
    StepUntilAnswered();
    EXPECT_EQ(m_delivered, (std::vector<std::string>{"top", "power-up", "game end", "outfit end"}));
}

TEST_F(AssetBundleQueryTest, EndsAQueryHoldingARequestOfAMissingBundle) {
    engine::LogCapture expectedErrors;
    const auto query = m_manager.LoadUncoordinated(EndRecorder("end"));
    query->AddRequest(Swatch("sb_c3_s2", "present")).AddRequest(Swatch("sb_c9_s9", "missing"));
    query->Start();
    StepUntilAnswered();

    // The missing bundle answers first although it was added second: an uncoordinated query passes
    // answers on as they arrive. The end still waits for both.
    EXPECT_EQ(m_delivered, (std::vector<std::string>{"missing (null)", "present", "end"}));
    EXPECT_EQ(RequestObjectsLeft(), 0);
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "Asset bundle \"sb_c9_s9\" was not loaded"));
}

TEST_F(AssetBundleQueryTest, LetsGoOfAStartedQueryWhoseLoadWasDestroyedBeforeItAnswered) {
    auto query = m_manager.LoadCoordinated(EndRecorder("end"));
    query->AddRequest(Swatch("sb_c3_s2", "a"));
    query->Start();
    const std::weak_ptr<AssetBundleQuery> watched = query;
    // Drops the test's own reference, leaving the listeners' events as the only thing that can
    // keep the query alive.
    query.reset();
    ASSERT_FALSE(watched.expired()) << "a waiting query lives in its listeners' events";

    engine::Destroy(*engine::FindObject("AssetBundleManagerRequest"));
    // Frames have to run for the destruction to take effect. Neither the asset's callback nor the
    // end callback may be called afterwards.
    m_runtime.RunFrames(5);
    EXPECT_TRUE(m_delivered.empty());
    EXPECT_TRUE(watched.expired()) << "the abandoned load dropped the events that held the query";
}

TEST_F(AssetBundleQueryTest, AFinishedQueryIsHeldByNoOneButItsMaker) {
    auto query = m_manager.LoadUncoordinated(EndRecorder("end"));
    query->AddRequest(Swatch("sb_c3_s2", "a"));
    query->Start();
    StepUntilAnswered();
    ASSERT_EQ(m_delivered.back(), "end");
    // The query holds its listeners and their events hold the query. Unless the events let go at
    // the end, that cycle would keep it alive forever; a count of 1 leaves only the local pointer.
    EXPECT_EQ(query.use_count(), 1);
}

} // namespace
} // namespace services
