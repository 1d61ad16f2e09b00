#include "tapgame/GameScreens.h"

#include "engine/core/ComponentRegistry.h"
#include "tapgame/games/BoosterView.h"
#include "tapgame/games/ClassicGameView.h"
#include "tapgame/games/MainGameView.h"
#include "tapgame/games/SluiceManager.h"

namespace tapgame {

void RegisterGameScreens() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ClassicGameView>("ClassicGameView");
    ComponentRegistry::Register<BoosterView>("BoosterView");
    ComponentRegistry::Register<MainGameView>("MainGameView");
    ComponentRegistry::Register<SluiceManager>("SluiceManager");
}

} // namespace tapgame
