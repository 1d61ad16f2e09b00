/*
 * Registers the four form widgets under their class names, the strings by which templates refer to
 * them. ZVKFormButtonUI.h only forward-declares Button and Image, and the engine headers included
 * here supply the full types.
 */
#include "account/forms/FormComponents.h"

#include "account/forms/ZVKFormButtonUI.h"
#include "account/forms/ZVKFormFieldUI.h"
#include "account/forms/ZVKFormPasswordFieldUI.h"
#include "account/forms/ZVKFormToggleUI.h"
#include "account/nativeinput/ZVKNativeInputFieldBus.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/Toggle.h"

namespace account {

// Needs to run before a template that uses one of these widgets is loaded.
void RegisterFormComponents() {
    engine::ComponentRegistry::Register<ZVKFormFieldUI>("ZVKFormFieldUI");
    engine::ComponentRegistry::Register<ZVKFormPasswordFieldUI>("ZVKFormPasswordFieldUI");
    engine::ComponentRegistry::Register<ZVKFormToggleUI>("ZVKFormToggleUI");
    engine::ComponentRegistry::Register<ZVKFormButtonUI>("ZVKFormButtonUI");
}

} // namespace account
