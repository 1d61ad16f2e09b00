/*
 * Turns template JSON into rotations, colours, rectangles, bounds and the text of scene
 * references, and throws json::JsonError at the first mismatch. The four-number kinds gather their
 * floats in a local array through ReadFloats and build the value last, so a failed read leaves the
 * field as it was. A reference goes through ReadReferenceText and ResolveObject; the Ref reader in
 * the header then picks the component or ends in ThrowMissingComponent. Nothing here keeps state
 * between calls.
 */
#include "engine/core/FieldKind.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/TypeName.h"

namespace engine {
namespace detail {
namespace {

// Names the JSON type that was found: a 5 given for a reference reads "expected an object path,
// found number".
[[noreturn]] void ThrowExpected(const JsonPath& a_path, std::string_view a_kindName, const Json& a_found) {
    ThrowFieldError(a_path, "expected " + std::string(a_kindName) + ", found " + a_found.type_name());
}

float ReadFloat(const Json& a_json, const JsonPath& a_path) {
    float value{};
    json::ValueCodec<float>::Read(a_json, value, a_path);
    return value;
}

} // namespace

void ThrowFieldError(const JsonPath& a_path, std::string_view a_problem) {
    throw json::JsonError("JSON field '" + a_path.ToString() + "': " + std::string(a_problem));
}

// The enumeration reader passes its types here too; a type the registry does not know gets its C++
// name.
std::string ComponentTypeLabel(const std::type_info& a_type) {
    if (const ComponentType* registered = ComponentRegistry::Find(a_type)) return registered->Name();
    return TypeName(a_type);
}

// Callers deal with null first, so a null that arrives here is an error. Values are written as
// they are read, and a throw can leave a_values half filled, which is why callers pass a local
// copy. With 1, 5, 3 held, the object {"y": 2} gives 1, 2, 3.
void ReadFloats(const Json& a_json, std::span<float> a_values, std::span<const std::string_view> a_keys,
                const JsonPath& a_path, std::string_view a_kindName) {
    if (a_json.is_array()) {
        if (a_json.size() != a_values.size())
            ThrowFieldError(a_path, "expected " + std::string(a_kindName) + " of " + std::to_string(a_values.size()) +
                                        " numbers, found " + std::to_string(a_json.size()));
        for (std::size_t index = 0; index < a_values.size(); ++index)
            a_values[index] = ReadFloat(a_json[index], a_path.Element(index));
        return;
    }
    if (!a_json.is_object()) ThrowExpected(a_path, a_kindName, a_json);
    for (const auto& [key, value] : a_json.items()) {
        const auto found = std::find(a_keys.begin(), a_keys.end(), key);
        if (found == a_keys.end())
            ThrowFieldError(a_path, "\"" + key + "\" is not a member of " + std::string(a_kindName));
        // The key's position is the slot's index and is not checked against a_values, so for an
        // object a_keys must not be longer than a_values.
        a_values[static_cast<std::size_t>(found - a_keys.begin())] = ReadFloat(value, a_path.Member(*found));
    }
}

// The result holds views into the strings of a_json, which must outlive it. The plain string form
// leaves the component empty, and the Ref reader then looks the component up by its C++ type.
ReferenceText ReadReferenceText(const Json& a_json, const JsonPath& a_path) {
    if (a_json.is_string()) return {a_json.get_ref<const Json::string_t&>(), {}};
    if (!a_json.is_object()) ThrowExpected(a_path, "an object path", a_json);
    ReferenceText text;
    for (const auto& [key, value] : a_json.items()) {
        std::string_view* slot = key == "path" ? &text.m_path : key == "component" ? &text.m_component : nullptr;
        if (slot == nullptr)
            ThrowFieldError(a_path, "a reference takes \"path\" and \"component\", not \"" + key + "\"");
        if (!value.is_string()) ThrowExpected(a_path.Member(key == "path" ? "path" : "component"), "a string", value);
        *slot = value.get_ref<const Json::string_t&>();
    }
    // Tests for the key and not for empty text, because an empty path is valid and means the
    // template's root.
    if (!a_json.contains("path")) ThrowFieldError(a_path, "a reference needs a \"path\"");
    return text;
}

SceneObject& ResolveObject(const ReferenceText& a_text, const JsonPath& a_path, const FieldReadContext& a_context) {
    SceneObject* object = a_context.FindObject(a_text.m_path);
    if (object == nullptr)
        ThrowFieldError(a_path, "no object at \"" + std::string(a_text.m_path) + "\" in this template");
    return *object;
}

void ThrowMissingComponent(const JsonPath& a_path, const ReferenceText& a_text, const std::type_info& a_type) {
    const std::string wanted = ComponentTypeLabel(a_type);
    const std::string object = "the object \"" + std::string(a_text.m_path) + "\"";
    if (a_text.m_component.empty()) ThrowFieldError(a_path, object + " has no " + wanted);
    // Reached only when the JSON named a component, since ThrowFieldError does not return. It
    // covers both a name not found on the object and one of the wrong type, as in: the object
    // "Panel/Play" has no Image that is a Button.
    ThrowFieldError(a_path, object + " has no " + std::string(a_text.m_component) + " that is a " + wanted);
}

} // namespace detail

void FieldKind<Quaternion>::Read(const Json& a_json, Quaternion& a_value, const JsonPath& a_path, FieldReadContext&) {
    static constexpr std::array<std::string_view, 4> keys{"x", "y", "z", "w"};
    if (a_json.is_null()) {
        a_value = Quaternion::Identity();
        return;
    }
    // Three numbers are Euler degrees, as an editor shows a rotation; four are the quaternion itself.
    const bool euler = a_json.is_array() ? a_json.size() == 3 : (a_json.is_object() && !a_json.contains("w"));
    // An object without "w" counts as angles, so {"y": 90} is 90 degrees about y, with the axes
    // left out at zero. An array of any length but 3 falls through to ReadFloats, which accepts
    // exactly 4.
    if (euler) {
        Vector3 angles{};
        detail::ReadVector<Vector3, 3>(a_json, angles, a_path, "a rotation");
        a_value = Quaternion::Euler(angles);
        return;
    }
    // Starts from no rotation and not from a_value, so members left out of an object do not keep
    // the field's old numbers, unlike in the vector, colour and Rect readers.
    std::array<float, 4> values{0.0f, 0.0f, 0.0f, 1.0f};
    detail::ReadFloats(a_json, values, keys, a_path, "a rotation");
    // Template numbers need not have unit length: [0, 0, 0, 2] ends as 0, 0, 0, 1.
    a_value = Quaternion(values[0], values[1], values[2], values[3]).Normalized();
}

void FieldKind<Color>::Read(const Json& a_json, Color& a_value, const JsonPath& a_path, FieldReadContext&) {
    static constexpr std::array<std::string_view, 4> keys{"r", "g", "b", "a"};
    if (a_json.is_null()) {
        a_value = Color{};
        return;
    }
    // Seeded with the current colour so that an object changes only the members it names: {"a":
    // 0.5} keeps r, g and b.
    std::array<float, 4> values{a_value.r, a_value.g, a_value.b, a_value.a};
    // Opaque unless the template says otherwise.
    if (a_json.is_array() && a_json.size() == 3) {
        values[3] = 1.0f;
        // The span is cut to three to match the array's length; the fourth key does no harm, as
        // keys are not consulted for an array.
        detail::ReadFloats(a_json, std::span(values).first(3), keys, a_path, "a colour");
    } else {
        detail::ReadFloats(a_json, values, keys, a_path, "a colour");
    }
    a_value = Color(values[0], values[1], values[2], values[3]);
}

void FieldKind<Rect>::Read(const Json& a_json, Rect& a_value, const JsonPath& a_path, FieldReadContext&) {
    static constexpr std::array<std::string_view, 4> keys{"x", "y", "width", "height"};
    if (a_json.is_null()) {
        a_value = Rect{};
        return;
    }
    // Members left out keep their value: {"width": 100} leaves x, y and height alone.
    std::array<float, 4> values{a_value.x, a_value.y, a_value.width, a_value.height};
    detail::ReadFloats(a_json, values, keys, a_path, "a Rect");
    a_value = Rect(values[0], values[1], values[2], values[3]);
}

void FieldKind<Bounds>::Read(const Json& a_json, Bounds& a_value, const JsonPath& a_path, FieldReadContext& a_context) {
    if (a_json.is_null()) {
        a_value = Bounds{};
        return;
    }
    if (!a_json.is_object()) detail::ThrowExpected(a_path, "a Bounds of \"center\" and \"size\"", a_json);
    // Both parts start from the current box, so {"size": [2, 2, 2]} resizes it about its present
    // center. A null part becomes the default Vector3, as the Vector3 reader treats null.
    Vector3 center = a_value.center;
    Vector3 size = a_value.Size();
    for (const auto& [key, value] : a_json.items()) {
        if (key == "center")
            FieldKind<Vector3>::Read(value, center, a_path.Member("center"), a_context);
        else if (key == "size")
            FieldKind<Vector3>::Read(value, size, a_path.Member("size"), a_context);
        else
            detail::ThrowFieldError(a_path,
                                    "\"" + key + "\" is not a member of a Bounds; give \"center\" and \"size\"");
    }
    // Built after the loop, so the order of the keys does not matter and an error in either part
    // leaves a_value untouched.
    a_value = Bounds(center, size);
}

} // namespace engine
