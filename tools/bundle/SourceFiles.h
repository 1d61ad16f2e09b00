#pragma once
// Reading the source files of bundles, with errors that name the file: shared by the folder reader
// (BundleSources.h) and the catalogue's generator (CatalogueBundles.h).
//
//   const std::vector<std::uint8_t> bytes = tools::ReadSourceBytes(file);   // at most one asset's size
//   const engine::json::Json json = tools::ParseSourceJson(file, bytes);

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace tools {

// Throws BundleSourceError "<file>: <problem>".
[[noreturn]] void FailSource(const std::filesystem::path& a_file, std::string_view a_problem);

[[nodiscard]] std::vector<std::uint8_t> ReadSourceBytes(const std::filesystem::path& a_file);
[[nodiscard]] engine::json::Json ParseSourceJson(const std::filesystem::path& a_file,
                                                 const std::vector<std::uint8_t>& a_bytes);
[[nodiscard]] engine::json::Json ReadSourceJson(const std::filesystem::path& a_file);

} // namespace tools
