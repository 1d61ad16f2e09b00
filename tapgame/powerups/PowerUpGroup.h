#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>

#include "tapgame/powerups/PowerUps.h"

namespace backend {
class TournamentPowerUp;
}

namespace tapgame {

class IPowerUp;

// The four power-up slots handed from a set-up screen to a main game. A slot may be empty anywhere;
// copies share the power-up objects, which is how the navigator hands them to the game's manager.
//
//   const PowerUpGroup tryOne(PowerUps::PowerUpMines, PowerUps::None, PowerUps::None, PowerUps::None);
//   for (const std::shared_ptr<IPowerUp>& powerUp : group)   // slots 0..3, empty ones included
//       if (powerUp) powerUp->Update();
//
// An id the game does not know (a server newer than the app) leaves its slot empty with a warning, so
// the game is built with the rest. Main thread only.
class PowerUpGroup {
public:
    using Slots = std::array<std::shared_ptr<IPowerUp>, 4>;
    static constexpr std::size_t SLOT_COUNT = 4;

    // Four empty slots.
    PowerUpGroup() = default;
    // Each slot translated from its id, in slot order; None leaves it empty.
    PowerUpGroup(PowerUps a_powerUp0, PowerUps a_powerUp1, PowerUps a_powerUp2, PowerUps a_powerUp3);
    // The slots hold the given objects.
    PowerUpGroup(std::shared_ptr<IPowerUp> a_powerUp0, std::shared_ptr<IPowerUp> a_powerUp1,
                 std::shared_ptr<IPowerUp> a_powerUp2, std::shared_ptr<IPowerUp> a_powerUp3);
    // The attack set-up's selection: slot i is the power-up of entry i's sub-category, empty for an empty
    // entry. Reads exactly entries 0 to 3; throws std::out_of_range for fewer.
    explicit PowerUpGroup(std::span<const std::optional<backend::TournamentPowerUp>> a_powerUpsSelected);

    // Slots
    [[nodiscard]] const std::shared_ptr<IPowerUp>& PowerUp0() const noexcept { return m_slots[0]; }
    [[nodiscard]] const std::shared_ptr<IPowerUp>& PowerUp1() const noexcept { return m_slots[1]; }
    [[nodiscard]] const std::shared_ptr<IPowerUp>& PowerUp2() const noexcept { return m_slots[2]; }
    [[nodiscard]] const std::shared_ptr<IPowerUp>& PowerUp3() const noexcept { return m_slots[3]; }
    // Throws std::out_of_range past slot 3.
    [[nodiscard]] const std::shared_ptr<IPowerUp>& Slot(std::size_t a_index) const { return m_slots.at(a_index); }
    [[nodiscard]] Slots::const_iterator begin() const noexcept { return m_slots.begin(); }
    [[nodiscard]] Slots::const_iterator end() const noexcept { return m_slots.end(); }

private:
    void Translate(std::size_t a_slot, PowerUps a_powerUp);

    Slots m_slots{};
};

} // namespace tapgame
