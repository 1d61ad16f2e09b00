/*
 * Tests the layer rule in three steps: path pairs put straight to MayInclude, a planted upward
 * include found by FindUpwardIncludes, and the real source tree read from disk. TreeSources turns
 * the files on disk into the same path and text pairs that the planted test writes by hand, so the
 * last test runs the very scan whose file, line and message the planted one pins down.
 */
#include "tests/tools/layers/IncludeLayers.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/BuildPaths.h"

namespace tests {
namespace {

// m_name becomes the end of the test's name, so it must be unique in the table and made of
// letters, digits and underscores only, as GoogleTest demands.
struct IncludeCase {
    std::string_view m_name;
    std::string_view m_from;
    std::string_view m_to;
    bool m_allowed{};
};

class MayIncludeTest : public testing::TestWithParam<IncludeCase> {};

TEST_P(MayIncludeTest, FollowsTheLayerTable) {
    const IncludeCase& row = GetParam();
    EXPECT_EQ(MayInclude(row.m_from, row.m_to), row.m_allowed) << row.m_from << " -> " << row.m_to;
}

// The paths need not exist, because MayInclude looks at the strings only. Several rows pin both
// directions of one border: services (rank 1) may include backend (rank 0), while backend may not
// include services.
INSTANTIATE_TEST_SUITE_P(
    Table, MayIncludeTest,
    testing::Values(
        IncludeCase{"EngineUsesItself", "engine/core/Event.h", "engine/core/Delegate.h", true},
        IncludeCase{"EngineNeverThePlatform", "engine/core/Runtime.cpp", "platform/push/PushSdk.h", false},
        IncludeCase{"EngineNeverTheGame", "engine/ui/Button.cpp", "frame/ui/PopUp.h", false},
        IncludeCase{"PlatformUsesTheEngine", "platform/push/PushSdk.cpp", "engine/core/Log.h", true},
        IncludeCase{"PlatformNeverTheGame", "platform/ar/ARCamera.h", "services/ar/IARManager.h", false},
        IncludeCase{"LocalBackendUsesThePlatform", "localbackend/EmbeddedBackend.cpp", "platform/backendsdk/Sdk.h",
                    true},
        IncludeCase{"LocalBackendNeverTheClient", "localbackend/BackendStore.cpp", "backend/dto/player/X.h", false},
        IncludeCase{"TheClientNeverTheLocalBackend", "services/session/A.cpp", "localbackend/EmbeddedBackend.h", false},
        IncludeCase{"FrameAndBackendUseEachOther", "frame/gamestate/GameStateListener.h", "backend/dto/tapper/H.h",
                    true},
        IncludeCase{"BackendUsesTheFrame", "backend/gateways/G.cpp", "frame/storage/S.h", true},
        IncludeCase{"BackendNeverTheServices", "backend/requests/R.h", "services/notifications/E.h", false},
        IncludeCase{"BackendNeverAFeature", "backend/dto/tapper/HomeViewDTO.h", "home/gamestate/ZVKGameState.h", false},
        IncludeCase{"ServicesUseTheBackend", "services/managers/M.cpp", "backend/gateways/G.h", true},
        IncludeCase{"ServicesNeverAFeature", "services/notifications/kinds/K.h", "home/carousel/ZVKHomeView.h", false},
        IncludeCase{"AFeatureUsesAnother", "tournament/lobby/L.h", "tapgame/games/MainGameModel.h", true},
        IncludeCase{"AFeatureNeverTheTemplates", "home/carousel/V.cpp", "Presentation/Views/X.h", false},
        IncludeCase{"TheRouteTableUsesTheFeatures", "frame/navigation/TemplateBasedNavigator.cpp",
                    "home/carousel/ZVKHomeViewModel.h", true},
        IncludeCase{"TheControllerUsesTheFeatures", "frame/application/ApplicationController.cpp",
                    "store/lives/ILivesChecker.h", true},
        IncludeCase{"TheRestOfTheFrameNeverAFeature", "frame/navigation/INavigator.h", "account/welcome/W.h", false},
        IncludeCase{"ThePlayerUsesEverything", "app/GameSetup.cpp", "localbackend/EmbeddedBackend.h", true},
        IncludeCase{"TestsAreNotChecked", "tests/engine/core/EventTest.cpp", "app/PlayerSession.h", true}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST(IncludeLayersTest, FindsAPlantedUpwardIncludeWithItsFileAndLine) {
    const std::vector<SourceFile> sources{
        {"backend/dto/tapper/HomeViewDTO.h",
         "#pragma once\n\n#include <string>\n\n#include \"backend/dto/tapper/X.h\"\n#include \"home/gamestate/G.h\"\n"},
        {"home/carousel/V.cpp", "#include \"backend/dto/tapper/HomeViewDTO.h\"\n"}};

    const std::vector<IncludeViolation> found = FindUpwardIncludes(sources);

    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].m_file, "backend/dto/tapper/HomeViewDTO.h");
    EXPECT_EQ(found[0].m_line, 6);
    EXPECT_EQ(found[0].m_included, "home/gamestate/G.h");
    EXPECT_EQ(found[0].Describe(),
              "backend/dto/tapper/HomeViewDTO.h:6 includes \"home/gamestate/G.h\", which lies in a layer above it");
}

// Every header and source of the checked layers, as the tree holds them.
std::vector<SourceFile> TreeSources() {
    const std::filesystem::path root{PIMBO_SOURCE_DIR};
    std::vector<SourceFile> sources;
    // The "app" folder can stay out of this list because MayInclude lets the player include
    // everything.
    for (const char* folder : {"engine", "platform", "localbackend", "frame", "backend", "services", "tapgame",
                               "tournament", "home", "store", "arcade", "account", "Presentation"}) {
        // recursive_directory_iterator throws on a folder that does not exist, so such a folder is
        // skipped. A wrong root then gives an empty list, which the caller has to check for.
        if (!std::filesystem::exists(root / folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            std::ifstream file(entry.path());
            std::ostringstream text;
            text << file.rdbuf();
            // The prefixes in the layer table are relative and use '/', so the root is stripped
            // and generic_string replaces the platform's own separator. With any other form
            // LayerOf would find no layer and every include would pass.
            sources.push_back({entry.path().lexically_relative(root).generic_string(), text.str()});
        }
    }
    return sources;
}

TEST(IncludeLayersTest, TheTreeIncludesOnlyDownwards) {
    const std::vector<SourceFile> sources = TreeSources();
    // Without this check an empty list would pass the test, having no include to object to.
    ASSERT_GT(sources.size(), 100u) << "the source tree was not found under " << PIMBO_SOURCE_DIR;
    // ADD_FAILURE does not end the test, so one run lists all the violations.
    for (const IncludeViolation& violation : FindUpwardIncludes(sources))
        ADD_FAILURE() << violation.Describe();
}

} // namespace
} // namespace tests
