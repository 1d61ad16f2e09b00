#pragma once
// A material: a name, the name of the shader that draws it and its shader properties (see
// MaterialProperties). Materials are assets shared by pointer; a renderer that changes its own
// material works on a copy made when it first asks for it ("instancing").
//
//   auto ink = std::make_shared<engine::Material>("Shaders/PaintMask", "gea_paint_mask");
//   ink->SetTexture("_SliceGuide", mask);
//   auto copy = std::make_shared<engine::Material>(*ink);           // same shader and properties
//
// HasProperty is true for the properties the material holds: a material loaded from a template or a
// bundle holds every property its shader declares, with the declared defaults, so the answer matches
// the shader's. Main thread only.

#include <string>
#include <string_view>

#include "engine/render/MaterialProperties.h"

namespace engine {

class Material : public MaterialProperties {
public:
    static constexpr std::string_view kColorProperty = "_Color";
    static constexpr std::string_view kMainTextureProperty = "_MainTex";

    explicit Material(std::string a_shaderName, std::string a_name = {})
        : m_name(std::move(a_name)), m_shaderName(std::move(a_shaderName)) {}
    // A copy with the same name, shader and properties (textures shared).
    Material(const Material&) = default;
    Material& operator=(const Material&) = delete;

    // Identity.
    [[nodiscard]] const std::string& Name() const { return m_name; }
    void SetName(std::string a_name) { m_name = std::move(a_name); }
    [[nodiscard]] const std::string& ShaderName() const { return m_shaderName; }
    void SetShaderName(std::string a_shaderName) { m_shaderName = std::move(a_shaderName); }

    // The main colour and texture, under their usual property names.
    [[nodiscard]] Color GetMainColor() const { return GetColor(kColorProperty); }
    void SetMainColor(Color a_color) { SetColor(kColorProperty, a_color); }
    [[nodiscard]] std::shared_ptr<Texture2D> MainTexture() const { return GetTexture(kMainTextureProperty); }
    void SetMainTexture(std::shared_ptr<Texture2D> a_texture) {
        SetTexture(kMainTextureProperty, std::move(a_texture));
    }
    [[nodiscard]] Vector2 MainTextureOffset() const { return GetTextureOffset(kMainTextureProperty); }
    void SetMainTextureOffset(Vector2 a_offset) { SetTextureOffset(kMainTextureProperty, a_offset); }

private:
    std::string m_name;
    std::string m_shaderName;
};

} // namespace engine
