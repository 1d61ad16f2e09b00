/*
 * Checks that a coordinated query holds its callbacks until Start has been called and the last
 * asset has arrived, then runs them in request order with the end callback last. The fixture opens
 * one of three bundles beforehand, so assets arrive in a different order from the requests.
 */
#include "services/assetbundles/CoordinatedAssetBundleQuery.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/services/assetbundles/AssetBundleTestSupport.h"

namespace services {
namespace {

class CoordinatedAssetBundleQueryTest : public test::AssetBundleServiceFixture {
protected:
    CoordinatedAssetBundleQueryTest() {
        for (const char* name : {"first", "second", "third"})
            WriteSwatchBundle(name);
        // The second's bundle is open already, so its asset arrives before the others'.
        m_manager.LoadSingleAsset(Swatch("second", "opened"));
        StepUntilAnswered();
        m_delivered.clear();
    }
};

TEST_F(CoordinatedAssetBundleQueryTest, HoldsEveryCallbackUntilTheLastAssetThenRunsThemInRequestOrder) {
    const auto query = m_manager.LoadCoordinated(EndRecorder("end"));
    query->AddRequest(Swatch("first", "1")).AddRequest(Swatch("second", "2")).AddRequest(Swatch("third", "3"));
    query->Start();

    // One frame brings the asset of the open bundle, while the other two still have files to open.
    m_runtime.Step();
    ASSERT_TRUE(query->Listeners().at(1)->Finished());
    ASSERT_FALSE(query->Listeners().at(0)->Finished());
    EXPECT_TRUE(m_delivered.empty()) << "no callback before every asset has arrived";

    StepUntilAnswered();
    EXPECT_EQ(m_delivered, (std::vector<std::string>{"1", "2", "3", "end"}));
}

TEST_F(CoordinatedAssetBundleQueryTest, CallsEveryoneAtStartWhenAllHaveArrived) {
    const auto query = m_manager.LoadCoordinated(EndRecorder("end"));
    query->AddRequest(Swatch("second", "2")).AddRequest(Swatch("second", "2b"));
    StepUntilAnswered();
    EXPECT_TRUE(m_delivered.empty());

    // Nothing is outstanding, so the callbacks run inside Start, with no frame stepped before the
    // check.
    query->Start();
    EXPECT_EQ(m_delivered, (std::vector<std::string>{"2", "2b", "end"}));
}

} // namespace
} // namespace services
