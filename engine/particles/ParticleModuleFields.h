#pragma once
// How templates give a particle system's modules: each module an object of its settings by member name,
// each range a number (a constant), a pair [min, max] or {"m_min": …, "m_max": …}.
//
//   "m_main": {"m_duration": 2, "m_loop": false, "m_startLifetime": [0.5, 1], "m_startColor": [1, 1, 1, 0.5]},
//   "m_emission": {"m_rateOverTime": 0, "m_bursts": [{"m_time": 0, "m_count": 30}]}
//
// Settings left out keep their defaults; a setting the module does not have fails the template with its
// path, as an unknown field does. Include it where the particle components are registered.
// Main thread only.

#include <string>
#include <tuple>

#include "engine/core/FieldKind.h"
#include "engine/particles/ParticleModules.h"

namespace engine {

template <> struct EnumNames<ParticleSimulationSpace> {
    static constexpr std::array<std::pair<std::string_view, ParticleSimulationSpace>, 2> VALUES{
        {{"Local", ParticleSimulationSpace::Local}, {"World", ParticleSimulationSpace::World}}};
};

template <> struct FieldKind<ParticleRange> {
    static void Read(const Json& a_json, ParticleRange& a_value, const JsonPath& a_path, FieldReadContext&);
};

// The modules and bursts: records that list their settings in TemplateFields().
template <typename T>
concept ParticleSettingsRecord = requires {
    T::TemplateFields();
};

template <ParticleSettingsRecord T> struct FieldKind<T> {
    static void Read(const Json& a_json, T& a_value, const JsonPath& a_path, FieldReadContext& a_context) {
        if (a_json.is_null()) {
            a_value = T{};
            return;
        }
        if (!a_json.is_object())
            detail::ThrowFieldError(a_path, std::string("expected an object of settings, found ") + a_json.type_name());
        static constexpr auto s_fields = T::TemplateFields();
        // Named members, not structured bindings: clang 14 cannot capture those in the lambda below.
        for (const auto& item : a_json.items()) {
            const std::string& key = item.key();
            const Json& value = item.value();
            const bool known = std::apply(
                [&](const auto&... a_binding) {
                    return ((a_binding.m_name == key
                                 ? (FieldKind<typename std::remove_cvref_t<decltype(a_binding)>::MemberType>::Read(
                                        value, a_value.*(a_binding.m_member), a_path.Member(key), a_context),
                                    true)
                                 : false) ||
                            ...);
                },
                s_fields.m_bindings);
            if (!known) detail::ThrowFieldError(a_path.Member(key), "no such setting");
        }
    }
};

} // namespace engine
