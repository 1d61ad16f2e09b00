#include "app/PlayerSetup.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string_view>

namespace app {
namespace {

// The start-up order: each step may rely on what the steps above it have set up.
constexpr std::array<std::string_view, 13> STEP_ORDER{
    "engine",       // the engine's systems: device, storage, input, web and the rest
    "localisation", // the game's text tables, before anything looks a text up
    "analytics",    // where the analytics hits are printed
    "appstore",     // the app store's ledger in the data folder, before the backend checks receipts with it
    "hostedshop",   // the hosted shop's catalogue and its photo server, before the app sets its client up
    "localbackend", // the backend SDK, answered by the embedded backend
    "nativeedit",   // the native text-edit plug-in
    "ar",           // the AR camera SDK, which the scene's rig and the navigator's AR manager use
    "services",     // the application's services over the backend SDK and push
    "frame",        // the frame's components
    "game",         // the game's components, its scenes and the screen log
    "ui",           // the event system, after the systems that feed it
    "probes",       // the player's own probe components
};

std::map<std::string, std::function<void(PlayerSession&)>, std::less<>>& Steps() {
    static std::map<std::string, std::function<void(PlayerSession&)>, std::less<>> s_steps;
    return s_steps;
}

[[noreturn]] void Stop(const char* a_problem, std::string_view a_name) {
    std::fprintf(stderr, "pimbo: the start-up step \"%.*s\" %s\n", static_cast<int>(a_name.size()), a_name.data(),
                 a_problem);
    std::abort();
}

} // namespace

void PlayerSetup::Add(PlayerSetupStep a_step) {
    if (!Steps().try_emplace(a_step.m_name, std::move(a_step.m_run)).second) Stop("is registered twice", a_step.m_name);
}

void PlayerSetup::RunAll(PlayerSession& a_session) {
    // Checked before any step runs, so that a step left out of the order is found at once.
    for (const auto& [name, run] : Steps())
        if (std::find(STEP_ORDER.begin(), STEP_ORDER.end(), name) == STEP_ORDER.end())
            Stop("has no place in the start-up order (app/PlayerSetup.cpp)", name);
    for (const std::string_view name : STEP_ORDER) {
        const auto step = Steps().find(name);
        if (step == Steps().end()) Stop("is in the start-up order but not registered", name);
        step->second(a_session);
    }
}

} // namespace app
