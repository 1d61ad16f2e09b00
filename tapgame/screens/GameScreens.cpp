/*
 * Registers the three game views under the names by which templates refer to them, so it must run
 * before those templates are opened.
 */
#include "tapgame/screens/GameScreens.h"

#include "engine/core/ComponentRegistry.h"

namespace tapgame {

void RegisterGameScreens() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ClassicGameView>("ClassicGameView");
    ComponentRegistry::Register<BoosterView>("BoosterView");
    ComponentRegistry::Register<MainGameView>("MainGameView");
}

} // namespace tapgame
