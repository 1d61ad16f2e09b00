/*
 * Prepares what the game's screens draw with, then registers their component classes under the
 * names templates use. The ticket materials and the power-up marker sprites are set up first, and
 * the registrations follow.
 */
#include "tapgame/GameScreens.h"

#include <array>

#include "engine/core/ComponentRegistry.h"
#include "frame/ui/PlainSpriteFolder.h"
#include "tapgame/games/BoosterEffects.h"
#include "tapgame/games/BoosterMusicCollection.h"
#include "tapgame/games/BoosterView.h"
#include "tapgame/games/ClassicGame.h"
#include "tapgame/games/GyroNotWorkingScreen.h"
#include "tapgame/games/MainGameBottom.h"
#include "tapgame/games/MainGameView.h"
#include "tapgame/games/RotationDetection.h"
#include "tapgame/games/SluiceManager.h"
#include "tapgame/games/TicketMaterials.h"
#include "tapgame/powerups/PowerUpCanvas.h"

namespace tapgame {
namespace {

// The side passed for each of the plain marker sprites.
constexpr int KIND_SPRITE_SIDE = 32;
// The power-up canvas's kind markers, one per PowerUpType.
constexpr std::array<frame::PlainSprite, 3> KIND_SPRITES{{
    {"Weapon", engine::Color::Red()},
    {"Cooldown", engine::Color::Blue()},
    {"SingleUse", engine::Color::Yellow()},
}};

} // namespace

void RegisterGameScreens() {
    using engine::ComponentRegistry;
    TicketMaterials::Install();
    // Being static, the source is created on the first call only and is held until the program
    // ends, however often this function runs. A local variable would be destroyed on return.
    static const engine::AssetSource s_kindSprites =
        frame::ServePlainSprites(POWER_UP_KIND_SPRITE_FOLDER, KIND_SPRITES, KIND_SPRITE_SIDE);
    // Each string is the name a template has to use for the class, so renaming a class does not
    // require changing its string, while changing the string breaks the templates that use it.
    ComponentRegistry::Register<ClassicGame>("ClassicGame");
    ComponentRegistry::Register<BoosterView>("BoosterView");
    ComponentRegistry::Register<BoosterParticles>("BoosterParticles");
    ComponentRegistry::Register<CineticLines>("CineticLines");
    ComponentRegistry::Register<BoosterMusicCollection>("BoosterMusicCollection");
    ComponentRegistry::Register<MainGameView>("MainGameView");
    ComponentRegistry::Register<MainGameBottom>("MainGameBottom");
    ComponentRegistry::Register<SluiceManager>("SluiceManager");
    ComponentRegistry::Register<CameraRotationDetector>("CameraRotationDetector");
    ComponentRegistry::Register<GyroRotationDetection>("GyroRotationDetection");
    ComponentRegistry::Register<GyroNotWorkingScreen>("GyroNotWorkingScreen");
    ComponentRegistry::Register<PowerUpCanvas>("PowerUpCanvas");
}

} // namespace tapgame
