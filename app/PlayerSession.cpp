#include "app/PlayerSession.h"

#include <string>

#include "app/CommandArguments.h"
#include "app/PlayerSetup.h"
#include "engine/assets/StreamingAssets.h"
#include "engine/core/EngineComponents.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/TemplateScene.h"
#include "engine/device/DeviceSystem.h"
#include "engine/math/Random.h"

namespace app {
namespace {

engine::RuntimeSettings SettingsFor(const PlayerOptions& a_options) {
    return engine::RuntimeSettings{1.0 / a_options.m_fps, "Untitled"};
}

} // namespace

PlayerSession::PlayerSession(PlayerOptions a_options)
    : m_options(std::move(a_options)), m_preferences(m_options.m_dataFolder), m_runtime(SettingsFor(m_options)) {}

void PlayerSession::Start() {
    // First, so that every start-up step, the local backend's schedule among them, reads the same calendar.
    if (m_options.m_calendar) SetCalendar(*m_options.m_calendar);
    if (m_options.m_seed) engine::Random::Shared().Seed(*m_options.m_seed);
    engine::Resources::SetRoot(m_options.m_resourcesRoot);
    engine::StreamingAssets::SetRoot(m_options.m_streamingAssets);
    engine::RegisterEngineComponents();
    PlayerSetup::RunAll(*this);
    if (!m_options.m_scene.empty()) {
        LoadFirstScene(m_options.m_scene);
    } else if (engine::SceneRegistry::Contains(PlayerOptions::DEFAULT_SCENE)) {
        LoadFirstScene(PlayerOptions::DEFAULT_SCENE);
    } else {
        // Until the game registers its first scene the player still runs scripts, in the runtime's empty scene.
        engine::Log::Warning("The scene \"" + std::string(PlayerOptions::DEFAULT_SCENE) +
                             "\" is not registered in this build; starting in an empty scene");
    }
}

void PlayerSession::LoadFirstScene(std::string_view a_nameOrTemplate) {
    // A scene whose start failed (a controller that could not open its store) would run on without the
    // parts that failed and answer nothing a script asks; the run stops instead.
    const std::size_t failuresBefore = engine::HookGuard::ReportedCount();
    LoadScene(a_nameOrTemplate);
    if (engine::HookGuard::ReportedCount() != failuresBefore)
        throw CommandError("the scene \"" + std::string(a_nameOrTemplate) +
                           "\" failed to start (the error above says where); the run stops");
}

void PlayerSession::LoadScene(std::string_view a_nameOrTemplate) {
    if (!engine::SceneRegistry::Contains(a_nameOrTemplate)) {
        if (!engine::Resources::IsValidPath(a_nameOrTemplate) || !engine::Resources::Load(a_nameOrTemplate))
            throw CommandError("no scene is registered as \"" + std::string(a_nameOrTemplate) +
                               "\" and no scene template has that resource path");
        engine::RegisterTemplateScene(std::string(a_nameOrTemplate), std::string(a_nameOrTemplate));
    }
    m_runtime.LoadScene(a_nameOrTemplate);
}

bool PlayerSession::QuitRequested() const {
    if (m_runtime.StopRequested()) return true;
    // A quit asked for between frames (by a command) has not reached the runtime's frame loop yet.
    const engine::DeviceSystem* device = m_runtime.GetSystem<engine::DeviceSystem>();
    return device != nullptr && device->State().Application().QuitRequested();
}

void PlayerSession::Expect(bool a_met, std::string_view a_what) {
    if (a_met) {
        m_output.Line("expect", "ok " + std::string(a_what));
        return;
    }
    m_failedExpectations = true;
    m_output.Line("expect", "FAILED " + std::string(a_what) + " (line " + std::to_string(m_currentLine) + ")");
}

} // namespace app
