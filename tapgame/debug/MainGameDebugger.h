#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tapgame/powerups/PowerUps.h"

namespace engine {
class Lifetime;
}

namespace frame {
class INavigator;
}

namespace tapgame {

class IDressingManager;

// One entry of an accessory list: "Nada" (nothing worn, no bundle) or a store accessory by its model's
// bundle and asset names.
struct DebuggerAccessory {
    std::string m_name;
    bool m_equipped{};
    std::string m_assetBundleName{};
    std::string m_assetName{};
};

// One entry of the power-up list, with the game-clock time it was last equipped.
struct DebuggerPU {
    std::string m_name;
    PowerUps m_type{PowerUps::None};
    bool m_equipped{};
    float m_whenEquipped{};
};

// The developers' choice of an opponent's outfit and of power-ups for a main game started off the
// tournament road: each accessory list keeps exactly one entry equipped, the power-ups at most four.
// It opens a tournament-mode game against a fixed opponent past the lives and may-play checks, so it is
// built only into builds with the developers' tools, never into a player's.
//
//   MainGameDebugger debugger;
//   debugger.ClickAccessory(MainGameDebugger::List::Hats, 2);   // "Velocidad"
//   debugger.ClickPowerUp(0, now);                              // "Bazooka"
//   debugger.Begin(dressing, navigator, GetLifetime());         // MinigameMain once the outfit loaded
//
// Main thread only.
class MainGameDebugger {
public:
    enum class List { Pets, Hats, Bottoms };
    static constexpr std::size_t MAX_POWER_UPS = 4;
    // Whom the game is played against.
    static constexpr std::string_view TEST_OPPONENT = "DebugOpponent";

    MainGameDebugger();

    // The panel
    [[nodiscard]] bool IsOpen() const noexcept { return m_debugger; }
    void SetOpen(bool a_open) noexcept { m_debugger = a_open; }

    // The lists
    [[nodiscard]] const std::vector<DebuggerAccessory>& Accessories(List a_list) const;
    [[nodiscard]] const std::vector<DebuggerPU>& PowerUpList() const noexcept { return m_powerUps; }
    // An equipped entry other than "Nada" gives way to "Nada"; an unequipped one takes the list's place.
    void ClickAccessory(List a_list, std::size_t a_index);
    // An equipped power-up is unequipped; an unequipped one is equipped at a_now, first unequipping the
    // one equipped earliest when four already are.
    void ClickPowerUp(std::size_t a_index, float a_now);

    // Loads the chosen outfit through a_dressing and, once it is on, starts the tournament-mode game with
    // the chosen power-ups in list order; nothing once a_owner has ended.
    void Begin(IDressingManager& a_dressing, frame::INavigator& a_navigator, const engine::Lifetime& a_owner) const;

private:
    [[nodiscard]] std::vector<DebuggerAccessory>& AccessoriesOf(List a_list);

    bool m_debugger{};
    std::vector<DebuggerAccessory> m_pets;
    std::vector<DebuggerAccessory> m_hats;
    std::vector<DebuggerAccessory> m_bottoms;
    std::vector<DebuggerPU> m_powerUps;
};

} // namespace tapgame
