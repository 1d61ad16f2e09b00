#pragma once
// How each kind of serialised component field is read from a template, and remapped when a tree is copied.
//
//   float m_speed{};            // 2.5
//   Vector3 m_offset{};         // [0, 1, 0] or {"x": 0, "y": 1, "z": 0}
//   Ref<Button> m_play;         // "Panel/Play", or {"path": "Panel/Play", "component": "Button"}
//
// Kinds: bool, integers and floats (as the JSON records read them); std::string; enumerations (their
// integer, or a name where EnumNames<E> is declared); Vector2/3/4 (arrays or objects of x, y, z, w);
// Quaternion ([x, y, z] Euler degrees, {"x","y","z"} Euler degrees, or [x, y, z, w] / {"x","y","z","w"}
// as a quaternion); Color ([r, g, b] with alpha 1, [r, g, b, a] or an object of r, g, b, a); Rect
// ([x, y, width, height] or an object of those); Bounds ({"center": Vector3, "size": Vector3}, either
// left out keeping its value); std::vector of any kind (an array); Ref<SceneObject>
// and Ref<component type> (a path below the template's root, "" for the root, with an optional
// registered component type name; null is no reference). TemplateRef.h and AssetRef.h add references
// to other templates and to assets. null reads as the default for every kind.
//
// A read that fails throws json::JsonError naming the field ("JSON field 'm_play': no object at ...");
// the template reader adds the template, the object and the component. Another type becomes a kind by
// specialising FieldKind<T> with `static void Read(const Json&, T&, const JsonPath&, FieldReadContext&)`
// and, when it holds scene references, `static void Remap(T&, const CloneContext&)`. Main thread only.

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/CloneContext.h"
#include "engine/core/EnumNames.h"
#include "engine/core/FieldReadContext.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/json/JsonError.h"
#include "engine/json/ValueCodec.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

using json::Json;
using json::JsonPath;

template <typename T> struct FieldKind {
    static_assert(sizeof(T) == 0, "no template form for this field type: use a listed kind or specialise FieldKind");
};

// Kinds whose values hold scene references and so must follow a copied tree.
template <typename T>
concept RemappedKind = requires(T& a_value, const CloneContext& a_context) {
    FieldKind<T>::Remap(a_value, a_context);
};

namespace detail {

[[noreturn]] void ThrowFieldError(const JsonPath& a_path, std::string_view a_problem);
// The registered component name of a type, or its C++ name, for messages.
[[nodiscard]] std::string ComponentTypeLabel(const std::type_info& a_type);
// Reads a_count floats from an array of exactly that many numbers, or from an object whose only keys are
// the first a_count letters of a_keys; the values left out of an object keep what a_values held.
void ReadFloats(const Json& a_json, std::span<float> a_values, std::span<const std::string_view> a_keys,
                const JsonPath& a_path, std::string_view a_kindName);
// The target object of a reference: its path, and the registered component name when the JSON names one.
struct ReferenceText {
    std::string_view m_path;
    std::string_view m_component;
};
[[nodiscard]] ReferenceText ReadReferenceText(const Json& a_json, const JsonPath& a_path);
[[noreturn]] void ThrowMissingComponent(const JsonPath& a_path, const ReferenceText& a_text,
                                        const std::type_info& a_type);
[[nodiscard]] SceneObject& ResolveObject(const ReferenceText& a_text, const JsonPath& a_path,
                                         const FieldReadContext& a_context);

template <typename T, std::size_t N>
void ReadVector(const Json& a_json, T& a_value, const JsonPath& a_path, std::string_view a_kindName) {
    static constexpr std::array<std::string_view, 4> keys{"x", "y", "z", "w"};
    if (a_json.is_null()) {
        a_value = T{};
        return;
    }
    std::array<float, N> values{};
    if constexpr (N >= 1) values[0] = a_value.x;
    if constexpr (N >= 2) values[1] = a_value.y;
    if constexpr (N >= 3) values[2] = a_value.z;
    if constexpr (N >= 4) values[3] = a_value.w;
    ReadFloats(a_json, values, std::span(keys).first(N), a_path, a_kindName);
    if constexpr (N >= 1) a_value.x = values[0];
    if constexpr (N >= 2) a_value.y = values[1];
    if constexpr (N >= 3) a_value.z = values[2];
    if constexpr (N >= 4) a_value.w = values[3];
}

} // namespace detail

// Scalars read as the JSON records read them.
template <typename T>
requires std::same_as<T, bool> || std::same_as<T, std::string> || std::floating_point<T> ||
    (std::integral<T> && !std::same_as<T, bool>)struct FieldKind<T> {
    static void Read(const Json& a_json, T& a_value, const JsonPath& a_path, FieldReadContext&) {
        if (a_json.is_null()) {
            a_value = T{};
            return;
        }
        json::ValueCodec<T>::Read(a_json, a_value, a_path);
    }
};

template <typename E>
requires std::is_enum_v<E>
struct FieldKind<E> {
    static void Read(const Json& a_json, E& a_value, const JsonPath& a_path, FieldReadContext&) {
        if (a_json.is_string()) {
            if constexpr (NamedEnum<E>) {
                const auto& text = a_json.get_ref<const Json::string_t&>();
                for (const auto& [name, value] : EnumNames<E>::VALUES)
                    if (name == text) {
                        a_value = value;
                        return;
                    }
                detail::ThrowFieldError(a_path,
                                        "\"" + text + "\" names no value of " + detail::ComponentTypeLabel(typeid(E)));
            } else {
                detail::ThrowFieldError(a_path, detail::ComponentTypeLabel(typeid(E)) +
                                                    " has no value names; give its integer");
            }
        }
        json::ValueCodec<E>::Read(a_json, a_value, a_path);
    }
};

template <> struct FieldKind<Vector2> {
    static void Read(const Json& a_json, Vector2& a_value, const JsonPath& a_path, FieldReadContext&) {
        detail::ReadVector<Vector2, 2>(a_json, a_value, a_path, "a Vector2");
    }
};

template <> struct FieldKind<Vector3> {
    static void Read(const Json& a_json, Vector3& a_value, const JsonPath& a_path, FieldReadContext&) {
        detail::ReadVector<Vector3, 3>(a_json, a_value, a_path, "a Vector3");
    }
};

template <> struct FieldKind<Vector4> {
    static void Read(const Json& a_json, Vector4& a_value, const JsonPath& a_path, FieldReadContext&) {
        detail::ReadVector<Vector4, 4>(a_json, a_value, a_path, "a Vector4");
    }
};

template <> struct FieldKind<Quaternion> {
    static void Read(const Json& a_json, Quaternion& a_value, const JsonPath& a_path, FieldReadContext&);
};

template <> struct FieldKind<Color> {
    static void Read(const Json& a_json, Color& a_value, const JsonPath& a_path, FieldReadContext&);
};

template <> struct FieldKind<Rect> {
    static void Read(const Json& a_json, Rect& a_value, const JsonPath& a_path, FieldReadContext&);
};

template <> struct FieldKind<Bounds> {
    static void Read(const Json& a_json, Bounds& a_value, const JsonPath& a_path, FieldReadContext& a_context);
};

template <typename T> struct FieldKind<std::vector<T>> {
    static void Read(const Json& a_json, std::vector<T>& a_value, const JsonPath& a_path, FieldReadContext& a_context) {
        if (a_json.is_null()) {
            a_value.clear();
            return;
        }
        if (!a_json.is_array())
            detail::ThrowFieldError(a_path, std::string("expected a list, found ") + a_json.type_name());
        std::vector<T> values(a_json.size());
        for (std::size_t index = 0; index < values.size(); ++index)
            FieldKind<T>::Read(a_json[index], values[index], a_path.Element(index), a_context);
        a_value = std::move(values);
    }

    static void Remap(std::vector<T>& a_value, const CloneContext& a_context) requires RemappedKind<T> {
        for (T& element : a_value)
            FieldKind<T>::Remap(element, a_context);
    }
};

template <typename T>
requires std::same_as<T, SceneObject> || std::is_base_of_v<Component, T>
struct FieldKind<Ref<T>> {
    static void Read(const Json& a_json, Ref<T>& a_value, const JsonPath& a_path, FieldReadContext& a_context) {
        if (a_json.is_null()) {
            a_value.Reset();
            return;
        }
        const detail::ReferenceText text = detail::ReadReferenceText(a_json, a_path);
        SceneObject& object = detail::ResolveObject(text, a_path, a_context);
        if constexpr (std::same_as<T, SceneObject>) {
            if (!text.m_component.empty())
                detail::ThrowFieldError(a_path, "refers to an object and takes no component");
            a_value = object;
        } else {
            T* target = nullptr;
            if (text.m_component.empty()) {
                target = object.GetComponent<T>();
            } else if (Component* named = a_context.FindComponent(object, text.m_component)) {
                target = dynamic_cast<T*>(named);
            }
            if (target == nullptr) detail::ThrowMissingComponent(a_path, text, typeid(T));
            a_value = *target;
        }
    }

    static void Remap(Ref<T>& a_value, const CloneContext& a_context) { a_context.Remap(a_value); }
};

} // namespace engine
