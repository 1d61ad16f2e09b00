#pragma once
// The native plug-in pack's permission check: what the platform answers when the app asks whether it
// may use the camera. The headless device answers what tests and scripts set.
//
//   if (NativePermissions::CheckPermission(NativePermission::Camera) == PermissionState::Denied) ShowNoCamera();
//   NativePermissions::SetAnswer(NativePermission::Camera, PermissionState::Denied);     // a test
//   NativePermissions::SetFailure(NativePermission::Camera, "plug-in not initialised");  // the check throws
//
// Every permission starts granted. A failure set for a permission makes its check throw
// std::runtime_error with that text until the failure is cleared. Process-wide; main thread only.

#include <string>
#include <string_view>

namespace platform::nativeplugins {

enum class NativePermission { Camera };

// ShouldAsk: neither granted nor refused for good yet, so the platform would still ask the user.
enum class PermissionState { Denied, Granted, ShouldAsk };

class NativePermissions {
public:
    NativePermissions() = delete;

    [[nodiscard]] static PermissionState CheckPermission(NativePermission a_permission);

    // What the platform answers, as tests and scripts set it.
    static void SetAnswer(NativePermission a_permission, PermissionState a_state);
    static void SetFailure(NativePermission a_permission, std::string_view a_error);
    static void ClearFailure(NativePermission a_permission);
    // Every permission granted again, no failures.
    static void Reset();
};

} // namespace platform::nativeplugins
