// The tournament result screen over its shipped template, with scripted backend answers.
#include "tournament/results/ZVKResultGameView.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "frame/application/ZVKApplicationConfiguration.h"
#include "home/widgets/HomeWidgets.h"
#include "home/widgets/RateAppViewPart.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/PimboComponents.h"
#include "tests/frame/analytics/InstalledAnalytics.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/tournament/support/TournamentPartScene.h"
#include "tests/tournament/support/TournamentServiceFakes.h"
#include "tournament/TournamentScreens.h"
#include "tournament/results/BoxAnimator.h"

namespace tournament {
namespace {

using engine::SceneObject;

constexpr std::string_view TEMPLATE_PATH{"Presentation/Views/ResultGameUIView"};

// Takes the whole JSON object, so a test names just the winnings it cares about and leaves the
// rest out.
backend::TapperResultDTO Result(const engine::json::Json& a_json) {
    backend::TapperResultDTO result;
    engine::json::FromJson(a_json, result);
    return result;
}

class ZVKResultGameViewTest : public test::TournamentPartScene {
protected:
    // This screen shows a live Pimbo, so its components are registered along with the widgets and
    // screens before the template is opened.
    ZVKResultGameViewTest() {
        tapgame::RegisterPimboComponents();
        home::RegisterHomeWidgets();
        RegisterTournamentScreens();
        frame::ZVKApplicationConfiguration::SetNavigator(&m_navigator);
    }
    // Clears the configuration's pointer to m_navigator before that member is destroyed.
    ~ZVKResultGameViewTest() override { frame::ZVKApplicationConfiguration::SetNavigator(nullptr); }

    // The gateway, the dressing manager and the player manager write to the same m_calls, which
    // lets a test check the order of requests across them. The AR manager keeps its own record,
    // and the asset bundle manager is the real class.
    ZVKResultGameView& Open() {
        auto model = std::make_unique<ZVKResultGameViewModel>(
            "tapper-7", std::nullopt, std::make_unique<test::FailingMediaManager>(), m_navigator,
            std::make_shared<test::ScriptedTapperGateway>(m_calls),
            std::make_unique<frame::test::FakeARManager>(m_arRecord),
            std::make_unique<test::RecordingDressingManager>(m_calls), std::make_unique<services::AssetBundleManager>(),
            std::make_unique<test::ScriptedPlayerManager>(m_calls));
        m_view = &OpenScreen<ZVKResultGameView>(TEMPLATE_PATH, std::move(model));
        // Unlike the plain pointer, this handle compares equal to null once the view is destroyed,
        // so a test can check that the view has gone.
        m_viewHandle = *m_view;
        return *m_view;
    }
    // The result arrives, then the accessories, and the first page spins in.
    void Answer(const backend::TapperResultDTO& a_result,
                const std::vector<backend::StoreItemIdentifier>& a_accessories = {}) {
        // The order matters: the accessories are requested only after the result has arrived, so
        // the second Take has nothing to take before the first callback has run.
        test::ScriptedCalls::Take(m_calls->m_pendingResult).first(a_result);
        test::ScriptedCalls::Take(m_calls->m_dressedAccessories).first(a_accessories);
        // Long enough for the Pimbo to spin in and the first page to reach full opacity.
        StepSeconds(2.5f);
    }
    void StepSeconds(float a_seconds) { m_runtime.AdvanceSeconds(a_seconds); }

    [[nodiscard]] SceneObject& At(std::string_view a_path) { return FindIn(m_view->Object(), a_path); }
    [[nodiscard]] bool Shown(std::string_view a_path) { return At(a_path).ActiveInHierarchy(); }
    [[nodiscard]] std::string Text(std::string_view a_path) {
        return At(a_path).GetComponent<engine::ui::Label>()->Text();
    }
    // The two pages are hidden by their group's opacity and not by deactivation, so Shown would
    // not tell whether they can be seen.
    [[nodiscard]] float Alpha(std::string_view a_path) {
        return At(a_path).GetComponent<engine::ui::CanvasGroup>()->Alpha();
    }
    [[nodiscard]] std::vector<std::string> TicketsShown() {
        std::vector<std::string> amounts;
        // The amounts come in the order of the view's own boxes, one entry for each league that
        // has tickets. The amount label is the second child of a box.
        for (const engine::Ref<TicketsBox>& box : m_view->TicketsBoxes())
            amounts.push_back(box.Get()->Object().GetChild(1).GetComponent<engine::ui::Label>()->Text());
        return amounts;
    }
    // Next, then the box's counters, its mix and its reveal.
    void PlayTheBoxPage() {
        Click(At("Content/Presentation/Next"));
        // Two leagues need about 5.2 s of counting, then 1.5 s of mixing and 2 s until the buttons
        // appear, so 12 s covers the whole sequence with room to spare.
        StepSeconds(12.0f);
    }

    frame::test::Record m_arRecord;
    frame::test::NavigatorStub m_navigator;
    frame::test::InstalledAnalytics m_analytics;
    std::shared_ptr<test::ScriptedCalls> m_calls{std::make_shared<test::ScriptedCalls>()};
    ZVKResultGameView* m_view{};
    engine::Ref<ZVKResultGameView> m_viewHandle{};
};

TEST_F(ZVKResultGameViewTest, AsksForTheResultOnceAndKeepsBothPagesHiddenUntilItArrives) {
    ZVKResultGameView& view = Open();
    EXPECT_EQ(m_calls->m_sent, (std::vector<std::string>{"GetTapperPendingResult tapper-7"}));
    EXPECT_EQ(Alpha("Content/Presentation"), 0.0f);
    EXPECT_EQ(Alpha("Content/Result"), 0.0f);
    // The buttons are deactivated objects, while the pages above are active but fully transparent,
    // hence the two kinds of check.
    EXPECT_FALSE(Shown("Content/PlayAgain"));
    EXPECT_FALSE(Shown("Content/Claim"));
    static_cast<void>(view);
}

TEST_F(ZVKResultGameViewTest, AWinningResultListsItsWinningsAndCountsItsTicketsLeagueByLeague) {
    Open();
    // The result has no silver entry, so two boxes are expected instead of three.
    Answer(Result({{"dudid", 150},
                   {"powerUps", {{{"categoryId", 2}, {"subcategoryId", 5}, {"itemId", 1}}}},
                   {"ticketsNumber", {{"bronze", 4}, {"gold", 2}}},
                   {"prize", 2.5}}),
           {backend::StoreItemIdentifier(3, 2, 1), backend::StoreItemIdentifier(3, 1, 4)});

    EXPECT_EQ(Text("Content/Presentation/DudidWon/Amount"), "150");
    EXPECT_FALSE(Shown("Content/Presentation/DudidWon/Loading"));
    EXPECT_TRUE(Shown("Content/Presentation/PowerUpsWon"));
    // An amount with cents is written with two decimals. A whole amount drops them, as the "3 €"
    // in a later test shows.
    EXPECT_EQ(Text("Content/Presentation/MoneyWon"), "2.50 €");
    EXPECT_EQ(TicketsShown(), (std::vector<std::string>{"4", "2"})) << "bronze, then gold; no empty league";
    // The second counter is already shrunk on the first page, since only the first one is next in
    // line to count.
    EXPECT_EQ(m_view->TicketsBoxes()[1].Get()->GetTransform().LocalScale().x, 0.7f);
    EXPECT_FALSE(Shown("Content/Back")) << "tickets lead on through next";
    EXPECT_TRUE(Shown("Content/Presentation/Next"));
    EXPECT_EQ(Alpha("Content/Presentation"), 1.0f) << "the Pimbo spun in and the page faded in";
    ASSERT_NE(m_view->ShownPimbo(), nullptr);
    // Each accessory turns into an asset name built from its category, subcategory and item, so
    // (3, 2, 1) becomes sa_c3_s2_i1. The dash stands for the slot that no accessory fills.
    EXPECT_EQ(m_calls->m_sent.back(), "LoadOutfit sa_c3_s2_i1 - sa_c3_s1_i4") << "top, bottom, pet";

    PlayTheBoxPage();
    EXPECT_EQ(m_view->ShownPimbo(), nullptr) << "the box takes the Pimbo's place";
    ASSERT_NE(m_view->BoxPrize(), nullptr);
    EXPECT_EQ(TicketsShown(), (std::vector<std::string>{"0", "0"})) << "both counters ran down";
    EXPECT_TRUE(m_view->BoxPrize()->GetAnimator()->GetBool("win"));
    EXPECT_EQ(Alpha("Content/Result/Won"), 1.0f);
    EXPECT_TRUE(Shown("Content/PlayAgain"));
    EXPECT_TRUE(Shown("Content/Claim"));
}

TEST_F(ZVKResultGameViewTest, TheBoxCountsEachLeagueInTurnThenRevealsAndOffersTheButtonsLater) {
    Open();
    Answer(Result({{"ticketsNumber", {{"bronze", 4}, {"gold", 2}}}, {"prize", 5}}));
    // The capture starts before the click, so that the "Complete" logged at the end of the
    // counting is caught.
    const engine::LogCapture log;
    Click(At("Content/Presentation/Next"));
    const auto scale = [this](std::size_t a_counter) {
        return m_view->TicketsBoxes()[a_counter].Get()->GetTransform().LocalScale().x;
    };

    // Bronze counts first, from 0.6 s for 2 s, while gold waits small.
    StepSeconds(0.5f);
    // At 0.5 s bronze has not started yet. It is at full size as the counter whose turn it is.
    EXPECT_EQ(TicketsShown(), (std::vector<std::string>{"4", "2"}));
    EXPECT_EQ(scale(0), 1.0f);
    EXPECT_EQ(scale(1), ZVKResultGameView::WAITING_COUNTER_SCALE);
    // This reaches 2.9 s. Bronze ended at 2.6 s, and gold's own wait lasts until 3.2 s, so gold
    // has grown to full size but still shows 2.
    StepSeconds(2.4f);
    EXPECT_EQ(TicketsShown(), (std::vector<std::string>{"0", "2"})) << "gold waits its own 0.6 s";
    EXPECT_EQ(scale(0), ZVKResultGameView::WAITING_COUNTER_SCALE);
    EXPECT_EQ(scale(1), 1.0f);
    EXPECT_FALSE(log.Contains("Complete"));

    // Gold ends at about 5.2 s; the box mixes, and reveals 1.5 s after it entered its mixing state.
    StepSeconds(2.6f);
    // At 5.5 s both counters are empty and the box is mixing, with the outcome still held back.
    EXPECT_EQ(TicketsShown(), (std::vector<std::string>{"0", "0"}));
    EXPECT_TRUE(log.Contains("Complete"));
    EXPECT_TRUE(m_view->BoxPrize()->GetAnimator()->GetBool("mix"));
    EXPECT_FALSE(m_view->BoxPrize()->GetAnimator()->GetBool("win"));
    // At 6.5 s the 1.5 s of mixing are not over. The next half second, up to 7.0 s, brings the
    // reveal.
    StepSeconds(1.0f);
    EXPECT_FALSE(m_view->BoxPrize()->GetAnimator()->GetBool("win"));
    StepSeconds(0.5f);
    EXPECT_TRUE(m_view->BoxPrize()->GetAnimator()->GetBool("win"));
    EXPECT_FALSE(Shown("Content/Claim"));

    // The buttons come 2 s after the reveal.
    StepSeconds(1.6f);
    // The clock stands at 8.6 s here and at 9.1 s after the next step. The reveal fell between 6.5
    // s and 7.0 s, so the buttons are due between these two checks.
    EXPECT_FALSE(Shown("Content/Claim"));
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown("Content/Claim"));
    EXPECT_TRUE(Shown("Content/PlayAgain"));
}

TEST_F(ZVKResultGameViewTest, APrizeOfNothingRevealsTheLossWithoutAClaim) {
    Open();
    Answer(Result({{"ticketsNumber", {{"silver", 3}}}, {"prize", 0}}));
    // A kind of winning that is missing from the result hides its whole section instead of showing
    // a zero.
    EXPECT_FALSE(Shown("Content/Presentation/DudidWon"));
    EXPECT_FALSE(Shown("Content/Presentation/PowerUpsWon"));
    PlayTheBoxPage();
    EXPECT_TRUE(m_view->BoxPrize()->GetAnimator()->GetBool("lose"));
    EXPECT_FALSE(m_view->BoxPrize()->GetAnimator()->GetBool("win"));
    EXPECT_EQ(Alpha("Content/Result/Lose"), 1.0f);
    EXPECT_TRUE(Shown("Content/PlayAgain"));
    // Playing again is offered after a loss too, but there is no money to claim.
    EXPECT_FALSE(Shown("Content/Claim"));
}

TEST_F(ZVKResultGameViewTest, WithoutTicketsTheFirstPageOffersPlayAgainAndKeepsBack) {
    Open();
    Answer(Result({{"dudid", 20}, {"prize", 3}}));
    EXPECT_EQ(Text("Content/Presentation/MoneyWon"), "3 €");
    // With no tickets there is no box page to go to, so next is hidden and the closing buttons
    // appear on the first page.
    EXPECT_FALSE(Shown("Content/Presentation/Next"));
    EXPECT_TRUE(Shown("Content/PlayAgain"));
    EXPECT_TRUE(Shown("Content/Back"));
    Click(At("Content/Back"));
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Home"});
    // From here the home does not send the player back to a result already taken.
    EXPECT_EQ(m_navigator.LastFrom(), frame::NavigateFrom::Tournament);
    // Leaving through back also reports the notice as read, and that is the last request sent.
    EXPECT_EQ(m_calls->m_sent.back(), "LoserPrizeNotificationRead");
}

TEST_F(ZVKResultGameViewTest, NoPendingResultLeadsHome) {
    Open();
    test::ScriptedCalls::Take(m_calls->m_pendingResult).first(std::nullopt);
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Home"});
    EXPECT_EQ(m_navigator.LastFrom(), frame::NavigateFrom::Tournament);
}

TEST_F(ZVKResultGameViewTest, AFailedResultTellsThePlayerAndItsButtonLeadsHome) {
    // Captures the error that this test provokes, so that its text can be checked at the end.
    engine::LogCapture expectedErrors;
    Open();
    test::ScriptedCalls::Take(m_calls->m_pendingResult).second(R"({"error":"broken"})");
    m_runtime.Step();
    // The assertion guards the GetChild(0) below. Nothing has been opened at this point: only the
    // pop-up's button leads home.
    ASSERT_EQ(m_popUpCanvas->ChildCount(), 1u);
    SceneObject& panel = m_popUpCanvas->GetChild(0);
    EXPECT_EQ(FindIn(panel, "Window/Title").GetComponent<engine::ui::Label>()->Text(), "Oops!");
    Click(FindIn(panel, "Window/Buttons/TextButton"));
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Home"});
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "could not be fetched"));
}

// The wait for the re-send is no failure: nothing is told and nothing is logged as an error.
TEST_F(ZVKResultGameViewTest, ATimedOutResultWaitsForTheGatewaysNextAnswer) {
    const engine::LogCapture log;
    Open();
    // The text of the failure decides the outcome: "timeout" means waiting quietly, while "broken"
    // in the test above brings up the pop-up.
    test::ScriptedCalls::Take(m_calls->m_pendingResult).second(R"({"error":"timeout"})");
    m_runtime.Step();
    EXPECT_EQ(m_popUpCanvas->ChildCount(), 0u);
    EXPECT_TRUE(m_navigator.Opened().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Log, "timed out and is asked again"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "could not be fetched"));
}

TEST_F(ZVKResultGameViewTest, FailedAccessoriesStillSpinAnUndressedPimboIn) {
    engine::LogCapture expectedErrors;
    Open();
    // The two answers are given by hand because Answer would deliver the accessories successfully.
    test::ScriptedCalls::Take(m_calls->m_pendingResult).first(Result({{"prize", 1}}));
    test::ScriptedCalls::Take(m_calls->m_dressedAccessories).second("no accessories");
    StepSeconds(2.5f);
    EXPECT_NE(m_view->ShownPimbo(), nullptr);
    // All three slots are empty, yet the outfit is still requested, and the page goes on to fade
    // in as usual.
    EXPECT_EQ(m_calls->m_sent.back(), "LoadOutfit - - -");
    EXPECT_EQ(Alpha("Content/Presentation"), 1.0f);
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "the dressed accessories could not be fetched"));
}

// Where play again and claim lead for a prize, and whether they first ask about the rate prompt.
struct RateCase {
    std::string_view m_name;
    // The threshold for asking is 0.2 inclusive: 0.19 leads on at once and 0.2 asks first.
    float m_prize;
    std::string_view m_button;
    // The rate question's answer: true, false or a failure; ignored when it is not asked.
    std::string_view m_answer;
    // Whether the click must send the rate request. If not, the row expects the navigation to
    // follow from the click alone.
    bool m_asked;
    std::vector<std::string> m_opened;
    bool m_promptShown;
};

class ZVKResultGameRateTest : public ZVKResultGameViewTest, public testing::WithParamInterface<RateCase> {};

TEST_P(ZVKResultGameRateTest, LeadsOnOrShowsThePrompt) {
    const RateCase& row = GetParam();
    engine::LogCapture expectedErrors;
    Open();
    // The result carries no tickets, so the button can be clicked on the first page without
    // playing the box page.
    Answer(Result({{"prize", row.m_prize}}));
    Click(At(row.m_button));
    // Taken right after the click, so a request that is missing or sent twice ends the test before
    // an answer is given.
    ASSERT_EQ(m_calls->m_rateUsWon.size(), row.m_asked ? 1u : 0u);
    if (row.m_asked) {
        m_calls->AnswerRateUsWon(row.m_answer);
        m_runtime.Step();
    }
    EXPECT_EQ(m_navigator.Opened(), row.m_opened);
    EXPECT_EQ(m_view->Object().GetComponentInChildren<home::RateAppViewPart>(engine::IncludeInactive::Yes) != nullptr,
              row.m_promptShown);
    // Rows that never ask have an empty answer, so they also check that no such error is logged.
    EXPECT_EQ(expectedErrors.Contains(engine::LogLevel::Error, "the rate question failed"), row.m_answer == "fail");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ZVKResultGameRateTest,
    testing::Values(
        RateCase{"BelowTwentyCentsPlaysAgainAtOnce", 0.19f, "Content/PlayAgain", "", false, {"TournamentIntro"}, false},
        RateCase{"TwentyCentsAsksAndShowsThePrompt", 0.2f, "Content/PlayAgain", "true", true, {}, true},
        RateCase{"ANoPlaysAgain", 0.2f, "Content/PlayAgain", "false", true, {"TournamentIntro"}, false},
        RateCase{"AFailedQuestionPlaysAgain", 0.2f, "Content/PlayAgain", "fail", true, {"TournamentIntro"}, false}),
    [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(ZVKResultGameViewTest, ClaimingAWinLeadsToTheWalletOnceTheRevealShowsIt) {
    Open();
    // A single ticket is enough to send the screen through the box page, where claim stays hidden
    // until after the reveal.
    Answer(Result({{"ticketsNumber", {{"bronze", 1}}}, {"prize", 5}}));
    PlayTheBoxPage();
    Click(At("Content/Claim"));
    // A prize of 5 is above the asking threshold, so the wallet opens only after this no.
    test::ScriptedCalls::Take(m_calls->m_rateUsWon).first(false);
    EXPECT_EQ(m_navigator.Opened(), std::vector<std::string>{"Wallet"});
    // The wallet is told that the player comes from Home, whereas the back button passes
    // Tournament to the home screen.
    EXPECT_EQ(m_navigator.LastWalletFrom(), frame::NavigateFrom::Home);
    EXPECT_EQ(m_analytics.Lines().back(),
              R"(analytics: event category="ResultadosGanador" action="TapDameMoneyPantGanador" value=0)");
}

TEST_F(ZVKResultGameViewTest, AnAnswerAfterTheScreenWentIsDropped) {
    Open();
    engine::Destroy(m_view->Object());
    m_runtime.Step();
    // The view must really be gone before the answer is given, otherwise the test would prove
    // nothing.
    ASSERT_TRUE(m_viewHandle == nullptr);
    // The callback outlives the view because m_calls holds it. Running it now must do no harm, and
    // the empty accessories list shows that it started no follow-up request.
    test::ScriptedCalls::Take(m_calls->m_pendingResult).first(Result({{"prize", 1}}));
    EXPECT_TRUE(m_calls->m_dressedAccessories.empty());
}

} // namespace
} // namespace tournament
