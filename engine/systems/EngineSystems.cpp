/*
 * Checks that the runtime is free of a device, input and tween system, then adds the engine's
 * systems one by one and returns references to four of them. Later steps build on earlier ones:
 * the surface sync keeps the device's screen, and the touch feed joins the input's state to the
 * physics pointers. Of finds the same four again by type, storing nothing of its own.
 */
#include "engine/systems/EngineSystems.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/device/DeviceSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/systems/RenderSurfaceSync.h"
#include "engine/systems/TouchPointerFeed.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

template <typename T> void RequireAbsent(const Runtime& a_runtime, std::string_view a_name) {
    if (a_runtime.GetSystem<T>() != nullptr)
        throw std::logic_error("EngineSystems::InstallAll: the runtime already has a " + std::string(a_name) +
                               "; install the engine's systems once per runtime");
}

template <typename T> T& RequirePresent(const Runtime& a_runtime, std::string_view a_name) {
    // GetSystem gives null when the type is missing; the check below turns that into an error, so
    // the returned reference is always bound.
    T* const system = a_runtime.GetSystem<T>();
    if (system == nullptr)
        throw std::logic_error("EngineSystems::Of: the runtime has no " + std::string(a_name) +
                               "; install the engine's systems with EngineSystems::InstallAll first");
    return *system;
}

} // namespace

EngineSystems EngineSystems::InstallAll(Runtime& a_runtime, const std::filesystem::path& a_dataFolder,
                                        DeviceInfo a_info) {
    // All checks come before the first system is added, so a refused call leaves the runtime
    // unchanged.
    RequireAbsent<DeviceSystem>(a_runtime, "DeviceSystem");
    RequireAbsent<InputSystem>(a_runtime, "InputSystem");
    RequireAbsent<tween::TweenSystem>(a_runtime, "TweenSystem");

    DeviceSystem& device = DeviceSystem::AddTo(a_runtime, a_dataFolder, std::move(a_info));
    a_runtime.AddSystem<RenderSurfaceSync>({FrameStage::Input}, device.State().Screen());
    InputSystem& input = InputSystem::AddTo(a_runtime);
    PhysicsSystem& physics = PhysicsSystem::Install(a_runtime);
    // Needs both input and physics to exist already, as it takes a part of each.
    a_runtime.AddSystem<TouchPointerFeed>({FrameStage::Input}, input.State(), physics.Pointers());
    tween::TweenSystem& tweens = tween::TweenSystem::Install(a_runtime);
    return EngineSystems{device, input, physics, tweens};
}

EngineSystems EngineSystems::Of(const Runtime& a_runtime) {
    // Braced initialisers run left to right, so an empty runtime is reported as lacking
    // DeviceSystem.
    return EngineSystems{RequirePresent<DeviceSystem>(a_runtime, "DeviceSystem"),
                         RequirePresent<InputSystem>(a_runtime, "InputSystem"),
                         RequirePresent<PhysicsSystem>(a_runtime, "PhysicsSystem"),
                         RequirePresent<tween::TweenSystem>(a_runtime, "TweenSystem")};
}

} // namespace engine
