/*
 * Checks that a message of image ids and placed elements survives being written and read again,
 * that ContentSet joins it with its source image, and that a default message is empty.
 */
#include "backend/dto/media/MessageMediaContentDTO.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/render/Texture2D.h"

namespace backend {
namespace {

TEST(MessageMediaContentDTOTest, AMessageRoundTripsWithoutPhotos) {
    const MessageMediaContentDTO content(
        "src", "rendered", "thumb",
        {MessageMediaElementDTO("s2", "sticker", "", {0.5, 1, 0}, {1, 1, 1}, {}, "", 1, ""),
         MessageMediaElementDTO("label", "label", "hola", {}, {2, 2, 2}, {0, 0, 45}, "FFFFFFFF", 2, "")});

    const std::string text = engine::json::Serialize(content);

    // None of the ids and texts above contains the word, so a hit could only come from a key
    // written for an element's photo.
    EXPECT_EQ(text.find("photo"), std::string::npos);
    EXPECT_EQ(engine::json::Deserialize<MessageMediaContentDTO>(text), content);
    const ContentSet set(content, std::make_shared<engine::Texture2D>(4, 4));
    EXPECT_EQ(set.Elements().size(), 2u);
    EXPECT_EQ(set.SourceImage()->Width(), 4);
}

TEST(MessageMediaContentDTOTest, AnEmptyMessageHasNoIdsAndNoElements) {
    const MessageMediaContentDTO content;

    EXPECT_EQ(content.SourceImageId(), "");
    EXPECT_EQ(content.RenderedImageId(), "");
    EXPECT_EQ(content.RenderedThumbnailId(), "");
    EXPECT_TRUE(content.Elements().empty());
}

} // namespace
} // namespace backend
