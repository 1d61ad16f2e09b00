/*
 * Gives the merchandise screen its pictures and makes its five component types creatable by name.
 */
#include "store/merchandise/MerchandisingViews.h"

#include <array>

#include "engine/core/ComponentRegistry.h"
#include "frame/ui/PlainSpriteFolder.h"
#include "store/merchandise/CartDetail.h"
#include "store/merchandise/CartEntry.h"
#include "store/merchandise/MerchandisingDetail.h"
#include "store/merchandise/MerchandisingEntry.h"
#include "store/merchandise/MerchandisingView.h"

namespace store {
namespace {

constexpr int SPRITE_SIDE = 32;

// The extent is written out, so another picture needs it raised as well.
constexpr std::array<frame::PlainSprite, 4> SPRITES{{
    {"BrokenImage", engine::Color::Grey()},
    {"Selected", engine::Color::Blue()},
    {"Unselected", engine::Color::White()},
    {"CartFull", engine::Color::Red()},
}};

} // namespace

void RegisterMerchandisingViews() {
    using engine::ComponentRegistry;
    // A function-local static is initialised once, so a repeated call serves no second set of
    // pictures, and the source it holds lives until the program ends.
    static const engine::AssetSource s_sprites =
        frame::ServePlainSprites(MERCHANDISE_SPRITE_FOLDER, SPRITES, SPRITE_SIDE);
    ComponentRegistry::Register<MerchandisingView>("MerchandisingView");
    ComponentRegistry::Register<MerchandisingEntry>("MerchandisingEntry");
    ComponentRegistry::Register<MerchandisingDetail>("MerchandisingDetail");
    ComponentRegistry::Register<CartDetail>("CartDetail");
    ComponentRegistry::Register<CartEntry>("CartEntry");
}

} // namespace store
