/*
 * Reads paddings and colour blocks from JSON straight into the caller's value. Each reader builds
 * a table from key to member address, and ReadObject walks the JSON keys and hands them to a
 * lambda that searches the table. Null resets the whole value, while an object changes just the
 * members it names. Since members are written as they are read, a failure part way leaves the
 * earlier ones changed.
 */
#include "engine/ui/UiFieldKinds.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// Reads the members of an object that a_read knows; an unknown key fails.
template <typename ReadMember>
void ReadObject(const Json& a_json, const JsonPath& a_path, std::string_view a_kindName, ReadMember&& a_read) {
    // Checked before the walk so that the message names the kind found: a bare number given as
    // padding fails with "expected a padding, found number".
    if (!a_json.is_object())
        detail::ThrowFieldError(a_path, "expected " + std::string(a_kindName) + ", found " + a_json.type_name());
    // a_read returns false for a key it does not know. That error carries the object's own path
    // and quotes the key, while an error inside a value is reported with the member's path.
    for (const auto& [key, value] : a_json.items())
        if (!a_read(key, value, a_path.Member(key)))
            detail::ThrowFieldError(a_path, "unknown key \"" + key + "\" in " + std::string(a_kindName));
}

} // namespace

void FieldKind<ui::RectOffset>::Read(const Json& a_json, ui::RectOffset& a_value, const JsonPath& a_path,
                                     FieldReadContext& a_context) {
    if (a_json.is_null()) {
        a_value = {};
        return;
    }
    // The order of this table is also the order of the array form, so moving a row changes what
    // existing lists mean: [1, 2, 3, 4] gives left 1, right 2, top 3, bottom 4.
    std::array<std::pair<std::string_view, int*>, 4> sides{{{"left", &a_value.m_left},
                                                            {"right", &a_value.m_right},
                                                            {"top", &a_value.m_top},
                                                            {"bottom", &a_value.m_bottom}}};
    if (a_json.is_array()) {
        // The length is tested before any side is written, so a list that is too short or too long
        // leaves a_value as it was.
        if (a_json.size() != sides.size())
            detail::ThrowFieldError(a_path, "expected padding as [left, right, top, bottom]");
        for (std::size_t index = 0; index < sides.size(); ++index)
            FieldKind<int>::Read(a_json[index], *sides[index].second, a_path.Element(index), a_context);
        return;
    }
    ReadObject(a_json, a_path, "a padding",
               [&](const std::string& a_key, const Json& a_member, const JsonPath& a_memberPath) {
                   for (const auto& [name, side] : sides)
                       if (a_key == name) {
                           FieldKind<int>::Read(a_member, *side, a_memberPath, a_context);
                           return true;
                       }
                   return false;
               });
}

void FieldKind<ui::ColorBlock>::Read(const Json& a_json, ui::ColorBlock& a_value, const JsonPath& a_path,
                                     FieldReadContext& a_context) {
    if (a_json.is_null()) {
        a_value = {};
        return;
    }
    // Order is free here, because a colour block has no array form: an array falls through to
    // ReadObject and is refused. A new member needs a row here or in numbers, or its key is
    // rejected as unknown.
    const std::array<std::pair<std::string_view, Color*>, 5> colors{{{"normalColor", &a_value.m_normalColor},
                                                                     {"highlightedColor", &a_value.m_highlightedColor},
                                                                     {"pressedColor", &a_value.m_pressedColor},
                                                                     {"selectedColor", &a_value.m_selectedColor},
                                                                     {"disabledColor", &a_value.m_disabledColor}}};
    // Kept apart from the colours because these members are floats and go through a different
    // FieldKind.
    const std::array<std::pair<std::string_view, float*>, 2> numbers{
        {{"colorMultiplier", &a_value.m_colorMultiplier}, {"fadeDuration", &a_value.m_fadeDuration}}};
    ReadObject(a_json, a_path, "a colour block",
               [&](const std::string& a_key, const Json& a_member, const JsonPath& a_memberPath) {
                   for (const auto& [name, color] : colors)
                       if (a_key == name) {
                           FieldKind<Color>::Read(a_member, *color, a_memberPath, a_context);
                           return true;
                       }
                   for (const auto& [name, number] : numbers)
                       if (a_key == name) {
                           FieldKind<float>::Read(a_member, *number, a_memberPath, a_context);
                           return true;
                       }
                   // Reached when neither table has the key; returning false makes ReadObject
                   // raise the error.
                   return false;
               });
}

} // namespace engine
