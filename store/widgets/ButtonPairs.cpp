/*
 * Reads and remaps the three button records that templates can hold as fields. Read hands the
 * record's members, each paired with its template key, to the shared reference-record reader, and
 * Remap hands the same references to the shared remapper with the clone's context. The two calls
 * must therefore cover the same references: one that is added to Read alone would be loaded but
 * left out when the object is cloned.
 */
#include "store/widgets/ButtonPairs.h"

#include "frame/ui/ReferenceRecordKind.h"

using frame::ReferenceMember;

void engine::FieldKind<store::ButtonPairImage>::Read(const Json& a_json, store::ButtonPairImage& a_value,
                                                     const JsonPath& a_path, FieldReadContext& a_context) {
    // The quoted phrase describes the record in words, and each ReferenceMember ties a key to the
    // field it fills, so a key must match what the templates write.
    frame::ReadReferenceRecord(a_json, a_path, a_context, "a button with its image",
                               ReferenceMember<ui::Button>{"m_button", a_value.m_button},
                               ReferenceMember<ui::Image>{"m_image", a_value.m_image});
}

void engine::FieldKind<store::ButtonPairImage>::Remap(store::ButtonPairImage& a_value, const CloneContext& a_context) {
    // Both fields are references, so the whole record goes through the remapper.
    frame::RemapReferenceRecord(a_context, a_value.m_button, a_value.m_image);
}

void engine::FieldKind<store::ButtonPairText>::Read(const Json& a_json, store::ButtonPairText& a_value,
                                                    const JsonPath& a_path, FieldReadContext& a_context) {
    frame::ReadReferenceRecord(a_json, a_path, a_context, "a button with its text",
                               ReferenceMember<ui::Button>{"m_button", a_value.m_button},
                               ReferenceMember<ui::Label>{"m_text", a_value.m_text});
}

void engine::FieldKind<store::ButtonPairText>::Remap(store::ButtonPairText& a_value, const CloneContext& a_context) {
    frame::RemapReferenceRecord(a_context, a_value.m_button, a_value.m_text);
}

void engine::FieldKind<store::ButtonPairImageText>::Read(const Json& a_json, store::ButtonPairImageText& a_value,
                                                         const JsonPath& a_path, FieldReadContext& a_context) {
    frame::ReadReferenceRecord(a_json, a_path, a_context, "a button with its image and text",
                               ReferenceMember<ui::Button>{"m_button", a_value.m_button},
                               ReferenceMember<ui::Image>{"m_image", a_value.m_image},
                               ReferenceMember<ui::Label>{"m_text", a_value.m_text});
}

void engine::FieldKind<store::ButtonPairImageText>::Remap(store::ButtonPairImageText& a_value,
                                                          const CloneContext& a_context) {
    // All three references go in one call; the order matches Read only for ease of comparison.
    frame::RemapReferenceRecord(a_context, a_value.m_button, a_value.m_image, a_value.m_text);
}
