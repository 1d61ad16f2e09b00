/*
 * Reads the map's nested records from template JSON and remaps their scene references when a
 * template is cloned. A world leads to its medal counters and levels through the field kinds of
 * its vectors, so each record handles just its own members. Read names every member a template may
 * give, while Remap lists those that hold references, directly or inside a vector. A new reference
 * member therefore belongs in both, or the clone's reference is not remapped.
 */
#include "arcade/map/ArcadeMapRecords.h"

#include "frame/ui/ReferenceRecordKind.h"

using frame::ReferenceMember;
using frame::ValueMember;

void engine::FieldKind<arcade::CurrentMedalsTexts>::Read(const Json& a_json, arcade::CurrentMedalsTexts& a_value,
                                                         const JsonPath& a_path, FieldReadContext& a_context) {
    frame::ReadReferenceRecord(a_json, a_path, a_context, "a medal counter",
                               ValueMember<std::string>{"medalName", a_value.medalName},
                               ReferenceMember<ui::Label>{"medalsText", a_value.medalsText});
}

// The label is the record's one reference; medalName is plain text and is right as soon as it is
// copied.
void engine::FieldKind<arcade::CurrentMedalsTexts>::Remap(arcade::CurrentMedalsTexts& a_value,
                                                          const CloneContext& a_context) {
    frame::RemapReferenceRecord(a_context, a_value.medalsText);
}

void engine::FieldKind<arcade::ArcadeLevel>::Read(const Json& a_json, arcade::ArcadeLevel& a_value,
                                                  const JsonPath& a_path, FieldReadContext& a_context) {
    using Objects = std::vector<Ref<SceneObject>>;
    // A single reference is read as a ReferenceMember, but the two object lists are ValueMembers
    // of a vector type, since the vector's own field kind deals with the references inside. The
    // key strings are the template format: renaming one breaks existing templates even if the
    // member keeps its name.
    frame::ReadReferenceRecord(
        a_json, a_path, a_context, "an arcade level", ValueMember<std::string>{"levelName", a_value.levelName},
        ValueMember<int>{"levelId", a_value.levelId}, ReferenceMember<ui::Button>{"levelButton", a_value.levelButton},
        ValueMember<bool>{"blockedLevelButton", a_value.blockedLevelButton},
        ValueMember<int>{"levelMedalsId", a_value.levelMedalsId},
        ValueMember<int>{"scoreToBronze", a_value.scoreToBronze},
        ValueMember<int>{"scoreToSilver", a_value.scoreToSilver}, ValueMember<int>{"scoreToOre", a_value.scoreToOre},
        ValueMember<Objects>{"levelMedals", a_value.levelMedals},
        ValueMember<Objects>{"prizesUnlockedByLevel", a_value.prizesUnlockedByLevel},
        ValueMember<int>{"maxScore", a_value.maxScore}, ValueMember<int>{"lastScore", a_value.lastScore});
}

// The button is remapped directly and the two lists through the vector's field kind, matching how
// Read takes them; the scores and flags need nothing.
void engine::FieldKind<arcade::ArcadeLevel>::Remap(arcade::ArcadeLevel& a_value, const CloneContext& a_context) {
    frame::RemapReferenceRecord(a_context, a_value.levelButton);
    FieldKind<std::vector<Ref<SceneObject>>>::Remap(a_value.levelMedals, a_context);
    FieldKind<std::vector<Ref<SceneObject>>>::Remap(a_value.prizesUnlockedByLevel, a_context);
}

void engine::FieldKind<arcade::ArcadeWorld>::Read(const Json& a_json, arcade::ArcadeWorld& a_value,
                                                  const JsonPath& a_path, FieldReadContext& a_context) {
    frame::ReadReferenceRecord(
        a_json, a_path, a_context, "an arcade world", ValueMember<int>{"worldIndex", a_value.worldIndex},
        ValueMember<std::vector<int>>{"medalsCount", a_value.medalsCount},
        ValueMember<std::vector<arcade::CurrentMedalsTexts>>{"currentMedalsText", a_value.currentMedalsText},
        ReferenceMember<ui::Button>{"chestButton", a_value.chestButton},
        ValueMember<std::vector<arcade::ArcadeLevel>>{"levels", a_value.levels});
}

// Covers the chest button, then the counters and the levels, whose own Remap handles the
// references one level down. medalsCount and medalsToAccess hold no scene references, so they are
// left out.
void engine::FieldKind<arcade::ArcadeWorld>::Remap(arcade::ArcadeWorld& a_value, const CloneContext& a_context) {
    frame::RemapReferenceRecord(a_context, a_value.chestButton);
    FieldKind<std::vector<arcade::CurrentMedalsTexts>>::Remap(a_value.currentMedalsText, a_context);
    FieldKind<std::vector<arcade::ArcadeLevel>>::Remap(a_value.levels, a_context);
}
