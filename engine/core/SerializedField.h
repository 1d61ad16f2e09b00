#pragma once
// One serialised field of a registered component type: its name in templates, how to read it into a
// component, and how to remap the scene references it holds when the component's tree is copied.
//
//   const SerializedField* speed = type.FindField("m_speed");
//   speed->Read(component, json, JsonPath::Root().Member("m_speed"), context);   // throws json::JsonError
//   speed->Remap(copiedComponent, cloneContext);                                  // no-op for plain values
//
// Made by ComponentRegistry::Register from a component's field list; nobody else builds them. The
// component handed in must be of the registered type. Main thread only.

#include <functional>
#include <string>
#include <utility>

#include "engine/core/FieldKind.h"
#include "engine/json/FieldList.h"

namespace engine {

class Component;

class SerializedField {
public:
    using Reader = std::function<void(Component&, const Json&, const JsonPath&, FieldReadContext&)>;
    using Remapper = std::function<void(Component&, const CloneContext&)>;

    SerializedField(std::string a_name, Reader a_read, Remapper a_remap)
        : m_name(std::move(a_name)), m_read(std::move(a_read)), m_remap(std::move(a_remap)) {}

    // The field of component type T bound to a member of T or of one of its bases.
    template <typename T, typename Owner, typename Member>
    [[nodiscard]] static SerializedField Of(const json::FieldBinding<Owner, Member>& a_binding) {
        static_assert(std::is_base_of_v<Owner, T>, "a serialised field must be a member of the component or a base");
        Member Owner::*member = a_binding.m_member;
        Reader read = [member](Component& a_component, const Json& a_json, const JsonPath& a_path,
                               FieldReadContext& a_context) {
            FieldKind<Member>::Read(a_json, static_cast<T&>(a_component).*member, a_path, a_context);
        };
        Remapper remap;
        if constexpr (RemappedKind<Member>)
            remap = [member](Component& a_component, const CloneContext& a_context) {
                FieldKind<Member>::Remap(static_cast<T&>(a_component).*member, a_context);
            };
        return SerializedField(std::string(a_binding.m_name), std::move(read), std::move(remap));
    }

    [[nodiscard]] const std::string& Name() const noexcept { return m_name; }
    [[nodiscard]] bool HoldsReferences() const noexcept { return static_cast<bool>(m_remap); }

    void Read(Component& a_component, const Json& a_json, const JsonPath& a_path, FieldReadContext& a_context) const {
        m_read(a_component, a_json, a_path, a_context);
    }
    void Remap(Component& a_component, const CloneContext& a_context) const {
        if (m_remap) m_remap(a_component, a_context);
    }

private:
    std::string m_name;
    Reader m_read;
    Remapper m_remap;
};

} // namespace engine
