#pragma once
// Keeps the render surface, which cameras without a target texture draw into, the size of the device's
// screen: set at once when built, then again at the input stage of every frame in which the screen's
// size changed (a turned phone swaps its sides).
//
//   DeviceSystem& device = DeviceSystem::AddTo(runtime, dataFolder);
//   runtime.AddSystem<RenderSurfaceSync>({FrameStage::Input}, device.State().Screen());
//   device.State().Screen().SetOrientation(ScreenOrientation::LandscapeLeft);  runtime.Step();  // 1920 x 1080
//
// The render surface is process-wide; when the system ends it puts back the size it found, so that one
// runtime's screen does not leak into the next. The screen belongs to a system of the same runtime,
// which outlives its calls. Main thread only.

#include "engine/core/FrameStage.h"

namespace engine {

class ScreenState;

class RenderSurfaceSync : public ISystem {
public:
    explicit RenderSurfaceSync(const ScreenState& a_screen);
    ~RenderSurfaceSync() override;
    RenderSurfaceSync(const RenderSurfaceSync&) = delete;
    RenderSurfaceSync& operator=(const RenderSurfaceSync&) = delete;

    void Run(FrameStage a_stage) override;

private:
    const ScreenState& m_screen;
    int m_foundWidth{};
    int m_foundHeight{};
};

} // namespace engine
