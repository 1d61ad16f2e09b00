/*
 * Holds one chosen item and keeps three sides in step: its own pictures, the list entry it took
 * and the picker, which listens through OnSelected, OnDeselected and ChangeOrder. Filling goes
 * through SetSelected, which reports the item and locks the entry, or through SetPreselected,
 * which does neither. ResetSlot undoes both. The picker has to set Sub and the callbacks before
 * the slot is filled.
 */
#include "tournament/trunk/TrunkSlot.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventData.h"
#include "tournament/trunk/TrunkEntry.h"

namespace tournament::TournamentViewParts {
namespace {

void SetShown(engine::ui::Image* a_image, bool a_shown) {
    if (a_image != nullptr) a_image->Object().SetActive(a_shown);
}

} // namespace

TrunkEntry* TrunkSlot::Reference() const noexcept {
    return reference.Get();
}

// Takes an entry of its own kind; another kind goes to findSlot, which passes it to slots with the
// matching Sub, so the call does not come back here.
void TrunkSlot::SetSelected(TrunkEntry& a_entry) {
    if (a_entry.Sub() != Sub) {
        if (findSlot) findSlot(a_entry);
        return;
    }
    if (!a_entry.DTO()) return;
    m_dto = a_entry.DTO();
    if (OnSelected) OnSelected(*m_dto, m_index);
    isSelected = true;
    a_entry.Lock();
    reference = a_entry;
    // The entry's icon may not have arrived yet; the picture is then null and the picker's own
    // icon request fills it.
    SetImage(a_entry.Icon());
}

// No callback runs, because the item comes from the selection the picker already has. The caller
// sets the picture.
void TrunkSlot::SetPreselected(const GeneralItem& a_item) {
    m_dto = a_item;
    isSelected = true;
    reference = {};
}

void TrunkSlot::ResetSlot() {
    // The entry is released and the deselection reported while m_dto still holds the sub-category
    // the callback needs. A slot without an item reports nothing and just shows its empty picture.
    if (TrunkEntry* entry = reference.Get()) entry->ResetEntry();
    if (m_dto && OnDeselected) OnDeselected(m_index, m_dto->SubcategoryId());
    isSelected = false;
    m_dto.reset();
    reference = {};
    SetShown(m_emptyImage.Get(), true);
    if (engine::ui::Image* selected = m_selectedImage.Get()) {
        selected->SetSprite(nullptr);
        selected->Object().SetActive(false);
    }
}

void TrunkSlot::ForgetReference() noexcept {
    reference = {};
}

void TrunkSlot::SetImage(const std::shared_ptr<engine::Sprite>& a_sprite) {
    if (engine::ui::Image* selected = m_selectedImage.Get()) {
        selected->SetSprite(a_sprite);
        selected->Object().SetActive(true);
    }
    SetShown(m_emptyImage.Get(), false);
    SetShown(m_loadingSpinner.Get(), false);
}

void TrunkSlot::SetLoading() {
    SetShown(m_selectedImage.Get(), false);
    SetShown(m_emptyImage.Get(), false);
    SetShown(m_loadingSpinner.Get(), true);
}

void TrunkSlot::OnDrop(engine::ui::PointerEventData& a_data) {
    engine::SceneObject* dragged = a_data.m_pointerDrag.Get();
    TrunkEntry* entry = dragged != nullptr ? dragged->GetComponent<TrunkEntry>() : nullptr;
    // A dragged slot has no TrunkEntry and ends here; its own OnEndDrag handles the exchange.
    if (entry == nullptr || !entry->IsDraggable()) return;
    // Only an entry this slot takes pushes its current one out; another kind goes to its own slot.
    if (entry->Sub() == Sub)
        if (TrunkEntry* current = reference.Get()) current->ResetEntry();
    SetSelected(*entry);
}

void TrunkSlot::OnPointerClick(engine::ui::PointerEventData&) {
    // A click that arrives before OnEndDrag belongs to the drag and must not empty the slot.
    if (!isDraging) ResetSlot();
}

void TrunkSlot::OnBeginDrag(engine::ui::PointerEventData& a_data) {
    if (!isSelected || canvasTransform == nullptr) return;
    isDraging = true;
    engine::SceneObject& copy = engine::Instantiate(Object(), &canvasTransform->Object());
    if (TrunkSlot* copied = copy.GetComponent<TrunkSlot>()) {
        if (engine::ui::Image* picture = copied->m_selectedImage.Get()) {
            engine::Color color = picture->GetColor();
            color.a = DRAG_COPY_ALPHA;
            picture->SetColor(color);
        }
    }
    // The copy must not hide the slot under the pointer when the drag ends.
    if (auto* image = copy.GetComponentInChildren<engine::ui::Image>(engine::IncludeInactive::Yes))
        image->SetRaycastTarget(false);
    placeHolder = copy;
    OnDrag(a_data);
}

void TrunkSlot::OnDrag(engine::ui::PointerEventData& a_data) {
    if (engine::SceneObject* copy = placeHolder.Get())
        copy->GetTransform().SetPosition({a_data.m_position.x, a_data.m_position.y, 0.0f});
}

// Released over no slot, the item is dropped; over another slot, power-ups change places; over
// itself or in Accessory mode, nothing changes.
void TrunkSlot::OnEndDrag(engine::ui::PointerEventData& a_data) {
    if (!isDraging) return;
    if (engine::SceneObject* copy = placeHolder.Get()) engine::Destroy(*copy);
    placeHolder = {};
    isDraging = false;
    engine::SceneObject* under = a_data.m_pointerCurrentRaycast.m_object.Get();
    TrunkSlot* target = under != nullptr ? under->GetComponent<TrunkSlot>() : nullptr;
    if (target == nullptr) {
        ResetSlot();
        return;
    }
    if (target == this || Sub != ItemSub::PowerUp) return;
    // Both positions are read before either slot moves, since the first move shifts the siblings
    // between them. With A B C D and B dragged onto D, the row becomes A C D B and then A D C B.
    const std::size_t mine = Object().SiblingIndex();
    const std::size_t theirs = target->Object().SiblingIndex();
    if (ChangeOrder) ChangeOrder(static_cast<int>(mine), static_cast<int>(theirs));
    Object().SetSiblingIndex(theirs);
    target->Object().SetSiblingIndex(mine);
}

} // namespace tournament::TournamentViewParts
