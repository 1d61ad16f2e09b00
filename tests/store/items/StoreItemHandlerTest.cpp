// The store's item handlers in the item viewer, over the shipped item bundles and a recording screen.
#include "store/items/handlers/StoreItemHandler.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/store/ItemNomenclature.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/StreamingAssets.h"
#include "engine/core/AssetResolver.h"
#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "frame/application/GameComponents.h"
#include "frame/itembackground/ItemBackground.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/ui/NotificationPanelUIComponent.h"
#include "frame/utils/NumberText.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "store/items/StoreAccessoryManager.h"
#include "store/items/StoreLuxPackManager.h"
#include "store/items/StorePowerUpManager.h"
#include "store/items/dialogs/StoreDialogs.h"
#include "store/items/viewer/IStoreScreen.h"
#include "store/items/viewer/StoreItemViewer.h"
#include "support/BuildPaths.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/PimboOutfit.h"
#include "tapgame/powerups/PowerUpGroup.h"
#include "tests/frame/ui/PanelScene.h"
#include "tests/store/items/StoreScreenFixture.h"

namespace store {
namespace {

using backend::StoreItemAccessory;
using backend::StoreItemLux;
using backend::StoreItemPowerUp;
using State = StoreItemAccessoryState;

// The store screen as the handlers see it: the places they fill, and the actions they ask for, recorded.
class RecordingStoreScreen final : public IStoreScreen {
public:
    // The member order matters: m_root is declared first because the two places below are created
    // as its children. All three are objects of the scene and only referred to here.
    RecordingStoreScreen(engine::SceneObject& a_canvas, const engine::Template& a_noticeTemplate)
        : m_root(engine::ui::CreateUiObject("StoreRoot", &a_canvas)),
          m_background(engine::ui::CreateUiObject("Background", &m_root)),
          m_canvasScaler(engine::ui::CreateUiObject("CanvasScaler", &m_root)) {
        engine::SceneObject& copy = engine::Instantiate(a_noticeTemplate, &m_root);
        // The notice serves as a pattern to copy from, so this one stays hidden.
        copy.SetActive(false);
        m_notice = copy.GetComponent<frame::NotificationPanelUIComponent>();
    }

    [[nodiscard]] const std::vector<std::string>& Calls() const noexcept { return m_calls; }
    engine::SceneObject& Background() override { return m_background; }
    engine::SceneObject& CanvasScaler() override { return m_canvasScaler; }
    engine::SceneObject& Root() override { return m_root; }
    // The notice hangs under the root and not under the canvas scaler, so a search below the
    // scaler finds opened notices without counting this one.
    const frame::NotificationPanelUIComponent* NoticeTemplate() const override { return m_notice; }
    void OpenBuyDudidWindow(const std::shared_ptr<StoreItemLux>& a_item) override { Record("BuyDudid", *a_item); }
    void OpenBuyPowerUpWindow(const std::shared_ptr<StoreItemPowerUp>& a_item) override {
        Record("BuyPowerUp", *a_item);
    }
    void OpenBuyAccessoriesWindow(const std::shared_ptr<StoreItemAccessory>& a_item) override {
        Record("BuyAccessory", *a_item);
    }
    void OpenAccessoryDetail(const std::shared_ptr<StoreItemAccessory>& a_item) override { Record("Detail", *a_item); }
    // Records whether the outfit holds any of the three pieces: "Try dressed" if it does and plain
    // "Try" if it doesn't. The power-up group is ignored.
    void OnTryItem(const tapgame::PimboOutfit& a_outfit, const tapgame::PowerUpGroup&) override {
        m_calls.push_back(std::string("Try") +
                          (a_outfit.Top() || a_outfit.Bottom() || a_outfit.Pet() ? " dressed" : ""));
    }

private:
    // The sub-category comes before the item, so an accessory with sub-category 2 and item 4 reads
    // "BuyAccessory 2/4".
    void Record(const std::string& a_call, const backend::StoreItem& a_item) {
        m_calls.push_back(a_call + " " + std::to_string(a_item.SubcategoryId()) + "/" +
                          std::to_string(a_item.ItemId()));
    }

    engine::SceneObject& m_root;
    engine::SceneObject& m_background;
    engine::SceneObject& m_canvasScaler;
    // Owned by the scene as a child of the root, so it must not be used once the root has been
    // destroyed.
    frame::NotificationPanelUIComponent* m_notice{};
    std::vector<std::string> m_calls{};
};

// Joins the UI scene, which supplies frames and clicks, with the store's model and its scripted
// services. A test answers the services by hand and then steps frames until the viewer has drawn.
class StoreItemHandlerTest : public frame::test::PanelScene, protected test::StoreScreenParts {
protected:
    StoreItemHandlerTest() {
        frame::RegisterGameComponents();
        RegisterStoreDialogs();
        // The root is shared by the whole process, so the destructor sets it back for the tests
        // that follow.
        engine::StreamingAssets::SetRoot(PIMBO_STREAMING_ASSETS_DIR);
        // The viewer's references have to be filled before Initialize, which is given the screen
        // and the model to work with.
        BuildViewer();
        m_viewer.Initialize(m_screen, Model(), m_screen.Root());
        // Connects the three managers to the viewer, so that a newly chosen item leads to a
        // drawing. The delegates point at m_viewer, which therefore has to stay where it is while
        // the model can still announce items.
        Model().LuxPackManager().OnChangeItemLux().Add(
            engine::Delegate<const std::shared_ptr<StoreItemLux>&>::Bind<&StoreItemViewer::OnChangeItemLux>(m_viewer));
        Model().PowerUpManager().OnChangeItemPowerUp().Add(
            engine::Delegate<const std::shared_ptr<StoreItemPowerUp>&>::Bind<&StoreItemViewer::OnChangeItemPowerUp>(
                m_viewer));
        Model().AccessoryManager().OnChangeItemAccessory().Add(
            engine::Delegate<const std::shared_ptr<StoreItemAccessory>&>::Bind<&StoreItemViewer::OnChangeItemAccesory>(
                m_viewer));
    }
    ~StoreItemHandlerTest() override {
        // The screen goes before its model, as the navigator leaves a screen.
        engine::Destroy(m_screen.Root());
        // A frame runs here, so that anything the destruction puts off happens while the model and
        // the bundles still exist.
        m_runtime.Step();
        services::AssetBundleManager::BundleStorage().UnloadAll();
        // Bundles count as loaded for the whole process, so those the storage didn't hold are
        // unloaded too. Otherwise the next test would start with them in memory.
        for (const std::shared_ptr<engine::AssetBundle>& bundle : engine::AssetBundle::GetAllLoadedAssetBundles())
            bundle->Unload(engine::UnloadMode::KeepLoadedObjects);
        engine::StreamingAssets::SetRoot({});
    }

    // Shows the items of one sub-category, the first on show, and runs until its backdrop is there.
    template <typename T> void Show(std::vector<T> a_items, int a_dudid) {
        // The order follows the screen's own requests: the profile, then the category, for
        // accessories also what the Pimbo wears, and last the page of items. The page is what
        // leads to the drawing.
        Player().AnswerProfile(test::Profile(a_dudid));
        const int category = test::CategoryOf<T>();
        // Accessories need one more answer than the other kinds. An empty set of dressed items
        // means that the Pimbo wears nothing of its own.
        if (category == 3) {
            Model().ChangeCategory(StoreCategory::Accessories);
            Player().AnswerDressed({});
        } else {
            Model().ChangeCategory(static_cast<StoreCategory>(category));
        }
        // Read before the items are moved into the page; afterwards front() would have no element
        // to give. The list must not be empty.
        const int subcategoryId = a_items.front().SubcategoryId();
        Store().template AnswerCategory<T>(0, test::Page<T>({subcategoryId}, std::move(a_items)));
        RunUntilDrawn();
    }
    void RunUntilDrawn() {
        // The limit of 200 frames turns an asset that never arrives into a failure instead of an
        // endless loop.
        for (int frame = 0; frame < 200 && !ButtonDrawn(); ++frame)
            m_runtime.Step();
        // A failed assertion leaves only this helper, so the calling test goes on and may report
        // further failures after this one.
        ASSERT_TRUE(ButtonDrawn()) << "the backdrop arrives and the button is drawn";
    }
    // The button's spinner is taken as the sign: it is hidden once the button has been drawn.
    [[nodiscard]] bool ButtonDrawn() const { return !m_spinner->ActiveSelf(); }

    [[nodiscard]] std::string ButtonText() const { return m_buttonText->Text(); }
    void TapBuy() { Click(m_buyButton->Object()); }

    // Declared before the viewer, so it is built earlier and destroyed later than the viewer that
    // refers to it.
    RecordingStoreScreen m_screen{*m_popUpCanvas,
                                  *LoadTemplate("Presentation/Monocomponent/NotificationPanelUIComponent")};
    StoreItemViewer m_viewer;
    // These three point at objects of the scene. BuildViewer sets them, and they are shortcuts to
    // parts that the viewer holds as well.
    engine::ui::Button* m_buyButton{};
    engine::ui::Label* m_buttonText{};
    engine::SceneObject* m_spinner{};

private:
    engine::SceneObject& Ui(const std::string& a_name) { return engine::ui::CreateUiObject(a_name, &m_screen.Root()); }
    // A graphic that does not take taps, so that only the buttons do.
    template <typename T> T& UiWith(const std::string& a_name) {
        T& graphic = Ui(a_name).AddComponent<T>();
        // A graphic that took taps could lie over a button and swallow the click meant for it.
        graphic.SetRaycastTarget(false);
        return graphic;
    }
    // A button of its own place on the screen, with its text.
    ButtonPairText Pair(const std::string& a_name, engine::Vector2 a_position) {
        engine::SceneObject& object = Ui(a_name);
        // The cast is made to a reference, so an object without a RectTransform throws here and
        // doesn't go on with a null pointer.
        auto& rect = dynamic_cast<engine::ui::RectTransform&>(object.GetTransform());
        // Places have to keep clear of each other, because a click lands on whatever lies at that
        // point. At 200 by 100, Detail and Try are 600 apart sideways and Buy sits 300 below both.
        rect.SetAnchoredPosition(a_position);
        rect.SetSizeDelta({200.0f, 100.0f});
        // The image is what receives the tap; the label over it is switched off for taps below.
        object.AddComponent<engine::ui::Image>();
        auto& button = object.AddComponent<engine::ui::Button>();
        auto& text = engine::ui::CreateUiObject("Text", &object).AddComponent<engine::ui::Label>();
        text.SetRaycastTarget(false);
        return {engine::Ref<engine::ui::Button>(&button), engine::Ref<engine::ui::Label>(&text)};
    }
    static engine::AssetRef<engine::Sprite> StoreSprite(std::string_view a_name) {
        const std::string path = std::string(STORE_SPRITE_FOLDER) + std::string(a_name);
        return {path, engine::AssetResolver::Resolve<engine::Sprite>(path)};
    }

    // Fills by hand the references that the viewer draws into. Any part that the handlers touch
    // needs an object here, also for kinds of item that later hide it.
    void BuildViewer() {
        m_viewer.m_pimboTemplate = engine::TemplateRef(LoadTemplate("Presentation/Components/PimboCharacter"));
        m_viewer.m_itemImage = engine::Ref<engine::ui::RawImage>(&UiWith<engine::ui::RawImage>("ItemImage"));
        m_viewer.m_title = engine::Ref<engine::ui::Label>(&UiWith<engine::ui::Label>("Title"));
        m_viewer.m_quantityText = engine::Ref<engine::ui::Label>(&UiWith<engine::ui::Label>("Quantity"));
        m_viewer.m_descriptionGroup = engine::Ref<engine::SceneObject>(&Ui("Description"));
        m_viewer.m_descriptionText = engine::Ref<engine::ui::Label>(&UiWith<engine::ui::Label>("DescriptionText"));
        m_viewer.m_detailButton = Pair("Detail", {300.0f, -300.0f});
        m_viewer.m_loadingItemImage = engine::Ref<engine::SceneObject>(&Ui("ItemSpinner"));
        m_viewer.m_testButtonGroup = engine::Ref<engine::SceneObject>(&Ui("TryGroup"));
        m_viewer.m_testButton = Pair("Try", {-300.0f, -300.0f});
        // The viewer keeps this pair as separate fields, unlike Detail and Try, so the pair is
        // held locally and split up.
        const ButtonPairText buy = Pair("Buy", {0.0f, -600.0f});
        m_buyButton = buy.Button();
        m_buttonText = buy.Text();
        m_viewer.m_viewerButton = buy.m_button;
        // The same image that Pair added to the button, so fading the background changes what the
        // tap lands on but not the text.
        m_viewer.m_buttonBackground =
            engine::Ref<engine::ui::Image>(m_buyButton->Object().GetComponent<engine::ui::Image>());
        m_viewer.m_buttonText = buy.m_text;
        m_spinner = &Ui("ButtonSpinner");
        m_viewer.m_viewerButtonLoadingBtn = engine::Ref<engine::SceneObject>(m_spinner);
        m_viewer.m_buttonSpriteBuy = StoreSprite("Selected");
        m_viewer.m_buttonSpriteLocked = StoreSprite("Unselected");
        m_viewer.m_luxQuantityGroup = engine::Ref<engine::SceneObject>(&Ui("PriceRow"));
        m_viewer.m_itemPrice = engine::Ref<engine::ui::Label>(&UiWith<engine::ui::Label>("Price"));
        m_viewer.m_currencyImage = engine::Ref<engine::ui::Image>(&UiWith<engine::ui::Image>("Currency"));
        // The power-up test compares the drawn currency with this reference, so the two have to
        // name one sprite.
        m_viewer.m_currencySpriteDudid = StoreSprite("CanContinue");
    }
};

// What each kind shows ------------------------------------------------------------------------------------------

TEST_F(StoreItemHandlerTest, ADudidPackShowsItsEuroPriceAndNothingElseOfTheOtherKinds) {
    // A price of 1 with a balance of 0 Dudid: the pack is paid in euros, so the empty balance
    // doesn't change what its button offers.
    Show<StoreItemLux>({test::Lux(1, 1, 1)}, 0);
    EXPECT_EQ(m_viewer.m_itemPrice->Text(), frame::NumberText::Culture(1.0F) + "€");
    EXPECT_FALSE(m_viewer.m_quantityText->Object().ActiveSelf());
    EXPECT_FALSE(m_viewer.m_descriptionGroup->ActiveSelf());
    // The euro sign is part of the price text, so no currency picture is set beside it.
    EXPECT_EQ(m_viewer.m_currencyImage->GetSprite(), nullptr);
    EXPECT_FALSE(m_viewer.m_testButtonGroup->ActiveSelf());
    EXPECT_FALSE(m_viewer.m_detailButton.Button()->Object().ActiveSelf());
    // The Pimbo is created for this kind too and only hidden, hence the check for null before its
    // object is read.
    ASSERT_NE(m_viewer.Pimbo(), nullptr);
    EXPECT_FALSE(m_viewer.Pimbo()->Object().ActiveSelf());
    EXPECT_EQ(ButtonText(), "Buy");
    // The pack's model comes from its sub-category's bundle and is shown without a complaint.
    ASSERT_NE(m_viewer.ActualItemAsset.Get(), nullptr);
    // The name follows category 1, sub-category 1, item 1. The suffix shows that it is an instance
    // and not the asset itself.
    EXPECT_EQ(m_viewer.ActualItemAsset->Name(), "sa_c1_s1_i1(Clone)");
    EXPECT_FALSE(Log().Contains(engine::LogLevel::Warning, "is missing"));
    EXPECT_FALSE(Log().Contains(engine::LogLevel::Error, "Could not load asset"));
}

TEST_F(StoreItemHandlerTest, APowerUpShowsItsAmountDescriptionDudidAndTry) {
    Show<StoreItemPowerUp>({test::PowerUp(3, 1, 150, 2)}, 400);
    EXPECT_EQ(m_viewer.m_itemPrice->Text(), "150");
    // The owned amount is the fourth argument of PowerUp, the 2, and not the item id or the price.
    EXPECT_EQ(m_viewer.m_quantityText->Text(), "You have 2");
    EXPECT_EQ(m_viewer.m_descriptionText->Text(),
              frame::ZVKLocalizationService::GetTextByKey("sa_c2_s3_i1_Description"));
    // Compared by pointer with the reference set in BuildViewer, in contrast to a Dudid pack,
    // which leaves the picture empty.
    EXPECT_EQ(m_viewer.m_currencyImage->GetSprite(), m_viewer.m_currencySpriteDudid.Shared());
    EXPECT_EQ(m_viewer.m_testButton.Text()->Text(), "Try it");
    Click(m_viewer.m_testButton.Button()->Object());
    // A plain "Try" without " dressed" shows that the outfit handed over holds no top, bottom or
    // pet.
    EXPECT_EQ(m_screen.Calls(), std::vector<std::string>{"Try"});
}

TEST_F(StoreItemHandlerTest, AnAccessoryDressesThePimboAndOffersItsDetail) {
    // The state is Available and the balance of 400 covers the price of 200, so the buy tap
    // further down opens the dialog.
    Show<StoreItemAccessory>({test::Accessory(2, 2, 200, State::Available)}, 400);
    ASSERT_NE(m_viewer.Pimbo(), nullptr);
    EXPECT_TRUE(m_viewer.Pimbo()->Object().ActiveSelf());
    // Wearing the top depends on its assets having arrived, which Show has already waited for.
    EXPECT_NE(m_viewer.Pimbo()->ActualTop(), nullptr) << "the Pimbo wears the top";
    EXPECT_EQ(m_viewer.m_itemPrice->Text(), "200");
    EXPECT_FALSE(m_viewer.m_quantityText->Object().ActiveSelf());
    EXPECT_EQ(m_viewer.m_testButton.Text()->Text(), "Try it on");
    Click(m_viewer.m_detailButton.Button()->Object());
    TapBuy();
    // Detail and buy go to different windows of the screen, and one tap on each records exactly
    // one call.
    EXPECT_EQ(m_screen.Calls(), (std::vector<std::string>{"Detail 2/2", "BuyAccessory 2/2"}));
}

// The buy button -----------------------------------------------------------------------------------------------

struct AffordCase {
    std::string_view m_name;
    int m_dudid{};
    // Says whether the tap opens the dialog; its opposite is also the expectation for the red
    // price.
    bool m_opens{};
};

void PrintTo(const AffordCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class StoreItemAffordTest : public StoreItemHandlerTest, public testing::WithParamInterface<AffordCase> {};

// A balance equal to the price of 150 is enough, and 149 is one short. The button reads "Buy" in
// both cases, so the price's colour is the sign to look for before the tap.
TEST_P(StoreItemAffordTest, APowerUpOpensItsDialogOnlyWhileTheBalanceCoversIt) {
    Show<StoreItemPowerUp>({test::PowerUp(3, 1, 150)}, GetParam().m_dudid);
    EXPECT_EQ(ButtonText(), "Buy");
    // Both sides are compared as truth values, so a red price on an affordable item fails just as
    // a normal one on an item too dear.
    EXPECT_EQ(m_viewer.m_itemPrice->GetColor() == engine::Color::Red(), !GetParam().m_opens);
    TapBuy();
    EXPECT_EQ(m_screen.Calls().size(), GetParam().m_opens ? 1U : 0U);
}

INSTANTIATE_TEST_SUITE_P(Table, StoreItemAffordTest,
                         testing::Values(AffordCase{"Equal", 150, true}, AffordCase{"OneShort", 149, false}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(StoreItemHandlerTest, ATapThatCannotPayShakesThePriceAndSetsItsScaleBack) {
    Show<StoreItemPowerUp>({test::PowerUp(3, 1, 150)}, 149);
    // Refers to the label's own transform, so the values read below are those of the moment and
    // not a copy taken before the tap.
    engine::Transform& price = m_viewer.m_itemPrice->Object().GetTransform();
    TapBuy();
    // Three frames are enough to be in the middle of the shake; without them the scale could still
    // be the one from before.
    m_runtime.RunFrames(3);
    EXPECT_NE(price.LocalScale(), (engine::Vector3{1.0f, 1.0f, 1.0f})) << "shaking";
    // Leaves time for the shake to end. If its last step were dropped, the price would stay at an
    // odd size.
    for (int frame = 0; frame < 60; ++frame)
        m_runtime.Step();
    EXPECT_EQ(price.LocalScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
}

// One row for each state of an accessory, with all that the state changes about the button and the
// picture.
struct LookCase {
    std::string_view m_name;
    State m_state{};
    std::string_view m_text;
    engine::Color m_textColor{};
    // A value of 0 makes the button's background vanish, which leaves only the text for an
    // accessory already owned.
    float m_backgroundAlpha{};
    // Tints the item's picture: white leaves it as it is, and black turns a locked accessory into
    // a silhouette.
    engine::Color m_picture{};
};

void PrintTo(const LookCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class StoreItemLookTest : public StoreItemHandlerTest, public testing::WithParamInterface<LookCase> {};

TEST_P(StoreItemLookTest, AnAccessorysButtonFollowsItsState) {
    const LookCase& row = GetParam();
    // The price of 150 is well within the balance of 400, so no row is coloured by a lack of
    // money.
    Show<StoreItemAccessory>({test::Accessory(1, 2, 150, row.m_state)}, 400);
    EXPECT_EQ(ButtonText(), row.m_text);
    EXPECT_EQ(m_buttonText->GetColor(), row.m_textColor);
    EXPECT_FLOAT_EQ(m_viewer.m_buttonBackground->GetColor().a, row.m_backgroundAlpha);
    EXPECT_EQ(m_viewer.m_itemImage->GetColor(), row.m_picture);
}

// Bought and Equiped expect the same look, since both mean that the player has the accessory.
// Available and Locked differ only in the text and the picture.
INSTANTIATE_TEST_SUITE_P(
    Table, StoreItemLookTest,
    testing::Values(
        LookCase{"Available", State::Available, "Buy", engine::Color::White(), 1.0f, engine::Color::White()},
        LookCase{"Locked", State::Locked, "Locked", engine::Color::White(), 1.0f, engine::Color::Black()},
        LookCase{"Bought", State::Bought, "You have it", engine::Color::Black(), 0.0f, engine::Color::White()},
        LookCase{"Equiped", State::Equiped, "You have it", engine::Color::Black(), 0.0f, engine::Color::White()}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(StoreItemHandlerTest, AnOwnedAccessoryHidesItsPriceAndItsButtonDoesNothing) {
    Show<StoreItemAccessory>({test::Accessory(1, 1, 0, State::Bought)}, 400);
    EXPECT_FALSE(m_viewer.m_luxQuantityGroup->ActiveSelf());
    // The accessory costs 0, so a check of the balance alone would let this tap through. It is the
    // state that has to stop it.
    TapBuy();
    EXPECT_TRUE(m_screen.Calls().empty());
}

TEST_F(StoreItemHandlerTest, ALockedAccessoryShowsTheLockNoticeWithItsThreeTexts) {
    // At 450 the accessory is also dearer than the balance of 400, yet the tap has to explain the
    // lock and not the missing money.
    Show<StoreItemAccessory>({test::Accessory(1, 4, 450, State::Locked)}, 400);
    TapBuy();
    // Searching below the canvas scaler counts only notices that were opened, as the pattern they
    // come from lies directly under the root.
    const auto notices = m_screen.CanvasScaler().GetComponentsInChildren<frame::NotificationPanelUIComponent>();
    ASSERT_EQ(notices.size(), 1U);
    const std::vector<engine::ui::Label*> labels =
        notices.front()->Object().GetComponentsInChildren<engine::ui::Label>();
    // Any of the notice's labels may hold the text, so the test doesn't depend on their order. The
    // three sentences have to sit in a single label, joined by blank lines.
    bool joined = false;
    for (const engine::ui::Label* label : labels)
        joined = joined || label->Text() == "This accessory opens in a higher league.\n\nPlay tournaments to climb the "
                                            "leagues.\n\nThen you can buy it with Dudid.";
    EXPECT_TRUE(joined);
}

// Late assets and redraws ---------------------------------------------------------------------------------------

TEST_F(StoreItemHandlerTest, AssetsOfAnItemLeftMeanwhileAreDropped) {
    Player().AnswerProfile(test::Profile(400));
    // The steps are written out here and not done by Show, which would run frames until the first
    // pack had been drawn.
    Model().ChangeCategory(StoreCategory::Dudid);
    // A pack that ships no model nor backdrop: had its answers been read, the handler would say so.
    Store().AnswerCategory<StoreItemLux>(0, test::Page<StoreItemLux>({1, 2}, {test::Lux(1, 7)}));
    // Another sub-category's pack replaces the first before any of its assets arrive.
    Model().ChangeSubcategoryFromView(Model().SubcategoryEntries().Value()->back());
    Store().AnswerSubcategory<StoreItemLux>(0, test::SubPage<StoreItemLux>({test::Lux(2, 1)}));
    RunUntilDrawn();
    // The button is drawn as soon as the second pack is complete, so a late answer for the first
    // could still follow. Twenty more frames give it the time to do so.
    for (int frame = 0; frame < 20; ++frame)
        m_runtime.Step();
    // A second child would mean that the first pack's answer had added a backdrop of its own.
    EXPECT_EQ(m_screen.Background().ChildCount(), 1U) << "one backdrop";
    EXPECT_EQ(m_screen.Background().GetChild(0).Name(), "sa_c1_s2_i1_BG(Clone)");
    // Only the pack on show answers for its model; the first pack's answers are dropped unread.
    EXPECT_FALSE(Log().Contains(engine::LogLevel::Warning, "sa_c1_s1_i7"));
    ASSERT_NE(m_viewer.ActualItemAsset.Get(), nullptr);
    // The model on show belongs to sub-category 2, so the late answers didn't replace it either.
    EXPECT_EQ(m_viewer.ActualItemAsset->Name(), "sa_c1_s2_i1(Clone)");
}

TEST_F(StoreItemHandlerTest, AfterARedrawOneTapOpensOneDialog) {
    Show<StoreItemLux>({test::Lux(1, 1)}, 400);
    Player().AnswerProfile(test::Profile(900));
    // Announces the same pack again, as a second choice of it would. The cast holds because the
    // current category is Dudid, whose items are StoreItemLux.
    m_viewer.OnChangeItemLux(std::static_pointer_cast<StoreItemLux>(Model().CurrentItem().Value()));
    RunUntilDrawn();
    // Another profile arrives after the redraw, so anything still listening from the first drawing
    // would have a chance to act on it.
    Player().AnswerProfile(test::Profile(1000));
    TapBuy();
    // A click action left over from an earlier drawing would record "BuyDudid 1/1" a second time.
    // Each redraw has to take the old one off the button.
    EXPECT_EQ(m_screen.Calls(), std::vector<std::string>{"BuyDudid 1/1"});
}

} // namespace
} // namespace store
