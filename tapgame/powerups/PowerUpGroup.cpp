/*
 * Builds the four slots in one of three ways: from ids, from ready-made objects, or from a set-up
 * selection whose entries are first turned into ids. The id routes both go through Translate,
 * which settles each slot on its own; ready-made objects are moved in unchecked, null included.
 */
#include "tapgame/powerups/PowerUpGroup.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "backend/dto/tapper/TournamentPowerUp.h"
#include "engine/core/Log.h"
#include "tapgame/powerups/IPowerUp.h"
#include "tapgame/powerups/PowerUpTranslator.h"

namespace tapgame {

PowerUpGroup::PowerUpGroup(PowerUps a_powerUp0, PowerUps a_powerUp1, PowerUps a_powerUp2, PowerUps a_powerUp3) {
    Translate(0, a_powerUp0);
    Translate(1, a_powerUp1);
    Translate(2, a_powerUp2);
    Translate(3, a_powerUp3);
}

PowerUpGroup::PowerUpGroup(std::shared_ptr<IPowerUp> a_powerUp0, std::shared_ptr<IPowerUp> a_powerUp1,
                           std::shared_ptr<IPowerUp> a_powerUp2, std::shared_ptr<IPowerUp> a_powerUp3)
    : m_slots{std::move(a_powerUp0), std::move(a_powerUp1), std::move(a_powerUp2), std::move(a_powerUp3)} {}

PowerUpGroup::PowerUpGroup(std::span<const std::optional<backend::TournamentPowerUp>> a_powerUpsSelected) {
    // Checked first because indexing a span does not check bounds. Three entries throw; with six,
    // the last two are ignored.
    if (a_powerUpsSelected.size() < SLOT_COUNT)
        throw std::out_of_range("PowerUpGroup: the selection has " + std::to_string(a_powerUpsSelected.size()) +
                                " entries; it needs one per slot, " + std::to_string(SLOT_COUNT));
    for (std::size_t slot = 0; slot < SLOT_COUNT; ++slot) {
        const std::optional<backend::TournamentPowerUp>& entry = a_powerUpsSelected[slot];
        // The cast accepts any number, so an unknown id gets as far as Translate and is dealt with
        // there.
        Translate(slot, entry ? static_cast<PowerUps>(entry->SubcategoryId()) : PowerUps::None);
    }
}

// The server may name a power-up this build does not have; the game goes on without it.
void PowerUpGroup::Translate(std::size_t a_slot, PowerUps a_powerUp) {
    // When the translator throws, the assignment never happens and the slot keeps its initial
    // null. Other exception types pass through to the caller.
    try {
        m_slots[a_slot] = PowerUpTranslator::Translator(a_powerUp);
    } catch (const std::out_of_range&) {
        engine::Log::Warning("PowerUpGroup: power-up id " + std::to_string(static_cast<int>(a_powerUp)) + " in slot " +
                             std::to_string(a_slot) +
                             " is unknown to this version of the game; the slot is left empty");
    }
}

} // namespace tapgame
