// End-to-end: a new player drags, equips and swaps power-ups in the trunk picker and fills accessory slots
// behind its tabs, over the local backend, on the picker's own controls.

#include <gtest/gtest.h>

#include "tests/e2e/PlayerProcess.h"

namespace tests {
namespace {

TEST(PlayerTrunkTest, ThePickerHandsBackWhatThePlayerDraggedEquippedAndSwapped) {
    const PlayerRun run =
        PlayerProcess::RunScript("trunk.pimbo", {"--scene", "tests/e2e/scenes/Trunk", "--language", "English"});

    EXPECT_EQ(run.m_exitCode, 0) << run.Text();
    EXPECT_FALSE(run.Contains("expect: FAILED")) << run.Text();
    // Samurai equipped from its detail into slot 2, then swapped with the Bazooka of slot 0.
    const std::size_t powerUps = run.IndexOf("log: trunk continue: 2/4/1 x2, 2/3/1 x2, 2/1/1 x2, -");
    // The pet dropped on the Bottom slot fills the Pet slot; the locked list ignores a second top.
    const std::size_t accessories = run.IndexOf("log: trunk continue: 3/1/1, 3/2/1, -");
    EXPECT_LT(powerUps, accessories) << run.Text();
    EXPECT_LT(accessories, run.m_lines.size()) << run.Text();
}

} // namespace
} // namespace tests
