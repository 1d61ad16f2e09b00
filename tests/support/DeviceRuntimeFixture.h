#pragma once
// A fixture with a current runtime that has the headless device and the scripted input plugged into
// its frame loop, each installed behind its facade (engine::Device, engine::Screen, engine::Input), and
// a hook record for recording components.
//
//   class HomeBackKeyTest : public tests::DeviceRuntimeFixture {};
//   m_input.Script().PressKey(engine::KeyCode::Escape);
//   m_device.Application().QueueFocus(false);
//   m_runtime.Step();

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "tests/engine/core/RecordingComponent.h"
#include "engine/core/Runtime.h"
#include "engine/device/DeviceSystem.h"
#include "engine/input/InputSystem.h"
#include "tests/support/TemporaryFolder.h"

namespace tests {

class DeviceRuntimeFixture : public testing::Test {
protected:
    engine::test::RecordingComponent& AddRecorder(const std::string& a_objectName) {
        return m_runtime.ActiveScene()
            .CreateObject(a_objectName)
            .AddComponent<engine::test::RecordingComponent>(m_record);
    }

    // First, so that it outlives the runtime, whose end still reaches the recorders' hooks.
    engine::test::HookRecord m_record;
    TemporaryFolder m_dataFolder;
    engine::Runtime m_runtime;
    engine::RuntimeScope m_scope{m_runtime};
    engine::DeviceState& m_device{engine::DeviceSystem::AddTo(m_runtime, m_dataFolder.Path()).State()};
    engine::InputState& m_input{engine::InputSystem::AddTo(m_runtime).State()};
};

} // namespace tests
