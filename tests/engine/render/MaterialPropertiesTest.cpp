/*
 * Exercises a store of material properties keyed by name, where each name holds one value of one
 * kind: a number, a colour or vector, or a texture with its offset and scale. Setters create or
 * replace entries, and getters fall back to a default when the name is absent or holds another
 * kind. Lerp and Overlay then combine whole stores.
 */
#include "engine/render/MaterialProperties.h"

#include <memory>

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestSupport.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

TEST(MaterialPropertiesTest, AbsentOrOtherKindReadsTheDefault) {
    MaterialProperties properties;
    properties.SetFloat("_Amount", 2.0f);
    EXPECT_FALSE(properties.HasProperty("_Missing"));
    EXPECT_EQ(properties.GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(properties.GetColor("_Amount"), Color::Clear());
    EXPECT_EQ(properties.GetTexture("_Amount"), nullptr);
    // The default scale is one, not zero, so an unset texture is drawn at its normal size.
    EXPECT_TRUE(Near(properties.GetTextureScale("_Amount"), Vector2{1.0f, 1.0f}));
}

TEST(MaterialPropertiesTest, ColoursAndVectorsShareTheirStorage) {
    MaterialProperties properties;
    properties.SetColor("_Color", Color{0.1f, 0.2f, 0.3f, 0.4f});
    // Red, green, blue and alpha read back as x, y, z and w, in that order.
    EXPECT_TRUE(Near(properties.GetVector("_Color"), Vector4{0.1f, 0.2f, 0.3f, 0.4f}));
    properties.SetVector("_Emission", {1.0f, 0.5f, 0.0f, 1.0f});
    EXPECT_EQ(properties.GetColor("_Emission"), (Color{1.0f, 0.5f, 0.0f, 1.0f}));
}

TEST(MaterialPropertiesTest, SettingANameReplacesItsKind) {
    MaterialProperties properties;
    properties.SetFloat("_X", 3.0f);
    // One name has one entry whatever its kind, so the number is gone, its getter returns the
    // default and the count stays at 1.
    properties.SetColor("_X", Color::Red());
    EXPECT_EQ(properties.GetFloat("_X"), 0.0f);
    EXPECT_EQ(properties.GetColor("_X"), Color::Red());
    EXPECT_EQ(properties.Count(), 1u);
}

TEST(MaterialPropertiesTest, ATextureKeepsItsOffsetAndScaleWhenReplaced) {
    MaterialProperties properties;
    // Setting only the offset already creates the texture entry, with a null texture. The later
    // SetTexture must fill that entry in without resetting the offset.
    properties.SetTextureOffset("_MainTex", {0.0f, 2.5f});
    EXPECT_TRUE(properties.HasProperty("_MainTex"));
    EXPECT_EQ(properties.GetTexture("_MainTex"), nullptr);
    const auto texture = std::make_shared<Texture2D>(4, 4);
    properties.SetTexture("_MainTex", texture);
    properties.SetTextureScale("_MainTex", {2.0f, 2.0f});
    EXPECT_EQ(properties.GetTexture("_MainTex"), texture);
    EXPECT_TRUE(Near(properties.GetTextureOffset("_MainTex"), Vector2{0.0f, 2.5f}));
    EXPECT_TRUE(Near(properties.GetTextureScale("_MainTex"), Vector2{2.0f, 2.0f}));
}

TEST(MaterialPropertiesTest, LerpBlendsWhatBothEndsHold) {
    MaterialProperties start;
    start.SetFloat("_Glow", 0.0f);
    start.SetColor("_Color", Color::Black());
    start.SetFloat("_OnlyAtStart", 5.0f);
    MaterialProperties end;
    end.SetFloat("_Glow", 1.0f);
    end.SetColor("_Color", Color::White());
    end.SetColor("_OnlyAtStart", Color::Red()); // another kind: not blended
    MaterialProperties blended;
    // The target starts empty, so both names come from the ends: 0 + (1 - 0) x 0.25 = 0.25 for the
    // number and for each colour channel. Alpha is 1 at both ends and stays 1.
    blended.Lerp(start, end, 0.25f);
    EXPECT_FLOAT_EQ(blended.GetFloat("_Glow"), 0.25f);
    EXPECT_EQ(blended.GetColor("_Color"), (Color{0.25f, 0.25f, 0.25f, 1.0f}));
    EXPECT_FALSE(blended.HasProperty("_OnlyAtStart"));
    // A factor above 1 is clamped, so the result stops at the end value instead of reaching 3.
    blended.Lerp(start, end, 3.0f);
    EXPECT_FLOAT_EQ(blended.GetFloat("_Glow"), 1.0f);
}

TEST(MaterialPropertiesTest, OverlayWritesEveryPropertyOfTheOther) {
    MaterialProperties base;
    base.SetFloat("_A", 1.0f);
    base.SetFloat("_B", 2.0f);
    MaterialProperties top;
    top.SetFloat("_B", 20.0f);
    top.SetFloat("_C", 30.0f);
    // Names in both stores take the value from top, names only in top are added, and names only in
    // base are left alone.
    base.Overlay(top);
    EXPECT_EQ(base.GetFloat("_A"), 1.0f);
    EXPECT_EQ(base.GetFloat("_B"), 20.0f);
    EXPECT_EQ(base.GetFloat("_C"), 30.0f);
}

} // namespace
} // namespace engine
