#pragma once
// A table of named shader properties: floats, colours and vectors (one storage: a colour is read back
// as a vector and the other way round, as shaders see them) and textures with their offset and scale.
// Material and MaterialPropertyBlock are such tables.
//
//   engine::MaterialPropertyBlock block;
//   block.SetFloat("_DissolveIntensity", 0.5f);
//   const float dissolve = block.GetFloat("_DissolveIntensity");      // 0.5; an absent name reads 0
//
// Reading a property that is absent, or of another kind, gives the kind's default (0, transparent black,
// the zero vector, no texture, offset 0 and scale 1). Setting a name replaces whatever it held.
// Main thread only; copyable (a copy shares the textures, not the table).

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture2D;

class MaterialProperties {
public:
    struct TextureSlot {
        std::shared_ptr<Texture2D> m_texture{};
        Vector2 m_offset{};
        Vector2 m_scale{1.0f, 1.0f};
    };
    using Value = std::variant<float, Vector4, TextureSlot>;

    // Presence.
    [[nodiscard]] bool HasProperty(std::string_view a_name) const { return m_values.find(a_name) != m_values.end(); }
    [[nodiscard]] bool IsEmpty() const { return m_values.empty(); }
    [[nodiscard]] std::size_t Count() const { return m_values.size(); }
    void Clear() { m_values.clear(); }

    // Scalars, colours and vectors.
    void SetFloat(std::string_view a_name, float a_value) { Set(a_name, a_value); }
    [[nodiscard]] float GetFloat(std::string_view a_name) const;
    void SetColor(std::string_view a_name, Color a_value) { Set(a_name, a_value.ToVector4()); }
    [[nodiscard]] Color GetColor(std::string_view a_name) const { return Color{GetVector(a_name)}; }
    void SetVector(std::string_view a_name, Vector4 a_value) { Set(a_name, a_value); }
    [[nodiscard]] Vector4 GetVector(std::string_view a_name) const;

    // Textures. Setting a texture keeps the slot's offset and scale; setting an offset or scale on a
    // name that holds no texture makes an empty texture slot.
    void SetTexture(std::string_view a_name, std::shared_ptr<Texture2D> a_texture);
    [[nodiscard]] std::shared_ptr<Texture2D> GetTexture(std::string_view a_name) const;
    void SetTextureOffset(std::string_view a_name, Vector2 a_offset) { Slot(a_name).m_offset = a_offset; }
    [[nodiscard]] Vector2 GetTextureOffset(std::string_view a_name) const;
    void SetTextureScale(std::string_view a_name, Vector2 a_scale) { Slot(a_name).m_scale = a_scale; }
    [[nodiscard]] Vector2 GetTextureScale(std::string_view a_name) const;

    // Every property of a_other, written over this table's.
    void Overlay(const MaterialProperties& a_other);
    // For every float, colour or vector that both ends hold, this table takes the value interpolated
    // at a_t (clamped to 0..1). Textures and everything else are left alone.
    void Lerp(const MaterialProperties& a_start, const MaterialProperties& a_end, float a_t);

    // Read-only walk, in name order.
    [[nodiscard]] const std::map<std::string, Value, std::less<>>& Values() const { return m_values; }

private:
    void Set(std::string_view a_name, Value a_value);
    [[nodiscard]] const Value* Find(std::string_view a_name) const;
    [[nodiscard]] const TextureSlot* FindSlot(std::string_view a_name) const;
    TextureSlot& Slot(std::string_view a_name);

    std::map<std::string, Value, std::less<>> m_values;
};

} // namespace engine
