/*
 * Checks that a copied material owns its property values while sharing its textures, and that the
 * main texture and colour calls are shortcuts to ordinary named properties.
 */
#include "engine/render/Material.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"

namespace engine {
namespace {

TEST(MaterialTest, ACopyKeepsShaderAndPropertiesButChangesAlone) {
    Material ink{"Shaders/PaintMask", "gea_paint_mask"};
    const auto mask = std::make_shared<Texture2D>(8, 8);
    ink.SetTexture("_SliceGuide", mask);
    ink.SetMainColor(Color::Blue());
    Material copy{ink};
    EXPECT_EQ(copy.ShaderName(), "Shaders/PaintMask");
    EXPECT_EQ(copy.Name(), "gea_paint_mask");
    EXPECT_EQ(copy.GetTexture("_SliceGuide"), mask); // textures are shared
    // Changing the copy after it was made is what shows the separation: shared storage would turn
    // the original red too.
    copy.SetMainColor(Color::Red());
    EXPECT_EQ(ink.GetMainColor(), Color::Blue());
}

TEST(MaterialTest, MainTextureAndColourUseTheUsualNames) {
    Material material{"Standard"};
    material.SetMainTexture(std::make_shared<Texture2D>(2, 2));
    // Texture and offset belong to the same entry, so the offset is read back under the texture's
    // name.
    material.SetMainTextureOffset({0.0f, 0.5f});
    material.SetMainColor(Color::Green());
    EXPECT_TRUE(material.HasProperty("_MainTex"));
    EXPECT_EQ(material.GetTextureOffset("_MainTex").y, 0.5f);
    EXPECT_EQ(material.GetColor("_Color"), Color::Green());
    EXPECT_FALSE(material.HasProperty("_DissolveAmount"));
}

} // namespace
} // namespace engine
