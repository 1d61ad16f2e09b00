/*
 * Reads and writes the map from names to variant values behind a property table. The getters go
 * through Find or FindSlot, which return null for an absent name or another kind, and turn that
 * null into a default, so a read never inserts. Float, colour and vector writes replace the whole
 * value through Set, while texture, offset and scale writes change one member in place through
 * Slot.
 */
#include "engine/render/MaterialProperties.h"

#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"

namespace engine {

float MaterialProperties::GetFloat(std::string_view a_name) const {
    const Value* value = Find(a_name);
    const float* number = value ? std::get_if<float>(value) : nullptr;
    return number ? *number : 0.0f;
}

Vector4 MaterialProperties::GetVector(std::string_view a_name) const {
    const Value* value = Find(a_name);
    const Vector4* vector = value ? std::get_if<Vector4>(value) : nullptr;
    return vector ? *vector : Vector4{};
}

void MaterialProperties::SetTexture(std::string_view a_name, std::shared_ptr<Texture2D> a_texture) {
    Slot(a_name).m_texture = std::move(a_texture);
}

std::shared_ptr<Texture2D> MaterialProperties::GetTexture(std::string_view a_name) const {
    const TextureSlot* slot = FindSlot(a_name);
    return slot ? slot->m_texture : nullptr;
}

Vector2 MaterialProperties::GetTextureOffset(std::string_view a_name) const {
    const TextureSlot* slot = FindSlot(a_name);
    return slot ? slot->m_offset : Vector2{};
}

Vector2 MaterialProperties::GetTextureScale(std::string_view a_name) const {
    const TextureSlot* slot = FindSlot(a_name);
    return slot ? slot->m_scale : Vector2{1.0f, 1.0f};
}

void MaterialProperties::Overlay(const MaterialProperties& a_other) {
    // A texture slot is copied whole: one in a_other that only had its offset set also brings its
    // null texture and its scale of 1.
    for (const auto& [name, value] : a_other.m_values)
        m_values.insert_or_assign(name, value);
}

void MaterialProperties::Lerp(const MaterialProperties& a_start, const MaterialProperties& a_end, float a_t) {
    const float t = Mathf::Clamp01(a_t);
    // This table may itself be a_start or a_end: each name written is then already present, so Set
    // assigns in place and the walk stays valid. A float going from 2 to 6 at 0.25 becomes 3.
    for (const auto& [name, startValue] : a_start.m_values) {
        const Value* endValue = a_end.Find(name);
        if (!endValue) continue;
        if (const auto* from = std::get_if<float>(&startValue); from && std::holds_alternative<float>(*endValue))
            Set(name, Mathf::Lerp(*from, std::get<float>(*endValue), t));
        else if (const auto* fromVector = std::get_if<Vector4>(&startValue);
                 fromVector && std::holds_alternative<Vector4>(*endValue))
            Set(name, Vector4::Lerp(*fromVector, std::get<Vector4>(*endValue), t));
    }
}

void MaterialProperties::Set(std::string_view a_name, Value a_value) {
    // The map's transparent std::less<> lets a string_view be looked up directly; a std::string
    // key is built only on insertion.
    const auto found = m_values.find(a_name);
    if (found != m_values.end())
        found->second = std::move(a_value);
    else
        m_values.emplace(std::string(a_name), std::move(a_value));
}

const MaterialProperties::Value* MaterialProperties::Find(std::string_view a_name) const {
    const auto found = m_values.find(a_name);
    return found != m_values.end() ? &found->second : nullptr;
}

const MaterialProperties::TextureSlot* MaterialProperties::FindSlot(std::string_view a_name) const {
    const Value* value = Find(a_name);
    return value ? std::get_if<TextureSlot>(value) : nullptr;
}

MaterialProperties::TextureSlot& MaterialProperties::Slot(std::string_view a_name) {
    auto found = m_values.find(a_name);
    if (found == m_values.end()) found = m_values.emplace(std::string(a_name), TextureSlot{}).first;
    // A float or vector under this name gives way to a fresh slot, so the std::get below cannot
    // throw.
    if (!std::holds_alternative<TextureSlot>(found->second)) found->second = TextureSlot{};
    return std::get<TextureSlot>(found->second);
}

} // namespace engine
