/*
 * Reads source files as bytes or JSON and turns failures into a BundleSourceError that starts with
 * the file's path. ReadSourceJson chains the other two readers, so JSON files obey the same size
 * limit.
 */
#include "tools/bundle/SourceFiles.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/assets/BundleFormat.h"
#include "tools/bundle/BundleSources.h"

namespace tools {

namespace fs = std::filesystem;

void FailSource(const fs::path& a_file, std::string_view a_problem) {
    throw BundleSourceError(a_file.string() + ": " + std::string(a_problem));
}

std::vector<std::uint8_t> ReadSourceBytes(const fs::path& a_file) {
    std::error_code error;
    // Taking the size first refuses an oversized file before it is loaded, and the error_code form
    // lets a missing file be reported through FailSource.
    const std::uintmax_t size = fs::file_size(a_file, error);
    if (error) FailSource(a_file, "cannot be read: " + error.message());
    if (size > engine::MAX_ASSET_BYTES) FailSource(a_file, "is larger than an asset may be");
    std::ifstream stream(a_file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (!stream.good() && !stream.eof()) FailSource(a_file, "cannot be read");
    return bytes;
}

engine::json::Json ParseSourceJson(const fs::path& a_file, const std::vector<std::uint8_t>& a_bytes) {
    try {
        return engine::json::Parse(std::string_view(reinterpret_cast<const char*>(a_bytes.data()), a_bytes.size()));
    } catch (const engine::json::JsonError& error) {
        // Parser errors do not know the file, so its path is added here.
        FailSource(a_file, error.what());
    }
}

engine::json::Json ReadSourceJson(const fs::path& a_file) {
    return ParseSourceJson(a_file, ReadSourceBytes(a_file));
}

} // namespace tools
