#pragma once
// Checked reads of the JSON inside a bundle (its manifest and its payloads), each throwing
// BundleDataError with a text that says what is wrong where.
//
//   RequireKeys(manifest, "the manifest", {"bundle", "assets"});
//   const std::string& name = RequireString(Require(manifest, "bundle", "the manifest"), "the manifest's \"bundle\"");
//   const auto [x, y] = RequireFloats<2>(pivot, "the pivot");          // finite numbers that fit a float
//
// Engine-internal to engine/assets; the bundle decoder and the asset decoders catch the error at their
// edge and report it as a value. Pure functions; any thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/json/ValueCodec.h"

namespace engine {

class BundleDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace bundle_json {

using json::Json;

// a_json must be an object whose keys are all among a_allowed.
void RequireKeys(const Json& a_json, std::string_view a_what, std::initializer_list<std::string_view> a_allowed);
[[nodiscard]] const Json& Require(const Json& a_json, std::string_view a_key, std::string_view a_what);
[[nodiscard]] const std::string& RequireString(const Json& a_json, std::string_view a_what);
[[nodiscard]] std::uint64_t RequireUnsigned(const Json& a_json, std::string_view a_what);
[[nodiscard]] float RequireFloat(const Json& a_json, std::string_view a_what);

template <std::size_t N> [[nodiscard]] std::array<float, N> RequireFloats(const Json& a_json, std::string_view a_what) {
    if (!a_json.is_array() || a_json.size() != N)
        throw BundleDataError(std::string(a_what) + " must be a list of " + std::to_string(N) + " numbers");
    std::array<float, N> values{};
    for (std::size_t index = 0; index < N; ++index)
        values[index] = RequireFloat(a_json[index], a_what);
    return values;
}

} // namespace bundle_json
} // namespace engine
