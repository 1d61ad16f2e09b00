#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/CloneContext.h"
#include "engine/core/FieldKind.h"

namespace frame {

// Reads and remaps a template record whose members are scene references, such as a panel's group of
// button, background and label: {"m_button": "Buttons/Ok", "m_background": "Buttons/Ok", …}.
//
//   ReadReferenceRecord(a_json, a_path, a_context, "a button group",
//                       ReferenceMember{"m_button", a_value.m_button}, ReferenceMember{"m_graphic", a_value.m_graphic});
//
// Members left out keep their value, null empties the whole record, and an unknown key or a value of
// the wrong kind fails the read with the field named. Main thread only.
template <typename T>
struct ReferenceMember {
    std::string_view m_name;
    engine::Ref<T>& m_reference;
};

template <typename... T>
void ReadReferenceRecord(const engine::Json& a_json, const engine::JsonPath& a_path, engine::FieldReadContext& a_context,
                         std::string_view a_kindName, ReferenceMember<T>... a_members) {
    if (a_json.is_null()) {
        (a_members.m_reference.Reset(), ...);
        return;
    }
    if (!a_json.is_object())
        engine::detail::ThrowFieldError(a_path, "expected " + std::string(a_kindName) + ", found " + a_json.type_name());
    for (const auto& [key, value] : a_json.items()) {
        const engine::JsonPath memberPath = a_path.Member(key);
        const bool known = ((key == a_members.m_name
                                 ? (engine::FieldKind<engine::Ref<T>>::Read(value, a_members.m_reference, memberPath, a_context), true)
                                 : false) ||
                            ...);
        if (!known) engine::detail::ThrowFieldError(a_path, "unknown key \"" + key + "\" in " + std::string(a_kindName));
    }
}

template <typename... T>
void RemapReferenceRecord(const engine::CloneContext& a_context, engine::Ref<T>&... a_references) {
    (a_context.Remap(a_references), ...);
}

} // namespace frame
