/*
 * Checks that a resource, a key together with a picture's encoded bytes, has content only when
 * both parts are there, and that it turns the bytes into a texture or a sprite. Good pictures come
 * from encoding a small texture to PNG, so size and pixels can be compared after the round trip;
 * bytes that are no picture must give a null pointer.
 */
#include "backend/media/Resource.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace backend {
namespace {

TEST(ResourceTest, HasContentNeedsBothKeyAndBytes) {
    EXPECT_TRUE(Resource("k", {1}).HasContent());
    EXPECT_FALSE(Resource("", {1}).HasContent());
    EXPECT_FALSE(Resource("k", {}).HasContent());
    EXPECT_FALSE(Resource().HasContent());
}

TEST(ResourceTest, DecodesItsBytesIntoATextureOfThePicturesSize) {
    engine::Texture2D picture(4, 2);
    // Marks the last column and row, so a picture decoded upside down or mirrored would not show
    // red at (3, 1).
    picture.SetPixel(3, 1, engine::Color::Red());
    const Resource resource("avatar", picture.EncodeToPNG());

    const std::shared_ptr<engine::Texture2D> texture = resource.ToTexture2D();

    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->GetPixel(3, 1), engine::Color::Red());
}

TEST(ResourceTest, BytesThatAreNoPictureGiveNoTexture) {
    // Captures the log because the failed decode must leave an entry as well as give null.
    const engine::LogCapture log;

    EXPECT_EQ(Resource("avatar", {1, 2, 3}).ToTexture2D(), nullptr);
    EXPECT_FALSE(log.Entries().empty());
}

TEST(ResourceTest, ASpriteCoversTheWholePictureWithItsPivotAtTheCorner) {
    const Resource resource("avatar", engine::Texture2D(64, 32).EncodeToPNG());

    const std::shared_ptr<engine::Sprite> sprite = resource.ToSprite();

    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetRect(), (engine::Rect{0.0f, 0.0f, 64.0f, 32.0f}));
    EXPECT_EQ(sprite->Pivot(), (engine::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(sprite->Texture()->Width(), 64);
}

TEST(ResourceTest, BytesThatAreNoPictureGiveNoSprite) {
    const engine::LogCapture log;

    EXPECT_EQ(Resource("avatar", {1, 2, 3}).ToSprite(), nullptr);
}

} // namespace
} // namespace backend
