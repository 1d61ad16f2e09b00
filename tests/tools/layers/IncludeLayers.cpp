/*
 * Sorts paths into layers by their leading folder and reports the quoted includes that point
 * upwards. FindUpwardIncludes splits each text into lines and hands every quoted include to
 * MayInclude, which looks both ends up with LayerOf, compares their top-level layers and, when
 * both lie in the game, their ranks. The tables are constant and no state is kept between calls,
 * so a result depends on the arguments alone.
 */
#include "tests/tools/layers/IncludeLayers.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace tests {
namespace {

constexpr std::string_view ENGINE = "engine";
constexpr std::string_view PLATFORM = "platform";
constexpr std::string_view LOCAL_BACKEND = "localbackend";
constexpr std::string_view GAME = "game";
constexpr std::string_view PLAYER = "app";

// Ranks inside the game, from the bottom.
constexpr int FRAME_AND_BACKEND = 0;
constexpr int SERVICES = 1;
constexpr int FEATURES = 2;
constexpr int TEMPLATES = 3;
// No folder carries this rank: MayInclude gives it to an including file that WIRING_FILES lists.
constexpr int WIRING = 4;

// A prefix ends in '/', so "app/" cannot match a longer folder name that merely begins with "app".
struct Folder {
    std::string_view m_prefix;
    Layer m_layer;
};

// The first folder whose prefix a path starts with names its layer.
constexpr std::array FOLDERS{
    Folder{"engine/", {ENGINE, 0}},
    Folder{"platform/", {PLATFORM, 0}},
    Folder{"localbackend/", {LOCAL_BACKEND, 0}},
    Folder{"app/", {PLAYER, 0}},
    Folder{"frame/", {GAME, FRAME_AND_BACKEND}},
    Folder{"backend/", {GAME, FRAME_AND_BACKEND}},
    Folder{"services/", {GAME, SERVICES}},
    Folder{"tapgame/", {GAME, FEATURES}},
    Folder{"tournament/", {GAME, FEATURES}},
    Folder{"home/", {GAME, FEATURES}},
    Folder{"store/", {GAME, FEATURES}},
    Folder{"arcade/", {GAME, FEATURES}},
    Folder{"account/", {GAME, FEATURES}},
    Folder{"Presentation/", {GAME, TEMPLATES}},
};

// The files that wire the whole game together: as includers they rank above every game folder.
constexpr std::array WIRING_FILES{
    std::string_view{"frame/navigation/TemplateBasedNavigator."},
    std::string_view{"frame/navigation/ScreenModelMakers."},
    std::string_view{"frame/application/ApplicationController."},
    std::string_view{"frame/application/ApplicationServices."},
    std::string_view{"frame/application/GameComponents."},
};

// substr cuts the count down to what the text holds, so a text shorter than the prefix compares
// unequal instead of throwing.
bool StartsWith(std::string_view a_text, std::string_view a_prefix) {
    return a_text.substr(0, a_prefix.size()) == a_prefix;
}

// Which top-level layers a layer may use besides itself.
bool LayerMayUse(std::string_view a_from, std::string_view a_to) {
    if (a_from == a_to || a_to == ENGINE || a_from == PLAYER) return true;
    // The local backend and the game both reach the platform here, but fall through to false for
    // each other.
    if (a_to == PLATFORM) return a_from != ENGINE;
    return false;
}

} // namespace

std::string IncludeViolation::Describe() const {
    std::ostringstream text;
    text << m_file << ":" << m_line << " includes \"" << m_included << "\", which lies in a layer above it";
    return text.str();
}

std::optional<Layer> LayerOf(std::string_view a_path) {
    for (const Folder& folder : FOLDERS)
        if (StartsWith(a_path, folder.m_prefix)) return folder.m_layer;
    return std::nullopt;
}

bool MayInclude(std::string_view a_from, std::string_view a_to) {
    const std::optional<Layer> from = LayerOf(a_from);
    const std::optional<Layer> to = LayerOf(a_to);
    // A path that no prefix matches is not judged, so a new top-level folder goes unchecked until
    // FOLDERS lists it.
    if (!from || !to) return true;
    if (!LayerMayUse(from->m_name, to->m_name)) return false;
    if (from->m_name != GAME || to->m_name != GAME) return true;
    // Each entry stops at the dot and so covers both header and source. TemplateBasedNavigator.cpp
    // has folder rank 0 but counts as 4 here, so it may include home/ at rank 2. The included side
    // keeps its folder rank.
    const bool wiring = std::any_of(WIRING_FILES.begin(), WIRING_FILES.end(),
                                    [a_from](std::string_view a_file) { return StartsWith(a_from, a_file); });
    const int rank = wiring ? WIRING : from->m_rank;
    return to->m_rank <= rank;
}

std::vector<IncludeViolation> FindUpwardIncludes(const std::vector<SourceFile>& a_sources) {
    std::vector<IncludeViolation> found;
    for (const SourceFile& source : a_sources) {
        std::istringstream lines(source.m_text);
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            // The directive has to start in the first column with exactly this spacing; includes
            // in angle brackets never match.
            constexpr std::string_view directive = "#include \"";
            if (!StartsWith(line, directive)) continue;
            const std::size_t end = line.find('"', directive.size());
            if (end == std::string::npos) continue;
            const std::string included = line.substr(directive.size(), end - directive.size());
            if (!MayInclude(source.m_path, included))
                found.push_back(IncludeViolation{source.m_path, number, included});
        }
    }
    return found;
}

} // namespace tests
