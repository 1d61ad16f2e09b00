#include "engine/systems/RenderSurfaceSync.h"

#include "engine/device/ScreenState.h"
#include "engine/render/RenderSurface.h"

namespace engine {

RenderSurfaceSync::RenderSurfaceSync(const ScreenState& a_screen)
    : m_screen(a_screen), m_foundWidth(RenderSurface::Width()), m_foundHeight(RenderSurface::Height()) {
    RenderSurface::SetSize(m_screen.Width(), m_screen.Height());
}

RenderSurfaceSync::~RenderSurfaceSync() {
    RenderSurface::SetSize(m_foundWidth, m_foundHeight);
}

void RenderSurfaceSync::Run(FrameStage /*a_stage*/) {
    // The screen never holds a side below one pixel, so setting the surface cannot throw.
    if (RenderSurface::Width() != m_screen.Width() || RenderSurface::Height() != m_screen.Height())
        RenderSurface::SetSize(m_screen.Width(), m_screen.Height());
}

} // namespace engine
