/*
 * Checks the queue that spreads bundle reading over frames. Jobs added to the system are advanced
 * by the runtime's step, in the order they were added, and draw on one byte budget per frame until
 * they report that they are done. A system that ends with jobs still queued completes their
 * requests without a bundle.
 */
#include "engine/assets/AssetBundleSystem.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/BundleLoadJob.h"
#include "engine/assets/BundleLoadRequest.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "tests/engine/assets/BundleTestSupport.h"

namespace engine {
namespace {

// Reads a_bytes in all, as much per pass as the budget allows, noting what it was offered.
class CountingJob final : public AssetBundleSystem::Job {
public:
    // The pointers lead to the test's own variables, because the system owns the job and the test
    // has to read the results after the job is gone.
    CountingJob(std::size_t a_bytes, std::vector<std::size_t>* a_offered, bool* a_cancelled)
        : m_left(a_bytes), m_offered(a_offered), m_cancelled(a_cancelled) {}

    // The budget is passed by reference and lowered by what was taken, so the next job is offered
    // the remainder. Returning true ends the job.
    [[nodiscard]] bool Advance(std::size_t& a_readBudget) override {
        m_offered->push_back(a_readBudget);
        const std::size_t taken = std::min(a_readBudget, m_left);
        m_left -= taken;
        a_readBudget -= taken;
        return m_left == 0;
    }
    void Cancel() override { *m_cancelled = true; }

private:
    std::size_t m_left;
    std::vector<std::size_t>* m_offered;
    bool* m_cancelled;
};

class AssetBundleSystemTest : public test::RuntimeFixture {
protected:
    AssetBundleSystem& m_system{AssetBundleSystem::Install(m_runtime)};
};

TEST_F(AssetBundleSystemTest, IsInstalledOncePerRuntime) {
    EXPECT_EQ(&AssetBundleSystem::Install(m_runtime), &m_system);
    EXPECT_EQ(&AssetBundleSystem::Current(), &m_system);
}

TEST_F(AssetBundleSystemTest, SharesOneReadBudgetPerFrameAmongTheJobsInOrder) {
    m_system.SetReadBytesPerFrame(100);
    std::vector<std::size_t> first;
    std::vector<std::size_t> second;
    bool cancelled = false;
    m_system.Add(std::make_unique<CountingJob>(150, &first, &cancelled));
    m_system.Add(std::make_unique<CountingJob>(60, &second, &cancelled));
    EXPECT_TRUE(first.empty()) << "nothing runs inside Add";

    m_runtime.Step();
    EXPECT_EQ(first, (std::vector<std::size_t>{100}));
    EXPECT_EQ(second, (std::vector<std::size_t>{0})) << "the first took the whole frame";
    m_runtime.Step();
    EXPECT_EQ(first, (std::vector<std::size_t>{100, 100}));
    // The first job had 50 of its 150 bytes left, so the second is offered the other 50. That
    // leaves it 10 to read in the third frame, where it is offered the full 100.
    EXPECT_EQ(second, (std::vector<std::size_t>{0, 50}));
    m_runtime.Step();
    EXPECT_EQ(second, (std::vector<std::size_t>{0, 50, 100}));
    EXPECT_EQ(m_system.PendingCount(), 0u);
    EXPECT_FALSE(cancelled);
}

TEST_F(AssetBundleSystemTest, TakesABudgetOfNothingAsOneByte) {
    // With a budget of zero, a job such as CountingJob would never finish.
    m_system.SetReadBytesPerFrame(0);
    EXPECT_EQ(m_system.ReadBytesPerFrame(), 1u);
}

TEST(AssetBundleSystemEndTest, CompletesWhatIsStillQueuedWithNothingWhenItEnds) {
    const tests::TemporaryFolder folder;
    const auto request = std::make_shared<BundleLoadRequest>("sb_c3_s2");
    const LogCapture capture;
    {
        // No step runs here, so leaving the scope is what completes the request, which the test's
        // shared pointer keeps alive.
        AssetBundleSystem system;
        system.Add(std::make_unique<BundleLoadJob>(folder.Path() / "sb_c3_s2", request));
    }
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Bundle(), nullptr);
    EXPECT_TRUE(capture.Contains(
        LogLevel::Warning, "Asset bundle \"sb_c3_s2\" was not loaded: the runtime ended before the file was read"));
}

} // namespace
} // namespace engine
