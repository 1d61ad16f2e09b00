#pragma once

#include <memory>
#include <string>

#include "backend/dto/media/PerInstanceEvent.h"
#include "backend/dto/media/Point3D.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"

namespace engine {
class Texture2D;
}

namespace backend {

// Listeners of an element's changes.
using ContentDataModelTextChanged = engine::Delegate<>;
using ContentDataModelColorChanged = engine::Delegate<>;

// One element placed on a media message: a sticker, a bubble, a 3D item or a frame.
class MessageMediaElementDTO {
public:
    // Id empty, type empty, at the origin, scale 1, no rotation, order 0, no text, colour or upload.
    MessageMediaElementDTO() = default;
    // Stores each value as given, without raising change events.
    MessageMediaElementDTO(std::string a_id, std::string a_type, std::string a_text, Point3D a_position,
                           Point3D a_scale, Point3D a_rotation, std::string a_color, int a_order,
                           std::string a_uploadId);

    // Factories
    [[nodiscard]] static MessageMediaElementDTO NewSticker2D(std::string a_id);
    [[nodiscard]] static MessageMediaElementDTO NewBubble2D();
    [[nodiscard]] static MessageMediaElementDTO NewSticker3D(std::string a_id);
    [[nodiscard]] static MessageMediaElementDTO NewBubble3D();
    [[nodiscard]] static MessageMediaElementDTO NewFrame(std::string a_id, std::shared_ptr<engine::Texture2D> a_photo);

    // Copies everything but the photo from another element; type, text and colour go through their
    // setters, so they raise their events, in that order, when they change.
    void Update(const MessageMediaElementDTO& a_other);

    // Change events
    [[nodiscard]] engine::EventSink<> OnContentDataModelTypeChanged() { return m_typeChanged.Sink(); }
    [[nodiscard]] engine::EventSink<> OnContentDataModelTextChanged() { return m_textChanged.Sink(); }
    [[nodiscard]] engine::EventSink<> OnContentDataModelColorChanged() { return m_colorChanged.Sink(); }
    void FireEventContentDataModelTypeChanged() { m_typeChanged.Raise(); }
    void FireEventContentDataModelTextChanged() { m_textChanged.Raise(); }
    void FireEventContentDataModelColorChanged() { m_colorChanged.Raise(); }

    // Fields. Setting the type, text or colour to another value raises its event once.
    [[nodiscard]] const std::string& Id() const { return m_id; }
    void SetId(std::string a_id) { m_id = std::move(a_id); }
    [[nodiscard]] const std::string& Type() const { return m_type; }
    void SetType(std::string a_type);
    [[nodiscard]] const Point3D& Position() const { return m_position; }
    void SetPosition(Point3D a_position) { m_position = a_position; }
    [[nodiscard]] const Point3D& Scale() const { return m_scale; }
    void SetScale(Point3D a_scale) { m_scale = a_scale; }
    [[nodiscard]] const Point3D& Rotation() const { return m_rotation; }
    void SetRotation(Point3D a_rotation) { m_rotation = a_rotation; }
    [[nodiscard]] int Order() const { return m_order; }
    void SetOrder(int a_order) { m_order = a_order; }
    [[nodiscard]] const std::string& Text() const { return m_text; }
    void SetText(std::string a_text);
    // Six hexadecimal digits of red, green and blue, then the alpha digits.
    [[nodiscard]] const std::string& Color() const { return m_color; }
    void SetColor(std::string a_color);
    [[nodiscard]] const std::shared_ptr<engine::Texture2D>& Photo() const { return m_photo; }
    void SetPhoto(std::shared_ptr<engine::Texture2D> a_photo) { m_photo = std::move(a_photo); }
    [[nodiscard]] const std::string& UploadId() const { return m_uploadId; }
    void SetUploadId(std::string a_uploadId) { m_uploadId = std::move(a_uploadId); }

    // The colour text as a colour, and a colour stored as its text (always with the alpha digits FF).
    [[nodiscard]] engine::Color ColorValue() const;
    void SetColorValue(engine::Color a_color);

    // JSON form. The photo and the listeners are memory only.
    static constexpr auto Fields() {
        using engine::json::Field;
        using Self = MessageMediaElementDTO;
        return engine::json::FieldList(
            Field("id", &Self::m_id), Field("type", &Self::m_type), Field("position", &Self::m_position),
            Field("scale", &Self::m_scale), Field("rotation", &Self::m_rotation), Field("order", &Self::m_order),
            Field("text", &Self::m_text), Field("color", &Self::m_color), Field("uploadId", &Self::m_uploadId));
    }
    bool operator==(const MessageMediaElementDTO&) const = default;

private:
    // A fresh element with its id and type; bubbles start with the empty text, as every element does.
    [[nodiscard]] static MessageMediaElementDTO Made(std::string a_id, std::string a_type);
    // Stores the value and raises the event, unless the value is already there.
    static void Change(std::string& a_field, std::string a_value, PerInstanceEvent<>& a_changed);

    std::string m_id;
    std::string m_type;
    Point3D m_position;
    Point3D m_scale{1.0, 1.0, 1.0};
    Point3D m_rotation;
    int m_order{};
    std::string m_text;
    std::string m_color;
    std::shared_ptr<engine::Texture2D> m_photo;
    std::string m_uploadId;
    PerInstanceEvent<> m_textChanged;
    PerInstanceEvent<> m_colorChanged;
    PerInstanceEvent<> m_typeChanged;
};

} // namespace backend
