#pragma once
// An image of a whole texture, or of a camera's render texture, with the part of it shown.
//
//   auto capture = std::make_shared<RenderTexture>(1080, 1920, 24);
//   rawImage.SetTexture(capture);                        // a camera renders into it
//   rawImage.SetUvRect({0.0f, 0.0f, 0.5f, 1.0f});        // the left half
//
// The texture is shared with whoever else holds it. SetNativeSize makes the rectangle as big as the
// shown part of the texture in pixels. Main thread only.

#include <memory>
#include <variant>

#include "engine/json/FieldList.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {
class RenderTexture;
class Texture2D;
} // namespace engine

namespace engine::ui {

class RawImage : public CopyableComponent<RawImage, Graphic> {
public:
    using TextureSource = std::variant<std::monostate, std::shared_ptr<Texture2D>, std::shared_ptr<RenderTexture>>;

    RawImage() = default;

    [[nodiscard]] const TextureSource& Texture() const noexcept { return m_texture; }
    [[nodiscard]] bool HasTexture() const noexcept { return !std::holds_alternative<std::monostate>(m_texture); }
    void SetTexture(std::shared_ptr<Texture2D> a_texture);
    void SetTexture(std::shared_ptr<RenderTexture> a_texture);
    void ClearTexture() { m_texture = std::monostate{}; }
    // The shown part, in 0..1 of the texture from its bottom-left corner.
    [[nodiscard]] const Rect& UvRect() const noexcept { return m_uvRect; }
    void SetUvRect(Rect a_uvRect) { m_uvRect = a_uvRect; }

    // Sets the anchors together and the size to the shown part's pixels; does nothing without a texture.
    void SetNativeSize();

    // The texture is set in code: it is most often a camera's render texture, made at run time.
    static auto SerializedFields() {
        return json::FieldList(Graphic::SerializedFields(), json::Field("m_uvRect", &RawImage::m_uvRect));
    }

private:
    TextureSource m_texture{};
    Rect m_uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine::ui
