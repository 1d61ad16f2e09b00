#pragma once
// The process-wide slot behind a static facade: one installed instance of a service, reached from
// anywhere in game code.
//
//   engine::InputState input;
//   engine::ServiceSlot<engine::InputState>::Installation installed(input);     // for a scope
//   engine::InputState& current = engine::ServiceSlot<engine::InputState>::Get("engine::Input");
//
// Installations nest: each restores the instance installed before it when it ends, so a test may
// install its own over the player's. An instance whose life ends while it is installed calls Forget
// from its destructor, so the facade never reaches freed memory. Main thread only.

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

template <typename T> class ServiceSlot {
public:
    // Installs an instance for the length of a scope.
    class Installation {
    public:
        explicit Installation(T& a_service) noexcept : m_previous(s_installed) { s_installed = &a_service; }
        ~Installation() { s_installed = m_previous; }
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;

    private:
        T* m_previous{};
    };

    ServiceSlot() = delete;

    // Installation
    static void Install(T& a_service) noexcept { s_installed = &a_service; }
    static void Uninstall() noexcept { s_installed = nullptr; }
    [[nodiscard]] static bool IsInstalled() noexcept { return s_installed != nullptr; }
    // Clears the slot when a_service is the installed instance; its destructor calls this.
    static void Forget(const T& a_service) noexcept {
        if (s_installed == &a_service) s_installed = nullptr;
    }

    // The installed instance. Throws std::logic_error naming a_facade when none is installed.
    [[nodiscard]] static T& Get(std::string_view a_facade) {
        if (!s_installed)
            throw std::logic_error(std::string(a_facade) + ": nothing is installed; install an instance with " +
                                   std::string(a_facade) + "::Install or an Installation before using it");
        return *s_installed;
    }

private:
    inline static T* s_installed{};
};

} // namespace engine
