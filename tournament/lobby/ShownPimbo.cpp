/*
 * Creates and dresses the character that tournament screens display. SlotsOf picks the wearable
 * items out of an accessory list, Make places an undressed character in the scene, and Dress asks
 * the dressing manager for the outfit and applies it when it arrives. Make can return null, so its
 * result must be checked before Dress takes it by reference.
 */
#include "tournament/lobby/ShownPimbo.h"

#include <memory>
#include <utility>

#include "engine/core/InstantiatePart.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "tapgame/pimbo/IDressingManager.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/PimboModel.h"
#include "tapgame/pimbo/PimboOutfit.h"

namespace tournament {

// List order decides between duplicates: of two tops, the earlier one is worn.
ShownPimbo::Item ShownPimbo::FirstOf(const std::vector<backend::StoreItemIdentifier>& a_accessories,
                                     backend::StoreItemAccesoryType a_slot) {
    for (const backend::StoreItemIdentifier& item : a_accessories)
        if (item.SubcategoryId() == static_cast<int>(a_slot)) return item;
    return std::nullopt;
}

ShownPimbo::Slots ShownPimbo::SlotsOf(const std::vector<backend::StoreItemIdentifier>& a_accessories) {
    using Slot = backend::StoreItemAccesoryType;
    // Filled by position, so the order must match the members of Slots.
    return Slots{FirstOf(a_accessories, Slot::Pet), FirstOf(a_accessories, Slot::Top),
                 FirstOf(a_accessories, Slot::Bottom)};
}

tapgame::Pimbo* ShownPimbo::Make(const engine::TemplateRef& a_template, engine::SceneObject& a_parent,
                                 engine::Vector3 a_position, tapgame::IDressingManager& a_dressing) {
    if (!a_template) {
        engine::Log::Error(a_parent.Name() + ": no Pimbo template is set; the screen shows no character");
        return nullptr;
    }
    auto* pimbo = engine::InstantiatePart<tapgame::Pimbo>(a_template, &a_parent, a_parent.Name(), "Pimbo");
    if (pimbo == nullptr) return nullptr;
    pimbo->GetTransform().SetPosition(a_position);
    // The off-game model is handed over straight after placing, so callers receive a character
    // that is already constructed.
    pimbo->Construct(std::make_shared<tapgame::OffGamePimboModel>(&a_dressing));
    return pimbo;
}

void ShownPimbo::Dress(tapgame::IDressingManager& a_dressing, const Slots& a_slots, tapgame::Pimbo& a_pimbo,
                       OnDressed a_onDressed) {
    // The callback holds a Ref, not the reference, since the character may be gone by then. It is
    // dressed before the extra callback runs.
    a_dressing.LoadOutfit(a_slots.m_pet, a_slots.m_top, a_slots.m_bottom,
                          [pimbo = engine::Ref<tapgame::Pimbo>(a_pimbo),
                           onDressed = std::move(a_onDressed)](const tapgame::PimboOutfit& a_outfit) {
                              if (tapgame::Pimbo* shown = pimbo.Get()) shown->DressUp(a_outfit);
                              if (onDressed) onDressed(a_outfit);
                          });
}

} // namespace tournament
