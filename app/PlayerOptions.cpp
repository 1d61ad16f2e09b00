/*
 * Turns the command line into a PlayerOptions record in one pass from left to right. Parse pulls
 * arguments from an ArgumentList cursor, and an option with a value pulls the next argument too,
 * so the order of calls on the cursor decides what is read as what. The mode word ends the list.
 * Defaults that depend on the mode, the environment or the build are filled in after the loop, and
 * arguments that do not fit end the parse with a UsageError.
 */
#include "app/PlayerOptions.h"

#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/BuildPaths.h"
#include "engine/core/UtcTimestamp.h"

namespace app {
namespace {

// from_chars skips no leading space, takes no plus sign, and takes a minus only for signed types:
// "--seed -1" is refused here, while "--fps -1" parses and falls to the range test in Parse.
template <typename T> T ParseNumber(std::string_view a_option, std::string_view a_text) {
    T value{};
    const auto [end, error] = std::from_chars(a_text.data(), a_text.data() + a_text.size(), value);
    // Both tests are needed: "60x" gives 60 without an error but stops before the end, while a
    // number too large for T uses up its digits and sets the error.
    if (error != std::errc{} || end != a_text.data() + a_text.size())
        throw UsageError(std::string(a_option) + " takes a whole number, not \"" + std::string(a_text) + "\"");
    return value;
}

engine::SystemLanguage ParseLanguage(std::string_view a_option, std::string_view a_name) {
    const std::optional<engine::SystemLanguage> language = engine::FindSystemLanguage(a_name);
    if (!language)
        throw UsageError(std::string(a_option) +
                         " takes a system language such as English, Spanish or Catalan, not \"" + std::string(a_name) +
                         "\"");
    return *language;
}

// A cursor that hands out each argument once. Its views point into argv, which must outlive them.
class ArgumentList {
public:
    // Leaves out argv[0], the program's name, so a_argc must be at least 1.
    ArgumentList(int a_argc, const char* const* a_argv) : m_arguments(a_argv + 1, a_argv + a_argc) {}

    [[nodiscard]] bool Done() const { return m_next >= m_arguments.size(); }
    // Does not check for the end; callers ask Done() first.
    std::string_view Next() { return m_arguments[m_next++]; }
    // Takes the next argument whatever it looks like: in "--data --offline" the folder is named
    // "--offline" and the network stays online.
    std::string_view ValueOf(std::string_view a_option) {
        if (Done()) throw UsageError(std::string(a_option) + " needs a value");
        return Next();
    }
    // A folder's path; it need not exist yet.
    std::filesystem::path FolderOf(std::string_view a_option) {
        const std::string_view value = ValueOf(a_option);
        // Parse reads an empty path as "option not given", so an empty value would silently become
        // the default folder.
        if (value.empty()) throw UsageError(std::string(a_option) + " takes a folder, not an empty text");
        return value;
    }
    // A folder the player reads from, which must be there.
    std::filesystem::path ExistingFolderOf(std::string_view a_option) {
        std::filesystem::path folder = FolderOf(a_option);
        std::error_code error;
        // With the error code, a path that cannot be examined counts as no folder and ends in the
        // UsageError below, not in a filesystem exception.
        if (!std::filesystem::is_directory(folder, error))
            throw UsageError(std::string(a_option) + " takes an existing folder; \"" + folder.string() + "\" is none");
        return folder;
    }

private:
    std::vector<std::string_view> m_arguments;
    std::size_t m_next{};
};

} // namespace

std::filesystem::path PlayerOptions::DefaultDataFolder() {
    // Only an absolute path counts; an unset, empty or relative value falls through to the next
    // choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/')
        return std::filesystem::path(xdg) / "pimbo";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/')
        return std::filesystem::path(home) / ".local/share/pimbo";
    return std::filesystem::current_path() / "pimbo-data";
}

std::filesystem::path PlayerOptions::BuildSourceFolder() {
    return build_paths::SourceDir();
}

std::filesystem::path PlayerOptions::BuildStreamingAssetsFolder() {
    return build_paths::StreamingAssetsDir();
}

std::filesystem::path PlayerOptions::DemoScript() {
    return BuildSourceFolder() / "app/scripts/demo.pimbo";
}

std::string PlayerOptions::Usage() {
    return "usage: pimbo [--data DIR] [--resources DIR] [--streaming-assets DIR] [--scene NAME] [--seed N] [--fps N]\n"
           "             [--no-gyro] [--language NAME] [--offline] [--calendar UTC-TIME] run SCRIPT | demo | shell\n"
           "  --streaming-assets DIR   where the asset bundles are, in DIR/AssetBundles (default: the build's)\n"
           "  --scene NAME   a registered scene or a scene template's resource path (default: Testing; Production for "
           "the production accounts)\n"
           "  --calendar UTC-TIME   starts the device's calendar at UTC-TIME (2026-12-27T22:30:00Z, or with .mmm\n"
           "                 milliseconds) and moves it on with the fixed clock (default: the machine's time)\n"
           "  run SCRIPT     runs the script's commands, one per line; 'help' in a script or the shell lists them\n"
           "  demo           plays the game's road through its screens (app/scripts/demo.pimbo), with --seed " +
           std::to_string(DEMO_SEED) + " unless given\n";
}

std::string PlayerOptions::CalendarProblem(std::string_view a_what, std::string_view a_text) {
    return std::string(a_what) + " takes a UTC time such as 2026-12-27T22:30:00Z or 2026-12-27T22:30:00.250Z, not \"" +
           std::string(a_text) + "\"";
}

PlayerOptions PlayerOptions::Parse(int a_argc, const char* const* a_argv) {
    PlayerOptions options;
    ArgumentList arguments(a_argc, a_argv);
    std::optional<PlayerMode> mode;
    while (!arguments.Done()) {
        const std::string_view argument = arguments.Next();
        // Not even an option may follow the mode: "--seed 5 demo" works, "demo --seed 5" stops
        // here.
        if (mode) throw UsageError("unexpected \"" + std::string(argument) + "\" after the mode");
        if (argument == "--data")
            options.m_dataFolder = arguments.FolderOf(argument);
        else if (argument == "--resources")
            options.m_resourcesRoot = arguments.ExistingFolderOf(argument);
        else if (argument == "--streaming-assets")
            options.m_streamingAssets = arguments.ExistingFolderOf(argument);
        else if (argument == "--scene")
            options.m_scene = arguments.ValueOf(argument);
        else if (argument == "--seed")
            options.m_seed = ParseNumber<std::uint64_t>(argument, arguments.ValueOf(argument));
        else if (argument == "--fps") {
            options.m_fps = ParseNumber<int>(argument, arguments.ValueOf(argument));
            // The lower bound also protects the session, which divides 1.0 by this value to get
            // the frame length.
            if (options.m_fps < 1 || options.m_fps > MAX_FPS)
                throw UsageError("--fps takes 1 to " + std::to_string(MAX_FPS));
        } else if (argument == "--no-gyro")
            options.m_gyroscope = Gyroscope::Absent;
        else if (argument == "--language")
            options.m_language = ParseLanguage(argument, arguments.ValueOf(argument));
        else if (argument == "--offline")
            options.m_network = Network::Offline;
        else if (argument == "--calendar") {
            const std::string_view text = arguments.ValueOf(argument);
            options.m_calendar = engine::ParseUtcTimestamp(text);
            if (!options.m_calendar) throw UsageError(CalendarProblem(argument, text));
        } else if (argument == "run") {
            mode = PlayerMode::Run;
            if (arguments.Done()) throw UsageError("run needs a SCRIPT");
            // The script's path is stored unchecked, unlike the folders that must exist.
            options.m_script = arguments.Next();
        } else if (argument == "demo")
            mode = PlayerMode::Demo;
        else if (argument == "shell")
            mode = PlayerMode::Shell;
        else
            throw UsageError("unknown argument \"" + std::string(argument) + "\"");
    }
    if (!mode) throw UsageError("say what to do: run SCRIPT, demo or shell");
    options.m_mode = *mode;
    // Tests whether a seed was given, not its value, so "--seed 0 demo" keeps 0.
    if (options.m_mode == PlayerMode::Demo && !options.m_seed) options.m_seed = DEMO_SEED;
    if (options.m_dataFolder.empty()) options.m_dataFolder = DefaultDataFolder();
    if (options.m_resourcesRoot.empty()) options.m_resourcesRoot = BuildSourceFolder();
    if (options.m_streamingAssets.empty()) options.m_streamingAssets = BuildStreamingAssetsFolder();
    return options;
}

} // namespace app
