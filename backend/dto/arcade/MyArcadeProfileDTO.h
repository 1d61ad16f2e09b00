#pragma once

#include <vector>

#include "backend/dto/arcade/ArcadeProfileLevel.h"
#include "backend/dto/player/Medals.h"
#include "engine/json/FieldList.h"

namespace backend {

// The player's progress in one world of the arcade map.
class ArcadeProfileWorld {
public:
    // Fields
    [[nodiscard]] int World() const { return m_world; }
    [[nodiscard]] int LevelUnlocked() const { return m_levelUnlocked; }
    // Per level in order: the score needed for bronze, silver and gold.
    [[nodiscard]] const std::vector<Medals>& TapsToMedal() const { return m_tapsToMedal; }
    // Per level in order: the medal counts needed to unlock it.
    [[nodiscard]] const std::vector<Medals>& MedalsToAccess() const { return m_medalsToAccess; }
    [[nodiscard]] const std::vector<ArcadeProfileLevel>& Levels() const { return m_levels; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("world", &ArcadeProfileWorld::m_world),
                                       Field("levelUnlocked", &ArcadeProfileWorld::m_levelUnlocked),
                                       Field("tapsToMedal", &ArcadeProfileWorld::m_tapsToMedal),
                                       Field("medalsToAccess", &ArcadeProfileWorld::m_medalsToAccess),
                                       Field("levels", &ArcadeProfileWorld::m_levels));
    }
    bool operator==(const ArcadeProfileWorld&) const = default;

private:
    int m_world{};
    int m_levelUnlocked{};
    std::vector<Medals> m_tapsToMedal;
    std::vector<Medals> m_medalsToAccess;
    std::vector<ArcadeProfileLevel> m_levels;
};

// The player's progress on the arcade map.
class MyArcadeProfileDTO {
public:
    [[nodiscard]] const std::vector<ArcadeProfileWorld>& Worlds() const { return m_worlds; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("worlds", &MyArcadeProfileDTO::m_worlds),
                                       Field("medalsTotal", &MyArcadeProfileDTO::m_medalsTotal));
    }
    bool operator==(const MyArcadeProfileDTO&) const = default;

private:
    std::vector<ArcadeProfileWorld> m_worlds;
    Medals m_medalsTotal;
};

} // namespace backend
