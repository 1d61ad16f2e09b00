#pragma once
// The player's command line: where its data lives, which scene it starts, the clock and device
// settings, and what it runs.
//
//   const PlayerOptions options = PlayerOptions::Parse(argc, argv);   // throws UsageError
//   Runtime runtime({1.0 / options.m_fps});
//   if (options.m_mode == PlayerMode::Run) RunScriptFile(options.m_script);
//
// A plain record; parsing reads the environment (XDG_DATA_HOME, HOME) only for the default data folder.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/DeviceClock.h"
#include "engine/device/SystemLanguage.h"

namespace app {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PlayerMode { Run, Demo, Shell };
enum class Gyroscope { Present, Absent };
enum class Network { Online, Offline };

struct PlayerOptions {
    static constexpr int DEFAULT_FPS = 60;
    static constexpr int MAX_FPS = 1000;
    static constexpr std::string_view DEFAULT_SCENE = "Testing";
    // The demo draws the same chances at every run unless --seed says otherwise, so its road is repeatable.
    static constexpr std::uint64_t DEMO_SEED = 1;

    std::filesystem::path m_dataFolder;
    // Default: the build's source folder.
    std::filesystem::path m_resourcesRoot;
    // Where the asset bundles are (in its AssetBundles folder). Default: the build's streaming-assets folder.
    std::filesystem::path m_streamingAssets;
    // Empty: the game's Testing scene.
    std::string m_scene;
    std::optional<std::uint64_t> m_seed;
    int m_fps{DEFAULT_FPS};
    Gyroscope m_gyroscope{Gyroscope::Present};
    // Not set: the device's own default.
    std::optional<engine::SystemLanguage> m_language;
    Network m_network{Network::Online};
    // Where the device's calendar starts when the session starts; it then moves on with the fixed clock.
    // Not set: the machine's own time.
    std::optional<engine::DeviceClock::TimePoint> m_calendar;
    PlayerMode m_mode{PlayerMode::Run};
    std::filesystem::path m_script;

    [[nodiscard]] static PlayerOptions Parse(int a_argc, const char* const* a_argv);
    [[nodiscard]] static std::string Usage();
    // What is wrong with a_text given for a_what ("--calendar", "UTC-TIME"), for the error; the option and
    // the script command read the time alike, with engine::ParseUtcTimestamp.
    [[nodiscard]] static std::string CalendarProblem(std::string_view a_what, std::string_view a_text);
    // $XDG_DATA_HOME/pimbo, else ~/.local/share/pimbo, else ./pimbo-data.
    [[nodiscard]] static std::filesystem::path DefaultDataFolder();
    // The source tree the player was built from, which holds the templates (Presentation/…) and scripts.
    [[nodiscard]] static std::filesystem::path BuildSourceFolder();
    // The folder the build packed the bundles of data/bundles into.
    [[nodiscard]] static std::filesystem::path BuildStreamingAssetsFolder();
    // The script `demo` plays: app/scripts/demo.pimbo of the source tree.
    [[nodiscard]] static std::filesystem::path DemoScript();
};

} // namespace app
