/*
 * Checks the choice of two power-ups to take along, first on the model alone and then through the
 * panel made from its template. The model picks the two items out of the owned list and gives each
 * a counter; the counters share a limit of 2, so a click on one can lower the other. The panel is
 * constructed with the same shared model, so the tests change the list on the model, click buttons
 * in the scene, and read the result from labels or from the model.
 */
#include "tapgame/powerups/ZVKSelectPowerUpsViewpart.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/dto/tapper/TournamentPowerUp.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/utils/StringExtensions.h"
#include "tapgame/powerups/PowerUpComponents.h"
#include "tapgame/powerups/ZVKItemSelectPowerUpViewModel.h"
#include "tapgame/powerups/ZVKItemSelectPowerUpViewPart.h"
#include "tapgame/powerups/ZVKSelectPowerUpsViewpartModel.h"
#include "tests/frame/ui/PanelScene.h"

namespace tapgame::test {
namespace {

using backend::TournamentPowerUp;

// The wanted items are surrounded by others that must be passed over: one of sub-category 3 in
// front, and a second item of sub-category 1 at the end. Its amount of 9 differs from those the
// tests pass in, so picking it by mistake would show.
std::vector<TournamentPowerUp> Owned(int a_frosty, int a_silver) {
    return {TournamentPowerUp(2, 3, 1, 7), TournamentPowerUp(2, 1, 1, a_frosty), TournamentPowerUp(2, 2, 1, a_silver),
            TournamentPowerUp(2, 1, 2, 9)};
}

TEST(ZVKSelectPowerUpsViewpartModelTest, RaisingOneCounterPastThePairsLimitTakesOneFromTheOther) {
    ZVKSelectPowerUpsViewpartModel panel;
    panel.ChangePowerUps(Owned(5, 5));
    ASSERT_EQ(panel.FrostyItem(), TournamentPowerUp(2, 1, 1, 5)) << "the first of its sub-category";
    const auto frosty = panel.FrostyLogic();
    const auto silver = panel.SilverLogic();
    frosty->MoreClick();
    frosty->MoreClick();
    // The third click meets the limit of 2, although 5 are owned.
    frosty->MoreClick();
    EXPECT_EQ(frosty->Quantity(), 2) << "at most 2 of each";
    // Frosty 2 and silver 1 would make 3 together, so frosty gives one up. The next click does the
    // same again and ends at 0 and 2.
    silver->MoreClick();
    EXPECT_EQ(frosty->Quantity(), 1);
    EXPECT_EQ(silver->Quantity(), 1);
    silver->MoreClick();
    EXPECT_EQ(frosty->Quantity(), 0);
    EXPECT_EQ(silver->Quantity(), 2);
}

TEST(ZVKSelectPowerUpsViewpartModelTest, ACounterStopsAtWhatIsOwnedAndOneWithoutTheItemCannotBeUsed) {
    ZVKSelectPowerUpsViewpartModel panel;
    EXPECT_EQ(panel.SilverItem(), std::nullopt) << "no list yet";
    // Holds the frosty item alone, with one owned, so the limit here is the amount and not the 2
    // of the pair.
    panel.ChangePowerUps(std::vector<TournamentPowerUp>{TournamentPowerUp(2, 1, 1, 1)});
    const auto frosty = panel.FrostyLogic();
    const auto silver = panel.SilverLogic();
    std::vector<int> told;
    // The callback gets the quantity after the click. The second click cannot go past 1 but is
    // still reported, hence 1 twice.
    frosty->SetOnMore([&told](int a_number) { told.push_back(a_number); });
    frosty->MoreClick();
    frosty->MoreClick();
    EXPECT_EQ(frosty->Quantity(), 1);
    EXPECT_EQ(told, (std::vector<int>{1, 1})) << "told also when nothing changed";
    EXPECT_FALSE(silver->CanUse());
    silver->MoreClick();
    EXPECT_EQ(silver->Quantity(), 0);

    // An item that is in the list with amount 0 counts the same as a missing one.
    ZVKItemSelectPowerUpViewModel none(TournamentPowerUp(2, 2, 1, 0));
    EXPECT_FALSE(none.CanUse()) << "none owned";
}

TEST(ZVKSelectPowerUpsViewpartModelTest, LessAtZeroLeavesZeroAndStillReportsIt) {
    ZVKItemSelectPowerUpViewModel counter(TournamentPowerUp(2, 1, 1, 3));
    std::vector<int> told;
    counter.SetOnLess([&told](int a_number) { told.push_back(a_number); });
    // The quantity stays at 0 instead of turning to -1, and the callback is given that 0.
    counter.LessClick();
    EXPECT_EQ(counter.Quantity(), 0);
    EXPECT_EQ(told, std::vector<int>{0});
}

class ZVKSelectPowerUpsViewpartTest : public frame::test::PanelScene {
protected:
    ZVKSelectPowerUpsViewpartTest() {
        // The members are initialised before this body runs, so both the panel and its model exist
        // here. No list has been set yet, which is the state the spinner test starts from.
        m_panel.Construct(m_model);
        m_runtime.Step();
    }
    // The path must lead to an object with a Label, since the component is used without a check.
    [[nodiscard]] std::string Text(const std::string& a_path) {
        return FindIn(m_object, a_path).GetComponent<engine::ui::Label>()->Text();
    }
    // Builds the expected label from the localised text by putting the amount in place of its "*",
    // so the tests do not depend on the wording.
    [[nodiscard]] static std::string Owning(int a_amount) {
        return frame::StringExtensions::Replace(
            frame::ZVKLocalizationService::GetTextByKey(ZVKItemSelectPowerUpViewPart::AMOUNT_KEY), "*",
            std::to_string(a_amount));
    }

    // Before the panel is made from its template.
    const bool m_registered{(RegisterPowerUpComponents(), true)};
    // Declared ahead of m_panel, which is looked up on this object. Members are initialised in
    // order of declaration, so the order must stay.
    engine::SceneObject& m_object{InstantiatePopUp(ZVKSelectPowerUpsViewpart::TEMPLATE_PATH)};
    ZVKSelectPowerUpsViewpart& m_panel{*m_object.GetComponent<ZVKSelectPowerUpsViewpart>()};
    std::shared_ptr<ZVKSelectPowerUpsViewpartModel> m_model{std::make_shared<ZVKSelectPowerUpsViewpartModel>()};
};

TEST_F(ZVKSelectPowerUpsViewpartTest, TheSpinnerShowsUntilTheListAndThenTheCountersTakeTheirClicks) {
    EXPECT_TRUE(FindIn(m_object, "Spinner").ActiveSelf());
    EXPECT_FALSE(FindIn(m_object, "Content").ActiveSelf());
    m_model->ChangePowerUps(Owned(5, 1));
    m_runtime.Step();
    EXPECT_FALSE(FindIn(m_object, "Spinner").ActiveSelf());
    EXPECT_TRUE(FindIn(m_object, "Content").ActiveSelf());
    EXPECT_EQ(Text("Content/Frosty/Amount"), Owning(5));
    EXPECT_EQ(Text("Content/Silver/Amount"), Owning(1));

    Click(FindIn(m_object, "Content/Frosty/More"));
    Click(FindIn(m_object, "Content/Frosty/More"));
    EXPECT_EQ(Text("Content/Frosty/Number"), "2");
    // Frosty stands at 2, so this click has to update the labels of both counters.
    Click(FindIn(m_object, "Content/Silver/More"));
    EXPECT_EQ(Text("Content/Silver/Number"), "1");
    EXPECT_EQ(Text("Content/Frosty/Number"), "1") << "at most 2 together";
    EXPECT_EQ(m_model->FrostyModel()->Quantity(), 1);
    Click(FindIn(m_object, "Content/Silver/Less"));
    EXPECT_EQ(m_model->SilverModel()->Quantity(), 0);
}

TEST_F(ZVKSelectPowerUpsViewpartTest, ACounterWithoutItsPowerUpIsGreyShowsNoneOwnedAndTakesNoClicks) {
    // Leaves out sub-category 2, so the silver counter has no item while the frosty one works as
    // usual.
    m_model->ChangePowerUps(std::vector<TournamentPowerUp>{TournamentPowerUp(2, 1, 1, 2)});
    m_runtime.Step();
    EXPECT_EQ(Text("Content/Silver/Amount"), Owning(0));
    const engine::ui::Button& more = *FindIn(m_object, "Content/Silver/More").GetComponent<engine::ui::Button>();
    EXPECT_FALSE(more.IsInteractable());
    EXPECT_EQ(FindIn(m_object, "Content/Silver/Number").GetComponent<engine::ui::Label>()->GetColor(),
              engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    // The click is sent to a button that is not interactable, and the number must stay at 0.
    Click(FindIn(m_object, "Content/Silver/More"));
    EXPECT_EQ(Text("Content/Silver/Number"), "0");
    // Shows that the greying belongs to one counter and not to the whole panel.
    EXPECT_TRUE(FindIn(m_object, "Content/Frosty/More").GetComponent<engine::ui::Button>()->IsInteractable());
}

} // namespace
} // namespace tapgame::test
