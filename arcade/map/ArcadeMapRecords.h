#pragma once

#include <string>
#include <vector>

#include "backend/dto/player/Medals.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace arcade {

// The map's records as its screen template lays them out: worlds of levels, each level's button, medals and
// prizes, and each world's medal counters and chest. The map fills the run-time members from the backend's
// answer. Plain copyable records.

// One medal kind's counter label of a world.
struct CurrentMedalsTexts {
    std::string medalName{};
    engine::Ref<engine::ui::Label> medalsText;
};

struct ArcadeLevel {
    std::string levelName{};
    // Compared with the id of the backend's record at the same position.
    int levelId{};
    // The button's parent carries the animator of the "Unlock" and "Unlocked" triggers.
    engine::Ref<engine::ui::Button> levelButton;
    // Whether a click opens the locked-level panel instead of the pre-game panel.
    bool blockedLevelButton{true};
    // The medals shown on the level, counted up as they are shown.
    int levelMedalsId{};
    int scoreToBronze{};
    int scoreToSilver{};
    int scoreToOre{};
    // The bronze, silver and gold medal of the level, shown as they are won.
    std::vector<engine::Ref<engine::SceneObject>> levelMedals{};
    // Hidden once the level is reached.
    std::vector<engine::Ref<engine::SceneObject>> prizesUnlockedByLevel{};
    int maxScore{};
    int lastScore{};
};

struct ArcadeWorld {
    // Compared with the backend's world at the same position.
    int worldIndex{};
    // Bronze, silver and gold medals held in the world; the template starts them at 0.
    std::vector<int> medalsCount{};
    std::vector<CurrentMedalsTexts> currentMedalsText{};
    // Per level, the medals needed to open it: the backend's list, never the template's.
    std::vector<backend::Medals> medalsToAccess{};
    // Child 0 is the closed chest, child 1 the open one.
    engine::Ref<engine::ui::Button> chestButton;
    std::vector<ArcadeLevel> levels{};
};

} // namespace arcade

// Templates give the records as objects of their member names, scene references as paths; medalsToAccess
// is not read from templates.
template <> struct engine::FieldKind<arcade::CurrentMedalsTexts> {
    static void Read(const Json& a_json, arcade::CurrentMedalsTexts& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(arcade::CurrentMedalsTexts& a_value, const CloneContext& a_context);
};

template <> struct engine::FieldKind<arcade::ArcadeLevel> {
    static void Read(const Json& a_json, arcade::ArcadeLevel& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(arcade::ArcadeLevel& a_value, const CloneContext& a_context);
};

template <> struct engine::FieldKind<arcade::ArcadeWorld> {
    static void Read(const Json& a_json, arcade::ArcadeWorld& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(arcade::ArcadeWorld& a_value, const CloneContext& a_context);
};
