/*
 * Carries a media message between its JSON form and memory. The base record holds the upload ids
 * and the element list, and its field list names what goes into the JSON; the derived record adds
 * the loaded source photo and inherits that field list unchanged, so the photo stays out of it.
 * Listeners belong to the element objects, so copying either record yields elements that nobody
 * listens to yet.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/dto/media/MessageMediaElementDTO.h"
#include "engine/json/FieldList.h"

namespace engine {
class Texture2D;
}

namespace backend {

// A whole media message: the upload ids of its source photo, rendered image and thumbnail, and the
// elements placed on it.
class MessageMediaContentDTO {
public:
    MessageMediaContentDTO() = default;
    // The list is moved in as a block, so elements of a vector the caller moves here keep their
    // listeners, whereas those of a copied vector start with none.
    MessageMediaContentDTO(std::string a_sourceImageId, std::string a_renderedImageId,
                           std::string a_renderedThumbnailId, std::vector<MessageMediaElementDTO> a_elements)
        : m_sourceImageId(std::move(a_sourceImageId)), m_renderedImageId(std::move(a_renderedImageId)),
          m_renderedThumbnailId(std::move(a_renderedThumbnailId)), m_elements(std::move(a_elements)) {}

    // Fields
    [[nodiscard]] const std::string& SourceImageId() const { return m_sourceImageId; }
    [[nodiscard]] const std::string& RenderedImageId() const { return m_renderedImageId; }
    [[nodiscard]] const std::string& RenderedThumbnailId() const { return m_renderedThumbnailId; }
    [[nodiscard]] const std::vector<MessageMediaElementDTO>& Elements() const { return m_elements; }
    // Growing the list through this reference can relocate its elements, which drops their
    // listeners and invalidates references to them.
    [[nodiscard]] std::vector<MessageMediaElementDTO>& Elements() { return m_elements; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        using Self = MessageMediaContentDTO;
        return engine::json::FieldList(
            Field("sourceImageId", &Self::m_sourceImageId), Field("renderedImageId", &Self::m_renderedImageId),
            Field("renderedThumbnailId", &Self::m_renderedThumbnailId), Field("elements", &Self::m_elements));
    }
    bool operator==(const MessageMediaContentDTO&) const = default;

private:
    std::string m_sourceImageId;
    std::string m_renderedImageId;
    std::string m_renderedThumbnailId;
    std::vector<MessageMediaElementDTO> m_elements;
};

// A media message together with its source photo, which is memory only.
class ContentSet : public MessageMediaContentDTO {
public:
    ContentSet() = default;
    ContentSet(MessageMediaContentDTO a_content, std::shared_ptr<engine::Texture2D> a_sourceImage)
        : MessageMediaContentDTO(std::move(a_content)), m_sourceImage(std::move(a_sourceImage)) {}

    [[nodiscard]] const std::shared_ptr<engine::Texture2D>& SourceImage() const { return m_sourceImage; }
    void SetSourceImage(std::shared_ptr<engine::Texture2D> a_image) { m_sourceImage = std::move(a_image); }

    // The photo is compared by pointer: two separately loaded copies of one picture make the sets
    // unequal.
    bool operator==(const ContentSet&) const = default;

private:
    std::shared_ptr<engine::Texture2D> m_sourceImage;
};

} // namespace backend
