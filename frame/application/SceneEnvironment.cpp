/*
 * Maps a scene name to an environment by substring search, so "TestingProduction" gives Production
 * although "Testing" stands first in it.
 */
#include "frame/application/SceneEnvironment.h"

namespace frame {

SceneEnvironment SceneEnvironmentOf(std::string_view a_sceneName) noexcept {
    if (a_sceneName.find("Production") != std::string_view::npos) return SceneEnvironment::Production;
    if (a_sceneName.find("Testing") != std::string_view::npos) return SceneEnvironment::Testing;
    return SceneEnvironment::Other;
}

} // namespace frame
