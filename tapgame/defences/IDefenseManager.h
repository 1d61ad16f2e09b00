#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "services/assetbundles/IABPreloadable.h"
#include "tapgame/defences/AccessoryType.h"
#include "tapgame/defences/IDefense.h"

namespace tapgame {

class MainGameModel;

// The defences of the rival's outfit in a main game, one slot per accessory (top, bottom, pet), each
// holding a defence or none: their assets go into the game's query, they are initialised with the game
// and run every frame of play. DefenseManager implements it.
//
//   manager.PreloadNeededAssets(query);   // in the game model's constructor, after the power-ups
//   manager.Initialize(model);            // when the query ends, after the power-ups
//   manager.Update();                     // every frame of Game, and in no other state
//   for (const std::unique_ptr<IDefense>& defense : manager)   // top, bottom, pet; empty ones included
//       if (defense) defense->KillAndRestart();
//
// Main thread only; identity type.
class IDefenseManager : public services::IABPreloadable {
public:
    static constexpr std::size_t SLOT_COUNT = 3;
    // Indexed by AccessoryType.
    using Slots = std::array<std::unique_ptr<IDefense>, SLOT_COUNT>;

    // Keeps the game, initialises each defence with its slot and binds its behaviour changes to the
    // game's characters.
    virtual void Initialize(MainGameModel& a_mainGameModel) = 0;
    // Each defence's step, in slot order.
    virtual void Update() = 0;
    [[nodiscard]] virtual const Slots& Defenses() const = 0;

    // The defence of a slot, or null.
    [[nodiscard]] IDefense* Defense(AccessoryType a_slot) const {
        return Defenses()[static_cast<std::size_t>(a_slot)].get();
    }
    [[nodiscard]] Slots::const_iterator begin() const { return Defenses().begin(); }
    [[nodiscard]] Slots::const_iterator end() const { return Defenses().end(); }
};

} // namespace tapgame
