/*
 * Checks that an uncoordinated query runs each callback as soon as its asset is there and Start
 * has been called, with the end callback after the last. The fixture leaves one bundle open and
 * one closed, which makes arrival order differ from request order.
 */
#include "services/assetbundles/UncoordinatedAssetBundleQuery.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/services/assetbundles/AssetBundleTestSupport.h"

namespace services {
namespace {

class UncoordinatedAssetBundleQueryTest : public test::AssetBundleServiceFixture {
protected:
    UncoordinatedAssetBundleQueryTest() {
        for (const char* name : {"open", "closed"})
            WriteSwatchBundle(name);
        m_manager.LoadSingleAsset(Swatch("open", "opened"));
        StepUntilAnswered();
        m_delivered.clear();
    }
};

TEST_F(UncoordinatedAssetBundleQueryTest, RunsArrivedCallbacksAtStartAndTheRestAsTheyArriveThenTheEnd) {
    const auto query = m_manager.LoadUncoordinated(EndRecorder("end"));
    query->AddRequest(Swatch("closed", "3")).AddRequest(Swatch("open", "1")).AddRequest(Swatch("open", "2"));
    // Enough for the two assets of the open bundle, not for the closed one, though it was
    // requested first.
    m_runtime.Step();
    ASSERT_FALSE(query->Listeners().at(0)->Finished());
    ASSERT_TRUE(query->Listeners().at(2)->Finished());

    query->Start();
    EXPECT_EQ(m_delivered, (std::vector<std::string>{"1", "2"})) << "the two that arrived run during Start";

    StepUntilAnswered();
    EXPECT_EQ(m_delivered, (std::vector<std::string>{"1", "2", "3", "end"}));
}

TEST_F(UncoordinatedAssetBundleQueryTest, RunsEachCallbackAsItsAssetArrives) {
    const auto query = m_manager.LoadUncoordinated(EndRecorder("end"));
    query->AddRequest(Swatch("closed", "slow")).AddRequest(Swatch("open", "fast"));
    query->Start();
    // Start alone delivers nothing here: no frame has passed since the requests, so even the open
    // bundle's asset is outstanding.
    EXPECT_TRUE(m_delivered.empty());

    m_runtime.Step();
    EXPECT_EQ(m_delivered, (std::vector<std::string>{"fast"}));
    StepUntilAnswered();
    EXPECT_EQ(m_delivered, (std::vector<std::string>{"fast", "slow", "end"}));
}

} // namespace
} // namespace services
