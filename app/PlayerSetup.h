#pragma once
// Start-up steps that features add to the player: registering their components and scenes, plugging
// their systems into the runtime.
//
//   namespace {
//   const app::PlayerSetupRegistration s_audio{"audio", [](app::PlayerSession& a_session) {
//       a_session.GetRuntime().AddSystem<engine::AudioSystem>({engine::FrameStage::AfterFrame});
//   }}};
//   }
//
// Steps run in the order PlayerSetup.cpp lists, each after what it relies on, once the runtime, the data
// folder and the resources root are set up and the engine's components are registered, before the first
// scene loads. Like commands, they live in files of their own under app/; a new step takes its place in
// that list. A name registered twice, or missing from the list, stops the player at start. Main thread
// only.

#include <functional>
#include <string>
#include <vector>

namespace app {

class PlayerSession;

struct PlayerSetupStep {
    std::string m_name;
    std::function<void(PlayerSession&)> m_run;
};

class PlayerSetup {
public:
    PlayerSetup() = delete;

    static void Add(PlayerSetupStep a_step);
    static void RunAll(PlayerSession& a_session);
};

class PlayerSetupRegistration {
public:
    explicit PlayerSetupRegistration(PlayerSetupStep a_step) { PlayerSetup::Add(std::move(a_step)); }
};

} // namespace app
