/*
 * Tests the JSON type before each read, so a wrong type surfaces as a BundleDataError that starts
 * with or contains the caller's a_what, not as the JSON library's own exception.
 */
#include "engine/assets/BundleDataError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::bundle_json {

void RequireKeys(const Json& a_json, std::string_view a_what, std::initializer_list<std::string_view> a_allowed) {
    if (!a_json.is_object())
        throw BundleDataError(std::string(a_what) + " must be a JSON object, found " + a_json.type_name());
    for (const auto& [key, value] : a_json.items())
        if (std::find(a_allowed.begin(), a_allowed.end(), key) == a_allowed.end())
            throw BundleDataError("unknown key \"" + key + "\" in " + std::string(a_what));
}

// The answer refers into a_json, which must outlive it. A key holding null counts as present, so
// its type is left to the next check.
const Json& Require(const Json& a_json, std::string_view a_key, std::string_view a_what) {
    const auto found = a_json.find(a_key);
    if (found == a_json.end()) throw BundleDataError(std::string(a_what) + " has no \"" + std::string(a_key) + "\"");
    return *found;
}

const std::string& RequireString(const Json& a_json, std::string_view a_what) {
    if (!a_json.is_string())
        throw BundleDataError(std::string(a_what) + " must be a string, found " + a_json.type_name());
    return a_json.get_ref<const Json::string_t&>();
}

// In parsed JSON, -1, 1.0 and "1" are all refused; only digits without sign, fraction or exponent
// pass.
std::uint64_t RequireUnsigned(const Json& a_json, std::string_view a_what) {
    if (!a_json.is_number_unsigned())
        throw BundleDataError(std::string(a_what) + " must be a whole number, not " + a_json.dump());
    return a_json.get<std::uint64_t>();
}

float RequireFloat(const Json& a_json, std::string_view a_what) {
    if (!a_json.is_number())
        throw BundleDataError(std::string(a_what) + " must be a number, found " + a_json.type_name());
    const double value = a_json.get<double>();
    // Tested as a double before narrowing: 1e39 is finite there but beyond the largest float,
    // about 3.4e38.
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        throw BundleDataError(std::string(a_what) + " must be a finite number");
    return static_cast<float>(value);
}

} // namespace engine::bundle_json
