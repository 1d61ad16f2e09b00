#pragma once
// A registered component type: its template name, its C++ type, its serialised fields, and how to add a
// fresh instance to an object (attached as a component, or installed as the object's transform).
//
//   const ComponentType* label = ComponentRegistry::Find("Label");
//   Component& added = label->AddTo(object);                 // default-constructed, fields at defaults
//   if (const SerializedField* text = label->FindField("m_text")) { /* read it */ }
//
// Owned by the ComponentRegistry for the life of the process; refer to it by pointer or reference.
// Main thread only.

#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/SerializedField.h"

namespace engine {

class Component;
class CloneContext;
class SceneObject;

class ComponentType {
public:
    using Installer = Component& (*)(SceneObject&);

    ComponentType(std::string a_name, const std::type_info& a_type, bool a_isTransform, Installer a_install,
                  std::vector<SerializedField> a_fields);
    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

    // Identity.
    [[nodiscard]] const std::string& Name() const noexcept { return m_name; }
    [[nodiscard]] const std::type_info& Type() const noexcept { return *m_type; }
    // Transform types replace an object's transform instead of joining its components.
    [[nodiscard]] bool IsTransform() const noexcept { return m_isTransform; }

    // Fields, in declaration order.
    [[nodiscard]] const std::vector<SerializedField>& Fields() const noexcept { return m_fields; }
    [[nodiscard]] const SerializedField* FindField(std::string_view a_name) const;

    // Building and copying.
    Component& AddTo(SceneObject& a_object) const { return m_install(a_object); }
    // Points the component's reference fields at the copies of their targets (see CloneContext).
    void RemapReferences(Component& a_component, const CloneContext& a_context) const;

private:
    friend class ComponentRegistry;

    std::string m_name;
    const std::type_info* m_type;
    bool m_isTransform;
    Installer m_install;
    std::vector<SerializedField> m_fields;
    bool m_holdsReferences{};
};

} // namespace engine
