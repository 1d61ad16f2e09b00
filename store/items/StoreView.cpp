/*
 * Runs the store screen: it connects the model's observable state to the sub-category bar, the
 * item viewer, the category buttons and the balance texts, and turns button presses into model
 * calls. OnFirstRun does the wiring and then starts the model; ExtendedDispose takes the viewer
 * off the managers' item events. A purchase goes from a buy dialog to the matching category
 * manager, and its answer comes back through callbacks bound to this screen's lifetime, which open
 * the bought dialog. Trying an item closes the doors, if there are any, and navigates to the
 * minigame.
 */
#include "store/items/StoreView.h"

#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasScaler.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/analytics/StoreAnalytic.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/navigation/INavigator.h"
#include "frame/notices/PopUp.h"
#include "frame/reactive/Listener.h"
#include "frame/utils/ColorToHex.h"
#include "frame/utils/NumberText.h"
#include "store/items/StoreAccessoryManager.h"
#include "store/items/StoreLuxPackManager.h"
#include "store/items/StorePowerUpManager.h"
#include "store/items/detail/ItemDetail.h"
#include "store/items/detail/ItemDetailModel.h"
#include "store/items/dialogs/BuyAccesoriesViewpartModel.h"
#include "store/items/dialogs/BuyDudidViewpartModel.h"
#include "store/items/dialogs/BuyPowerUpsViewpartModel.h"
#include "store/items/dialogs/ItemBoughtViewpartModel.h"
#include "tapgame/pimbo/PimboOutfit.h"
#include "tapgame/powerups/PowerUpGroup.h"

namespace store {
namespace {

using backend::StoreItemAccessory;
using backend::StoreItemLux;
using backend::StoreItemPowerUp;

// The Z tilt is the same for both sweeps of the hand; the second set turns it 180 degrees about Y
// for the way back.
constexpr engine::Vector3 TUTORIAL_ANGLES{0.0f, 0.0f, -75.0f};
constexpr engine::Vector3 TUTORIAL_BACK_ANGLES{0.0f, -180.0f, -75.0f};
constexpr float TUTORIAL_FADE_SECONDS{1.0f};
constexpr float TUTORIAL_SWEEP_SECONDS{2.0f};
// Where the waiting animation's dark dot moves on.
constexpr float SECOND_DOT_FROM{0.33333334f};
constexpr float THIRD_DOT_FROM{0.6666667f};
// The two thresholds above split the loop into this many equal parts, so a new count also needs
// new thresholds and a new choice in StartWaitingDots.
constexpr int DOTS{3};

template <typename Item> using ItemDelegate = engine::Delegate<const std::shared_ptr<Item>&>;

// Shows or hides an object, or the object of a component.
template <typename T> void SetShown(const engine::Ref<T>& a_reference, bool a_shown) {
    T* target = a_reference.Get();
    // A reference that yields null is skipped, so callers need not check whether a part of the
    // screen is there.
    if (target == nullptr) return;
    // A scene object is switched itself, while any other type is taken as a component whose owning
    // object is switched. The choice is made at compile time, so only the matching branch has to
    // compile for T.
    if constexpr (std::is_same_v<T, engine::SceneObject>)
        target->SetActive(a_shown);
    else
        target->Object().SetActive(a_shown);
}

void SetText(const engine::Ref<engine::ui::Label>& a_label, const std::string& a_text) {
    if (engine::ui::Label* label = a_label.Get()) label->SetText(a_text);
}

} // namespace

// Copies the references set on the template and none of the run-time state: the audio sources, the
// doors, the dialog models, the two animations and m_eventsAdded are left out and start afresh, to
// be filled by the copy's own OnFirstRun. A new template field must be added to this list, or
// copies of the screen will lack it.
StoreView::StoreView(const StoreView& a_other)
    : CopyableComponent(a_other), IStoreScreen(a_other), m_subCategoryBar(a_other.m_subCategoryBar),
      m_scrollTutorial(a_other.m_scrollTutorial), m_itemViewer(a_other.m_itemViewer),
      m_canvasScaler(a_other.m_canvasScaler), m_background(a_other.m_background), m_viewTitle(a_other.m_viewTitle),
      m_notificationTemplate(a_other.m_notificationTemplate), m_btnBack(a_other.m_btnBack),
      m_btnInfo(a_other.m_btnInfo), m_regularFont(a_other.m_regularFont), m_highlightFont(a_other.m_highlightFont),
      m_dudidCategoryButton(a_other.m_dudidCategoryButton), m_powerUpsCategoryButton(a_other.m_powerUpsCategoryButton),
      m_accessoriesCategoryButton(a_other.m_accessoriesCategoryButton), m_viewInfo(a_other.m_viewInfo),
      m_moneyText(a_other.m_moneyText), m_dudidText(a_other.m_dudidText), m_loadingScreen(a_other.m_loadingScreen),
      m_buyDudidViewpart(a_other.m_buyDudidViewpart), m_buyPowerUpsViewpart(a_other.m_buyPowerUpsViewpart),
      m_buyAccessoriesViewpart(a_other.m_buyAccessoriesViewpart), m_itemBoughtViewpart(a_other.m_itemBoughtViewpart),
      m_sluiceTemplate(a_other.m_sluiceTemplate), m_audioSourcesTemplate(a_other.m_audioSourcesTemplate),
      m_mainClip(a_other.m_mainClip), m_itemBoughtClip(a_other.m_itemBoughtClip) {}

// ---- Start-up

void StoreView::OnFirstRun() {
    // Leaving here also keeps m_eventsAdded unset, so ExtendedDispose does not reach for the model
    // of a view that was never constructed.
    if (!IsConstructed()) return;
    StoreViewModel& model = Model();
    // Without a template m_audioSources stays null, which both the music below and PlayItemBought
    // check for.
    if (m_audioSourcesTemplate) {
        engine::SceneObject& sources = engine::Instantiate(*m_audioSourcesTemplate, &Object());
        m_audioSources = engine::Ref<frame::GenericAudioSources>(sources.GetComponent<frame::GenericAudioSources>());
    }
    if (frame::GenericAudioSources* audio = m_audioSources.Get(); audio != nullptr && m_mainClip)
        audio->PlayMusic(m_mainClip.Shared(), 0.0f);

    // The bar and the viewer are initialised before the subscriptions below, which register them
    // as listeners.
    m_subCategoryBar.Initialize(model, CanvasScaler().GetComponent<engine::ui::CanvasScaler>());
    m_itemViewer.Initialize(*this, model, Object());
    // Each colour changer is handed to Disposables, so it is disposed of together with the screen.
    for (const std::shared_ptr<ColorChanger>& changer :
         m_itemViewer.SubscribeToColorChanging({{m_viewTitle.Get(), ColorChanger::ChangerType::Main}}))
        Disposables().Add(changer);

    WireCategoryButtons();
    if (engine::ui::Button* back = m_btnBack.Get())
        back->OnClick().AddListener(engine::Delegate<>::Bind<&StoreView::BackButtonAction>(*this));
    if (frame::InfoGenericViewPanelUIComponent* info = m_viewInfo.Get()) {
        // The callbacks hold a checked reference instead of the raw pointer, because a press may
        // come when the panel no longer exists.
        const engine::Ref<frame::InfoGenericViewPanelUIComponent> panel(info);
        info->Init([panel] {
            if (panel) panel->Object().SetActive(false);
        });
        if (engine::ui::Button* button = m_btnInfo.Get())
            button->OnClick().AddListener(GetLifetime(), [panel] {
                if (panel) panel->Object().SetActive(true);
            });
        // The panel opens by itself only until it has been watched once. It counts as watched as
        // soon as it is shown, not when the player closes it.
        if (!model.InfoStoreHasBeenWatched()) {
            info->Object().SetActive(true);
            model.SetInfoStoreAsWatched();
        }
    }

    using frame::Listener;
    using frame::NotifyOnSubscribe;
    // The profile listener is called at once with the current value, so either the balances or the
    // waiting dots appear without waiting for a change. The subscriptions below pass no such flag.
    Disposables().Add(model.ProfileData().Subscribe(
        Listener<std::optional<backend::MyProfileDTO>>::Bind<&StoreView::OnProfileDataChanged>(*this),
        NotifyOnSubscribe::Yes));
    Disposables().Add(
        model.CurrentCategory().Subscribe(Listener<StoreCategory>::Bind<&StoreView::OnCategoryChanged>(*this)));
    Disposables().Add(model.SubcategoryEntries().Subscribe(
        Listener<std::optional<SubcategoryList>>::Bind<&StoreSubCategoryBar::ChangeSubcategoryEntries>(
            m_subCategoryBar)));
    Disposables().Add(model.CurrentSubcategory().Subscribe(
        Listener<SubcategoryRef>::Bind<&StoreSubCategoryBar::OnSubcategoryChanged>(m_subCategoryBar)));
    Disposables().Add(model.CurrentSubcategoryItemCount().Subscribe(
        Listener<int>::Bind<&StoreItemViewer::OnCurrentSubcategoryItemCountChanged>(m_itemViewer)));
    Disposables().Add(model.CurrentItem().Subscribe(
        Listener<std::shared_ptr<backend::StoreItem>>::Bind<&StoreItemViewer::OnCurrentItemChanged>(m_itemViewer)));

    // These handlers sit on the managers' own events and are not covered by Disposables. Each Add
    // here needs its Remove in ExtendedDispose, with the same method and the same viewer, or the
    // event would keep calling a viewer that is gone.
    model.LuxPackManager().OnChangeItemLux().Add(
        ItemDelegate<StoreItemLux>::Bind<&StoreItemViewer::OnChangeItemLux>(m_itemViewer));
    model.PowerUpManager().OnChangeItemPowerUp().Add(
        ItemDelegate<StoreItemPowerUp>::Bind<&StoreItemViewer::OnChangeItemPowerUp>(m_itemViewer));
    model.AccessoryManager().OnChangeItemAccessory().Add(
        ItemDelegate<StoreItemAccessory>::Bind<&StoreItemViewer::OnChangeItemAccesory>(m_itemViewer));
    // Tells ExtendedDispose that there are handlers to remove.
    m_eventsAdded = true;

    // The lambda captures this, so it is registered with the screen's lifetime. The model is asked
    // for on each press and decides which item comes next.
    if (engine::ui::Button* next = m_itemViewer.m_btnNextItem.Button())
        next->OnClick().AddListener(GetLifetime(), [this] { Model().MoveToNextItem(); });
    if (engine::ui::Button* previous = m_itemViewer.m_btnPrevItem.Button())
        previous->OnClick().AddListener(GetLifetime(), [this] { Model().MoveToPreviousItem(); });

    // The dialogs get their models and are hidden before Start, so anything the model publishes
    // from there on meets a finished screen.
    WireDialogs();
    ShowLoading(false);
    model.Start();

    // With a preselected item the screen begins with the doors, which are put in their starting
    // state and told to open after DOORS_OPEN_DELAY. Without a doors template this step is
    // skipped.
    if (model.PreselectedItem()) {
        MakeDoors();
        if (tapgame::SluiceManager* doors = m_sluice.Get()) {
            doors->SetState(false);
            // The delayed callback checks this reference because the doors may be gone by then,
            // and the liveness token ties the sequence itself to the screen.
            const engine::Ref<tapgame::SluiceManager> live(doors);
            (void)engine::tween::TweenEngine::Shared()
                .NewSequence()
                .AppendInterval(DOORS_OPEN_DELAY)
                .AppendCallback([live] {
                    if (tapgame::SluiceManager* opening = live.Get()) opening->Open();
                })
                .SetLiveness(GetLifetime().Token());
        }
    }
}

void StoreView::WireCategoryButtons() {
    // The fonts are set here because Highlight is first called through the category subscription,
    // which OnFirstRun adds after this method.
    for (StoreCategoryButton* button :
         {&m_dudidCategoryButton, &m_powerUpsCategoryButton, &m_accessoriesCategoryButton})
        button->SetFonts(m_regularFont, m_highlightFont);
    if (engine::ui::Button* dudid = m_dudidCategoryButton.Button())
        dudid->OnClick().AddListener(GetLifetime(), [this] {
            Model().ChangeCategory(StoreCategory::Dudid);
            // The tutorial is started from the power-ups button alone, so choosing another
            // category stops it and puts the hand and the bar back at their start.
            TryKillScrollBarTutorial();
        });
    if (engine::ui::Button* powerUps = m_powerUpsCategoryButton.Button())
        powerUps->OnClick().AddListener(GetLifetime(), [this] {
            Model().ChangeCategory(StoreCategory::PowerUps);
            // The number of runs is kept in the preferences, where a missing key reads as 0: the
            // first run stores 1, and once TUTORIAL_RUNS is reached the press only changes the
            // category.
            const int runs = engine::Preferences::GetInt(SCROLL_TUTORIAL_KEY, 0);
            engine::ui::Image* hand = m_scrollTutorial.Get();
            const engine::Transform* from = m_subCategoryBar.TutorialInitPoint();
            const engine::Transform* to = m_subCategoryBar.TutorialEndPoint();
            // A press that finds no hand or lacks an end point plays nothing and is not counted.
            if (runs >= TUTORIAL_RUNS || hand == nullptr || from == nullptr || to == nullptr) return;
            InitScrollBarTutorial(*hand, *from, *to);
            // The run is counted when it starts, so one cut short by another category still uses
            // up a turn.
            engine::Preferences::SetInt(SCROLL_TUTORIAL_KEY, runs + 1);
        });
    if (engine::ui::Button* accessories = m_accessoriesCategoryButton.Button())
        accessories->OnClick().AddListener(GetLifetime(), [this] {
            Model().ChangeCategory(StoreCategory::Accessories);
            TryKillScrollBarTutorial();
        });
}

void StoreView::WireDialogs() {
    // One model per dialog lasts as long as the screen; each opening calls Initialize on it again
    // with the new item and callbacks.
    m_dudidViewpartModel = std::make_shared<BuyDudidViewpartModel>();
    m_powerUpsViewpartModel = std::make_shared<BuyPowerUpsViewpartModel>();
    m_buyAccessoriesViewpartModel = std::make_shared<BuyAccesoriesViewpartModel>();
    m_itemBoughtViewpartModel = std::make_shared<ItemBoughtViewpartModel>();
    // The models are made even where a dialog is absent, because the methods that open dialogs
    // call Initialize on them without a null check.
    if (auto* dudid = m_buyDudidViewpart.Get()) dudid->Construct(m_dudidViewpartModel);
    if (auto* powerUps = m_buyPowerUpsViewpart.Get()) powerUps->Construct(m_powerUpsViewpartModel);
    if (auto* accessories = m_buyAccessoriesViewpart.Get()) accessories->Construct(m_buyAccessoriesViewpartModel);
    if (auto* bought = m_itemBoughtViewpart.Get()) bought->Construct(m_itemBoughtViewpartModel);
    SetShown(m_buyDudidViewpart, false);
    SetShown(m_buyPowerUpsViewpart, false);
    SetShown(m_buyAccessoriesViewpart, false);
    SetShown(m_itemBoughtViewpart, false);
}

void StoreView::MakeDoors() {
    // Doors already made are used again, so those that opened for a preselected item also close
    // for a try-on.
    if (m_sluice || !m_sluiceTemplate) return;
    engine::SceneObject& doors = engine::Instantiate(*m_sluiceTemplate, &Object());
    m_sluice = engine::Ref<tapgame::SluiceManager>(doors.GetComponent<tapgame::SluiceManager>());
}

void StoreView::ExtendedOnFrame() {
    m_subCategoryBar.SetSubcategoryScrollerBorderOpacity();
}

void StoreView::ExtendedDispose() {
    // Both animations are stopped before the early return below, since their callbacks write to
    // this screen's texts and bar.
    m_walletDataAnim.Kill();
    m_scrollTutorialSequence.Kill();
    if (!m_eventsAdded) return;
    // The model outlives the screen for a moment: a late page must not reach the viewer that goes with it.
    StoreViewModel& model = Model();
    model.LuxPackManager().OnChangeItemLux().Remove(
        ItemDelegate<StoreItemLux>::Bind<&StoreItemViewer::OnChangeItemLux>(m_itemViewer));
    model.PowerUpManager().OnChangeItemPowerUp().Remove(
        ItemDelegate<StoreItemPowerUp>::Bind<&StoreItemViewer::OnChangeItemPowerUp>(m_itemViewer));
    model.AccessoryManager().OnChangeItemAccessory().Remove(
        ItemDelegate<StoreItemAccessory>::Bind<&StoreItemViewer::OnChangeItemAccesory>(m_itemViewer));
    // Cleared so that a second dispose does not try to remove the handlers again.
    m_eventsAdded = false;
}

void StoreView::BackButtonAction() {
    if (IsConstructed()) Model().OnTryExitView();
}

engine::SceneObject& StoreView::Background() {
    // Without a background of its own the screen's object stands in, so the returned reference is
    // valid either way.
    engine::SceneObject* background = m_background.Get();
    return background != nullptr ? *background : Object();
}

engine::SceneObject& StoreView::CanvasScaler() {
    engine::SceneObject* scaler = m_canvasScaler.Get();
    return scaler != nullptr ? *scaler : Object();
}

// ---- Balances and categories

void StoreView::OnProfileDataChanged(const std::optional<backend::MyProfileDTO>& a_profile) {
    // An empty profile means that the balances are not known, so the dots replace them until one
    // arrives.
    if (!a_profile) {
        StartWaitingDots();
        return;
    }
    // The animation has to stop before the texts are written, or its next step could put dots over
    // the balances.
    m_walletDataAnim.Kill();
    // Forgetting the last dot makes the next wait draw at once. If the old wait had stopped on dot
    // 0, a new one starting on dot 0 would otherwise be taken as no change and leave the old
    // balances on screen.
    m_darkDot = -1;
    SetText(m_moneyText, frame::NumberText::Culture(a_profile->MoneyPending()) + "€");
    SetText(m_dudidText, std::to_string(a_profile->Dudid()));
}

void StoreView::StartWaitingDots() {
    // A second empty profile leaves the running loop alone instead of starting another beside it.
    if (m_walletDataAnim.IsActive()) return;
    // The tween outlives this call, so its getter and setter share the value on the heap.
    auto progress = std::make_shared<float>(0.0f);
    m_walletDataAnim = engine::tween::TweenEngine::Shared()
                           .To([progress] { return *progress; },
                               [this, progress](float a_value) {
                                   *progress = a_value;
                                   // Each third of the loop darkens one dot: 0.2 gives dot 0, 0.5
                                   // gives dot 1 and 0.9 gives dot 2.
                                   ShowWaitingDots(a_value < SECOND_DOT_FROM ? 0 : a_value < THIRD_DOT_FROM ? 1 : 2);
                               },
                               1.0f, WAITING_DOTS_SECONDS)
                           .SetEase(engine::tween::Ease::Linear)
                           .SetLoops(-1)
                           .SetLiveness(GetLifetime().Token());
}

void StoreView::ShowWaitingDots(int a_darkDot) {
    // The texts are only rebuilt when the dark dot moves.
    if (a_darkDot == m_darkDot) return;
    m_darkDot = a_darkDot;
    std::string dots;
    // For dark dot 1 the text becomes light, black, light, each dot in its own colour tag. Both
    // balances show the same text.
    for (int dot = 0; dot < DOTS; ++dot)
        dots += frame::ColorToHex::ToColorHtmlTag(dot == a_darkDot ? engine::Color::Black() : LIGHT_DOT_COLOR, ".");
    SetText(m_moneyText, dots);
    SetText(m_dudidText, dots);
}

void StoreView::OnCategoryChanged(const StoreCategory& a_newState) {
    // An unknown category throws before any button is touched, so the previous highlight stays as
    // it was.
    switch (a_newState) {
    case StoreCategory::Dudid:
    case StoreCategory::PowerUps:
    case StoreCategory::Accessories:
        break;
    default:
        throw std::out_of_range("a_newState");
    }
    // Exactly one of these three comparisons holds, so setting all the buttons also clears the one
    // highlighted before.
    m_dudidCategoryButton.Highlight(a_newState == StoreCategory::Dudid);
    m_powerUpsCategoryButton.Highlight(a_newState == StoreCategory::PowerUps);
    m_accessoriesCategoryButton.Highlight(a_newState == StoreCategory::Accessories);
}

// ---- Opening a buy dialog

bool StoreView::CanOpenDialog() {
    // The buy dialogs need the player's profile, so a buy press does nothing while it is still
    // awaited.
    return IsConstructed() && Model().ProfileData().Value().has_value();
}

void StoreView::ShowBackground(bool a_shown) {
    // The background is looked up on each call instead of being kept, so the one switched is the
    // viewer's current one.
    if (frame::ItemBackground* background = m_itemViewer.BackgroundProperty().Value().Get())
        background->Object().SetActive(a_shown);
}

void StoreView::OpenBuyDudidWindow(const std::shared_ptr<StoreItemLux>& a_item) {
    if (!CanOpenDialog() || !a_item) return;
    SetShown(m_buyDudidViewpart, true);
    frame::MyAnalytics::Store().DudidBuyPressed(*a_item);
    ShowBackground(false);
    // This dialog is given the profile property itself, whereas the other two get the profile
    // value held at the moment they open.
    m_dudidViewpartModel->Initialize(
        a_item, Model().ProfileData(),
        engine::BindToLifetime(GetLifetime(), [this](const std::shared_ptr<StoreItemLux>& a_pack,
                                                     services::PayMode a_mode) { OnBuyDudid(a_pack, a_mode); }),
        engine::BindToLifetime(GetLifetime(), [this] {
            // Undoes what opening did: the background comes back and the dialog goes.
            ShowBackground(true);
            SetShown(m_buyDudidViewpart, false);
        }));
}

void StoreView::OpenBuyPowerUpWindow(const std::shared_ptr<StoreItemPowerUp>& a_item) {
    if (!CanOpenDialog() || !a_item) return;
    SetShown(m_buyPowerUpsViewpart, true);
    frame::MyAnalytics::Store().PowerUpsBuyPressed(*a_item);
    ShowBackground(false);
    // CanOpenDialog has checked that the profile holds a value; dereferencing an empty optional
    // here would be undefined behaviour.
    m_powerUpsViewpartModel->Initialize(
        a_item, *Model().ProfileData().Value(),
        engine::BindToLifetime(GetLifetime(), [this](const std::shared_ptr<StoreItemPowerUp>& a_powerUp,
                                                     int a_amount) { OnBuyPowerUps(a_powerUp, a_amount); }),
        engine::BindToLifetime(GetLifetime(), [this] {
            ShowBackground(true);
            SetShown(m_buyPowerUpsViewpart, false);
        }));
}

void StoreView::OpenBuyAccessoriesWindow(const std::shared_ptr<StoreItemAccessory>& a_item) {
    if (!CanOpenDialog() || !a_item) return;
    SetShown(m_buyAccessoriesViewpart, true);
    frame::MyAnalytics::Store().AccesoriesBuyPressed(*a_item);
    ShowBackground(false);
    // The dereference relies on CanOpenDialog again. There is no amount to choose, so the confirm
    // callback carries only the accessory.
    m_buyAccessoriesViewpartModel->Initialize(
        a_item, *Model().ProfileData().Value(),
        engine::BindToLifetime(
            GetLifetime(),
            [this](const std::shared_ptr<StoreItemAccessory>& a_accessory) { OnBuyAccesories(a_accessory); }),
        engine::BindToLifetime(GetLifetime(), [this] {
            ShowBackground(true);
            SetShown(m_buyAccessoriesViewpart, false);
        }));
}

void StoreView::OpenAccessoryDetail(const std::shared_ptr<StoreItemAccessory>& a_item) {
    // Showing the details needs no profile, so this asks for less than CanOpenDialog does.
    if (!IsConstructed() || !a_item) return;
    if (!m_itemViewer.m_itemDetailTemplate) {
        engine::Log::Error("StoreView: the viewer has no detail panel template; the detail is not shown");
        return;
    }
    // Each call makes a new panel under the canvas scaler with a model of its own, and this method
    // keeps no reference to it.
    engine::SceneObject& panel = engine::Instantiate(*m_itemViewer.m_itemDetailTemplate, &CanvasScaler());
    panel.SetActive(true);
    if (auto* detail = panel.GetComponent<Store::ItemDetail>())
        detail->Construct(std::make_shared<Store::ItemDetailModel>(Model(), a_item, m_itemViewer));
}

// ---- Buying

void StoreView::ShowLoading(bool a_shown) {
    SetShown(m_loadingScreen, a_shown);
}

void StoreView::OnPurchaseFailed() {
    // Only the loading screen is hidden. The buy dialog stays open with its item, so the player
    // can try again or close it.
    ShowLoading(false);
    (void)frame::PopUp::CreatePopup(frame::PopUpUIComponent::TypeOfPopup::regular, FAILURE_TITLE,
                                    frame::ZVKLocalizationService::GetTextByKey(FAILURE_KEY), FAILURE_NOTICE_SECONDS,
                                    {}, nullptr, nullptr);
}

void StoreView::PlayItemBought() {
    // The sound is optional: without audio sources or a clip the purchase is handled silently.
    if (frame::GenericAudioSources* audio = m_audioSources.Get(); audio != nullptr && m_itemBoughtClip)
        audio->PlaySound(m_itemBoughtClip.Shared());
}

// The action in a_onOk runs before the dialog is hidden and must not be empty, because it is
// called without a check. The three purchases use it to record the player's OK in the analytics.
void StoreView::ShowItemBought(std::shared_ptr<backend::StoreItem> a_item,
                               std::optional<ItemBoughQuantityPair> a_amount, std::function<void()> a_onOk) {
    SetShown(m_itemBoughtViewpart, true);
    m_itemBoughtViewpartModel->Initialize(std::move(a_item), Model().ProfileData(), std::move(a_amount),
                                          engine::BindToLifetime(GetLifetime(), [this, onOk = std::move(a_onOk)] {
                                              onOk();
                                              SetShown(m_itemBoughtViewpart, false);
                                          }));
}

void StoreView::OnBuyDudid(const std::shared_ptr<StoreItemLux>& a_item, services::PayMode a_payMode) {
    // The loading screen covers the wait, so each ending has to hide it: success, failure and, for
    // this kind alone, cancel.
    ShowLoading(true);
    frame::MyAnalytics::Store().DudidConfirmBuy(*a_item, a_payMode);
    // The callbacks are bound to this screen's lifetime because they capture this, and the shared
    // item they hold stays alive until the answer comes, even if another item is on show by then.
    Model().LuxPackManager().Buy(
        *a_item, a_payMode,
        engine::BindToLifetime(GetLifetime(),
                               [this, a_item, a_payMode](std::int32_t) {
                                   PlayItemBought();
                                   ShowLoading(false);
                                   SetShown(m_buyDudidViewpart, false);
                                   // The manager reports success after its profile refresh, so
                                   // this is normally the new balance. After a failed refresh it
                                   // is the last known one, and without a profile it is 0.
                                   const int dudid =
                                       Model().ProfileData().Value() ? Model().ProfileData().Value()->Dudid() : 0;
                                   ShowItemBought(a_item, ItemBoughQuantityPair{nullptr, dudid}, [a_item, a_payMode] {
                                       frame::MyAnalytics::Store().DudidOkBought(*a_item, a_payMode);
                                   });
                               }),
        engine::BindToLifetime(GetLifetime(), [this] { OnPurchaseFailed(); }),
        engine::BindToLifetime(GetLifetime(), [this] { ShowLoading(false); }));
}

void StoreView::OnBuyPowerUps(const std::shared_ptr<StoreItemPowerUp>& a_item, int a_amount) {
    ShowLoading(true);
    frame::MyAnalytics::Store().PowerUpsConfirmBuy(*a_item, a_amount);
    // The item's amount is read when the answer arrives, not when the player confirms, so the sum
    // below starts from the count held at that moment.
    Model().PowerUpManager().Buy(
        *a_item, a_amount,
        engine::BindToLifetime(GetLifetime(),
                               [this, a_item, a_amount](std::int32_t) {
                                   // The purchase answers the player's Dudid balance, which the profile refresh already
                                   // shows; the power-up's own count is what the player had and what was bought.
                                   const int finalAmount = a_item->Amount() + a_amount;
                                   PlayItemBought();
                                   ShowLoading(false);
                                   SetShown(m_buyPowerUpsViewpart, false);
                                   ShowItemBought(a_item, ItemBoughQuantityPair{nullptr, finalAmount},
                                                  [a_item, a_amount] {
                                                      frame::MyAnalytics::Store().PowerUpsOkBought(*a_item, a_amount);
                                                  });
                                   // The sum is taken before this update: 2 owned and 3 bought
                                   // make 5. Working it out again from Amount() after the update
                                   // would count the purchase twice and give 8.
                                   a_item->UpdateAmount(finalAmount);
                                   // The item is changed in place, so the viewer's handler is
                                   // called directly to show the new count. It must follow
                                   // UpdateAmount, or the viewer would be given the old one.
                                   m_itemViewer.OnChangeItemPowerUp(a_item);
                               }),
        engine::BindToLifetime(GetLifetime(), [this] { OnPurchaseFailed(); }));
}

void StoreView::OnBuyAccesories(const std::shared_ptr<StoreItemAccessory>& a_item) {
    ShowLoading(true);
    frame::MyAnalytics::Store().AccesoriesConfirmBuy(*a_item);
    Model().AccessoryManager().Buy(*a_item,
                                   engine::BindToLifetime(GetLifetime(),
                                                          [this, a_item](std::int32_t) {
                                                              PlayItemBought();
                                                              ShowLoading(false);
                                                              SetShown(m_buyAccessoriesViewpart, false);
                                                              // An accessory is not counted, so the dialog gets no
                                                              // quantity.
                                                              ShowItemBought(a_item, std::nullopt, [a_item] {
                                                                  frame::MyAnalytics::Store().AccesoriesOkBought(
                                                                      *a_item);
                                                              });
                                                              // The shared item takes its new state before the
                                                              // viewer is given it again. Nothing in this step
                                                              // sorts the list, so the accessory's place does not
                                                              // change here.
                                                              a_item->UpdateState(StoreItemAccessoryState::Bought);
                                                              m_itemViewer.OnChangeItemAccesory(a_item);
                                                          }),
                                   engine::BindToLifetime(GetLifetime(), [this] { OnPurchaseFailed(); }));
}

// ---- Try-on

void StoreView::OnTryItem(const tapgame::PimboOutfit& a_outfit, const tapgame::PowerUpGroup& a_powerUps) {
    if (!IsConstructed()) return;
    frame::INavigator& navigator = Model().Navigator();
    const frame::NavigateFrom from = Model().NavigateFrom();
    // The return action holds the tried item by shared pointer, so the raw pointer it passes to
    // Store is still valid when it runs, even if the screen and its model have let the item go.
    const std::shared_ptr<backend::StoreItem> tried = Model().CurrentItem().Value();
    auto returnAction = [&navigator, from, tried] { navigator.Store(from, tried.get()); };
    MakeDoors();
    tapgame::SluiceManager* doors = m_sluice.Get();
    // Without doors there is no transition, and the try-on starts at once.
    if (doors == nullptr) {
        navigator.MinigameMainTry(a_outfit, a_powerUps, std::move(returnAction));
        return;
    }
    doors->SetState(true);
    // Navigation is left to the callback given to Close. If the screen's lifetime ends first, the
    // bound callback is dropped and the try-on does not start.
    doors->Close(engine::BindToLifetime(GetLifetime(),
                                        [&navigator, outfit = a_outfit, powerUps = a_powerUps, returnAction]() mutable {
                                            // The lambda is mutable so that the return action can
                                            // be moved out of it, which means it is fit to run
                                            // only once.
                                            navigator.MinigameMainTry(outfit, powerUps, std::move(returnAction));
                                        }));
}

// ---- Scroll tutorial

void StoreView::InitScrollBarTutorial(engine::ui::Image& a_image, const engine::Transform& a_initPoint,
                                      const engine::Transform& a_endPoint) {
    // Starting from a reset ends an earlier run and leaves the hand transparent, tilted for the
    // way out and at the bar's start point.
    TryKillScrollBarTutorial();
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    const engine::Ref<engine::ui::Image> hand(&a_image);
    // Both positions are copied now, so the way back ends where the way out began even if the
    // points move meanwhile.
    const engine::Vector3 start = a_initPoint.Position();
    const engine::Vector3 end = a_endPoint.Position();
    // The hand's sweeps run alongside the waits of the sequence, and die with the hand.
    const auto sweep = [this, hand, &tweens](engine::Vector3 a_to, float a_scrollTarget) {
        // If the hand has gone, only its move is skipped; the bar still scrolls.
        if (engine::ui::Image* image = hand.Get())
            (void)engine::tween::Move(tweens, image->Object().GetTransform(), a_to, TUTORIAL_SWEEP_SECONDS)
                .SetEase(engine::tween::Ease::OutQuad)
                .SetTarget(&image->Object().GetTransform());
        // The bar takes as long as the hand: it goes to 1 on the way out and to 0 on the way back.
        m_subCategoryBar.ScrollBarTutorial(a_scrollTarget, TUTORIAL_SWEEP_SECONDS);
    };
    const auto turn = [hand](engine::Vector3 a_angles) {
        if (engine::ui::Image* image = hand.Get()) image->Object().GetTransform().SetLocalEulerAngles(a_angles);
    };
    // One run lasts 8 seconds: 1 to fade in, 2 to sweep and 1 to fade out, then the same 4 with
    // the hand turned round. A callback takes no time in the sequence, so the interval after it
    // must match the sweep it starts; a shorter one would fade the hand while it still moves.
    m_scrollTutorialSequence = tweens.NewSequence()
                                   .AppendCallback([turn] { turn(TUTORIAL_ANGLES); })
                                   .Append(engine::tween::Fade(tweens, a_image, 1.0f, TUTORIAL_FADE_SECONDS))
                                   .AppendCallback([sweep, end] { sweep(end, 1.0f); })
                                   .AppendInterval(TUTORIAL_SWEEP_SECONDS)
                                   .Append(engine::tween::Fade(tweens, a_image, 0.0f, TUTORIAL_FADE_SECONDS))
                                   .AppendCallback([turn] { turn(TUTORIAL_BACK_ANGLES); })
                                   .Append(engine::tween::Fade(tweens, a_image, 1.0f, TUTORIAL_FADE_SECONDS))
                                   .AppendCallback([sweep, start] { sweep(start, 0.0f); })
                                   .AppendInterval(TUTORIAL_SWEEP_SECONDS)
                                   .Append(engine::tween::Fade(tweens, a_image, 0.0f, TUTORIAL_FADE_SECONDS))
                                   .SetTarget(&a_image)
                                   .SetLiveness(GetLifetime().Token());
}

void StoreView::TryKillScrollBarTutorial() {
    // The sequence goes first, so that it cannot start another sweep while the hand is being
    // reset.
    m_scrollTutorialSequence.Kill();
    engine::ui::Image* hand = m_scrollTutorial.Get();
    // The power-ups button starts no tutorial without a hand, so there is nothing more to put
    // back.
    if (hand == nullptr) return;
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    tweens.KillTarget(hand);
    engine::Transform& transform = hand->Object().GetTransform();
    // The sweeps run outside the sequence with the transform as their target. Killing the sequence
    // and the image's tweens alone would leave a sweep pulling the hand away from its start.
    tweens.KillTarget(&transform);
    // The hand is hidden by its alpha and its object is left as it is, which is the state the
    // tutorial's first fade starts from.
    hand->SetColor(hand->GetColor().WithAlpha(0.0f));
    if (const engine::Transform* start = m_subCategoryBar.TutorialInitPoint()) transform.SetPosition(start->Position());
    transform.SetLocalEulerAngles(TUTORIAL_ANGLES);
    // A duration of zero sends the bar back without a visible scroll. This also happens when no
    // tutorial was running, as on an ordinary press of the Dudid or accessories button.
    m_subCategoryBar.ScrollBarTutorial(0.0f, 0.0f);
}

} // namespace store
