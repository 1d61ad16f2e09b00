/*
 * Ties four component types to the strings by which bundle templates may name them, so a class can
 * be renamed in code as long as its string here stays the same.
 */
#include "tapgame/defences/DefenseComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "tapgame/defences/BitePet.h"
#include "tapgame/defences/CompoundShieldHat.h"
#include "tapgame/defences/CompoundShieldPart.h"
#include "tapgame/defences/TeethBiting.h"

namespace tapgame {

void RegisterDefenseComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<TeethBiting>("TeethBiting");
    ComponentRegistry::Register<BitePet>("BitePet");
    ComponentRegistry::Register<CompoundShieldHat>("CompoundShieldHat");
    ComponentRegistry::Register<CompoundShieldPart>("CompoundShieldPart");
}

} // namespace tapgame
