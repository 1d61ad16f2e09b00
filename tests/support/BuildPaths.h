#pragma once
// The build's paths under the names the tests use for them (see app/BuildPaths.h).
//
//   Resources::SetRoot(std::filesystem::path(PIMBO_SOURCE_DIR) / "tests/engine/core/data");

#include "app/BuildPaths.h"

#define PIMBO_SOURCE_DIR (::build_paths::SourceDir())
#define PIMBO_STREAMING_ASSETS_DIR (::build_paths::StreamingAssetsDir())
#define PIMBO_PLAYER (::build_paths::Player())
