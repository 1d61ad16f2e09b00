/*
 * Checks how images work out their native and preferred sizes, and which values their setters
 * clamp or refuse. For a sprite the size is its pixels divided by the image's pixels per unit,
 * which in turn depend on the reference value of the canvas. A raw image uses its texture and the
 * part of it that is shown. The images start at 10 by 10, so a size that was never applied is easy
 * to tell from the right one.
 */
#include "engine/ui/Image.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine::ui {
namespace {

class ImageTest : public test::UiTestScene {
protected:
    // A 200 × 100 pixel sprite at 100 pixels per unit.
    std::shared_ptr<Sprite> m_sprite{
        Sprite::Create(std::make_shared<Texture2D>(256, 256), Rect{0, 0, 200, 100}, {0.5f, 0.5f})};
    SceneObject& m_canvas{MakeCanvas("Canvas")};
    Image& m_image{MakeImage(m_canvas, "Icon", {0, 0, 10, 10})};
};

TEST_F(ImageTest, NativeSizeIsTheSpritesPixelsOverThePixelsPerUnit) {
    m_image.SetSprite(m_sprite);
    // Stretches the image over its parent first. Native size must bring the anchors back together,
    // or the size delta would only be added to the parent's size.
    GetRectTransform(m_image.Object()).SetAnchorMax({1.0f, 1.0f});
    m_image.SetNativeSize();
    const RectTransform& rect = GetRectTransform(m_image.Object());
    EXPECT_TRUE(Near(rect.AnchorMax(), rect.AnchorMin()));
    EXPECT_TRUE(Near(rect.SizeDelta(), {200.0f, 100.0f}));
    EXPECT_FLOAT_EQ(m_image.PreferredWidth(), 200.0f);
    EXPECT_FLOAT_EQ(m_image.PreferredHeight(), 100.0f);
}

TEST_F(ImageTest, TheCanvasReferencePixelsPerUnitScalesTheNativeSize) {
    CanvasScaler& scaler = m_canvas.AddComponent<CanvasScaler>();
    scaler.SetReferencePixelsPerUnit(50.0f);
    // Hands the scaler's setting to the canvas at once, without running a frame.
    Canvas::ForceUpdateCanvases();
    m_image.SetSprite(m_sprite);
    // 100 pixels per unit of the sprite over 50 of the canvas gives 2, so 200 × 100 pixels become
    // 100 × 50.
    EXPECT_FLOAT_EQ(m_image.PixelsPerUnit(), 2.0f);
    m_image.SetNativeSize();
    EXPECT_TRUE(Near(GetRectTransform(m_image.Object()).SizeDelta(), {100.0f, 50.0f}));
}

TEST_F(ImageTest, WithoutASpriteThereIsNoNativeOrPreferredSize) {
    m_image.SetNativeSize();
    // Without a sprite the call leaves the size as it was.
    EXPECT_TRUE(Near(GetRectTransform(m_image.Object()).SizeDelta(), {10.0f, 10.0f}));
    EXPECT_FLOAT_EQ(m_image.PreferredWidth(), 0.0f);
    m_image.SetSprite(m_sprite);
    // A sliced image no longer prefers the full width of its sprite, and this sprite was created
    // without naming any border.
    m_image.SetType(Image::Type::Sliced);
    EXPECT_FLOAT_EQ(m_image.PreferredWidth(), 0.0f);
}

TEST_F(ImageTest, TheFillAmountStaysWithinZeroAndOne) {
    m_image.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(m_image.FillAmount(), 1.0f);
    m_image.SetFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(m_image.FillAmount(), 0.0f);
    // A fill amount out of range is clamped, but a multiplier of zero is refused with an
    // exception.
    EXPECT_THROW(m_image.SetPixelsPerUnitMultiplier(0.0f), std::invalid_argument);
}

TEST_F(ImageTest, ARawImageTakesItsNativeSizeFromTheShownPartOfItsTexture) {
    RawImage& raw = MakeBox(m_canvas, "Capture", {0, 0, 10, 10}).AddComponent<RawImage>();
    raw.SetTexture(std::make_shared<RenderTexture>(1080, 1920, 24));
    raw.SetUvRect({0.0f, 0.0f, 0.5f, 1.0f});
    raw.SetNativeSize();
    // Half of the width is shown, 0.5 × 1080 = 540, and the full height of 1920.
    EXPECT_TRUE(Near(GetRectTransform(raw.Object()).SizeDelta(), {540.0f, 1920.0f}));
    raw.SetTexture(std::shared_ptr<Texture2D>{});
    EXPECT_FALSE(raw.HasTexture());
}

} // namespace
} // namespace engine::ui
