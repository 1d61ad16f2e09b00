#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "backend/dto/store/StoreItemAccesoryType.h"
#include "backend/dto/store/StoreItemIdentifier.h"
#include "engine/core/TemplateRef.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

namespace tapgame {
class IDressingManager;
class Pimbo;
class PimboOutfit;
} // namespace tapgame

namespace tournament {

// The Pimbo a tournament screen shows outside the games: made from the character template, dressed only.
//
//   tapgame::Pimbo* pimbo = ShownPimbo::Make(m_pimboTemplate, Object(), camera + forward * 8.0f, dressing);
//   ShownPimbo::Dress(dressing, ShownPimbo::SlotsOf(accessories), *pimbo, [this](const PimboOutfit& a_o) { … });
//
// A character destroyed before its outfit arrives is left alone; the extra callback still runs. Main thread.
class ShownPimbo {
public:
    using Item = std::optional<backend::StoreItemIdentifier>;
    // Pet, top and bottom: the slot order of the defence set-up.
    struct Slots {
        Item m_pet;
        Item m_top;
        Item m_bottom;
    };
    using OnDressed = std::function<void(const tapgame::PimboOutfit&)>;

    ShownPimbo() = delete;

    // The first accessory of the slot's sub-category in a server's list, or nothing.
    [[nodiscard]] static Item FirstOf(const std::vector<backend::StoreItemIdentifier>& a_accessories,
                                      backend::StoreItemAccesoryType a_slot);
    [[nodiscard]] static Slots SlotsOf(const std::vector<backend::StoreItemIdentifier>& a_accessories);
    // Null, with an error line, when the template is not set or lacks the character.
    static tapgame::Pimbo* Make(const engine::TemplateRef& a_template, engine::SceneObject& a_parent,
                                engine::Vector3 a_position, tapgame::IDressingManager& a_dressing);
    static void Dress(tapgame::IDressingManager& a_dressing, const Slots& a_slots, tapgame::Pimbo& a_pimbo,
                      OnDressed a_onDressed = {});
};

} // namespace tournament
