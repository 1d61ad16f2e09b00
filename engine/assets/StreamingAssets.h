#pragma once
// The streaming-assets folder: files that ship beside the program, read at run time. Asset bundles are
// in its "AssetBundles" folder, one file per bundle, named after the bundle.
//
//   engine::StreamingAssets::SetRoot(buildStreamingAssets);     // the player at start; tests: a temporary folder
//   const auto path = engine::StreamingAssets::BundlePath("sb_c3_s2");   // <root>/AssetBundles/sb_c3_s2
//
// The build makes the folder (the bundle tool writes the bundles of data/bundles into it) and gives the
// player its place as PIMBO_STREAMING_ASSETS_DIR. No root is set until someone sets one.
// Process-wide; main thread only.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class StreamingAssets {
public:
    static constexpr std::string_view BUNDLES_FOLDER = "AssetBundles";

    StreamingAssets() = delete;

    static void SetRoot(std::filesystem::path a_root);
    // Empty while none is set.
    [[nodiscard]] static const std::filesystem::path& Root();
    [[nodiscard]] static std::filesystem::path BundlesFolder();
    // The file of a bundle; null for a name that is not a plain file name (IsValidBundleName) or while
    // no root is set, so that no name leads outside the bundles folder.
    [[nodiscard]] static std::optional<std::filesystem::path> BundlePath(std::string_view a_bundleName);
};

} // namespace engine
