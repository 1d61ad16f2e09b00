/*
 * Makes the fiscal-data form buildable from templates. It registers the screen, its fields, the
 * step panels and the summary by name, then serves the small sprites that the form shows. The
 * sprite table is fixed at compile time, and the served source is held in a function static, so it
 * outlasts the call.
 */
#include "store/fiscaldata/FiscalDataComponents.h"

#include <array>

#include "engine/core/ComponentRegistry.h"
#include "frame/photo/SimpleTexureField.h"
#include "frame/ui/PlainSpriteFolder.h"
#include "store/fiscaldata/FiscalDataContents.h"
#include "store/fiscaldata/FiscalResumeViewpart.h"
#include "store/fiscaldata/SimpleTextField.h"
#include "store/fiscaldata/ZVKFiscalDataView.h"

namespace store {
namespace {

// One side length shared by all seven sprites; they differ only in name and colour.
constexpr int SPRITE_SIDE{32};
// A photo field's three icons, then the progress bar at each of the four steps.
constexpr std::array<frame::PlainSprite, 7> SPRITES{{{"PhotoEmpty", engine::Color::Grey()},
                                                     {"PhotoFilled", engine::Color::White()},
                                                     {"PhotoWrong", engine::Color::Red()},
                                                     {"StepNames", engine::Color::Grey()},
                                                     {"StepPhotos", engine::Color::Cyan()},
                                                     {"StepAdress", engine::Color::Blue()},
                                                     {"StepEnd", engine::Color::Green()}}};

} // namespace

void RegisterFiscalDataComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ZVKFiscalDataView>("ZVKFiscalDataView");
    ComponentRegistry::Register<SimpleTextField>("SimpleTextField");
    // The class lives in frame, but its key has no namespace prefix; templates use the bare name.
    ComponentRegistry::Register<frame::SimpleTexureField>("SimpleTexureField");
    ComponentRegistry::Register<FiscalDataContentNameUIComponent>("FiscalDataContentNameUIComponent");
    ComponentRegistry::Register<FiscalDataContentDniUIComponent>("FiscalDataContentDniUIComponent");
    ComponentRegistry::Register<FiscalDataContentPaypalUIComponent>("FiscalDataContentPaypalUIComponent");
    ComponentRegistry::Register<FiscalDataContentEndUIComponent>("FiscalDataContentEndUIComponent");
    ComponentRegistry::Register<FiscalResumeViewpart>("FiscalResumeViewpart");
    // A static local is initialised on the first call only and lives until the program exits. A
    // second call would repeat the registrations above but not serve the sprites again, while a
    // plain local would be destroyed on return. The entry "PhotoEmpty", for example, is served
    // under "Sprites/FiscalData/".
    static const engine::AssetSource s_sprites =
        frame::ServePlainSprites(FISCAL_DATA_SPRITE_FOLDER, SPRITES, SPRITE_SIDE);
}

} // namespace store
