/*
 * Keeps one process-wide root folder and derives bundle paths from it.
 */
#include "engine/assets/StreamingAssets.h"

#include <string>

#include "engine/assets/BundleFormat.h"

namespace engine {
namespace {

std::filesystem::path& TheRoot() {
    // Created on first use, so it is ready even for code that runs during static initialisation.
    static std::filesystem::path s_root;
    return s_root;
}

} // namespace

void StreamingAssets::SetRoot(std::filesystem::path a_root) {
    TheRoot() = std::move(a_root);
}

const std::filesystem::path& StreamingAssets::Root() {
    return TheRoot();
}

std::filesystem::path StreamingAssets::BundlesFolder() {
    return Root() / BUNDLES_FOLDER;
}

std::optional<std::filesystem::path> StreamingAssets::BundlePath(std::string_view a_bundleName) {
    // With an empty root the join would give a path relative to the working directory.
    if (Root().empty() || !IsValidBundleName(a_bundleName)) return std::nullopt;
    return BundlesFolder() / std::string(a_bundleName);
}

} // namespace engine
