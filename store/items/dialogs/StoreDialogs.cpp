/*
 * Registers the four store dialog components under the names templates use for them, and serves
 * plain one-colour sprites for their buttons and the viewer's. One call to RegisterStoreDialogs
 * does both, and it has to come before a template that names one of these components is
 * instantiated.
 */
#include "store/items/dialogs/StoreDialogs.h"

#include <array>

#include "engine/core/ComponentRegistry.h"
#include "frame/ui/PlainSpriteFolder.h"
#include "store/items/dialogs/BuyAccesoriesViewpart.h"
#include "store/items/dialogs/BuyDudidViewpart.h"
#include "store/items/dialogs/BuyPowerUpsViewpart.h"
#include "store/items/dialogs/ItemBoughtViewpart.h"

namespace store {
namespace {

constexpr int SPRITE_SIDE{32};
// The dialogs' buttons, then the viewer's buy and locked buttons and its Dudid sign.
constexpr std::array<frame::PlainSprite, 7> SPRITES{{{"Selected", engine::Color::White()},
                                                     {"Unselected", engine::Color::Grey()},
                                                     {"CanContinue", engine::Color::Green()},
                                                     {"CanNotContinue", engine::Color::Grey()},
                                                     {"Buy", engine::Color::Green()},
                                                     {"Locked", engine::Color::Grey()},
                                                     {"Dudid", engine::Color::Yellow()}}};

} // namespace

void RegisterStoreDialogs() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<BuyDudidViewpart>("BuyDudidViewpart");
    ComponentRegistry::Register<BuyPowerUpsViewpart>("BuyPowerUpsViewpart");
    ComponentRegistry::Register<BuyAccesoriesViewpart>("BuyAccesoriesViewpart");
    ComponentRegistry::Register<ItemBoughtViewpart>("ItemBoughtViewpart");
    // Being a function-local static, the source is built on the first call and kept until the
    // program ends; a later call registers the components again but serves no second set.
    static const engine::AssetSource s_sprites = frame::ServePlainSprites(STORE_SPRITE_FOLDER, SPRITES, SPRITE_SIDE);
}

} // namespace store
