#pragma once
// The component types templates may name, each with its serialised fields, declared once.
//
//   class Spinner : public CopyableComponent<Spinner> {
//   public:
//       static auto SerializedFields() { return json::FieldList(json::Field("m_speed", &Spinner::m_speed),
//       json::Field("m_axle", &Spinner::m_axle)); }
//   private:
//       float m_speed{};  Ref<Transform> m_axle;
//   };
//   ComponentRegistry::Register<Spinner>("Spinner");     // in the layer's RegisterComponents(), see below
//
// Declaring: a component lists its serialised fields in a static SerializedFields(), beside its members
// (it may name private ones), with the same json::Field/json::FieldList as the JSON records; a derived
// component lists its base's first: json::FieldList(Base::SerializedFields(), json::Field(...)). FieldKind.h
// lists the field kinds. A type that cannot be edited is registered with its fields given at the call:
// Register<T>("Name", json::FieldList(...)). Registered types must be default-constructible; Transform
// types (RectTransform) are installed with ReplaceTransform, every other type with AddComponent.
//
// Registering: each layer has one function that registers its types (RegisterEngineComponents() in
// EngineComponents.h for the engine; the game layer's own for the game), called by the player at start
// and by tests that load templates. Registration is an explicit call on purpose: a self-registering
// static object in a static library is dropped by the linker when nothing else refers to its file.
// Registering the same type under the same name again replaces its fields; a name or a type already
// registered for something else throws std::invalid_argument, as does a field name given twice.
//
// The registry is process-wide and main-thread only, like the SceneRegistry. Copies of trees
// (Instantiate) remap every registered Ref field by themselves, so a component need not override
// RemapReferences for its serialised references.

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/json/FieldList.h"

namespace engine {

class ComponentRegistry {
public:
    ComponentRegistry() = delete;

    // Registering.
    template <typename T> static const ComponentType& Register(std::string a_name) {
        if constexpr (requires { T::SerializedFields(); })
            return Register<T>(std::move(a_name), T::SerializedFields());
        else
            return Register<T>(std::move(a_name), json::FieldList());
    }

    template <typename T, typename... Bindings>
    static const ComponentType& Register(std::string a_name, const json::FieldSet<Bindings...>& a_fields) {
        static_assert(std::is_base_of_v<Component, T>, "only components are registered");
        static_assert(std::is_default_constructible_v<T>, "a registered component is built without arguments");
        std::vector<SerializedField> fields;
        fields.reserve(sizeof...(Bindings));
        std::apply([&fields](const auto&... a_binding) { (fields.push_back(SerializedField::Of<T>(a_binding)), ...); },
                   a_fields.m_bindings);
        return Add(std::make_unique<ComponentType>(std::move(a_name), typeid(T), std::is_base_of_v<Transform, T>,
                                                   &Install<T>, std::move(fields)));
    }

    static void Unregister(std::string_view a_name);

    // Finding. Null when nothing is registered under the name or for the exact type.
    [[nodiscard]] static const ComponentType* Find(std::string_view a_name);
    [[nodiscard]] static const ComponentType* Find(const std::type_info& a_type);
    template <typename T> [[nodiscard]] static const ComponentType* Find() { return Find(typeid(T)); }

private:
    template <typename T> static Component& Install(SceneObject& a_object) {
        if constexpr (std::is_base_of_v<Transform, T>)
            return a_object.ReplaceTransform<T>();
        else
            return a_object.AddComponent<T>();
    }

    static const ComponentType& Add(std::unique_ptr<ComponentType> a_type);
};

} // namespace engine
