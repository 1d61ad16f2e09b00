#pragma once
// Where this build put things: the source tree it was built from (templates, scripts, data), its asset
// bundles and its player. The build writes them into one generated source (cmake/BuildPaths.cpp.in), so
// that no other compiled file holds a path of the checkout and a clean checkout elsewhere reuses the
// compiler cache.
//
//   Resources::SetRoot(build_paths::SourceDir());

namespace build_paths {

[[nodiscard]] const char* SourceDir() noexcept;
[[nodiscard]] const char* StreamingAssetsDir() noexcept;
// The pimbo player of this build, for the end-to-end tests.
[[nodiscard]] const char* Player() noexcept;

} // namespace build_paths
