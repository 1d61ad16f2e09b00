#pragma once
// The layers of the tree and the includes between them: every project include of a source file must
// point to its own layer or one below it.
//
//   const std::vector<IncludeViolation> found = FindUpwardIncludes(sources);   // (path, text) pairs
//   for (const IncludeViolation& v : found) ADD_FAILURE() << v.Describe();
//
// engine < platform < game, with the local backend beside the game over engine and platform, and the
// player on top of all. Inside the game: frame and backend (subsystems 1 and 2, which use each other),
// then services, then the feature folders (which may use one another), then the screen templates; the
// navigator's route table and the application controller wire the whole game and may include anything in
// it. Tests, benchmarks, fuzz targets and tools are not checked.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tests {

struct SourceFile {
    std::string m_path; // relative to the source root, with '/'
    std::string m_text;
};

struct IncludeViolation {
    std::string m_file;
    int m_line{};
    std::string m_included;

    [[nodiscard]] std::string Describe() const;
};

// Where a path stands; nothing for a path outside the checked layers (tests, tools, std headers).
struct Layer {
    std::string_view m_name;
    int m_rank{};
};
[[nodiscard]] std::optional<Layer> LayerOf(std::string_view a_path);

// Whether code at a_from may include a_to.
[[nodiscard]] bool MayInclude(std::string_view a_from, std::string_view a_to);

[[nodiscard]] std::vector<IncludeViolation> FindUpwardIncludes(const std::vector<SourceFile>& a_sources);

} // namespace tests
