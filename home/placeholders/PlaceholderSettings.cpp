/*
 * Reads a placeholder screen's back button reference from template JSON and remaps it when the
 * settings are cloned.
 */
#include "home/placeholders/PlaceholderSettings.h"

#include "frame/ui/ReferenceRecordKind.h"

void engine::FieldKind<home::PlaceholderSettings>::Read(const Json& a_json, home::PlaceholderSettings& a_value,
                                                        const JsonPath& a_path, FieldReadContext& a_context) {
    frame::ReadReferenceRecord(a_json, a_path, a_context, "a placeholder screen's settings",
                               frame::ReferenceMember<ui::Button>{"Back", a_value.Back});
}

void engine::FieldKind<home::PlaceholderSettings>::Remap(home::PlaceholderSettings& a_value,
                                                         const CloneContext& a_context) {
    // A reference that Read() fills has to be listed here too, or a clone's copy of it is not
    // remapped.
    frame::RemapReferenceRecord(a_context, a_value.Back);
}
