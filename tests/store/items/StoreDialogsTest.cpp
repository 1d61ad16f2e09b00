// The store's buy dialogs and purchase confirmation, from their templates, clicked through the event system.
#include "store/items/dialogs/BuyDudidViewpart.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/AssetResolver.h"
#include "engine/json/Json.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/utils/NumberText.h"
#include "store/items/dialogs/BuyAccesoriesViewpart.h"
#include "store/items/dialogs/BuyPowerUpsViewpart.h"
#include "store/items/dialogs/ItemBoughtViewpart.h"
#include "store/items/dialogs/StoreDialogs.h"
#include "store/widgets/StoreWidgets.h"
#include "tests/frame/ui/PanelScene.h"
#include "tests/store/items/StoreScreenFixture.h"

namespace store {
namespace {

using backend::MyProfileDTO;
using backend::StoreItemAccessory;
using backend::StoreItemLux;
using backend::StoreItemPowerUp;
using services::PayMode;

class StoreDialogsTest : public frame::test::PanelScene {
protected:
    // Registering in the constructor puts it ahead of each test body, so the dialogs are known by
    // the time Open copies a template.
    StoreDialogsTest() { RegisterStoreDialogs(); }

    // The dialog from its template under the pop-up canvas, constructed, initialised and run to its first show.
    template <typename View, typename Model, typename Initialize>
    Model& Open(std::string_view a_path, Initialize a_init) {
        // The copy has to carry a View component itself, as the lookup below is dereferenced
        // without a check.
        engine::SceneObject& copy = InstantiatePopUp(a_path);
        m_dialog = &copy;
        auto model = std::make_shared<Model>();
        copy.GetComponent<View>()->Construct(model);
        // The view is already attached to its model when the values arrive, and the step after it
        // gives the dialog its first frame. The checks in the tests read labels and sprites that
        // are drawn by then.
        a_init(*model);
        m_runtime.Step();
        // Keeps the model alive until the fixture goes, so the returned reference stays valid for
        // the whole test, whatever the view itself holds on to.
        m_models.push_back(model);
        return *model;
    }

    // Paths start below the dialog's root, as in "Window/Price". Open has to come first, because
    // m_dialog is null until then.
    [[nodiscard]] engine::SceneObject& At(std::string_view a_path) const { return FindIn(*m_dialog, a_path); }
    [[nodiscard]] std::string Text(std::string_view a_path) const {
        return At(a_path).GetComponent<engine::ui::Label>()->Text();
    }
    [[nodiscard]] engine::Color TextColor(std::string_view a_path) const {
        return At(a_path).GetComponent<engine::ui::Label>()->GetColor();
    }
    [[nodiscard]] bool Interactable(std::string_view a_path) const {
        return At(a_path).GetComponent<engine::ui::Button>()->IsInteractable();
    }
    [[nodiscard]] std::shared_ptr<engine::Sprite> SpriteOf(std::string_view a_path) const {
        return At(a_path).GetComponent<engine::ui::Image>()->GetSprite();
    }
    // Tests compare sprites by pointer, so this relies on the resolver handing out the same object
    // for the same path that the dialog uses.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> StoreSprite(std::string_view a_name) {
        return engine::AssetResolver::Resolve<engine::Sprite>(std::string(STORE_SPRITE_FOLDER) + std::string(a_name));
    }
    void ClickAt(std::string_view a_path) { Click(At(a_path)); }

    // The scene owns the dialog; this only points at the copy opened last.
    engine::SceneObject* m_dialog{};
    // Models of different types fit in one list, because a shared_ptr to void still deletes the
    // object through its real type.
    std::vector<std::shared_ptr<void>> m_models{};
};

// The Dudid-pack dialog ---------------------------------------------------------------------------------------

class BuyDudidViewpartTest : public StoreDialogsTest {
protected:
    // Open runs the outer lambda before it returns, so capturing the price by reference is sound
    // there. The two actions stay in the model for longer and therefore capture only the fixture.
    BuyDudidViewpartModel& OpenDudid(float a_price, float a_moneyPending) {
        // The balance is in place before the dialog opens, so its first drawing already knows
        // whether the wallet can pay.
        m_profile.SetValue(test::Profile(0, a_moneyPending));
        return Open<BuyDudidViewpart, BuyDudidViewpartModel>(BUY_DUDID_TEMPLATE, [&](BuyDudidViewpartModel& a_model) {
            // A price with cents, as the backend sends it.
            const auto pack = std::make_shared<StoreItemLux>(engine::json::FromJson<StoreItemLux>(
                nlohmann::ordered_json{{"categoryId", 1}, {"subcategoryId", 1}, {"itemId", 1}, {"price", a_price}}));
            a_model.Initialize(
                pack, m_profile,
                [this](const std::shared_ptr<StoreItemLux>& a_item, PayMode a_mode) {
                    // Item 1 bought in some mode is recorded as "1 " and the mode's number, so a
                    // single comparison checks both.
                    m_requests.push_back(std::to_string(a_item->ItemId()) + " " +
                                         std::to_string(static_cast<int>(a_mode)));
                },
                [this] { ++m_backs; });
        });
    }

    BuyDudidViewpartModel::ProfileProperty m_profile{};
    std::vector<std::string> m_requests{};
    int m_backs{};
};

// Without a chosen mode the dialog has to refuse in two ways: Continue looks disabled, and a click
// on it sends no request.
TEST_F(BuyDudidViewpartTest, OpensWithNoModeAndAContinueThatCannotBePressed) {
    BuyDudidViewpartModel& dialog = OpenDudid(4.99F, 10.0F);
    EXPECT_EQ(dialog.PayingMode().Value(), PayMode::None);
    EXPECT_FALSE(Interactable("Window/Continue"));
    EXPECT_EQ(SpriteOf("Window/Continue"), StoreSprite("CanNotContinue"));
    EXPECT_EQ(SpriteOf("Window/Wallet"), StoreSprite("Unselected"));
    EXPECT_EQ(SpriteOf("Window/Market"), StoreSprite("Unselected"));
    ClickAt("Window/Continue");
    EXPECT_TRUE(m_requests.empty());
    // The expected text goes through the same culture formatting as the label, so the test doesn't
    // fix a decimal separator.
    EXPECT_EQ(Text("Window/Price"), frame::NumberText::Culture(4.99F) + "€");
    EXPECT_EQ(Text("Window/Market/Info"), "Pay in Google Play");
}

struct PayModeCase {
    std::string_view m_name;
    // The path of the button to click, and also the prefix of its label: "Window/Wallet" leads to
    // "Window/Wallet/Text".
    std::string_view m_click;
    PayMode m_mode{};
    // The two sprite names are relative to the store's sprite folder, which StoreSprite puts in
    // front.
    std::string_view m_walletSprite;
    std::string_view m_marketSprite;
};

void PrintTo(const PayModeCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

// Derives from the plain fixture to reuse OpenDudid and its recorded requests, and adds only the
// row.
class BuyDudidPayModeTest : public BuyDudidViewpartTest, public testing::WithParamInterface<PayModeCase> {};

TEST_P(BuyDudidPayModeTest, DrawsTheChosenModeSelectedAndBuysInIt) {
    const PayModeCase& row = GetParam();
    // A balance of 10 covers the price of 4.99, so both buttons can be clicked and the row alone
    // decides the mode.
    BuyDudidViewpartModel& dialog = OpenDudid(4.99F, 10.0F);
    ClickAt(row.m_click);
    EXPECT_EQ(dialog.PayingMode().Value(), row.m_mode);
    EXPECT_EQ(SpriteOf("Window/Wallet"), StoreSprite(row.m_walletSprite));
    // Both sprites are checked after a single click, so a mode that also lit the other button
    // would be noticed.
    EXPECT_EQ(SpriteOf("Window/Market"), StoreSprite(row.m_marketSprite));
    EXPECT_EQ(TextColor(std::string(row.m_click) + "/Text"), engine::Color::White());
    EXPECT_TRUE(Interactable("Window/Continue"));
    EXPECT_EQ(SpriteOf("Window/Continue"), StoreSprite("CanContinue"));
    ClickAt("Window/Continue");
    EXPECT_EQ(m_requests, std::vector<std::string>{"1 " + std::to_string(static_cast<int>(row.m_mode))});
}

INSTANTIATE_TEST_SUITE_P(
    Table, BuyDudidPayModeTest,
    testing::Values(PayModeCase{"Wallet", "Window/Wallet", PayMode::Wallet, "Selected", "Unselected"},
                    PayModeCase{"Market", "Window/Market", PayMode::Markets, "Unselected", "Selected"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

// Price and balance are both 4.99, so the comparison has to count an equal balance as enough.
TEST_F(BuyDudidViewpartTest, TheWalletPaysAPriceItHoldsToTheCent) {
    OpenDudid(4.99F, 4.99F);
    EXPECT_TRUE(Interactable("Window/Wallet"));
    EXPECT_FLOAT_EQ(At("Window/Wallet").GetComponent<engine::ui::Image>()->GetColor().a, 1.0F);
}

// With 4.98 against 4.99 the wallet is refused. Rounding either side to a whole number, or
// allowing a tolerance of a cent, would break this.
TEST_F(BuyDudidViewpartTest, AWalletACentShortIsFaintAndOnlyTheMarketCanBeChosen) {
    BuyDudidViewpartModel& dialog = OpenDudid(4.99F, 4.98F);
    EXPECT_FALSE(Interactable("Window/Wallet"));
    EXPECT_FLOAT_EQ(At("Window/Wallet").GetComponent<engine::ui::Image>()->GetColor().a, 0.5F);
    EXPECT_FLOAT_EQ(TextColor("Window/Wallet/Text").a, 0.5F);
    EXPECT_FLOAT_EQ(TextColor("Window/Wallet/Info").a, 0.5F);
    // The click on the faint wallet has to leave the mode at None, so the choice of the market
    // below starts from nothing.
    ClickAt("Window/Wallet");
    EXPECT_EQ(dialog.PayingMode().Value(), PayMode::None);
    ClickAt("Window/Market");
    EXPECT_EQ(dialog.PayingMode().Value(), PayMode::Markets);
    // The faint wallet is not redrawn as unselected over its faint look.
    EXPECT_FLOAT_EQ(TextColor("Window/Wallet/Text").a, 0.5F);
}

TEST_F(BuyDudidViewpartTest, EveryOpeningForgetsTheModeAndBackRunsTheNewestAction) {
    BuyDudidViewpartModel& dialog = OpenDudid(4.99F, 10.0F);
    ClickAt("Window/Market");
    int newBacks = 0;
    // The same model is initialised again while its view stays open, with another pack and another
    // back action. The mode chosen above must not carry over.
    dialog.Initialize(std::make_shared<StoreItemLux>(1, 2, 1, 2), m_profile, {}, [&newBacks] { ++newBacks; });
    EXPECT_EQ(dialog.PayingMode().Value(), PayMode::None);
    ClickAt("Window/Exit");
    EXPECT_EQ(newBacks, 1);
    // The first back action stays at zero, which shows that a new one replaces the old instead of
    // joining it.
    EXPECT_EQ(m_backs, 0);
}

// The power-up dialog ------------------------------------------------------------------------------------------

class BuyPowerUpsViewpartTest : public StoreDialogsTest {
protected:
    // One set of numbers serves the tests below: a unit price of 150, two already owned and a
    // balance of 400. Two pieces cost 300 and fit, three cost 450 and don't.
    BuyPowerUpsViewpartModel& OpenPowerUps() {
        return Open<BuyPowerUpsViewpart, BuyPowerUpsViewpartModel>(
            BUY_POWER_UPS_TEMPLATE, [this](BuyPowerUpsViewpartModel& a_model) {
                a_model.Initialize(
                    std::make_shared<StoreItemPowerUp>(test::PowerUp(3, 1, 150, 2)), test::Profile(400),
                    [this](const std::shared_ptr<StoreItemPowerUp>&, int a_amount) { m_bought.push_back(a_amount); },
                    [this] { ++m_exits; });
            });
    }

    std::vector<int> m_bought{};
    int m_exits{};
};

// The button's text is the total and not the unit price. Both read 150 here only because the
// amount starts at one.
TEST_F(BuyPowerUpsViewpartTest, ShowsTheOwnedAmountUnitPriceAndOneToBuy) {
    OpenPowerUps();
    EXPECT_EQ(Text("Window/AmountNow"), "You have 2");
    EXPECT_EQ(Text("Window/Price"), "150");
    EXPECT_EQ(Text("Window/AmountToBuy"), "1");
    EXPECT_EQ(Text("Window/Continue/Text"), "150");
}

TEST_F(BuyPowerUpsViewpartTest, TheTotalTurnsToTheWarningColourPastTheBalanceAndContinueRefuses) {
    OpenPowerUps();
    EXPECT_EQ(TextColor("Window/Continue/Text"), BuyPowerUpsViewpart::AFFORDABLE_TOTAL_COLOR);
    ClickAt("Window/Add");
    EXPECT_EQ(Text("Window/Continue/Text"), "300");
    EXPECT_EQ(TextColor("Window/Continue/Text"), BuyPowerUpsViewpart::AFFORDABLE_TOTAL_COLOR);
    // The third piece takes the total from 300 to 450, past the balance of 400, so the colour
    // changes between these two clicks.
    ClickAt("Window/Add");
    EXPECT_EQ(Text("Window/AmountToBuy"), "3");
    EXPECT_EQ(Text("Window/Continue/Text"), "450");
    EXPECT_EQ(TextColor("Window/Continue/Text"), BuyPowerUpsViewpart::UNAFFORDABLE_TOTAL_COLOR);
    ClickAt("Window/Continue");
    // The amount may go past what the balance covers; the refusal comes at Continue.
    EXPECT_TRUE(m_bought.empty());
    // Back at two pieces and 300 the same button buys again, so the refusal doesn't stick.
    ClickAt("Window/Remove");
    ClickAt("Window/Continue");
    EXPECT_EQ(m_bought, std::vector<int>{2});
}

TEST_F(BuyPowerUpsViewpartTest, RemoveAtOneKeepsOneAndExitRunsTheExitAction) {
    BuyPowerUpsViewpartModel& dialog = OpenPowerUps();
    // One is the lower bound, so a click at that amount changes nothing.
    ClickAt("Window/Remove");
    EXPECT_EQ(dialog.AmountToBuy().Value(), 1);
    ClickAt("Window/Exit");
    EXPECT_EQ(m_exits, 1);
}

// Runs on the model alone, without a scene. The actions can stay empty because nothing here buys
// or leaves.
TEST(BuyPowerUpsViewpartModelTest, EveryOpeningStartsAgainAtOne) {
    BuyPowerUpsViewpartModel dialog;
    dialog.Initialize(std::make_shared<StoreItemPowerUp>(test::PowerUp(1, 1, 10)), test::Profile(100), {}, {});
    dialog.Increase();
    dialog.Increase();
    // One piece plus two increases makes three, at 10 each.
    EXPECT_FLOAT_EQ(dialog.AmountToExpend(), 30.0F);
    dialog.Initialize(std::make_shared<StoreItemPowerUp>(test::PowerUp(1, 1, 10)), test::Profile(100), {}, {});
    EXPECT_EQ(dialog.AmountToBuy().Value(), 1);
}

// The accessory dialog and the confirmation -------------------------------------------------------------------

TEST_F(StoreDialogsTest, TheAccessoryDialogShowsThePriceAndBuysOrLeaves) {
    // Both actions write to one list, so their order is checked along with their number.
    std::vector<std::string> calls;
    Open<BuyAccesoriesViewpart, BuyAccesoriesViewpartModel>(
        BUY_ACCESORIES_TEMPLATE, [&calls](BuyAccesoriesViewpartModel& a_model) {
            a_model.Initialize(
                std::make_shared<StoreItemAccessory>(test::Accessory(2, 4, 30)), test::Profile(100),
                [&calls](const std::shared_ptr<StoreItemAccessory>& a_item) {
                    calls.push_back("buy " + std::to_string(a_item->ItemId()));
                },
                [&calls] { calls.emplace_back("exit"); });
        });
    EXPECT_EQ(Text("Window/Price"), "30");
    // The key is built from the category, sub-category and item: accessories are category 3, so
    // Accessory(2, 4) gives "sa_c3_s2_i4".
    EXPECT_EQ(Text("Window/Name"), frame::ZVKLocalizationService::GetTextByKey("sa_c3_s2_i4"));
    ClickAt("Window/Continue");
    // Exit still answers after Continue, so buying leaves it to the caller's action to close the
    // dialog.
    ClickAt("Window/Exit");
    EXPECT_EQ(calls, (std::vector<std::string>{"buy 4", "exit"}));
}

TEST_F(StoreDialogsTest, TheConfirmationShowsTheAmountOnlyWhenGivenOne) {
    BuyDudidViewpartModel::ProfileProperty profile;
    int oks = 0;
    ItemBoughtViewpartModel& confirmation =
        Open<ItemBoughtViewpart, ItemBoughtViewpartModel>(ITEM_BOUGHT_TEMPLATE, [&](ItemBoughtViewpartModel& a_model) {
            // Only the number of the pair is filled in; the amount has to appear even though the
            // pair's first half is null.
            a_model.Initialize(std::make_shared<StoreItemPowerUp>(test::PowerUp(1, 1)), profile,
                               ItemBoughQuantityPair{nullptr, 7}, [&oks] { ++oks; });
        });
    EXPECT_TRUE(At("Window/Quantity").ActiveSelf());
    EXPECT_EQ(Text("Window/Quantity/Amount"), "7");
    ClickAt("Window/Ok");
    EXPECT_EQ(oks, 1);
    // Going from an amount to nullopt on an open dialog checks that the quantity group is hidden
    // again and not just left out of the first drawing. No frame runs in between, so the view has
    // to follow the model at once.
    confirmation.Initialize(std::make_shared<StoreItemAccessory>(test::Accessory(1, 1)), profile, std::nullopt, {});
    EXPECT_FALSE(At("Window/Quantity").ActiveSelf());
    EXPECT_EQ(Text("Window/Name"), frame::ZVKLocalizationService::GetTextByKey("sa_c3_s1_i1"));
}

} // namespace
} // namespace store
