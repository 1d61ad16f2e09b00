// The older result screen over its shipped template, with scripted backend answers: the winner's mascot
// model and backdrop, the loser's chests, their colours, the pick and the prize panel.
#include "tournament/results/ZVKResultGameViewOld.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/AssetResolver.h"
#include "engine/json/Json.h"
#include "engine/render/Light.h"
#include "engine/ui/Label.h"
#include "frame/application/ZVKApplicationConfiguration.h"
#include "home/widgets/HomeWidgets.h"
#include "home/widgets/RateAppViewPart.h"
#include "tests/frame/analytics/InstalledAnalytics.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/tournament/support/TournamentPartScene.h"
#include "tests/tournament/support/TournamentServiceFakes.h"
#include "tournament/TournamentScreens.h"

namespace tournament {
namespace {

using engine::SceneObject;

constexpr std::string_view TEMPLATE_PATH{"Presentation/Views/ResultGameOldUIView"};

backend::TapperResultDTO Result(float a_prize) {
    backend::TapperResultDTO result;
    engine::json::FromJson(engine::json::Json{{"prize", a_prize}}, result);
    return result;
}

// The category is fixed at 3, so Item(5, 2) is category 3, subcategory 5, item 2.
backend::StoreItemIdentifier Item(int a_subcategory, int a_item) {
    backend::StoreItemIdentifier item;
    engine::json::FromJson(engine::json::Json{{"categoryId", 3}, {"subcategoryId", a_subcategory}, {"itemId", a_item}},
                           item);
    return item;
}

// Sets just the two fields that StateLost::PrizeIdOf is tested on: the dudid amount and the item's
// subcategory.
backend::LoserPrizeNotificationDTO LoserPrize(int a_dudid, int a_subcategory) {
    backend::LoserPrizeNotificationDTO prize;
    prize.m_dudid = a_dudid;
    prize.m_item.m_subcategoryId = a_subcategory;
    return prize;
}

class ZVKResultGameViewOldTest : public test::TournamentPartScene {
protected:
    // Widgets and screens are registered before a test opens the template that uses them. The
    // light is created here too, because the screen has to find it already in the scene when it
    // opens.
    ZVKResultGameViewOldTest() {
        home::RegisterHomeWidgets();
        RegisterTournamentScreens();
        frame::ZVKApplicationConfiguration::SetNavigator(&m_navigator);
        SceneObject& lighting = engine::CreateObject("LightingGeneral");
        m_mainLight = &lighting.CreateChild("Sun").AddComponent<engine::Light>();
    }
    // The configuration holds a plain pointer to m_navigator, so it is cleared here, while that
    // member is still alive.
    ~ZVKResultGameViewOldTest() override { frame::ZVKApplicationConfiguration::SetNavigator(nullptr); }

    // The gateway and the player manager share m_calls, so the requests of both land in one
    // ordered record. Each test calls this first, directly or through LoseAndPick, since m_view is
    // null until then.
    ZVKResultGameViewOld& Open() {
        auto model = std::make_unique<ZVKResultGameViewModelOld>(
            "tapper-9", std::nullopt, std::make_unique<test::FailingMediaManager>(), m_navigator,
            std::make_shared<test::ScriptedTapperGateway>(m_calls),
            std::make_unique<test::ScriptedPlayerManager>(m_calls));
        m_view = &OpenScreen<ZVKResultGameViewOld>(TEMPLATE_PATH, std::move(model));
        return *m_view;
    }
    // Runs the success callback of the waiting result request, then steps one frame so the view
    // can act on it. Take needs a waiting request, so this comes after Open.
    void Answer(float a_prize) {
        test::ScriptedCalls::Take(m_calls->m_pendingResult).first(Result(a_prize));
        m_runtime.Step();
    }
    // A loss whose chest a_chest is picked once the prize is known, and the opening played out.
    void LoseAndPick(const backend::LoserPrizeNotificationDTO& a_prize, std::size_t a_chest) {
        Open();
        // The zero result is what makes the view ask for the loser prize, so the next line would
        // find no waiting request without it.
        Answer(0.0f);
        test::ScriptedCalls::Take(m_calls->m_loserPrize).first(a_prize);
        // a_chest counts from zero and the object names from one: a_chest 2 clicks Chest3.
        Click(At("Content/Lost/Chest" + std::to_string(a_chest + 1)));
        // The extra 0.1 s carries the clock past the end of the opening, so that Panel() has a
        // panel to return.
        m_runtime.AdvanceSeconds(ZVKResultGameViewOld::CHEST_OPENING_SECONDS + 0.1f);
    }

    [[nodiscard]] SceneObject& At(std::string_view a_path) { return FindIn(m_view->Object(), a_path); }
    [[nodiscard]] bool Shown(std::string_view a_path) { return At(a_path).ActiveInHierarchy(); }
    // SelectedChestAchieved() is null until a chest has finished opening, so call this only after
    // LoseAndPick or after asserting that it is set.
    [[nodiscard]] SceneObject& Panel() { return m_view->SelectedChestAchieved()->Object(); }
    // The main colour of each chest's box, as painted.
    [[nodiscard]] std::vector<engine::Color> BoxColours() {
        std::vector<engine::Color> colours;
        for (const char* chest : {"Chests/Chest1", "Chests/Chest2", "Chests/Chest3"})
            colours.push_back(
                FindIn(At(chest), "Box").GetComponent<engine::Renderer>()->GetMaterials()[0]->GetMainColor());
        return colours;
    }

    frame::test::NavigatorStub m_navigator;
    frame::test::InstalledAnalytics m_analytics;
    // One record for both scripted services: m_sent lists the requests in order, and the other
    // fields keep the callbacks that still wait for an answer.
    std::shared_ptr<test::ScriptedCalls> m_calls{std::make_shared<test::ScriptedCalls>()};
    engine::Light* m_mainLight{};
    // The scene owns the view. This pointer is set by Open and must not be used once the view's
    // object has been destroyed.
    ZVKResultGameViewOld* m_view{};
};

TEST_F(ZVKResultGameViewOldTest, TheMainLightIsOffWhileTheScreenLives) {
    Open();
    EXPECT_EQ(m_calls->m_sent, (std::vector<std::string>{"GetTapperPendingResult tapper-9"}));
    EXPECT_FALSE(m_mainLight->IsEnabled());
    engine::Destroy(m_view->Object());
    // The step lets the destruction run its course before the light is looked at again.
    m_runtime.Step();
    EXPECT_TRUE(m_mainLight->IsEnabled());
}

TEST_F(ZVKResultGameViewOldTest, AWinDressesTheMascotModelAndStrobesTheBackdrop) {
    Open();
    Answer(12.5f);
    EXPECT_FALSE(Shown("Content/Lost"));
    EXPECT_FALSE(Shown("Chests"));
    EXPECT_TRUE(Shown("Content/Won"));
    EXPECT_EQ(m_analytics.Lines().back(), R"(analytics: event category="Ranking" action="AnimacionGanador" value=0)");
    // An assertion rather than an expectation, because the next line takes the callback of this
    // very request.
    ASSERT_EQ(m_calls->m_sent.back(), "GetDressedAccessories");
    test::ScriptedCalls::Take(m_calls->m_dressedAccessories).first({Item(1, 1), Item(5, 2), Item(7, 1)});

    // The hat anchor gets exactly one clone, while none of the three items gives glasses and that
    // anchor stays empty.
    EXPECT_EQ(At("Mascot/Hat").ChildCount(), 1u);
    EXPECT_EQ(At("Mascot/Hat").GetChild(0).Name(), "Hat(Clone)");
    EXPECT_EQ(At("Mascot/Glasses").ChildCount(), 0u);
    const ZVKPimboCustom& pimbo = *At("Mascot").GetComponent<ZVKPimboCustom>();
    EXPECT_EQ(pimbo.TopMat()->GetMainColor(), engine::Color(0.3f, 0.5f, 0.9f, 1.0f));
    EXPECT_EQ(pimbo.BotMat()->GetColor("_EmissionColor"), engine::Color(0.0f, 0.0f, 0.2f, 1.0f));

    // The colour is sampled before the clock moves, so the test shows that the backdrop changes
    // over a second without tying it to particular colours.
    const engine::Color before = At("Background").GetComponent<engine::ui::Image>()->GetColor();
    m_runtime.AdvanceSeconds(1.0f);
    EXPECT_NE(At("Background").GetComponent<engine::ui::Image>()->GetColor(), before);
}

TEST_F(ZVKResultGameViewOldTest, ALossGivesEveryChestADifferentSetAndHidesTheWin) {
    Open();
    Answer(0.0f);
    EXPECT_FALSE(Shown("Content/Won"));
    EXPECT_FALSE(Shown("Mascot"));
    EXPECT_EQ(m_analytics.Lines().back(),
              R"(analytics: event category="ResultadosPerdedor" action="ReclamarPremioPantGanador" value=0)");
    EXPECT_EQ(m_calls->m_sent.back(), "GetLoserPrize");
    const std::vector<engine::Color> colours = BoxColours();
    // A set drops equal entries, so two chests painted alike would leave a size of 2 instead of 3.
    // Alpha is left out of the comparison.
    const std::set<std::tuple<float, float, float>> distinct{{colours[0].r, colours[0].g, colours[0].b},
                                                             {colours[1].r, colours[1].g, colours[1].b},
                                                             {colours[2].r, colours[2].g, colours[2].b}};
    EXPECT_EQ(distinct.size(), 3u);
    EXPECT_EQ(m_view->Lost().UsedChestMaterials.size(), 3u);
    // The chests' own copies change; the shared plain material keeps its colour for the next screen.
    EXPECT_EQ(engine::AssetResolver::Resolve<engine::Material>("ResultGame/Chests/Plain")->GetMainColor(),
              engine::Color(0.6f, 0.45f, 0.3f, 1.0f));
}

TEST_F(ZVKResultGameViewOldTest, APickedChestOpensAndItsPanelShowsThePrizeTwoSecondsLater) {
    Open();
    Answer(0.0f);
    test::ScriptedCalls::Take(m_calls->m_loserPrize).first(LoserPrize(15, 0));
    Click(At("Content/Lost/Chest2"));
    EXPECT_TRUE(At("Chests/Chest2").GetComponent<engine::Animator>()->GetBool("Pulsar"));
    EXPECT_FALSE(At("Chests/Chest1").GetComponent<engine::Animator>()->GetBool("Pulsar"));
    // One pick locks all three buttons, the picked one included, so no second chest can be chosen
    // while the first is opening.
    for (const char* chest : {"Content/Lost/Chest1", "Content/Lost/Chest2", "Content/Lost/Chest3"})
        EXPECT_FALSE(At(chest).GetComponent<engine::ui::Button>()->Interactable()) << chest;
    m_runtime.AdvanceSeconds(1.5f);
    // At 1.5 s the opening is still running: there is no panel yet and the losing page stays up.
    EXPECT_EQ(m_view->SelectedChestAchieved(), nullptr);
    EXPECT_TRUE(Shown("Content/Lost"));

    // 1.5 s and 0.6 s make 2.1 s, just past the two-second opening.
    m_runtime.AdvanceSeconds(0.6f);
    // Panel() dereferences this pointer, so the test has to stop here if it is null.
    ASSERT_NE(m_view->SelectedChestAchieved(), nullptr);
    EXPECT_FALSE(Shown("Content/Lost"));
    EXPECT_EQ(FindIn(Panel(), "Anchor/Dudid(Clone)/Amount").GetComponent<engine::ui::Label>()->Text(), "15 Dudid");
}

TEST_F(ZVKResultGameViewOldTest, ThePrizePanelsBackMarksTheNoticeReadAndGoesHome) {
    LoseAndPick(LoserPrize(0, 50), 0);
    Click(FindIn(Panel(), "Back"));
    EXPECT_EQ(m_calls->m_sent.back(), "LoserPrizeNotificationRead");
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Home"});
    EXPECT_EQ(m_navigator.LastFrom(), frame::NavigateFrom::Tournament);
}

TEST_F(ZVKResultGameViewOldTest, ThePrizePanelsPlayAgainAsksNoRateQuestion) {
    LoseAndPick(LoserPrize(0, 3), 2);
    Click(FindIn(Panel(), "PlayAgain"));
    // The losing side goes straight to the tournament intro. No rate request is even sent, in
    // contrast to the winner's buttons below.
    EXPECT_TRUE(m_calls->m_rateUsWon.empty());
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"TournamentIntro"});
    EXPECT_EQ(m_analytics.Lines().back(),
              R"(analytics: event category="ResultadosPerdedor" action="TapVolveraJugarPantNOGanador" value=0)");
}

// The winner's buttons always ask the rate question first, whatever the prize.
struct OldRateCase {
    // Becomes part of the gtest name, so it must be unique in the table and made of letters and
    // digits only.
    std::string_view m_name;
    std::string_view m_button;
    // The scripted reply to the rate question: "true", "false" or "fail" for a failed request.
    std::string_view m_answer;
    // The screens expected to open, in order. It is empty when the prompt appears, because the
    // player then stays on this screen.
    std::vector<std::string> m_opened;
    bool m_promptShown;
};

class ZVKResultGameViewOldRateTest : public ZVKResultGameViewOldTest,
                                     public testing::WithParamInterface<OldRateCase> {};

TEST_P(ZVKResultGameViewOldRateTest, AsksFirstThenLeadsOnOrShowsThePrompt) {
    const OldRateCase& row = GetParam();
    engine::LogCapture expectedErrors;
    Open();
    // 0.1 is below the 0.2 from which the newer result screen starts to ask, so this row value
    // shows that the older screen asks regardless.
    Answer(0.1f);
    Click(At(row.m_button));
    ASSERT_EQ(m_calls->m_rateUsWon.size(), 1u);
    m_calls->AnswerRateUsWon(row.m_answer);
    m_runtime.Step();
    EXPECT_EQ(m_navigator.Opened(), row.m_opened);
    // Inactive objects are searched as well, so a false here means that no prompt was created, not
    // merely that it is hidden.
    EXPECT_EQ(m_view->Object().GetComponentInChildren<home::RateAppViewPart>(engine::IncludeInactive::Yes) != nullptr,
              row.m_promptShown);
    // Checked in both directions: the error must be logged for "fail" and must be absent for a
    // plain yes or no.
    EXPECT_EQ(expectedErrors.Contains(engine::LogLevel::Error, "the rate question failed"), row.m_answer == "fail");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ZVKResultGameViewOldRateTest,
    testing::Values(OldRateCase{"YesShowsThePrompt", "Content/Won/PlayAgain", "true", {}, true},
                    OldRateCase{"NoPlaysAgain", "Content/Won/PlayAgain", "false", {"TournamentIntro"}, false},
                    OldRateCase{
                        "AFailedQuestionPlaysAgain", "Content/Won/PlayAgain", "fail", {"TournamentIntro"}, false},
                    OldRateCase{"NoClaims", "Content/Won/Claim", "false", {"Wallet"}, false},
                    OldRateCase{"AFailedQuestionClaims", "Content/Won/Claim", "fail", {"Wallet"}, false}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(ZVKResultGameViewOldTest, NoPendingResultLeadsHome) {
    Open();
    // An empty optional is a successful answer meaning that nothing is pending. The navigation
    // happens inside the callback, so no step is needed before checking it.
    test::ScriptedCalls::Take(m_calls->m_pendingResult).first(std::nullopt);
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Home"});
    EXPECT_EQ(m_navigator.LastFrom(), frame::NavigateFrom::Tournament);
}

// Which prize a chest reveals, and how the panel shows it.
struct PrizeCase {
    std::string_view m_name;
    int m_dudid;
    int m_subcategory;
    // A dudid amount other than zero is its own id, so 15 gives 15 even with subcategory 50. With
    // no dudid, subcategory 50 gives 1 and subcategory 7 gives 2.
    int m_prizeId;
    // The name of the instantiated template, which carries the engine's "(Clone)" suffix.
    std::string_view m_shown;
    std::string_view m_text;
};

class ZVKResultGameViewOldPrizeTest : public ZVKResultGameViewOldTest, public testing::WithParamInterface<PrizeCase> {};

TEST_P(ZVKResultGameViewOldPrizeTest, ThePrizeDecidesTheTemplate) {
    const PrizeCase& row = GetParam();
    // The mapping is checked on its own first, so a wrong id can be told apart from a panel that
    // shows the right id badly.
    EXPECT_EQ(StateLost::PrizeIdOf(LoserPrize(row.m_dudid, row.m_subcategory)), row.m_prizeId);
    LoseAndPick(LoserPrize(row.m_dudid, row.m_subcategory), 1);
    SceneObject& anchor = FindIn(Panel(), "Anchor");
    // Exactly one template may hang on the anchor. The assertion also guards the GetChild(0) calls
    // below.
    ASSERT_EQ(anchor.ChildCount(), 1u);
    EXPECT_EQ(anchor.GetChild(0).Name(), row.m_shown);
    // The label is the second child in all three templates, so reordering a template's children
    // breaks this lookup.
    EXPECT_EQ(anchor.GetChild(0).GetChild(1).GetComponent<engine::ui::Label>()->Text(), row.m_text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ZVKResultGameViewOldPrizeTest,
    testing::Values(PrizeCase{"NoDudidOfTheFiftiethSubcategory", 0, 50, 1, "Accessory(Clone)", "A new accessory!"},
                    PrizeCase{"NoDudidOfAnotherSubcategory", 0, 7, 2, "Item(Clone)", "A surprise item!"},
                    PrizeCase{"FifteenDudid", 15, 50, 15, "Dudid(Clone)", "15 Dudid"}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace tournament
