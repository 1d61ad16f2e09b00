#pragma once

#include "backend/dto/arcade/MedalType.h"
#include "engine/json/FieldList.h"

namespace backend {

// One played arcade level; its number is also the game number of the mini-game it runs.
class ArcadeProfileLevel {
public:
    // Fields
    [[nodiscard]] int Level() const { return m_level; }
    [[nodiscard]] int Score() const { return m_score; }
    // The best medal of the level; the backend sends the number as it is.
    [[nodiscard]] backend::MedalType MedalAchieved() const { return static_cast<backend::MedalType>(m_medalAchieved); }
    [[nodiscard]] int LastScore() const { return m_lastScore; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("level", &ArcadeProfileLevel::m_level),
                                       Field("score", &ArcadeProfileLevel::m_score),
                                       Field("medalAchieved", &ArcadeProfileLevel::m_medalAchieved),
                                       Field("lastScore", &ArcadeProfileLevel::m_lastScore));
    }
    bool operator==(const ArcadeProfileLevel&) const = default;

private:
    int m_level{};
    int m_score{};
    int m_medalAchieved{};
    int m_lastScore{};
};

} // namespace backend
