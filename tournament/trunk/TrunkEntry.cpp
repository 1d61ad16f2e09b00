/*
 * Shows one item and lets it be dragged, governed by two flags: `selected`, set by Lock and
 * cleared by ResetEntry, and `inactive`, set by Initialize for an amount of 0. Initialize comes
 * first, since it stores the item, the canvas and the sound action that the drag methods read. A
 * drag moves a clone held in placeHolder while the original stays dimmed in the list.
 */
#include "tournament/trunk/TrunkEntry.h"

#include <utility>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventData.h"
#include "tournament/trunk/TrunkViewpartModel.h"

namespace tournament::TournamentViewParts {
namespace {

// Changes the alpha alone, so a name keeps the colour Initialize gave it for its kind.
void SetAlpha(engine::ui::Graphic* a_graphic, float a_alpha) {
    if (a_graphic == nullptr) return;
    engine::Color color = a_graphic->GetColor();
    color.a = a_alpha;
    a_graphic->SetColor(color);
}

} // namespace

void TrunkEntry::Initialize(const std::string& a_name, const std::string& a_amount, engine::Transform* a_canvas,
                            const GeneralItem& a_item, ItemSub a_sub, PlaySoundAction a_playSound,
                            std::function<void(int)> a_onButtonPress) {
    m_sub = a_sub;
    m_dto = a_item;
    canvasTransform = a_canvas;
    PlaySound = std::move(a_playSound);
    if (engine::ui::Label* name = m_textName.Get()) {
        name->SetText(a_name);
        // ItemSub counts from 1 and the colours from 0: Pet (1) takes colour 0, PowerUp (4) colour
        // 3. None (0) wraps to the largest size_t, fails the bound check and leaves the colour as
        // it was.
        const std::size_t colour = static_cast<std::size_t>(a_sub) - 1;
        if (colour < m_nameColors.size()) name->SetColor(m_nameColors[colour]);
    }
    if (engine::ui::Label* amount = m_textAmount.Get()) amount->SetText(a_amount);
    if (engine::ui::Button* button = m_button.Get()) {
        // A pooled entry still has the handler of its last listing; without this one tap would
        // open two details.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener([this, press = std::move(a_onButtonPress)] {
            // The position is read at the tap, not at the listing, because sorting moves entries.
            if (press) press(static_cast<int>(Object().SiblingIndex()));
        });
    }
    if (engine::ui::Image* image = m_image.Get()) image->SetSprite(nullptr);
    if (engine::SceneObject* spinner = m_loadingSpinner.Get()) spinner->SetActive(true);
    inactive = false;
    selected = false;
    referenceSlot = {};
    // Full alpha first, as the last item may have left the entry dimmed; an amount of 0 then dims
    // it again.
    Undrageable(1.0f);
    if (a_item.Amount() == 0) {
        Undrageable(DIMMED_ALPHA);
        inactive = true;
    }
    if (engine::ui::Label* amount = m_textAmount.Get())
        amount->Object().SetActive(a_item.CategoryId() != TrunkViewpartModel::ACCESSORY_CATEGORY);
}

void TrunkEntry::SetImage(const std::shared_ptr<engine::Sprite>& a_sprite) {
    if (engine::ui::Image* image = m_image.Get()) image->SetSprite(a_sprite);
    if (engine::SceneObject* spinner = m_loadingSpinner.Get()) spinner->SetActive(false);
}

// Leaves an entry with amount 0 untouched, so it stays dimmed and `inactive`.
void TrunkEntry::ResetEntry() {
    if (!m_dto || m_dto->Amount() == 0) return;
    selected = false;
    Undrageable(1.0f);
    if (engine::ui::CanvasGroup* group = m_canvasGroup.Get()) group->SetBlocksRaycasts(true);
}

void TrunkEntry::Lock() {
    selected = true;
    Undrageable(DIMMED_ALPHA);
}

void TrunkEntry::Undrageable(float a_alpha) {
    SetAlpha(m_image.Get(), a_alpha);
    SetAlpha(m_textName.Get(), a_alpha);
    SetAlpha(m_textAmount.Get(), a_alpha);
}

std::shared_ptr<engine::Sprite> TrunkEntry::Icon() const {
    const engine::ui::Image* image = m_image.Get();
    return image != nullptr ? image->GetSprite() : nullptr;
}

std::string TrunkEntry::Name() const {
    const engine::ui::Label* name = m_textName.Get();
    return name != nullptr ? name->Text() : std::string();
}

// The icon's alpha stands for the texts too, since Undrageable sets them alike.
float TrunkEntry::Alpha() const {
    const engine::ui::Image* image = m_image.Get();
    return image != nullptr ? image->GetColor().a : 1.0f;
}

void TrunkEntry::OnBeginDrag(engine::ui::PointerEventData& a_data) {
    if (!IsDraggable() || canvasTransform == nullptr) return;
    if (PlaySound) PlaySound(m_dragClip.Shared());
    engine::SceneObject& copy = engine::Instantiate(Object(), &canvasTransform->Object());
    copy.GetTransform().SetLocalScale({DRAG_COPY_SCALE, DRAG_COPY_SCALE, DRAG_COPY_SCALE});
    TrunkEntry* copied = copy.GetComponent<TrunkEntry>();
    if (copied != nullptr) {
        if (engine::ui::Label* name = copied->m_textName.Get()) name->Object().SetActive(false);
        if (engine::ui::Label* amount = copied->m_textAmount.Get()) amount->Object().SetActive(false);
        copied->Undrageable(1.0f);
        // The copy lets raycasts through, so that the slot below it can receive the drop.
        if (engine::ui::CanvasGroup* group = copied->m_canvasGroup.Get()) group->SetBlocksRaycasts(false);
    }
    placeHolder = copy;
    // Dimmed after the cloning, and the copy is then placed at once instead of waiting for the
    // first move.
    Undrageable(DIMMED_ALPHA);
    OnDrag(a_data);
}

void TrunkEntry::OnDrag(engine::ui::PointerEventData& a_data) {
    if (engine::SceneObject* copy = placeHolder.Get())
        copy->GetTransform().SetPosition({a_data.m_position.x, a_data.m_position.y + DRAG_COPY_LIFT, 0.0f});
}

void TrunkEntry::OnEndDrag(engine::ui::PointerEventData&) {
    if (engine::SceneObject* copy = placeHolder.Get()) engine::Destroy(*copy);
    placeHolder = {};
    // A slot that took the entry has locked it; one no slot took is draggable again.
    if (!selected && !inactive) Undrageable(1.0f);
}

} // namespace tournament::TournamentViewParts
