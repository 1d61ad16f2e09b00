#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/AssetRef.h"
#include "engine/core/CloneContext.h"
#include "engine/core/FieldKind.h"

namespace frame {

// Reads and remaps a template record whose members are scene references, such as a panel's group of
// button, background and label: {"m_button": "Buttons/Ok", "m_background": "Buttons/Ok", …}, and
// possibly assets by asset path ({"Icon": "Window/Icon", "New": "Sprites/PopUpRetry/New"}).
//
//   ReadReferenceRecord(a_json, a_path, a_context, "a button group",
//                       ReferenceMember{"m_button", a_value.m_button}, ReferenceMember{"m_graphic",
//                       a_value.m_graphic});
//
// Members left out keep their value, null empties the whole record, and an unknown key or a value of
// the wrong kind fails the read with the field named. Only the scene references need remapping on a
// copy; assets are shared. Main thread only.
template <typename T> struct ReferenceMember {
    std::string_view m_name;
    engine::Ref<T>& m_reference;

    void Read(const engine::Json& a_json, const engine::JsonPath& a_path, engine::FieldReadContext& a_context) const {
        engine::FieldKind<engine::Ref<T>>::Read(a_json, m_reference, a_path, a_context);
    }
    void Reset() const { m_reference.Reset(); }
};

template <typename T> struct AssetMember {
    std::string_view m_name;
    std::shared_ptr<T>& m_asset;

    void Read(const engine::Json& a_json, const engine::JsonPath& a_path, engine::FieldReadContext& a_context) const {
        engine::FieldKind<std::shared_ptr<T>>::Read(a_json, m_asset, a_path, a_context);
    }
    void Reset() const { m_asset.reset(); }
};

// A member of any other field kind, such as a list of references or a flag; null empties the record to
// the member's default.
template <typename T> struct ValueMember {
    std::string_view m_name;
    T& m_value;

    void Read(const engine::Json& a_json, const engine::JsonPath& a_path, engine::FieldReadContext& a_context) const {
        engine::FieldKind<T>::Read(a_json, m_value, a_path, a_context);
    }
    void Reset() const { m_value = T{}; }
};

template <typename... Member>
void ReadReferenceRecord(const engine::Json& a_json, const engine::JsonPath& a_path,
                         engine::FieldReadContext& a_context, std::string_view a_kindName, Member... a_members) {
    if (a_json.is_null()) {
        (a_members.Reset(), ...);
        return;
    }
    if (!a_json.is_object())
        engine::detail::ThrowFieldError(a_path,
                                        "expected " + std::string(a_kindName) + ", found " + a_json.type_name());
    for (const auto& [key, value] : a_json.items()) {
        const engine::JsonPath memberPath = a_path.Member(key);
        const bool known =
            ((key == a_members.m_name ? (a_members.Read(value, memberPath, a_context), true) : false) || ...);
        if (!known)
            engine::detail::ThrowFieldError(a_path, "unknown key \"" + key + "\" in " + std::string(a_kindName));
    }
}

template <typename... T>
void RemapReferenceRecord(const engine::CloneContext& a_context, engine::Ref<T>&... a_references) {
    (a_context.Remap(a_references), ...);
}

} // namespace frame
