/*
 * Dresses and colours a mascot model. Creation swaps the top and bottom materials for private
 * copies, which must happen before any painting, or the shipped materials would change. Dress then
 * sends each accessory by its sub-category either to an anchor, where a template is instantiated,
 * or to the paint step that ResetColors also uses. Item ids count from 1 and the lists from 0, so
 * both paths subtract one and check the range.
 */
#include "tournament/results/ZVKPimboCustom.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "frame/ui/ReferenceRecordKind.h"

namespace tournament {
namespace {

// The own copy of a shipped material, so that painting it changes this model only.
std::shared_ptr<engine::Material> OwnCopy(const std::shared_ptr<engine::Material>& a_material) {
    // A material that was not set stays null, and Paint skips it.
    return a_material ? std::make_shared<engine::Material>(*a_material) : nullptr;
}

} // namespace

void ZVKPimboCustom::OnCreate() {
    m_top = OwnCopy(m_top);
    m_bot = OwnCopy(m_bot);
}

void ZVKPimboCustom::OnFirstRun() {
    // Tilts the anchor and not a piece, so the glasses take the tilt whether they are put on
    // before or after this.
    if (engine::Transform* glasses = m_anchorGafas.Get()) glasses->SetLocalEulerAngles(GLASSES_TILT);
}

void ZVKPimboCustom::OnFrame() {
    engine::Transform* glasses = m_anchorGafas.Get();
    const engine::Transform* eye = m_eye.Get();
    // Only the position is copied from the eye, so the tilt set in OnFirstRun is kept.
    if (glasses != nullptr && eye != nullptr) glasses->SetPosition(eye->Position());
}

// Order matters: the first piece to reach an anchor stays, while the last valid colour wins. Hats
// 3 and 5 leave hat 3 on; colours 2 and 4 end with m_colors[3].
void ZVKPimboCustom::Dress(const std::vector<backend::StoreItemIdentifier>& a_items) {
    for (const backend::StoreItemIdentifier& item : a_items) {
        switch (static_cast<Piece>(item.SubcategoryId())) {
        case Piece::Hat:
            PutOn(m_hats, m_anchorGorros, item.ItemId());
            break;
        case Piece::Glasses:
            PutOn(m_glasses, m_anchorGafas, item.ItemId());
            break;
        case Piece::Pet:
            PutOn(m_pets, m_anchorPets, item.ItemId());
            break;
        case Piece::Ring:
            PutOn(m_rings, m_anchorAnillos, item.ItemId());
            break;
        case Piece::Colour: {
            // Id 1 is m_colors[0]. Id 0 would turn into a huge unsigned index, so the id itself is
            // tested as well as the index.
            const auto index = static_cast<std::size_t>(item.ItemId() - 1);
            if (item.ItemId() >= 1 && index < m_colors.size())
                Paint(m_colors[index]);
            else
                engine::Log::Warning("ZVKPimboCustom: no colour " + std::to_string(item.ItemId()) +
                                     " on this model; it keeps its colour");
            break;
        }
        default:
            break;
        }
    }
}

void ZVKPimboCustom::ResetColors() {
    Paint(m_baseColor);
}

void ZVKPimboCustom::PutOn(const std::vector<engine::TemplateRef>& a_pieces,
                           const engine::Ref<engine::Transform>& a_anchor, int a_itemId) {
    engine::Transform* anchor = a_anchor.Get();
    // Any child counts as a piece, even one the model was shipped with. A missing anchor gives no
    // warning, unlike a missing piece.
    if (anchor == nullptr || anchor->Object().ChildCount() > 0) return;
    const auto index = static_cast<std::size_t>(a_itemId - 1);
    // With 4 pieces, ids 1 to 4 pass; 0, 5 and an id whose template is unset are refused with a
    // warning.
    if (a_itemId < 1 || index >= a_pieces.size() || !a_pieces[index]) {
        engine::Log::Warning("ZVKPimboCustom: no piece " + std::to_string(a_itemId) + " for the anchor " +
                             anchor->Object().Name() + "; it stays empty");
        return;
    }
    static_cast<void>(engine::Instantiate(a_pieces[index], &anchor->Object()));
}

void ZVKPimboCustom::Paint(const PimboColors& a_colors) {
    for (const std::shared_ptr<engine::Material>& material : {m_top, m_bot}) {
        if (!material) continue;
        material->SetMainColor(a_colors.PimboColor);
        // The glow is set along with the main colour, so nothing of the previous colour stays
        // behind.
        material->SetColor(EMISSION_PROPERTY, a_colors.PimboEmissionColor);
    }
}

} // namespace tournament

void engine::FieldKind<tournament::PimboColors>::Read(const Json& a_json, tournament::PimboColors& a_value,
                                                      const JsonPath& a_path, FieldReadContext& a_context) {
    using frame::ValueMember;
    frame::ReadReferenceRecord(a_json, a_path, a_context, "a mascot colour",
                               ValueMember<Color>{"PimboColor", a_value.PimboColor},
                               ValueMember<Color>{"PimboEmissionColor", a_value.PimboEmissionColor});
}
