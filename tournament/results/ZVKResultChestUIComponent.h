#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace tournament {

// One set of colours for a chest: its box and lid, the edge, eye and pupil of its eye.
struct ChestMaterials {
    std::shared_ptr<engine::Material> BaseMat{};
    std::shared_ptr<engine::Material> EdgeMat{};
    std::shared_ptr<engine::Material> EyeMat{};
    std::shared_ptr<engine::Material> PupilMat{};
};

// A chest of the older result screen: a box and a lid with one eye, which opens when picked.
//
//   chest.Paint(materials);      // the set's colours on this chest's own materials
//   chest.Press();                // the animator's "Pulsar" plays the opening
//
// Painting changes the chest's own copies of its materials, never the shared ones. Main thread only.
class ZVKResultChestUIComponent final : public engine::CopyableComponent<ZVKResultChestUIComponent> {
public:
    static constexpr std::string_view PRESS_PARAMETER{"Pulsar"};
    static constexpr std::string_view EMISSION_PROPERTY{"_EmissionColor"};
    // The eye's materials, in their renderer's order.
    static constexpr std::size_t EYE_SLOT{0};
    static constexpr std::size_t EDGE_SLOT{1};
    static constexpr std::size_t PUPIL_SLOT{2};

    ZVKResultChestUIComponent() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKResultChestUIComponent;
        return engine::json::FieldList(Field("Anim", &Self::m_anim), Field("CajaRenderer", &Self::m_cajaRenderer),
                                       Field("TapaRenderer", &Self::m_tapaRenderer),
                                       Field("OjoRenderer", &Self::m_ojoRenderer));
    }

    // Copies the main and emission colours of the set onto the box, the lid and the eye.
    void Paint(const ChestMaterials& a_materials);
    void Press();

    [[nodiscard]] engine::Animator* Anim() const noexcept { return m_anim.Get(); }

private:
    engine::Ref<engine::Animator> m_anim;
    engine::Ref<engine::Renderer> m_cajaRenderer;
    engine::Ref<engine::Renderer> m_tapaRenderer;
    engine::Ref<engine::Renderer> m_ojoRenderer;
};

} // namespace tournament

// Templates give a set as {"BaseMat": material path, "EdgeMat": …, "EyeMat": …, "PupilMat": …}.
template <> struct engine::FieldKind<tournament::ChestMaterials> {
    static void Read(const Json& a_json, tournament::ChestMaterials& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
};
