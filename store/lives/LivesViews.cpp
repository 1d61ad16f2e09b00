/*
 * Makes the lives components available to templates by name and backs their pictures with squares
 * of one colour, taken from a fixed table.
 */
#include "store/lives/LivesViews.h"

#include <array>

#include "engine/core/ComponentRegistry.h"
#include "frame/ui/PlainSpriteFolder.h"
#include "store/lives/BuyLivesViewpart.h"
#include "store/lives/InfoLivesUIComponent.h"
#include "store/lives/LivesViewpart.h"

namespace store {
namespace {

constexpr int SPRITE_SIDE = 32;

// The count is part of the type: a twelfth entry does not compile until 11 is raised, and a
// removed one would leave an empty entry at the end.
constexpr std::array<frame::PlainSprite, 11> SPRITES{{
    {"PageHole", engine::Color::Grey()},
    {"PageFill", engine::Color::White()},
    {"Selected", engine::Color::Blue()},
    {"Unselected", engine::Color::White()},
    {"CanContinue", engine::Color::Green()},
    {"CanNotContinue", engine::Color::Grey()},
    {"Pack1", engine::Color::Red()},
    {"Pack2", engine::Color::Magenta()},
    {"Pack3", engine::Color::Yellow()},
    {"NoLives", engine::Color::Grey()},
    {"SomeLives", engine::Color::Red()},
}};

} // namespace

void RegisterLivesViews() {
    using engine::ComponentRegistry;
    // A function-local static is initialised on the first call and held until the program ends, so
    // repeated calls do not serve the folder again.
    static const engine::AssetSource s_sprites = frame::ServePlainSprites(LIVES_SPRITE_FOLDER, SPRITES, SPRITE_SIDE);
    ComponentRegistry::Register<LivesViewpart>("LivesViewpart");
    ComponentRegistry::Register<BuyLivesViewpart>("BuyLivesViewpart");
    ComponentRegistry::Register<InfoLivesUIComponent>("InfoLivesUIComponent");
}

} // namespace store
