/*
 * Checks that the static render surface takes the size of a screen state when the sync is built,
 * follows later changes only when the sync runs, and gets its earlier size back when the sync
 * ends. The fixture sets the surface and the screen to different sizes, so each transfer is
 * visible.
 */
#include "engine/systems/RenderSurfaceSync.h"

#include <gtest/gtest.h>

#include "engine/device/ScreenState.h"
#include "engine/render/RenderSurface.h"

namespace engine {
namespace {

class RenderSurfaceSyncTest : public testing::Test {
protected:
    RenderSurfaceSyncTest() {
        RenderSurface::SetSize(640, 480);
        m_screen.SetSize(720, 1280);
    }
    // The surface size is static and outlives the fixture, so it is set to 1080 by 1920 for the
    // tests that follow.
    ~RenderSurfaceSyncTest() override { RenderSurface::SetSize(1080, 1920); }

    ScreenState m_screen;
};

TEST_F(RenderSurfaceSyncTest, TakesTheScreenSizeAtOnceAndAfterEachChange) {
    RenderSurfaceSync sync(m_screen);
    EXPECT_EQ(RenderSurface::Width(), 720);
    EXPECT_EQ(RenderSurface::Height(), 1280);

    // Landscape turns 720 by 1280 into 1280 by 720, but the surface keeps the old width until Run.
    m_screen.SetOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(RenderSurface::Width(), 720) << "the surface follows at the next frame's input stage";
    sync.Run(FrameStage::Input);
    EXPECT_EQ(RenderSurface::Width(), 1280);
    EXPECT_EQ(RenderSurface::Height(), 720);
}

TEST_F(RenderSurfaceSyncTest, PutsBackTheSizeItFoundWhenItEnds) {
    {
        RenderSurfaceSync sync(m_screen);
        m_screen.SetSize(100, 200);
        sync.Run(FrameStage::Input);
        EXPECT_EQ(RenderSurface::Width(), 100);
    }
    // The size restored is the 640 by 480 found at construction, not the screen's first size of
    // 720 by 1280.
    EXPECT_EQ(RenderSurface::Width(), 640);
    EXPECT_EQ(RenderSurface::Height(), 480);
}

} // namespace
} // namespace engine
