/*
 * Reads a particle range from JSON in one of three forms: null resets it to zero, a number sets
 * both ends, and anything else goes to ReadFloats.
 */
#include "engine/particles/ParticleModuleFields.h"

#include <array>

namespace engine {

void FieldKind<ParticleRange>::Read(const Json& a_json, ParticleRange& a_value, const JsonPath& a_path,
                                    FieldReadContext&) {
    if (a_json.is_null()) {
        a_value = {};
        return;
    }
    if (a_json.is_number()) {
        float constant{};
        json::ValueCodec<float>::Read(a_json, constant, a_path);
        a_value = ParticleRange::Constant(constant);
        return;
    }
    static constexpr std::array<std::string_view, 2> keys{"m_min", "m_max"};
    // An end that ReadFloats does not write keeps its current value.
    std::array<float, 2> ends{a_value.m_min, a_value.m_max};
    detail::ReadFloats(a_json, ends, keys, a_path, "a particle range");
    a_value = {ends[0], ends[1]};
}

} // namespace engine
