#pragma once

#include <string_view>

namespace frame {

// Which environment the app runs in, told by the active scene's name: the account identifiers and the
// social start depend on it.
enum class SceneEnvironment { Production, Testing, Other };

// A name containing "Production" is production, tested first; else one containing "Testing" is testing
// (both case-sensitive); any other is Other.
[[nodiscard]] SceneEnvironment SceneEnvironmentOf(std::string_view a_sceneName) noexcept;

} // namespace frame
