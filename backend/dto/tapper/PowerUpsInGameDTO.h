#pragma once

#include "engine/json/FieldList.h"

namespace backend {

// The power-ups placed left and right in a game; fixed once made.
class PowerUpsInGameDTO {
public:
    // Fields
    [[nodiscard]] int PowerUpLeft() const { return m_powerUpLeft; }
    [[nodiscard]] int PowerUpRight() const { return m_powerUpRight; }

    // JSON form. These keys carry the "m_" prefix.
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("m_powerUpLeft", &PowerUpsInGameDTO::m_powerUpLeft),
                                       Field("m_powerUpRight", &PowerUpsInGameDTO::m_powerUpRight));
    }
    bool operator==(const PowerUpsInGameDTO&) const = default;

private:
    int m_powerUpLeft{};
    int m_powerUpRight{};
};

} // namespace backend
