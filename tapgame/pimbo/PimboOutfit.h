#pragma once

#include <memory>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "tapgame/pimbo/OutfitPart.h"

namespace tapgame {

// One loaded accessory template and the part component on its root, which dressing reads and copies.
// Keeps the template alive; empty when there is no accessory or its template carries no part of the kind.
//
//   const OutfitAsset<OutfitTop> top(hatTemplate);
//   if (top) pimbo.DressUp(PimboOutfit(top, {}, {}));
//   OutfitTop& worn = top.Instantiate(parent);
//
// A small shared value; main thread only.
template <typename Part> class OutfitAsset {
public:
    OutfitAsset() = default;
    explicit OutfitAsset(std::shared_ptr<const engine::Template> a_template)
        : m_template(std::move(a_template)),
          m_part(m_template ? m_template->Root().template GetComponent<Part>() : nullptr) {
        if (m_part == nullptr) m_template.reset();
    }

    [[nodiscard]] const Part* Get() const noexcept { return m_part; }
    [[nodiscard]] const Part* operator->() const noexcept { return m_part; }
    [[nodiscard]] explicit operator bool() const noexcept { return m_part != nullptr; }
    [[nodiscard]] const std::shared_ptr<const engine::Template>& Template() const noexcept { return m_template; }

    // A copy of the template under a_parent, and its part.
    Part& Instantiate(engine::SceneObject& a_parent) const {
        return *engine::Instantiate(*m_template, &a_parent).template GetComponent<Part>();
    }

private:
    std::shared_ptr<const engine::Template> m_template{};
    const Part* m_part{};
};

// The assets that dress a Pimbo: a top, a bottom and a pet template, each possibly none. The dressing
// manager loads them from the item bundles; the navigator hands the opponent's to the main game.
//
//   dressing.LoadOutfit(pet, top, bottom, [&pimbo](const PimboOutfit& a_outfit) { pimbo.DressUp(a_outfit); });
//
// A plain value sharing its templates; main thread only.
class PimboOutfit {
public:
    PimboOutfit() = default;
    PimboOutfit(OutfitAsset<OutfitTop> a_top, OutfitAsset<OutfitBottom> a_bottom, OutfitAsset<OutfitPet> a_pet)
        : m_top(std::move(a_top)), m_bottom(std::move(a_bottom)), m_pet(std::move(a_pet)) {}

    [[nodiscard]] const OutfitAsset<OutfitTop>& Top() const noexcept { return m_top; }
    void SetTop(OutfitAsset<OutfitTop> a_top) { m_top = std::move(a_top); }
    [[nodiscard]] const OutfitAsset<OutfitBottom>& Bottom() const noexcept { return m_bottom; }
    void SetBottom(OutfitAsset<OutfitBottom> a_bottom) { m_bottom = std::move(a_bottom); }
    [[nodiscard]] const OutfitAsset<OutfitPet>& Pet() const noexcept { return m_pet; }
    void SetPet(OutfitAsset<OutfitPet> a_pet) { m_pet = std::move(a_pet); }

private:
    OutfitAsset<OutfitTop> m_top{};
    OutfitAsset<OutfitBottom> m_bottom{};
    OutfitAsset<OutfitPet> m_pet{};
};

} // namespace tapgame
