#pragma once
// Runs a hook or callback and logs, at error level, an exception escaping it, so the caller carries on.
//
//   HookGuard::Run("OnFrame", component, [&] { component.OnFrame(); });
//   HookGuard::Run("Input stage of InputSystem", [&] { system.Run(stage); });
//   // logs: Exception in OnFrame of game::Spinner on "Root/Wheel": <what()>
//
// Main thread only.

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace engine {

class Component;

class HookGuard {
public:
    template <typename Fn> static bool Run(std::string_view a_hook, const Component& a_component, Fn&& a_fn) noexcept {
        try {
            a_fn();
            return true;
        } catch (...) {
            Report(a_hook, Describe(a_component), std::current_exception());
            return false;
        }
    }

    template <typename Fn> static bool Run(std::string_view a_what, Fn&& a_fn) noexcept {
        try {
            a_fn();
            return true;
        } catch (...) {
            Report(a_what, {}, std::current_exception());
            return false;
        }
    }

    // "game::Spinner on \"Root/Wheel\"".
    [[nodiscard]] static std::string Describe(const Component& a_component);
    static void Report(std::string_view a_hook, std::string_view a_where, std::exception_ptr a_error) noexcept;
    // How many exceptions were reported so far, so that a caller can tell whether a step it ran (a scene's
    // start) had one escape a hook.
    [[nodiscard]] static std::size_t ReportedCount() noexcept;
};

} // namespace engine
