/*
 * Builds the kinds of element a media message can hold and tells listeners about changes. The
 * factories share Made, and the type, text and colour setters share Change, which stores a value
 * and raises an event only on a real difference. Update and SetColorValue go through those
 * setters, so they raise events by the same rule.
 */
#include "backend/dto/media/MessageMediaElementDTO.h"

#include <utility>

#include "engine/math/Color32.h"
#include "frame/utils/HexConverter.h"

namespace backend {

MessageMediaElementDTO::MessageMediaElementDTO(std::string a_id, std::string a_type, std::string a_text,
                                               Point3D a_position, Point3D a_scale, Point3D a_rotation,
                                               std::string a_color, int a_order, std::string a_uploadId)
    : m_id(std::move(a_id)), m_type(std::move(a_type)), m_position(a_position), m_scale(a_scale),
      m_rotation(a_rotation), m_order(a_order), m_text(std::move(a_text)), m_color(std::move(a_color)),
      m_uploadId(std::move(a_uploadId)) {}

// The event raised by SetType reaches nobody here, since a new element has no listeners yet.
MessageMediaElementDTO MessageMediaElementDTO::Made(std::string a_id, std::string a_type) {
    MessageMediaElementDTO element;
    element.m_id = std::move(a_id);
    element.SetType(std::move(a_type));
    return element;
}

MessageMediaElementDTO MessageMediaElementDTO::NewSticker2D(std::string a_id) {
    return Made(std::move(a_id), "sticker");
}

MessageMediaElementDTO MessageMediaElementDTO::NewBubble2D() {
    return Made("label", "label");
}

MessageMediaElementDTO MessageMediaElementDTO::NewSticker3D(std::string a_id) {
    return Made(std::move(a_id), "ar");
}

MessageMediaElementDTO MessageMediaElementDTO::NewBubble3D() {
    return Made({}, "text3D");
}

MessageMediaElementDTO MessageMediaElementDTO::NewFrame(std::string a_id, std::shared_ptr<engine::Texture2D> a_photo) {
    MessageMediaElementDTO element = Made(std::move(a_id), "frame");
    element.m_photo = std::move(a_photo);
    return element;
}

// Listeners run in the middle of the copy: one told of a new type already sees the new id but
// still the old text, position and colour. The photo stays the element's own.
void MessageMediaElementDTO::Update(const MessageMediaElementDTO& a_other) {
    m_id = a_other.m_id;
    SetType(a_other.m_type);
    SetText(a_other.m_text);
    m_position = a_other.m_position;
    m_rotation = a_other.m_rotation;
    m_scale = a_other.m_scale;
    SetColor(a_other.m_color);
    m_order = a_other.m_order;
    m_uploadId = a_other.m_uploadId;
}

void MessageMediaElementDTO::SetType(std::string a_type) {
    Change(m_type, std::move(a_type), m_typeChanged);
}

void MessageMediaElementDTO::SetText(std::string a_text) {
    Change(m_text, std::move(a_text), m_textChanged);
}

void MessageMediaElementDTO::SetColor(std::string a_color) {
    Change(m_color, std::move(a_color), m_colorChanged);
}

engine::Color MessageMediaElementDTO::ColorValue() const {
    return frame::HexConverter::HexToColor(m_color);
}

// A change is judged on the hex text, so a colour that converts to the text already stored raises
// nothing.
void MessageMediaElementDTO::SetColorValue(engine::Color a_color) {
    SetColor(frame::HexConverter::ColorToHex(engine::Color32::FromColor(a_color)));
}

// The value is stored before the event is raised, so a listener that reads the field back gets the
// new one.
void MessageMediaElementDTO::Change(std::string& a_field, std::string a_value, PerInstanceEvent<>& a_changed) {
    if (a_field == a_value) return;
    a_field = std::move(a_value);
    a_changed.Raise();
}

} // namespace backend
