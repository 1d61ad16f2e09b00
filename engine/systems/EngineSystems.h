#pragma once
// The engine's systems a running game needs, installed into a runtime in the order its frames rely on;
// the player's start-up and tests share this one helper.
//
//   engine::Runtime runtime;  engine::RuntimeScope current(runtime);
//   const engine::EngineSystems systems = engine::EngineSystems::InstallAll(runtime, dataFolder);
//   systems.m_input.State().Script().Tap(0, {540.0f, 960.0f});  runtime.RunFrames(2);   // down, then up
//
// Installed: the device (DeviceSystem: focus and pause changes, quitting), the render surface kept to the
// device's screen (RenderSurfaceSync), the input (InputSystem), the input's touches fed to the colliders
// under them (TouchPointerFeed), physics (PhysicsSystem) and tweens (TweenSystem, on the shared tween
// engine). At the input stage they run in that order, so that a frame sees its focus change and its
// screen size before its input, and its pointer hooks after its touches. The tween engine's default ease
// is left alone: the game's application controller sets it. The backend SDK's dispatch is a platform
// system of its own (platform/backendsdk/BackendSdkSystem.h).
//
// The runtime owns every system; EngineSystems only names them. Main thread only.

#include <filesystem>

#include "engine/device/DeviceInfo.h"

namespace engine {

class DeviceSystem;
class InputSystem;
class PhysicsSystem;
class Runtime;

namespace tween {
class TweenSystem;
}

struct EngineSystems {
    DeviceSystem& m_device;
    InputSystem& m_input;
    PhysicsSystem& m_physics;
    tween::TweenSystem& m_tweens;

    // Installs every system into a_runtime; the device keeps its identifier in a_dataFolder. A physics
    // system already there (a collider enabled first installs one) is kept. Throws std::logic_error when
    // the runtime already has a device, input or tween system, since a second one would run each frame
    // twice.
    [[nodiscard]] static EngineSystems InstallAll(Runtime& a_runtime, const std::filesystem::path& a_dataFolder,
                                                  DeviceInfo a_info = {});
    // The systems InstallAll put into a_runtime. Throws std::logic_error when one is missing.
    [[nodiscard]] static EngineSystems Of(const Runtime& a_runtime);
};

} // namespace engine
