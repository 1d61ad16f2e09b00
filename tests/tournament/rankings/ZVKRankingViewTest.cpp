// The rankings screen over its shipped templates, with scripted backend answers.
#include "tournament/rankings/ZVKRankingView.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "frame/application/ZVKApplicationConfiguration.h"
#include "home/widgets/AvatarUIComponent.h"
#include "home/widgets/HomeWidgets.h"
#include "tests/frame/analytics/InstalledAnalytics.h"
#include "tests/frame/application/FakeApplicationServices.h"
#include "tests/frame/navigation/NavigatorStub.h"
#include "tests/tournament/support/TournamentPartScene.h"
#include "tests/tournament/support/TournamentServiceFakes.h"
#include "tournament/TournamentScreens.h"
#include "tournament/rankings/RankingComponents.h"

namespace tournament {
namespace {

using engine::SceneObject;
using engine::json::Json;

constexpr std::string_view TEMPLATE_PATH{"Presentation/Views/RankingUIView"};
// The same id is used for the logged player, for the own participation and for an own row in the
// list, so the screen can tell whether the player is listed.
constexpr std::string_view ME{"p-me"};

// A ranking row of the answer: player id, user name, whether the terms are accepted, prize, league and
// its tickets.
Json Row(std::string_view a_id, std::string_view a_name, bool a_terms, float a_prize, int a_league = 0,
         int a_tickets = 0, bool a_itsMe = false) {
    // The order follows the league numbers, so league 2 writes its tickets under "gold".
    static constexpr std::array<std::string_view, 5> leagues{"bronze", "silver", "gold", "platinum", "diamond"};
    Json tickets = Json::object();
    // A league outside 0 to 4 leaves the tickets object empty, which also keeps the index within
    // the array. ARowOutsideTheLeagues relies on this with league 7.
    if (a_league >= 0 && a_league < 5) tickets[std::string(leagues[static_cast<std::size_t>(a_league)])] = a_tickets;
    return Json{
        {"prize", a_prize},
        {"ticketsNumber", tickets},
        {"league", a_league},
        {"itsMe", a_itsMe},
        {"player",
         {{"playerId", a_id}, {"userName", a_name}, {"uploadIdThumb", ""}, {"isUpToDateTermsOfService", a_terms}}}};
}

backend::RankingDTO Ranking(std::vector<Json> a_rows, float a_ownPrize = 0.0f) {
    backend::RankingDTO ranking;
    // Built through the JSON reader, so the tests also cover how the answer's fields are mapped.
    // The own participation is always sent, in league 1 with 3 tickets, even if the player is not
    // among the rows.
    engine::json::FromJson(
        Json{{"participations", a_rows}, {"playerParticipation", Row(ME, "me", true, a_ownPrize, 1, 3)}}, ranking);
    return ranking;
}

backend::ConscienceRankingDTO Donations() {
    backend::ConscienceRankingDTO donations;
    // The extra pair of braces makes "players" an array with one object in it. Donated and won
    // differ, 12.5 against 40, so a swap of the two would show.
    engine::json::FromJson(Json{{"players",
                                 {{{"playerId", "p-ann"},
                                   {"userName", "ann"},
                                   {"moneyDonated", 12.5},
                                   {"moneyWon", 40},
                                   {"isUpToDateTermsOfService", true}}}}},
                           donations);
    return donations;
}

// Opens the rankings screen over scripted calls. Requests wait in m_calls until a test answers
// them, so the loading state can be checked, and m_record notes the calls made to the
// authentication manager.
class ZVKRankingViewTest : public test::TournamentPartScene {
protected:
    ZVKRankingViewTest() {
        // Widgets, ranking components and screens all have to be registered before Open
        // instantiates the template.
        home::RegisterHomeWidgets();
        RegisterRankingComponents();
        RegisterTournamentScreens();
        frame::ZVKApplicationConfiguration::SetNavigator(&m_navigator);
        backend::AuthenticatedPlayer me;
        engine::json::FromJson(Json{{"playerId", ME}, {"userName", "me"}}, me);
        // The logged player must be in place before Open, since the view model is given this
        // authentication manager.
        m_authentication.m_logged = me;
    }
    // The configuration holds a plain pointer to m_navigator, a member of this fixture. Without
    // the reset it would dangle into the next test.
    ~ZVKRankingViewTest() override { frame::ZVKApplicationConfiguration::SetNavigator(nullptr); }

    ZVKRankingView& Open(frame::NavigateFrom a_from = frame::NavigateFrom::Home) {
        // The section is Now, so opening the screen at once asks for the running tournament's
        // ranking. Every model shares m_calls, which keeps the sent requests in one list.
        auto model = std::make_unique<ZVKRankingViewModel>(
            a_from, m_navigator, std::make_shared<test::ScriptedTapperGateway>(m_calls),
            std::make_unique<test::FailingMediaManager>(), m_authentication, RankingViewSection::Now);
        m_view = &OpenScreen<ZVKRankingView>(TEMPLATE_PATH, std::move(model));
        return *m_view;
    }
    void AnswerNow(const backend::RankingDTO& a_ranking) {
        // Of the stored pair, first is the success callback and second the failure one. The
        // request must already have been sent, by opening the screen or by a refresh. The step
        // afterwards lets the scene settle before anything is read.
        test::ScriptedCalls::Take(m_calls->m_activeRanking).first(a_ranking);
        m_runtime.Step();
    }
    void Arrow(std::string_view a_which) { Click(At("Header/" + std::string(a_which))); }

    // Searches below m_view, so Open must have been called first.
    [[nodiscard]] SceneObject& At(std::string_view a_path) { return FindIn(m_view->Object(), a_path); }
    [[nodiscard]] std::string Text(std::string_view a_path) {
        return At(a_path).GetComponent<engine::ui::Label>()->Text();
    }
    // Looks at the whole chain of parents, so an element inside a hidden container counts as not
    // shown. Checks on a cell's own panel use ActiveSelf instead.
    [[nodiscard]] bool Shown(std::string_view a_path) { return At(a_path).ActiveInHierarchy(); }
    // Entries 0 to 2 are the podium places and the list begins at index 3, which shows position 4.
    // The cast is dereferenced unchecked, so the index must belong to a list cell.
    [[nodiscard]] ZVKMonoRankingElement& ListCell(std::size_t a_index) {
        return *dynamic_cast<ZVKMonoRankingElement*>(m_view->RankingEntries().at(a_index).Get());
    }
    [[nodiscard]] static std::string CellText(const ZVKMonoRankingCellBase& a_cell, std::string_view a_path) {
        return FindIn(a_cell.Object(), a_path).GetComponent<engine::ui::Label>()->Text();
    }

    frame::test::Record m_record;
    frame::test::NavigatorStub m_navigator;
    // Keeps a reference to m_record and reaches m_navigator through the lambda, so it is declared
    // after both.
    frame::test::FakeAuthenticationManager m_authentication{m_record,
                                                            [this]() -> frame::INavigator& { return m_navigator; }};
    frame::test::InstalledAnalytics m_analytics;
    std::shared_ptr<test::ScriptedCalls> m_calls{std::make_shared<test::ScriptedCalls>()};
    ZVKRankingView* m_view{};
};

TEST_F(ZVKRankingViewTest, OpensOnTheRunningTournamentWithItsTitleAndTheLeaguesHeader) {
    Open();
    EXPECT_EQ(m_calls->m_sent, std::vector<std::string>{"GetActiveTapperRanking"});
    EXPECT_EQ(Text("Header/Title"), "Today's tournament");
    EXPECT_TRUE(Shown("Loading"));
    // League 2 on the first row is what puts "Gold" in the header. The own participation is in
    // league 1, so the title is seen to come from the row and not from the player.
    AnswerNow(Ranking({Row("p-ann", "ann", true, 50, 2, 7)}));
    EXPECT_FALSE(Shown("Loading"));
    EXPECT_EQ(Text("Header/League"), "Gold") << "Tournament_AttackSection_Ligue03 for the first row's gold";
    EXPECT_EQ(m_analytics.Lines().front(), R"(analytics: event category="Ranking" action="VisualiRanking" value=0)");
}

TEST_F(ZVKRankingViewTest, ArrowsCycleTheSectionsAndACachedSectionSendsNothing) {
    Open();
    // An empty answer is still an answer: the section counts as loaded, the arrows work again and
    // it is not asked for a second time.
    AnswerNow(Ranking({}));
    Arrow("Left");
    EXPECT_EQ(Text("Header/Title"), "Donations") << "left of Now";
    // Each new section has to be answered before the next arrow, because arrows are dropped while
    // a section loads.
    test::ScriptedCalls::Take(m_calls->m_conscienceRanking).first(Donations());
    m_runtime.Step();
    Arrow("Right");
    EXPECT_EQ(Text("Header/Title"), "Today's tournament") << "right of Donations";
    Arrow("Right");
    EXPECT_EQ(Text("Header/Title"), "Last tournament");
    test::ScriptedCalls::Take(m_calls->m_lastRanking).first(Ranking({}));
    m_runtime.Step();
    // Goes from the last tournament back to the running one and forward again. Both are cached by
    // now, so the list of requests must not grow beyond three.
    Arrow("Left");
    Arrow("Right");
    EXPECT_EQ(m_calls->m_sent,
              (std::vector<std::string>{"GetActiveTapperRanking", "GetConscienceRanking", "GetLastTapperRanking"}))
        << "each section was asked once";
}

TEST_F(ZVKRankingViewTest, AnArrowWhileASectionLoadsIsDropped) {
    Open();
    // The running tournament has not been answered yet, so the press changes neither the title nor
    // the list of requests. It is not replayed later either.
    Arrow("Right");
    EXPECT_EQ(Text("Header/Title"), "Today's tournament");
    EXPECT_EQ(m_calls->m_sent, std::vector<std::string>{"GetActiveTapperRanking"});
}

TEST_F(ZVKRankingViewTest, NoRunningTournamentEndsOnTheLastOne) {
    Open();
    // Only this error code moves the screen on to the last tournament, with a request of its own.
    // Any other code leaves it where it is, as the next test shows.
    test::ScriptedCalls::Take(m_calls->m_activeRanking)
        .second(backend::ZVKException("NoActiveTapper", backend::ZVKError::NoActiveTapper, nullptr));
    EXPECT_EQ(Text("Header/Title"), "Last tournament");
    EXPECT_EQ(m_calls->m_sent.back(), "GetLastTapperRanking");
}

TEST_F(ZVKRankingViewTest, AnyOtherFailureOfTheRunningTournamentEmptiesTheListAndHidesTheOverlay) {
    // Set up before the failure is delivered, because the error line is written while the callback
    // runs.
    engine::LogCapture expectedErrors;
    Open();
    test::ScriptedCalls::Take(m_calls->m_activeRanking)
        .second(backend::ZVKException("Unexpected", backend::ZVKError::Unexpected, nullptr));
    m_runtime.Step();
    EXPECT_FALSE(Shown("Loading"));
    EXPECT_TRUE(Shown("EmptyText"));
    EXPECT_EQ(Text("Header/League"), "");
    // A failure has to release the loading lock as well as hide the overlay. Otherwise this arrow
    // would be dropped and the player would be stuck on an empty section.
    Arrow("Right");
    EXPECT_EQ(m_calls->m_sent.back(), "GetLastTapperRanking") << "the arrows work again";
    EXPECT_TRUE(expectedErrors.Contains(engine::LogLevel::Error, "the running tournament's ranking failed"));
}

TEST_F(ZVKRankingViewTest, OneRowFillsOnlyTheFirstPlaceAndNoneShowsTheEmptyText) {
    Open();
    AnswerNow(Ranking({Row("p-ann", "ann", true, 50)}));
    EXPECT_TRUE(Shown("Podium/Place1"));
    EXPECT_FALSE(Shown("Podium/Place2"));
    EXPECT_FALSE(Shown("Podium/Place3"));
    EXPECT_EQ(Text("Podium/Place1/Name"), "ann");
    EXPECT_EQ(Text("Podium/Place1/Price"), "50 €");
    EXPECT_FALSE(Shown("EmptyText"));

    // On the running section a finished tournament causes a fresh request, which AnswerNow then
    // takes. The empty answer must clear the podium and the league left over from the first one.
    m_view->ReactToFinishedTapperArrival("tapper-1");
    AnswerNow(Ranking({}));
    EXPECT_TRUE(Shown("EmptyText"));
    EXPECT_FALSE(Shown("Podium/Place1"));
    EXPECT_EQ(Text("Header/League"), "");
}

TEST_F(ZVKRankingViewTest, ListRowsOfTheRunningTournamentShowTheWonTextButThePanelOnlyForAPrize) {
    Open();
    // Three rows fill the podium, so the fourth and fifth become list cells. They differ in prize,
    // 2.5 against 0, which decides whether the won panel is active.
    AnswerNow(Ranking({Row("p-1", "a", true, 50), Row("p-2", "b", true, 30), Row("p-3", "c", true, 20),
                       Row("p-4", "d", true, 2.5f, 0, 9), Row("p-5", "e", true, 0)}));
    const ZVKMonoRankingElement& paid = ListCell(3);
    const ZVKMonoRankingElement& unpaid = ListCell(4);
    EXPECT_EQ(CellText(paid, "WonPanel/WonText"), "Playing for 2.50 €");
    // The text is written even though its panel is hidden, and a whole amount has no decimals: 0
    // gives "0 €" while 2.5 gives "2.50 €".
    EXPECT_EQ(CellText(unpaid, "WonPanel/WonText"), "Playing for 0 €");
    EXPECT_TRUE(FindIn(paid.Object(), "WonPanel").ActiveSelf());
    EXPECT_FALSE(FindIn(unpaid.Object(), "WonPanel").ActiveSelf());
    // A row with the panel is 70 units higher than one without, so the layout must follow the
    // prize too.
    EXPECT_EQ(paid.Object().GetComponent<engine::ui::LayoutElement>()->MinHeight(), 210.0f);
    EXPECT_EQ(unpaid.Object().GetComponent<engine::ui::LayoutElement>()->MinHeight(), 140.0f);
    EXPECT_EQ(CellText(paid, "Content/PositionContainer/Position"), "4");
    EXPECT_EQ(CellText(paid, "Content/Taps"), "9") << "the bronze tickets of a bronze row";
}

TEST_F(ZVKRankingViewTest, ARowOutsideTheLeaguesShowsNoTicketAndNoTickets) {
    Open();
    // League 7 has no name, so Row sends no tickets. The cell must fall back to "0" and to no
    // sprite instead of reading past the leagues.
    AnswerNow(Ranking({Row("p-1", "a", true, 50, 7, 0)}));
    EXPECT_EQ(Text("Podium/Place1/InfoLeft/Info"), "0");
    EXPECT_EQ(At("Podium/Place1/InfoLeft/Tap").GetComponent<engine::ui::Image>()->GetSprite(), nullptr);
}

TEST_F(ZVKRankingViewTest, APlayerWhoDidNotAcceptTheTermsStaysUnknownAndOpensNothing) {
    Open();
    // The name is sent but the terms are not accepted, so the cell must show the neutral "Player"
    // and a tap must not ask for the profile.
    AnswerNow(Ranking({Row("p-1", "secret", false, 50)}));
    EXPECT_EQ(Text("Podium/Place1/Name"), "Player");
    Click(At("Podium/Place1"));
    EXPECT_EQ(At("PanelPublicProfile").ChildCount(), 0u);
    EXPECT_TRUE(m_record.empty()) << "no profile was asked for";
}

TEST_F(ZVKRankingViewTest, TheOwnRowTakesTheOwnStyleAndAReusedCellReturnsToTheOther) {
    Open();
    // The fourth row is the player's own, marked by itsMe and with the terms not accepted. Its
    // name still shows, because the terms only hide other players.
    std::vector<Json> rows{Row("p-1", "a", true, 3), Row("p-2", "b", true, 2), Row("p-3", "c", true, 1),
                           Row(ME, "me", false, 0, 0, 0, true)};
    AnswerNow(Ranking(rows));
    ZVKMonoRankingElement& cell = ListCell(3);
    EXPECT_EQ(CellText(cell, "Content/Name"), "me") << "the own row is public without the terms";
    EXPECT_EQ(cell.ActualStyle(), RankingEntryStyle::Own);
    // Another player takes the place the own row had. The refresh fills the same cell again, so
    // its style has to be set on every fill or the own look would stay on a stranger's row.
    rows[3] = Row("p-4", "d", true, 0);
    m_view->ReactToFinishedTapperArrival("tapper-1");
    AnswerNow(Ranking(rows));
    EXPECT_EQ(&ListCell(3), &cell) << "the cell was reused";
    EXPECT_EQ(cell.ActualStyle(), RankingEntryStyle::Other);
}

// Whether the logged player outside the listed ranking gets a footer, by the prize of their own row.
struct FooterCase {
    std::string_view m_name;
    float m_ownPrize;
    bool m_listed;
    bool m_footer;
};

class ZVKRankingFooterTest : public ZVKRankingViewTest, public testing::WithParamInterface<FooterCase> {};

TEST_P(ZVKRankingFooterTest, ShowsTheFooterOnlyForAnUnlistedPrize) {
    const FooterCase& row = GetParam();
    Open();
    std::vector<Json> rows{Row("p-1", "a", true, 3)};
    // Listed means that the own row is among the participations too, marked by itsMe and with the
    // same prize as the separate own participation.
    if (row.m_listed) rows.push_back(Row(ME, "me", true, row.m_ownPrize, 1, 3, true));
    AnswerNow(Ranking(rows, row.m_ownPrize));
    // Compares presence with the expectation first. Rows without a footer end just below, since
    // the remaining checks read through Footer().
    ASSERT_EQ(m_view->Footer() != nullptr, row.m_footer);
    if (!row.m_footer) return;
    ZVKMonoRankingElement* own = m_view->Footer()->Row();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->ActualStyle(), RankingEntryStyle::OutOfRanking);
    // The answer does not say which place an unlisted player holds, so the position is hidden in
    // the row and in the footer's texts.
    EXPECT_FALSE(FindIn(own->Object(), "Content/PositionContainer").ActiveSelf());
    EXPECT_FALSE(FindIn(own->Object(), "WonPanel").ActiveSelf()) << "a static row shows no won panel";
    EXPECT_FALSE(FindIn(m_view->Footer()->Object(), "Texts/Position").ActiveSelf()) << "the place is unknown";
    EXPECT_EQ(FindIn(m_view->Footer()->Object(), "Texts/Prize").GetComponent<engine::ui::Label>()->Text(),
              "You are playing for 0.50 €");
}

// Each half of the rule fails once: no prize gives no footer, and neither does a prize when the
// player is already in the list. Only an unlisted 0.5 gets one, worded as "0.50 €".
INSTANTIATE_TEST_SUITE_P(Table, ZVKRankingFooterTest,
                         testing::Values(FooterCase{"UnlistedWithoutPrize", 0.0f, false, false},
                                         FooterCase{"UnlistedWithHalfAEuro", 0.5f, false, true},
                                         FooterCase{"ListedWithAPrize", 0.5f, true, false}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

TEST_F(ZVKRankingViewTest, DonationRowsShowTheMoneyDonated) {
    Open();
    AnswerNow(Ranking({}));
    Arrow("Left");
    test::ScriptedCalls::Take(m_calls->m_conscienceRanking).first(Donations());
    m_runtime.Step();
    // In this section the info field holds the money donated in place of tickets, and the price
    // field the money won. The league header stays empty, as donations have none.
    EXPECT_EQ(Text("Podium/Place1/InfoLeft/Info"), "12.5€");
    EXPECT_EQ(Text("Podium/Place1/Price"), "40 €");
    EXPECT_EQ(Text("Header/League"), "");
}

TEST_F(ZVKRankingViewTest, ARefreshOnTheDonationsAsksNothingUntilTheTournamentsAreVisited) {
    Open();
    AnswerNow(Ranking({}));
    Arrow("Left");
    test::ScriptedCalls::Take(m_calls->m_conscienceRanking).first(Donations());
    m_runtime.Step();
    // The news concerns the tournaments and not the donations on screen, so nothing is sent yet
    // and the count stays at two. The cached running section is only marked, and the arrow back to
    // it asks again.
    m_view->ReactToActivatedTapperArrival("tapper-2");
    EXPECT_EQ(m_calls->m_sent.size(), 2u);
    Arrow("Right");
    EXPECT_EQ(m_calls->m_sent.back(), "GetActiveTapperRanking") << "Now was marked stale";
}

TEST_F(ZVKRankingViewTest, TappingAPublicRowOpensItsProfileAndAskForItOnceAtATime) {
    Open();
    AnswerNow(Ranking({Row("p-ann", "ann", true, 50)}));
    Click(At("Podium/Place1"));
    ASSERT_EQ(At("PanelPublicProfile").ChildCount(), 1u);
    // The profile is already open and its request has no answer yet, so a second tap must add
    // neither another panel nor another request.
    Click(At("Podium/Place1"));
    EXPECT_EQ(m_record, std::vector<std::string>{"auth.GetOtherPlayer"}) << "the first request is still in flight";
}

// The error panel of a failed profile request names a removed player only for that error.
struct ProfileFailureCase {
    // The JSON error text handed to the cell and the line the error panel should show for it.
    std::string_view m_name;
    std::string_view m_errors;
    std::string_view m_line;
};

class ZVKRankingProfileFailureTest : public ZVKRankingViewTest,
                                     public testing::WithParamInterface<ProfileFailureCase> {};

TEST_P(ZVKRankingProfileFailureTest, ShowsTheErrorPanel) {
    const ProfileFailureCase& row = GetParam();
    Open();
    AnswerNow(Ranking({Row("p-ann", "ann", true, 50)}));
    Click(At("Podium/Place1"));
    ZVKMonoRankingCellBase& place = *m_view->RankingEntries().front().Get();
    // Plays the failed answer by calling the cell directly, with no player and the error text,
    // because the fake authentication manager has only recorded the request.
    place.OnOtherPlayerReceived(nullptr, std::string(row.m_errors));
    m_runtime.Step();
    SceneObject& anchor = At("PanelPublicProfile");
    // One child, not two: the error panel must take the place of the profile opened by the tap and
    // not lie on top of it.
    ASSERT_EQ(anchor.ChildCount(), 1u) << "the panel replaced the profile";
    SceneObject& panel = anchor.GetChild(0);
    EXPECT_EQ(FindIn(panel, "Window/Title").GetComponent<engine::ui::Label>()->Text(), "Oops!");
    // The panel writes the row's name in capitals, so "ann" becomes "ANN".
    EXPECT_EQ(FindIn(panel, "Window/Desc0").GetComponent<engine::ui::Label>()->Text(), "ANN");
    EXPECT_EQ(FindIn(panel, "Window/Desc1").GetComponent<engine::ui::Label>()->Text(), row.m_line);
}

// The code inside the JSON selects the line, so the text has to be parsed and not shown as it
// came.
INSTANTIATE_TEST_SUITE_P(Table, ZVKRankingProfileFailureTest,
                         testing::Values(ProfileFailureCase{"RemovedPlayer", R"({"error":{"code":"UserDoesntExists"}})",
                                                            "This player is no longer in Pimbo."}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

// Where back leads, by the origin the screen was opened with.
TEST_F(ZVKRankingViewTest, BackLeadsHomeFromEveryOriginButUndefined) {
    for (const auto& [from, opened] : {std::pair{frame::NavigateFrom::Home, std::vector<std::string>{"Home"}},
                                       std::pair{frame::NavigateFrom::House, std::vector<std::string>{"Home"}},
                                       std::pair{frame::NavigateFrom::Undefined, std::vector<std::string>{}}}) {
        // The navigator is shared by all the rounds, so without the reset the second origin would
        // also see the "Home" opened by the first.
        m_navigator.Reset();
        ZVKRankingView& view = Open(from);
        view.BackButtonAction();
        EXPECT_EQ(m_navigator.Opened(), opened) << static_cast<int>(from);
        // Each round opens a new screen, so the old one is destroyed and the scene stepped before
        // the next Open replaces m_view.
        engine::Destroy(view.Object());
        m_runtime.Step();
    }
}

} // namespace
} // namespace tournament
