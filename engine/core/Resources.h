#pragma once
// Templates found by resource path: files of template JSON under a resources root, and templates made in
// code and added under their path.
//
//   Resources::SetRoot(dataRoot);                                    // the player at start; tests in a fixture
//   std::shared_ptr<const Template> home = Resources::Load("Presentation/Views/HomeUIView");
//   if (!home) Log::Message("Not found: Presentation/Views/HomeUIView");   // the caller reports a miss
//
// A path names the file root/<path>.json. Load answers the cached template when there is one, and null
// (and nothing else: no log line) for a path with no file or one that is not a plain relative path
// (empty, absolute, with "." or ".." parts or a backslash), so that no path can reach outside the root.
// A file that is not a valid template throws TemplateError (see TemplateReader.h for the format); a
// template that refers back to itself through TemplateRef fields or template children is such an error.
// The cache holds one entry per path that loaded, which the build's files bound; SetRoot and Clear empty
// it. Process-wide; main thread only.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

class Template;

class Resources {
public:
    static constexpr std::string_view FILE_EXTENSION = ".json";
    // Larger files are refused rather than read whole: no template of ours comes near it.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 16u * 1024u * 1024u;

    Resources() = delete;

    // Setting up.
    // Where template files are found; empties the cache. An empty root finds only added templates.
    static void SetRoot(std::filesystem::path a_root);
    [[nodiscard]] static const std::filesystem::path& Root();
    // Makes a template built in code loadable under its Path(), replacing any cached one; throws
    // std::invalid_argument for a null template or an invalid path.
    static void Add(std::shared_ptr<const Template> a_template);
    static void Clear();

    // Loading.
    [[nodiscard]] static std::shared_ptr<const Template> Load(std::string_view a_path);
    [[nodiscard]] static std::size_t CachedCount();
    [[nodiscard]] static bool IsValidPath(std::string_view a_path);
};

} // namespace engine
