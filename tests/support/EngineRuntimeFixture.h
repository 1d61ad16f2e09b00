#pragma once
// A fixture with a current runtime that has every engine system a running game needs (EngineSystems.h):
// the device, the render surface kept to its screen, the scripted input, the touches fed to colliders,
// physics and tweens, the device keeping its identifier in a fresh folder.
//
//   class TapGameTest : public tests::EngineRuntimeFixture {};
//   m_systems.m_input.State().Script().Tap(0, {540.0f, 960.0f});
//   m_systems.m_device.State().SetInternetReachability(engine::NetworkReachability::NotReachable);
//   m_runtime.RunFrames(2);

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/systems/EngineSystems.h"
#include "tests/support/TemporaryFolder.h"

namespace tests {

class EngineRuntimeFixture : public testing::Test {
protected:
    TemporaryFolder m_dataFolder;
    engine::Runtime m_runtime;
    engine::RuntimeScope m_scope{m_runtime};
    const engine::EngineSystems m_systems{engine::EngineSystems::InstallAll(m_runtime, m_dataFolder.Path())};
};

} // namespace tests
