/*
 * Fills and refreshes the item detail pop-up. Initialize sets up the whole view for the model's
 * current focus; the arrow buttons shift that focus and call it again, so it has to undo what an
 * earlier pass left behind. SetFront sets the texts at once and requests the pictures and the
 * backdrop, which the Show methods put in place when they arrive. In trunk mode the equip button
 * changes the slots through the model and then closes the pop-up, while read-only mode hides that
 * button.
 */
#include "tournament/trunk/ItemDetailViewpart.h"

#include <string>

#include "backend/dto/store/ItemNomenclature.h"
#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Texture2D.h"
#include "frame/itembackground/ItemBackgroundModel.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/utils/StringExtensions.h"
#include "services/assetbundles/AssetBundleAudioClipLoader.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "services/assetbundles/AssetBundleRequest.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "tournament/trunk/ItemPictures.h"
#include "tournament/trunk/TrunkEntry.h"
#include "tournament/trunk/TrunkSlot.h"
#include "tournament/trunk/TrunkViewpartModel.h"

namespace tournament::TournamentViewParts {
namespace {

constexpr std::string_view AMOUNT_KEY{"Shop_PowerUp_Have"};
constexpr std::string_view EQUIP_KEY{"Shop_BtnState_Equipar"};
constexpr std::string_view UNEQUIP_KEY{"Shop_BtnState_Desequipar"};
// The asset names inside an item's detail bundle; they are the same for every item, and only the
// bundle name varies.
constexpr std::string_view HEADER_ASSET{"header"};
constexpr std::string_view BOTTOM_ASSET{"bottomImage"};

void SetShown(engine::SceneObject* a_object, bool a_shown) {
    if (a_object != nullptr) a_object->SetActive(a_shown);
}

// Tests the reference first, so parts left unset in the template are skipped without an error.
template <typename T> void SetShown(const engine::Ref<T>& a_part, bool a_shown) {
    if (T* part = a_part.Get()) SetShown(&part->Object(), a_shown);
}

// For this exact type a non-template overload is preferred to the template above, so the
// referenced object itself is switched.
void SetShown(const engine::Ref<engine::SceneObject>& a_object, bool a_shown) {
    SetShown(a_object.Get(), a_shown);
}

void SetColor(engine::ui::Graphic* a_graphic, engine::Color a_color) {
    if (a_graphic != nullptr) a_graphic->SetColor(a_color);
}

} // namespace

void ItemDetailViewpart::OnFirstRun() {
    // Made before Initialize because the backdrop callback hands it on. It is shared, so all
    // backdrops shown one after another use the same loader.
    m_audioLoader =
        std::make_shared<services::AssetBundleAudioClipLoader>(std::make_unique<services::AssetBundleManager>());
    Initialize();
}

void ItemDetailViewpart::Initialize() {
    // Back to the loading look, so the previous item's header is not shown while the new one
    // loads.
    SetShown(m_loadingIcon, true);
    SetShown(m_iconSpirte, false);
    // Initialize runs again after each step. Without this, one click on next after a single step
    // would call NextDetail twice and skip an item.
    for (const engine::Ref<engine::ui::Button>& button : {m_equipButton, m_prevButton, m_nextButton, m_exitCrossButton})
        if (engine::ui::Button* control = button.Get()) control->OnClick().RemoveAllListeners();
    if (engine::ui::Button* previous = m_prevButton.Get())
        previous->OnClick().AddListener(engine::Delegate<>::Bind<&ItemDetailViewpart::PrevDetail>(*this));
    if (engine::ui::Button* next = m_nextButton.Get())
        next->OnClick().AddListener(engine::Delegate<>::Bind<&ItemDetailViewpart::NextDetail>(*this));
    if (engine::ui::Button* exit = m_exitCrossButton.Get())
        exit->OnClick().AddListener(engine::Delegate<>::Bind<&ItemDetailViewpart::Close>(*this));
    const ItemDetailModel& model = Model();
    if (model.IsReadOnly()) {
        // Throws if the focus lies outside the list, so the opener has to give a valid index and a
        // list that is not empty.
        const backend::StoreItemIdentifier& item = model.FocusedItem();
        // The amount of 0 is only a filler, since SetFront hides the amount in this mode.
        SetFront(0, item.CategoryId(), item.SubcategoryId(), item.ItemId());
        SetShown(m_equipButton, false);
        CheckNavigationButtons(model.Count(), false);
        return;
    }
    const TrunkEntry* entry = model.FocusedEntry();
    // Stops with the exit button already connected, so the pop-up can still be closed when the
    // entry is gone or holds no item.
    if (entry == nullptr || !entry->DTO()) return;
    const GeneralItem& item = *entry->DTO();
    SetFront(item.Amount(), item.CategoryId(), item.SubcategoryId(), item.ItemId());
    CheckEquipButton();
    CheckNavigationButtons(model.Count(), true);
}

// Sets the texts straight away and starts three separate loads. Nothing here relies on the order
// in which they finish, as each callback touches its own part of the view.
void ItemDetailViewpart::SetFront(int a_amount, int a_categoryId, int a_subcategoryId, int a_itemId) {
    using services::ItemNomenclature;
    // Read-only mode shows no amount, and an accessory has none.
    if (Model().IsReadOnly() || a_categoryId == TrunkViewpartModel::ACCESSORY_CATEGORY) SetShown(m_amount, false);
    if (engine::ui::Label* title = m_title.Get())
        title->SetText(frame::ZVKLocalizationService::GetTextByKey(
            ItemNomenclature::GetItemName(a_categoryId, a_subcategoryId, a_itemId)));
    // The star in the localized text stands for the number, so with an amount of 3 it is replaced
    // by "3".
    if (engine::ui::Label* amount = m_amount.Get())
        amount->SetText(frame::StringExtensions::Replace(frame::ZVKLocalizationService::GetTextByKey(AMOUNT_KEY), "*",
                                                         std::to_string(a_amount)));
    if (engine::ui::Label* description = m_desc.Get())
        description->SetText(frame::ZVKLocalizationService::GetTextByKey(
            ItemNomenclature::GetItemDescription(a_categoryId, a_subcategoryId, a_itemId)));

    services::IAssetBundleManager& assets = Model().AssetBundleManager();
    // The item's name doubles as text key and as the stem of asset names: for "hat" the details
    // come from "hat_detail" and the backdrop is "hat_BG".
    const std::string name = ItemNomenclature::GetItemName(a_categoryId, a_subcategoryId, a_itemId);
    const std::string detailBundle = name + "_detail";
    // The header is requested as a texture and wrapped into a sprite on arrival, unlike the bottom
    // picture, which is loaded as a sprite. Binding to m_lifetime keeps the callback from running
    // on a pop-up that was closed in the meantime.
    assets.LoadSingleAsset(services::AssetBundleRequest<engine::Texture2D>(
        detailBundle, std::string(HEADER_ASSET),
        engine::BindToLifetime(m_lifetime, [this](const std::shared_ptr<engine::Texture2D>& a_texture) {
            ShowHeader(WholeSprite(a_texture));
        })));
    assets.LoadSingleAsset(services::AssetBundleRequest<engine::Sprite>(
        detailBundle, std::string(BOTTOM_ASSET),
        engine::BindToLifetime(m_lifetime,
                               [this](const std::shared_ptr<engine::Sprite>& a_sprite) { ShowBottom(a_sprite); })));
    const std::string audioBundle = ItemNomenclature::AudioBundle(a_categoryId, a_subcategoryId, a_itemId);
    // The backdrop comes from the bundle of the sub-category, not from the item's detail bundle.
    // The audio bundle name is captured by value because the callback can run after this method
    // has returned.
    assets.LoadSingleAsset(services::AssetBundleRequest<engine::Template>(
        ItemNomenclature::GetSubcategoryAssetName(a_categoryId, a_subcategoryId), name + "_BG",
        engine::BindToLifetime(m_lifetime, [this, audioBundle](const std::shared_ptr<const engine::Template>& a_bg) {
            ShowBackdrop(a_bg, audioBundle);
        })));
}

void ItemDetailViewpart::ShowHeader(const std::shared_ptr<engine::Sprite>& a_header) {
    // With no picture the loading icon stays up and the header stays hidden.
    if (!a_header) return;
    if (engine::ui::Image* header = m_iconSpirte.Get()) {
        header->SetSprite(a_header);
        header->Object().SetActive(true);
    }
    SetShown(m_loadingIcon, false);
}

void ItemDetailViewpart::ShowBottom(const std::shared_ptr<engine::Sprite>& a_bottom) {
    // Handled like the header, but with its own loading icon, so either picture can appear before
    // the other.
    if (!a_bottom) return;
    if (engine::ui::Image* bottom = m_bottomSpirte.Get()) {
        bottom->SetSprite(a_bottom);
        bottom->Object().SetActive(true);
    }
    SetShown(m_loadingBottom, false);
}

void ItemDetailViewpart::ShowBackdrop(const std::shared_ptr<const engine::Template>& a_backdrop,
                                      const std::string& a_audioBundle) {
    engine::SceneObject* anchor = m_backgroundAnchor.Get();
    if (!a_backdrop || anchor == nullptr) return;
    // Removes the backdrop of the item shown before, so that stepping through items does not stack
    // backdrops under the anchor.
    if (frame::ItemBackground* shown = m_background.Get()) engine::Destroy(shown->Object());
    engine::SceneObject& copy = engine::Instantiate(*a_backdrop, anchor);
    frame::ItemBackground* background = copy.GetComponent<frame::ItemBackground>();
    m_background =
        background != nullptr ? engine::Ref<frame::ItemBackground>(*background) : engine::Ref<frame::ItemBackground>();
    // A template without the component has no colours or sound to offer, so the texts and arrows
    // keep their present colours.
    if (background == nullptr) return;
    background->Construct(std::make_shared<frame::ItemBackgroundModel>(m_audioLoader, a_audioBundle, true));
    // The backdrop decides the text and arrow colours, so they change only once it has loaded.
    for (const engine::Ref<engine::ui::Label>& text : {m_title, m_amount, m_desc})
        SetColor(text.Get(), background->TextColor());
    SetColor(m_prevBtnImage.Get(), background->ArrowColor());
    SetColor(m_nextBtnImage.Get(), background->ArrowColor());
    // The tint goes to the image on the button's parent, not to the button itself.
    if (engine::ui::Button* exit = m_exitCrossButton.Get())
        if (engine::SceneObject* parent = exit->Object().Parent())
            SetColor(parent->GetComponent<engine::ui::Image>(), background->ArrowColor());
}

// Depends on the position alone at first: of three items, position 0 offers only next, 1 both and
// 2 only previous. A single item offers neither.
void ItemDetailViewpart::CheckNavigationButtons(int a_count, bool a_trunk) {
    const int focus = Model().Focus();
    SetShown(m_prevButton, focus > 0);
    SetShown(m_nextButton, focus < a_count - 1);
    // Must come after the two lines above, because the trunk check only hides buttons and never
    // shows one.
    if (a_trunk) CheckNavigationButtonsTrunk();
}

// Hidden pool entries end the walk, even when shown entries lie beyond them.
void ItemDetailViewpart::CheckNavigationButtonsTrunk() {
    const ItemDetailModel& model = Model();
    const int focus = model.Focus();
    // At focus 0 this asks for position -1 and gets null, which the focus test below keeps from
    // mattering.
    const TrunkEntry* before = model.EntryAt(focus - 1);
    if (focus > 0 && (before == nullptr || !before->Object().ActiveSelf())) SetShown(m_prevButton, false);
    const TrunkEntry* after = model.EntryAt(focus + 1);
    // A null neighbour leaves the button as the count set it; only an entry that exists but is
    // hidden takes it away.
    if (after != nullptr && !after->Object().ActiveSelf()) SetShown(m_nextButton, false);
}

// Picks one of three outcomes: no button for an amount of 0, unequip when a slot holds this very
// item, and equip otherwise. It adds one click listener at most, relying on Initialize to have
// removed the earlier one.
void ItemDetailViewpart::CheckEquipButton() {
    const ItemDetailModel& model = Model();
    const TrunkEntry* entry = model.FocusedEntry();
    engine::ui::Button* button = m_equipButton.Get();
    if (entry == nullptr || !entry->DTO() || button == nullptr) return;
    const GeneralItem& item = *entry->DTO();
    if (item.Amount() == 0) {
        button->Object().SetActive(false);
        return;
    }
    button->Object().SetActive(true);
    // Being marked as selected is not enough; a shown slot must also hold the same three ids,
    // otherwise the button offers to equip.
    TrunkSlot* holder =
        entry->selected ? model.FindSlot(item.CategoryId(), item.SubcategoryId(), item.ItemId()) : nullptr;
    SetEquipLook(holder != nullptr);
    if (holder != nullptr) {
        button->SetInteractable(true);
        // The slot is captured as a Ref and tested on the click, since it may be gone by then. The
        // pop-up closes either way.
        button->OnClick().AddListener(m_lifetime, [this, slot = engine::Ref<TrunkSlot>(*holder)] {
            if (TrunkSlot* target = slot.Get()) target->ResetSlot();
            Close();
        });
        return;
    }
    // With every slot of its kind holding something else, no slot can take the item.
    button->SetInteractable(model.FindSlot(item.CategoryId(), item.SubcategoryId()) != nullptr);
    button->OnClick().AddListener(m_lifetime, [this] {
        (void)Model().SelectItem();
        // Closes even if SelectItem found no slot, as its result is ignored.
        Close();
    });
}

void ItemDetailViewpart::SetEquipLook(bool a_unequip) {
    // Used without a null check; the caller has already made sure that the button exists.
    engine::ui::Button* button = m_equipButton.Get();
    if (engine::ui::Image* face = button->Object().GetComponent<engine::ui::Image>())
        face->SetSprite(a_unequip ? m_unequipSprite.Shared() : m_equipSprite.Shared());
    // The caption is expected on the first child. A button without children still gets its
    // picture.
    if (button->Object().ChildCount() == 0) return;
    if (engine::ui::Label* label = button->Object().GetChild(0).GetComponent<engine::ui::Label>()) {
        label->SetColor(a_unequip ? m_unequipColor : m_equipColor);
        label->SetText(frame::ZVKLocalizationService::GetTextByKey(a_unequip ? UNEQUIP_KEY : EQUIP_KEY));
    }
}

void ItemDetailViewpart::NextDetail() {
    // Does not check the range itself: the button is hidden at the last position, which keeps the
    // focus below the count.
    Model().SetFocus(Model().Focus() + 1);
    Initialize();
}

void ItemDetailViewpart::PrevDetail() {
    // The same holds at the other end, where the previous button is hidden at position 0.
    Model().SetFocus(Model().Focus() - 1);
    Initialize();
}

void ItemDetailViewpart::Close() {
    // Destroys the whole pop-up object, so the listeners call this as their last step.
    engine::Destroy(Object());
}

} // namespace tournament::TournamentViewParts
