/*
 * Lists the model's items as pooled entries, fills a row of pooled slots from the model's
 * selection and reports the user's changes back. Data arrives through the GeneralItemEntries
 * subscription in ListItems, which rebuilds and sorts the entries and then has ListItemsSelected
 * fill the slots. Changes leave through the slots' callbacks, to OnSlotSelected, OnSlotDeselected
 * and OnChangeOrder. In Accessory mode the tabs ask the model for one sub-category at a time. The
 * order of m_itemPool must match the entries' sibling order, because a tapped entry is known by
 * its position.
 */
#include "tournament/trunk/TrunkViewpart.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unicode/coll.h>

#include "backend/dto/store/ItemNomenclature.h"
#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color32.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "frame/utils/RegionalSettings.h"
#include "frame/utils/StringExtensions.h"
#include "tapgame/frame/Pooling.h"
#include "tournament/trunk/ItemDetailViewpart.h"
#include "tournament/trunk/ItemPictures.h"

namespace tournament::TournamentViewParts {
namespace {

// The picker's colours, 8-bit RGBA.
constexpr engine::Color BROKEN_WHITE = engine::Color32(241, 254, 251, 255).ToColor();
// The background of a tab that is not chosen. Its texts take GREY, the chosen tab's texts
// BROKEN_WHITE.
constexpr engine::Color LIGHT_GREY = engine::Color32(231, 237, 244, 255).ToColor();
constexpr engine::Color GREY = engine::Color32(137, 145, 152, 255).ToColor();
// Alpha 100 of 255, about 0.39: it fades the slots whose accessory tab is not open, while the open
// tab's slot is full white.
constexpr engine::Color TRANSLUCENT_WHITE = engine::Color32(255, 255, 255, 100).ToColor();

constexpr std::string_view POWER_UP_TITLE_KEY{"BaulPower_TitleView"};
constexpr std::string_view ACCESSORY_TITLE_KEY{"ClosedAccesories_TitleTop"};
constexpr std::string_view AMOUNT_KEY{"Shop_PowerUp_Have"};

void SetShown(const engine::Ref<engine::SceneObject>& a_object, bool a_shown) {
    if (engine::SceneObject* object = a_object.Get()) object->SetActive(a_shown);
}

void SetInteractable(const engine::Ref<engine::ui::Button>& a_button, bool a_interactable) {
    if (engine::ui::Button* button = a_button.Get()) button->SetInteractable(a_interactable);
}

template <auto Method> void Bind(const engine::Ref<engine::ui::Button>& a_button, TrunkViewpart& a_picker) {
    if (engine::ui::Button* button = a_button.Get())
        button->OnClick().AddListener(engine::Delegate<>::Bind<Method>(a_picker));
}

// The layout group holding a_member lays its children out again in the next canvas update.
void RelayOut(const engine::SceneObject& a_member) {
    if (engine::SceneObject* row = a_member.Parent())
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&row->GetTransform()))
            engine::ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// A slot's background, the first image below its object.
engine::ui::Image* SlotBackground(const engine::SceneObject& a_slot) {
    return a_slot.ChildCount() > 0 ? a_slot.GetChild(0).GetComponent<engine::ui::Image>() : nullptr;
}

engine::ui::Label* TabLabel(const engine::ui::Button& a_tab) {
    return a_tab.Object().ChildCount() > 0 ? a_tab.Object().GetChild(0).GetComponent<engine::ui::Label>() : nullptr;
}

// A tab's object is named after its sub-category number.
int TabNumber(const engine::ui::Button& a_tab) {
    // A single character from 1 to 3 counts: "2" gives 2, while "0", "12" or "Pet" give 0, which
    // SelectSubcategoryButton refuses.
    const std::string& name = a_tab.Object().Name();
    return name.size() == 1 && name[0] >= '1' && name[0] <= '3' ? name[0] - '0' : 0;
}

} // namespace

// The subscription is made before the first tab is chosen, because that choice asks the model for
// items and ListItems has to hear the answer. Power-up mode returns early: it has no tabs, and its
// list is not requested here.
void TrunkViewpart::OnFirstRun() {
    TrunkViewpartModel& model = Model();
    const bool powerUps = model.Mode() == ItemType::PowerUp;
    if (engine::ui::Label* title = m_nameText.Get())
        title->SetText(
            frame::ZVKLocalizationService::GetTextByKey(powerUps ? POWER_UP_TITLE_KEY : ACCESSORY_TITLE_KEY));
    // The template is styled before slots are cloned from it, so the clones start with the look of
    // the mode.
    if (TrunkSlot* slotBase = m_itemSlotBase.Get()) {
        if (engine::ui::Image* background = SlotBackground(slotBase->Object())) {
            if (powerUps)
                background->SetSprite(m_powerUpSlotSprite.Shared());
            else
                background->SetColor(TRANSLUCENT_WHITE);
        }
    }
    frame::ZVKReactivePropertyExtensions::AddTo(
        model.GeneralItemEntries().Subscribe(
            frame::Listener<TrunkViewpartModel::ItemList>::Bind<&TrunkViewpart::ListItems>(*this)),
        Disposables());
    Bind<&TrunkViewpart::OnExit>(m_buttonExit, *this);
    Bind<&TrunkViewpart::OnReset>(m_buttonReset, *this);
    Bind<&TrunkViewpart::OnContinue>(m_buttonContinue, *this);
    if (engine::ui::Button* open = m_btnSortOpen.Get())
        open->OnClick().AddListener(m_lifetime, [this] { ShowSortLayer(true); });
    if (engine::ui::Button* close = m_btnSortClose.Get())
        close->OnClick().AddListener(m_lifetime, [this] { ShowSortLayer(false); });
    Bind<&TrunkViewpart::SortByName>(m_btnSortName, *this);
    Bind<&TrunkViewpart::SortByAmount>(m_btnSortAmount, *this);
    // Each handler captures its own copy of the reference, as the list in the loop header is a
    // temporary, and looks the button up again at the click.
    for (const engine::Ref<engine::ui::Button>& tab : {m_btnSub0, m_btnSub1, m_btnSub2})
        if (engine::ui::Button* button = tab.Get())
            button->OnClick().AddListener(m_lifetime, [this, tab] {
                if (engine::ui::Button* chosen = tab.Get()) SelectSubcategoryButton(*chosen);
            });
    // Both templates stay hidden and serve for cloning; ListItems and ListItemsSelected switch
    // their clones on.
    if (TrunkEntry* entryBase = m_itemEntryBase.Get()) entryBase->Object().SetActive(false);
    if (TrunkSlot* slotBase = m_itemSlotBase.Get()) slotBase->Object().SetActive(false);
    ShowSortLayer(false);
    if (powerUps) {
        SetShown(m_subcategoryButtons, false);
        SetShown(m_subcategoryTexts, false);
        return;
    }
    // Accessories offer no choice of order, so the parent holding the sort button is hidden;
    // ListItems still sorts them by name.
    if (engine::ui::Button* sortOpen = m_btnSortOpen.Get()) {
        if (engine::SceneObject* holder = sortOpen->Object().Parent()) holder->SetActive(false);
    }
    UpdateAccessoryButtons();
    if (engine::ui::Button* first = m_btnSub0.Get()) SelectSubcategoryButton(*first);
}

// Without a value it hides the entries and leaves the slots alone, which SelectSubcategoryButton
// uses to clear the former tab. An empty list also ends with no entry shown, but goes on to
// rebuild the slots.
void TrunkViewpart::ListItems(const TrunkViewpartModel::ItemList& a_items) {
    SetShown(m_spinnerList, false);
    SetShown(m_spinnerSelection, false);
    if (!a_items) {
        for (const engine::Ref<TrunkEntry>& entry : m_itemPool)
            if (entry) entry->Object().SetActive(false);
        return;
    }
    TrunkEntry* entryBase = m_itemEntryBase.Get();
    if (entryBase == nullptr) return;
    TrunkViewpartModel& model = Model();
    const bool powerUps = model.Mode() == ItemType::PowerUp;
    const std::string amountText = frame::ZVKLocalizationService::GetTextByKey(AMOUNT_KEY);
    for (std::size_t index = 0; index < a_items->size(); ++index) {
        const GeneralItem& item = (*a_items)[index];
        TrunkEntry& entry = tapgame::Pooling::GetFromPool(m_itemPool, *entryBase);
        // The pool hands out hidden entries first, so the shown ones stay at the front in list order.
        entry.Object().SetActive(true);
        // An accessory's sub-category number doubles as its ItemSub, so 2 becomes Top. It picks
        // the name's colour and the slot that will take the entry.
        const ItemSub sub = powerUps ? ItemSub::PowerUp : static_cast<ItemSub>(item.SubcategoryId());
        entry.Initialize(
            frame::ZVKLocalizationService::GetTextByKey(
                services::ItemNomenclature::GetItemName(item.CategoryId(), item.SubcategoryId(), item.ItemId())),
            frame::StringExtensions::Replace(amountText, "*", std::to_string(item.Amount())), model.Canvas(), item, sub,
            [&model](const auto& a_clip) { model.PlaySound(a_clip); },
            [this](int a_position) { OnEntryPressed(a_position); });
        // The request holds the entry itself and not its index, because the sort below moves
        // entries while icons are still on their way.
        RequestIcon(item, engine::Ref<TrunkEntry>(entry));
    }
    // Entries past the end belong to an earlier listing: with 5 items and a pool of 8, those at 5
    // to 7 are hidden.
    for (std::size_t index = a_items->size(); index < m_itemPool.size(); ++index)
        if (m_itemPool[index]) m_itemPool[index]->Object().SetActive(false);
    SortByName();
    // This must come before the slots are filled, because filling locks entries and a later reset
    // would undo that. It also turns raycasts back on, which Initialize leaves alone.
    for (const engine::Ref<TrunkEntry>& entry : m_itemPool)
        if (entry) entry->ResetEntry();
    RelayOut(entryBase->Object());
    ListItemsSelected(powerUps ? TrunkViewpartModel::MAXPOWERUPSLOTS : TrunkViewpartModel::MAXACCESORIESSLOTS);
}

// Hiding the slots first frees them for the pool, so a new listing uses the same objects again
// before it needs new clones.
void TrunkViewpart::ListItemsSelected(std::size_t a_count) {
    for (const engine::Ref<TrunkSlot>& slot : m_itemsSelected)
        if (slot) slot->Object().SetActive(false);
    TrunkSlot* slotBase = m_itemSlotBase.Get();
    if (slotBase == nullptr) return;
    const bool powerUps = Model().Mode() == ItemType::PowerUp;
    for (std::size_t index = 0; index < a_count; ++index) {
        TrunkSlot& slot = tapgame::Pooling::GetFromPool(m_itemsSelected, *slotBase);
        slot.m_index = index;
        slot.canvasTransform = Model().Canvas();
        // The entries have just been given new items. With the old reference kept, ResetSlot could
        // release an entry that now shows something else and is locked for another slot.
        slot.ForgetReference();
        // Accessory slots follow the numbers of ItemSub: index 0 is Pet, 1 is Top and 2 is Bottom.
        slot.Sub = powerUps ? ItemSub::PowerUp : static_cast<ItemSub>(index + 1);
        // The callbacks are set before the fill, as SetSelected and ResetSlot may call them during
        // it.
        slot.findSlot = [this](TrunkEntry& a_entry) { FindSlot(a_entry); };
        slot.OnSelected = [this](const GeneralItem& a_item, std::size_t a_slot) { OnSlotSelected(a_item, a_slot); };
        slot.OnDeselected = [this](std::size_t a_slot, int a_subcategory) { OnSlotDeselected(a_slot, a_subcategory); };
        slot.ChangeOrder = [this](int a_first, int a_second) { OnChangeOrder(a_first, a_second); };
        slot.Object().SetActive(true);
        if (powerUps)
            FillPowerUpSlot(slot);
        else
            FillAccessorySlot(slot);
    }
    RelayOut(slotBase->Object());
}

void TrunkViewpart::FillPowerUpSlot(TrunkSlot& a_slot) {
    const auto& chosen = Model().SelectedPowerUps()[a_slot.m_index];
    if (!chosen) {
        a_slot.ResetSlot();
        return;
    }
    const GeneralItem item(chosen->CategoryId(), chosen->SubcategoryId(), chosen->ItemId(), chosen->Amount());
    if (TrunkEntry* entry = FindShownEntry(item)) {
        entry->referenceSlot = a_slot;
        // This locks the entry and reports the item to the model again. It also shows the entry's
        // icon, which may still be null so soon after a listing, so the spinner replaces it until
        // the slot's own request answers.
        a_slot.SetSelected(*entry);
        a_slot.SetLoading();
    } else {
        // A power-up the list does not show still fills its slot, so that a tap empties the selection too.
        a_slot.SetPreselected(item);
        a_slot.SetLoading();
    }
    RequestIcon(item, engine::Ref<TrunkSlot>(a_slot));
}

// Filled with SetPreselected even when the list shows the item, unlike a power-up slot. The model
// is therefore not told again, and the entries have to be locked here.
void TrunkViewpart::FillAccessorySlot(TrunkSlot& a_slot) {
    const int slotNumber = static_cast<int>(a_slot.m_index) + 1;
    if (engine::ui::Image* background = SlotBackground(a_slot.Object())) {
        if (a_slot.m_index < m_accessorySlotSprites.size())
            background->SetSprite(m_accessorySlotSprites[a_slot.m_index].Shared());
        const engine::ui::Button* tab = m_currentSubcategorySelected.Get();
        background->SetColor(tab != nullptr && TabNumber(*tab) == slotNumber ? engine::Color::White()
                                                                             : TRANSLUCENT_WHITE);
    }
    const auto& chosen = Model().SelectedAccessories()[a_slot.m_index];
    if (!chosen) {
        a_slot.ResetSlot();
        return;
    }
    const GeneralItem item(chosen->CategoryId(), chosen->SubcategoryId(), chosen->ItemId(), 0);
    a_slot.SetPreselected(item);
    // A filled slot blocks the whole list of its sub-category. If the item belongs to another tab,
    // no shown entry matches and the list stays free to drag.
    if (TrunkEntry* entry = FindShownEntry(item)) {
        entry->referenceSlot = a_slot;
        LockEntries();
    }
    a_slot.SetLoading();
    RequestIcon(item, engine::Ref<TrunkSlot>(a_slot));
}

// Hidden entries are passed over, because they keep the item of an earlier listing.
TrunkEntry* TrunkViewpart::FindShownEntry(const GeneralItem& a_item) const {
    for (const engine::Ref<TrunkEntry>& entry : m_itemPool)
        if (entry && entry->Object().ActiveSelf() && entry->DTO() && entry->DTO()->SameSubcategoryAndItem(a_item))
            return entry.Get();
    return nullptr;
}

// A late icon still goes to its entry or slot, if it is alive, as pooled entries are re-used in place.
void TrunkViewpart::RequestIcon(const GeneralItem& a_item, engine::Ref<TrunkEntry> a_entry) const {
    LoadItemIcon(Model().AssetBundleManager(), a_item.CategoryId(), a_item.SubcategoryId(), a_item.ItemId(),
                 engine::BindToLifetime(m_lifetime, [a_entry, a_item](const std::shared_ptr<engine::Sprite>& a_icon) {
                     TrunkEntry* entry = a_entry.Get();
                     // Dropped when the entry now shows another item.
                     if (entry != nullptr && entry->DTO() == a_item) entry->SetImage(a_icon);
                 }));
}

void TrunkViewpart::RequestIcon(const GeneralItem& a_item, engine::Ref<TrunkSlot> a_slot) const {
    LoadItemIcon(Model().AssetBundleManager(), a_item.CategoryId(), a_item.SubcategoryId(), a_item.ItemId(),
                 engine::BindToLifetime(m_lifetime, [a_slot, a_item](const std::shared_ptr<engine::Sprite>& a_icon) {
                     TrunkSlot* slot = a_slot.Get();
                     // The amount is left out of this check: the slot may hold the amount of the
                     // entry it took, while a_item carries that of the model's selection. A slot
                     // emptied or given another item in the meantime ignores the icon.
                     if (slot != nullptr && slot->DTO() && slot->DTO()->SameSubcategoryAndItem(a_item))
                         slot->SetImage(a_icon);
                 }));
}

// Slots come here with an entry of another kind. Active accessory slots have different Sub values,
// so at most one of them takes the entry.
void TrunkViewpart::FindSlot(TrunkEntry& a_entry) {
    for (const engine::Ref<TrunkSlot>& slot : m_itemsSelected)
        if (slot && slot->Object().ActiveSelf() && slot->Sub == a_entry.Sub()) slot->SetSelected(a_entry);
}

// The model comes first, since UpdateAccessoryButtons reads its selection. For a power-up the
// slot's lock on the one entry is enough, as other slots can take further items; an accessory
// blocks the rest of its list.
void TrunkViewpart::OnSlotSelected(const GeneralItem& a_item, std::size_t a_index) {
    Model().OnSelected(a_item, a_index);
    if (Model().Mode() != ItemType::Accessory) return;
    LockEntries();
    UpdateAccessoryButtons();
}

void TrunkViewpart::OnSlotDeselected(std::size_t a_index, int a_subcategoryId) {
    // The release of the entries is passed as a callback, so the model determines whether it runs
    // and for which sub-category.
    Model().OnDeselect([this](int a_subcategory) { ReleaseEntries(a_subcategory); }, a_index, a_subcategoryId);
    if (Model().Mode() == ItemType::Accessory) UpdateAccessoryButtons();
}

void TrunkViewpart::OnChangeOrder(int a_first, int a_second) {
    // The arguments are sibling positions in the row, where SLOT_ROW_LEAD places come before the
    // first pooled slot; taking it off gives the pool index. A position outside the pool changes
    // neither the pool nor the model.
    const int first = a_first - SLOT_ROW_LEAD;
    const int second = a_second - SLOT_ROW_LEAD;
    const int count = static_cast<int>(m_itemsSelected.size());
    if (first < 0 || second < 0 || first >= count || second >= count) return;
    engine::Ref<TrunkSlot>& one = m_itemsSelected[static_cast<std::size_t>(first)];
    engine::Ref<TrunkSlot>& other = m_itemsSelected[static_cast<std::size_t>(second)];
    // m_index and the place in the pool change together, so they still agree: after exchanging 0
    // and 2, m_itemsSelected[0] is the former third slot and its m_index is 0.
    if (one && other) std::swap(one->m_index, other->m_index);
    std::swap(one, other);
    Model().ChangeOrder(a_first, a_second);
    if (one) RelayOut(one->Object());
}

// Choosing the open tab again does nothing, so its list is not requested twice. A tab without a
// valid number is refused before anything is restyled, which keeps the indices below between 0 and
// 2.
void TrunkViewpart::SelectSubcategoryButton(engine::ui::Button& a_tab) {
    if (m_currentSubcategorySelected.Get() == &a_tab) return;
    const int number = TabNumber(a_tab);
    if (number == 0) return;
    const std::size_t index = static_cast<std::size_t>(number - 1);
    if (engine::ui::Image* background = a_tab.Object().GetComponent<engine::ui::Image>())
        if (index < m_titleColors.size()) background->SetColor(m_titleColors[index]);
    if (engine::ui::Label* label = TabLabel(a_tab)) {
        label->SetColor(BROKEN_WHITE);
        label->SetFont(m_blackFont.Shared());
    }
    if (engine::ui::Button* previous = m_currentSubcategorySelected.Get()) {
        if (engine::ui::Image* background = previous->Object().GetComponent<engine::ui::Image>())
            background->SetColor(LIGHT_GREY);
        if (engine::ui::Label* label = TabLabel(*previous)) {
            label->SetColor(GREY);
            label->SetFont(m_regularFont.Shared());
        }
        const std::size_t previousIndex = static_cast<std::size_t>(TabNumber(*previous) - 1);
        if (previousIndex < m_textSubs.size() && m_textSubs[previousIndex]) {
            m_textSubs[previousIndex]->SetColor(GREY);
            m_textSubs[previousIndex]->SetFont(m_regularFont.Shared());
        }
    }
    // Stored before GetItems, because the listing that follows reads the current tab in
    // FillAccessorySlot to light its slot. The former tab's entries are hidden first, so they
    // cannot be dragged while the new ones are awaited.
    m_currentSubcategorySelected = a_tab;
    ListItems(std::nullopt);
    Model().GetItems(number);
    // The hand points at the tab's slot: Pet is drawn third, Top first and Bottom second.
    static constexpr int HAND_TARGETS[] = {2, 0, 1};
    if (HandInfo* hand = m_Info.Get()) hand->id_Category = HAND_TARGETS[index];
    if (index < m_textSubs.size() && m_textSubs[index]) {
        m_textSubs[index]->SetColor(BROKEN_WHITE);
        m_textSubs[index]->SetFont(m_blackFont.Shared());
    }
}

void TrunkViewpart::SortByName() {
    // Built once for the whole sort, not for each comparison. If ICU cannot create a collator for
    // the culture, the pointer is null and names are compared byte by byte.
    const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(frame::RegionalSettings::Culture(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    // Hidden entries are sorted along with the shown ones, by the name they last had, so shown
    // entries need not be contiguous in the pool afterwards.
    std::stable_sort(m_itemPool.begin(), m_itemPool.end(),
                     [&collator](const engine::Ref<TrunkEntry>& a_first, const engine::Ref<TrunkEntry>& a_second) {
                         const std::string first = a_first ? a_first->Name() : std::string();
                         const std::string second = a_second ? a_second->Name() : std::string();
                         if (!collator) return first < second;
                         UErrorCode status = U_ZERO_ERROR;
                         return collator->compareUTF8(first, second, status) == UCOL_LESS;
                     });
    ApplyPoolOrder();
}

void TrunkViewpart::SortByAmount() {
    // Largest amount first. An entry without an item counts as -1 and so follows those with 0:
    // amounts 3, none, 0, 5 become 5, 3, 0, none. Equal amounts keep their earlier order, such as
    // the one by name.
    std::stable_sort(m_itemPool.begin(), m_itemPool.end(),
                     [](const engine::Ref<TrunkEntry>& a_first, const engine::Ref<TrunkEntry>& a_second) {
                         const int first = a_first && a_first->DTO() ? a_first->DTO()->Amount() : -1;
                         const int second = a_second && a_second->DTO() ? a_second->DTO()->Amount() : -1;
                         return first > second;
                     });
    ApplyPoolOrder();
}

// After a listing or a sort an entry's sibling position is its index in the pool, which the detail reads.
void TrunkViewpart::ApplyPoolOrder() {
    for (std::size_t index = 0; index < m_itemPool.size(); ++index)
        if (m_itemPool[index]) m_itemPool[index]->Object().SetSiblingIndex(index);
    ShowSortLayer(false);
}

void TrunkViewpart::ShowSortLayer(bool a_shown) {
    SetShown(m_sortLayer, a_shown);
}

// After the model and the slots, the entries need a pass of their own, because an accessory
// selection also locks entries that no slot refers to.
void TrunkViewpart::OnReset() {
    Model().DeselectAll();
    for (const engine::Ref<TrunkSlot>& slot : m_itemsSelected)
        if (slot && slot->Object().ActiveSelf()) slot->ResetSlot();
    for (const engine::Ref<TrunkEntry>& entry : m_itemPool)
        if (entry) entry->ResetEntry();
    if (Model().Mode() == ItemType::Accessory) UpdateAccessoryButtons();
}

void TrunkViewpart::OnContinue() {
    Model().Continue();
    engine::Destroy(Object());
}

// Drops the selection before the picker goes, whereas OnContinue leaves it in place and calls
// Continue.
void TrunkViewpart::OnExit() {
    Model().DeselectAll();
    engine::Destroy(Object());
}

// The position serves as an index into m_itemPool, which ApplyPoolOrder makes valid. Without a
// detail template or a canvas a tap has no effect.
void TrunkViewpart::OnEntryPressed(int a_siblingPosition) {
    engine::Transform* canvas = Model().Canvas();
    if (!m_itemDetailViewpart || canvas == nullptr) return;
    engine::SceneObject& detail = engine::Instantiate(*m_itemDetailViewpart, &canvas->Object());
    if (ItemDetailViewpart* part = detail.GetComponent<ItemDetailViewpart>())
        part->Construct(std::make_shared<ItemDetailModel>(Model().AssetBundleManager(), m_itemPool, m_itemsSelected,
                                                          a_siblingPosition));
}

// Covers the whole pool, hidden entries included; Initialize clears the lock when an entry is used
// for a new item.
void TrunkViewpart::LockEntries() {
    for (const engine::Ref<TrunkEntry>& entry : m_itemPool)
        if (entry) entry->Lock();
}

// Works by sub-category and not by slot, to match LockEntries, which locks more than the entry a
// slot took. Entries with amount 0 stay dimmed, as ResetEntry skips them.
void TrunkViewpart::ReleaseEntries(int a_subcategoryId) {
    for (const engine::Ref<TrunkEntry>& entry : m_itemPool)
        if (entry && entry->DTO() && entry->DTO()->SubcategoryId() == a_subcategoryId) entry->ResetEntry();
}

// Reads the model and not the slots, so the model has to be changed before this is called. One
// filled sub-category is enough to enable both buttons.
void TrunkViewpart::UpdateAccessoryButtons() {
    const auto& chosen = Model().SelectedAccessories();
    const bool anyFilled =
        std::any_of(chosen.begin(), chosen.end(), [](const auto& a_item) { return a_item.has_value(); });
    SetInteractable(m_buttonContinue, anyFilled);
    SetInteractable(m_buttonReset, anyFilled);
}

} // namespace tournament::TournamentViewParts
