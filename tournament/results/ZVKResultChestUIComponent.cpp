/*
 * Recolours a result chest and starts its opening. Paint() takes one set of materials, finds the
 * matching material inside the box, lid and eye renderers, and copies two colours across, so
 * textures and other settings stay as they were. Press() works apart from it, through the
 * animator. The reader at the end fills such a set from JSON.
 */
#include "tournament/results/ZVKResultChestUIComponent.h"

#include "frame/ui/ReferenceRecordKind.h"

namespace tournament {
namespace {

// The colours that make a chest's look, copied from a set's material onto the chest's own.
void CopyColours(const std::shared_ptr<engine::Material>& a_from, engine::Material* a_to) {
    // Either side may be missing: a set without this material, or a renderer without this slot,
    // keeps the colours it has.
    if (!a_from || a_to == nullptr) return;
    a_to->SetMainColor(a_from->GetMainColor());
    a_to->SetColor(ZVKResultChestUIComponent::EMISSION_PROPERTY,
                   a_from->GetColor(ZVKResultChestUIComponent::EMISSION_PROPERTY));
}

// The renderer's own copy of its material in a_slot, or none.
engine::Material* OwnMaterial(const engine::Ref<engine::Renderer>& a_renderer, std::size_t a_slot) {
    engine::Renderer* renderer = a_renderer.Get();
    if (renderer == nullptr) return nullptr;
    const auto materials = renderer->GetMaterials();
    // A slot past the end gives null, which CopyColours() skips. The pointer owns nothing and is
    // used at once.
    return a_slot < materials.size() ? materials[a_slot].get() : nullptr;
}

} // namespace

void ZVKResultChestUIComponent::Paint(const ChestMaterials& a_materials) {
    // Box and lid share BaseMat, each in slot 0 of its own renderer; the eye's three materials sit
    // in one renderer.
    CopyColours(a_materials.BaseMat, OwnMaterial(m_cajaRenderer, 0));
    CopyColours(a_materials.BaseMat, OwnMaterial(m_tapaRenderer, 0));
    CopyColours(a_materials.EyeMat, OwnMaterial(m_ojoRenderer, EYE_SLOT));
    CopyColours(a_materials.EdgeMat, OwnMaterial(m_ojoRenderer, EDGE_SLOT));
    CopyColours(a_materials.PupilMat, OwnMaterial(m_ojoRenderer, PUPIL_SLOT));
}

void ZVKResultChestUIComponent::Press() {
    if (engine::Animator* animator = m_anim.Get()) animator->SetBool(PRESS_PARAMETER, true);
}

} // namespace tournament

void engine::FieldKind<tournament::ChestMaterials>::Read(const Json& a_json, tournament::ChestMaterials& a_value,
                                                         const JsonPath& a_path, FieldReadContext& a_context) {
    using frame::AssetMember;
    frame::ReadReferenceRecord(
        a_json, a_path, a_context, "a chest's materials", AssetMember<Material>{"BaseMat", a_value.BaseMat},
        AssetMember<Material>{"EdgeMat", a_value.EdgeMat}, AssetMember<Material>{"EyeMat", a_value.EyeMat},
        AssetMember<Material>{"PupilMat", a_value.PupilMat});
}
