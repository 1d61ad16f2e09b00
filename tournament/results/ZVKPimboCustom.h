#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "backend/dto/store/StoreItemIdentifier.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace tournament {

// A colour of the mascot model's body: its main colour and its glow.
struct PimboColors {
    engine::Color PimboColor{engine::Color::White()};
    engine::Color PimboEmissionColor{engine::Color::Black()};
};

// The mascot model of the older result screen, dressed from the player's accessories: a hat, glasses, a
// pet and a ring on their anchors, and the colour of its top and bottom.
//
//   pimbo.ResetColors();                     // the base colour
//   pimbo.Dress(accessories);                 // sub-category 1 hat, 2 glasses, 3 pet, 4 ring, 5 colour
//
// The glasses follow the eye every frame. The top and bottom materials are the model's own copies, so
// that a dressed model leaves the shipped materials as they are. Main thread only.
class ZVKPimboCustom final : public engine::CopyableComponent<ZVKPimboCustom> {
public:
    // The accessory sub-categories of the model, and the colours.
    enum class Piece { Hat = 1, Glasses = 2, Pet = 3, Ring = 4, Colour = 5 };
    static constexpr engine::Vector3 GLASSES_TILT{20.486f, 0.0f, 0.0f};
    static constexpr std::string_view EMISSION_PROPERTY{"_EmissionColor"};

    ZVKPimboCustom() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKPimboCustom;
        return engine::json::FieldList(
            Field("Hats", &Self::m_hats), Field("Glasses", &Self::m_glasses), Field("Pets", &Self::m_pets),
            Field("Rings", &Self::m_rings), Field("Colors", &Self::m_colors), Field("BaseColor", &Self::m_baseColor),
            Field("m_anchorGorros", &Self::m_anchorGorros), Field("m_anchorGafas", &Self::m_anchorGafas),
            Field("m_anchorAnillos", &Self::m_anchorAnillos), Field("m_anchorPets", &Self::m_anchorPets),
            Field("m_eye", &Self::m_eye), Field("m_top", &Self::m_top), Field("m_bot", &Self::m_bot));
    }

    // Dressing
    // Puts each accessory on, by its sub-category and item; unknown sub-categories are ignored and an
    // item the model has no piece for is skipped with a warning. An anchor that already holds a piece
    // keeps it.
    void Dress(const std::vector<backend::StoreItemIdentifier>& a_items);
    // The top and bottom take the base colour.
    void ResetColors();

    // What the model wears
    [[nodiscard]] engine::Transform* AnchorGorros() const noexcept { return m_anchorGorros.Get(); }
    [[nodiscard]] engine::Transform* AnchorGafas() const noexcept { return m_anchorGafas.Get(); }
    [[nodiscard]] engine::Transform* AnchorAnillos() const noexcept { return m_anchorAnillos.Get(); }
    [[nodiscard]] engine::Transform* AnchorPets() const noexcept { return m_anchorPets.Get(); }
    [[nodiscard]] const std::shared_ptr<engine::Material>& TopMat() const noexcept { return m_top; }
    [[nodiscard]] const std::shared_ptr<engine::Material>& BotMat() const noexcept { return m_bot; }

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnFrame() override;

private:
    void PutOn(const std::vector<engine::TemplateRef>& a_pieces, const engine::Ref<engine::Transform>& a_anchor,
               int a_itemId);
    void Paint(const PimboColors& a_colors);

    std::vector<engine::TemplateRef> m_hats{};
    std::vector<engine::TemplateRef> m_glasses{};
    std::vector<engine::TemplateRef> m_pets{};
    std::vector<engine::TemplateRef> m_rings{};
    std::vector<PimboColors> m_colors{};
    PimboColors m_baseColor{};
    engine::Ref<engine::Transform> m_anchorGorros;
    engine::Ref<engine::Transform> m_anchorGafas;
    engine::Ref<engine::Transform> m_anchorAnillos;
    engine::Ref<engine::Transform> m_anchorPets;
    engine::Ref<engine::Transform> m_eye;
    std::shared_ptr<engine::Material> m_top{};
    std::shared_ptr<engine::Material> m_bot{};
};

} // namespace tournament

// Templates give a colour as {"PimboColor": [r, g, b, a], "PimboEmissionColor": [r, g, b, a]}.
template <> struct engine::FieldKind<tournament::PimboColors> {
    static void Read(const Json& a_json, tournament::PimboColors& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
};
