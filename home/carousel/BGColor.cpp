/*
 * Reads a backdrop's three colours from JSON by pairing each key with its member; the shared
 * record reader does the parsing and gets the error wording.
 */
#include "home/carousel/BGColor.h"

#include "frame/ui/ReferenceRecordKind.h"

void engine::FieldKind<home::BGColor>::Read(const Json& a_json, home::BGColor& a_value, const JsonPath& a_path,
                                            FieldReadContext& a_context) {
    frame::ReadReferenceRecord(
        a_json, a_path, a_context, "a backdrop's colours", frame::ValueMember<Color>{"wallLight", a_value.wallLight},
        frame::ValueMember<Color>{"wallDark", a_value.wallDark}, frame::ValueMember<Color>{"ground", a_value.ground});
}
