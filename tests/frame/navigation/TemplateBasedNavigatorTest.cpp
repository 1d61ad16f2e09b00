/*
 * Drives a TemplateBasedNavigator through its route calls and compares what happened, in order,
 * with an expected list of text entries. Three routes get recording screens as templates, and the
 * clones the navigator makes of them write their hooks into the same record that the fixture's
 * services write to, so the order across screens, analytics and AR is visible. Most tests open a
 * screen, empty the record, navigate again and then read the record or the active view. Stepping
 * the runtime ends the frame, which is when a replaced screen is disposed. The last part checks
 * the guard of the tournament intro as a table of cases.
 */
#include "frame/navigation/TemplateBasedNavigator.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account/login/ZVKLoginViewModel.h"
#include "backend/dto/tapper/HomeViewDTO.h"
#include "backend/dto/tapper/PreviewTapperDTO.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "frame/mvvm/ZVKPlainView.h"
#include "frame/navigation/IRecoverableView.h"
#include "services/ar/ARCameraComponent.h"
#include "tapgame/games/ClassicGameModel.h"
#include "tapgame/pimbo/PimboOutfit.h"
#include "tapgame/powerups/PowerUpGroup.h"
#include "tests/frame/navigation/NavigatorFixture.h"
#include "tournament/rankings/ZVKRankingViewModel.h"

namespace frame {
namespace {

using test::Record;

// A screen that writes its hooks into the test's record, named by its object.
template <typename TModel, ScreenCamera Camera = ScreenCamera::None>
class RecordingView final : public engine::CopyableComponent<RecordingView<TModel, Camera>, ZVKViewBase<TModel>> {
public:
    // Static because the navigator makes the screens itself from templates, so a test has no
    // instance to hand the record to. Every instantiation of the class template has its own
    // pointer, and it must be set before the first hook runs, since Write dereferences it
    // unchecked.
    inline static Record* s_record{};

    // The answer decides which AR entry a navigation leaves in the record: no config gives "AR
    // sleep", and a config that allows rotation gives "AR restart rotating".
    [[nodiscard]] std::optional<ARViewConfig> ARView() const override {
        if constexpr (Camera == ScreenCamera::None)
            return std::nullopt;
        else {
            ARViewConfig config;
            config.SetAllowRotate(true);
            return config;
        }
    }
    void BackButtonAction() override {}
    using ZVKViewBase<TModel>::Model;

protected:
    void OnConstruct() override { Write("constructed"); }
    void ExtendedDispose() override { Write("disposed"); }
    void ExtendedOnEnable() override { Write("enabled"); }
    void ExtendedOnDisable() override { Write("disabled"); }

private:
    // The object is the clone and not the template, so entries read like "LoginUIView(Clone)
    // enabled".
    void Write(const std::string& a_what) { s_record->push_back(this->Object().Name() + " " + a_what); }
};

// A login screen that can bring itself up to date.
class RecoverableLoginView final
    : public engine::CopyableComponent<RecoverableLoginView, ZVKViewBase<account::ZVKLoginViewModel>>,
      public IRecoverableView {
public:
    // Counts across all instances and outlives a single test, so a test that reads it sets it to
    // zero first.
    inline static int s_recoveries{};
    [[nodiscard]] std::optional<ARViewConfig> ARView() const override { return std::nullopt; }
    void BackButtonAction() override {}
    void Recovery() override { ++s_recoveries; }
};

using LoginView = RecordingView<account::ZVKLoginViewModel>;
using RankingView = RecordingView<tournament::ZVKRankingViewModel>;
using ClassicView = RecordingView<tapgame::ClassicGameModel, ScreenCamera::AR>;

// Prepares the recording screens for every test. A new fixture object is made for each test, so
// the static record pointers are set again each time to that test's own list.
class TemplateBasedNavigatorTest : public test::NavigatorFixture {
protected:
    TemplateBasedNavigatorTest() {
        // One shared list for all three screen types keeps their entries in a single sequence.
        // This comes before any navigation, as a clone writes as soon as it is enabled.
        LoginView::s_record = RankingView::s_record = ClassicView::s_record = &m_events;
        AddScreen<LoginView>("Login");
        AddScreen<RankingView>("Ranking");
        AddScreen<ClassicView>("Game-Classic");
    }

    // Replaces the route's template file with a recording screen.
    template <typename View> static void AddScreen(const std::string& a_route) {
        // The path has to match what the navigator looks up for the route: "Ranking" becomes
        // "Presentation/Views/RankingUIView". Adding a second template under the same path takes
        // the place of the first, which later tests use to swap a screen.
        auto root = std::make_unique<engine::SceneObject>(a_route + "UIView");
        root->AddComponent<View>();
        engine::Resources::Add(
            std::make_shared<engine::Template>("Presentation/Views/" + a_route + "UIView", std::move(root)));
    }

    // Login open and the frame over, the record emptied.
    void StartOnLogin() {
        m_navigator.Login();
        // Ends the frame before the record is emptied, so nothing left over from opening Login can
        // show up in the entries a test compares.
        m_runtime.Step();
        m_events.clear();
    }
};

// Builds a home state with a current tournament. Only the id, the status and the dressed flag
// vary, as the intro guard's cases differ in nothing else of it.
backend::HomeViewDTO HomeWith(std::string a_tapperId, int a_status, bool a_dressed) {
    backend::HomeViewDTO home;
    home.UpdateCurrentTapper(
        backend::PreviewTapperDTO(std::move(a_tapperId), 1000, 0, 0, 0.0F, a_status, a_dressed, 0));
    return home;
}

TEST_F(TemplateBasedNavigatorTest, ANavigationRunsInItsOrderAndDisposesTheOldScreenAtTheEndOfTheFrame) {
    StartOnLogin();
    // A Ref compares equal to null once its object is destroyed, so the old screen can still be
    // asked about after the navigation, where a raw pointer could not.
    const engine::Ref<ZVKViewBase<>> login(m_navigator.ActiveView());

    m_navigator.Ranking(NavigateFrom::Home);

    // The collaborators the model is built with come between the report and the model; their order is
    // the route table's concern.
    std::erase_if(m_events, [](const std::string& a_entry) { return a_entry.starts_with("new "); });
    // The new screen is enabled twice: the clone comes up enabled, is switched off while it is
    // constructed with its model, and is then switched on again. The change of screen is announced
    // before that construction, so a listener hears of a screen that is not constructed yet.
    EXPECT_EQ(m_events, (Record{"screen view Ranking", "event Ranking VisualiRanking", "LoginUIView(Clone) disabled",
                                "RankingUIView(Clone) enabled", "screen changed Ranking", "AR sleep",
                                "RankingUIView(Clone) disabled", "RankingUIView(Clone) constructed",
                                "RankingUIView(Clone) enabled"}));
    EXPECT_EQ(login, nullptr) << "the old screen reads as destroyed at once";
    m_events.clear();

    // Disposal waits for the end of the frame although the Ref already reads as null, so the entry
    // appears only after this step.
    m_runtime.Step();
    EXPECT_EQ(m_events, (Record{"LoginUIView(Clone) disposed"}));
    EXPECT_EQ(m_navigator.ActiveRoute(), "Ranking");
    EXPECT_EQ(m_navigator.ActiveSceneName(), "RankingUIView(Clone)");
}

TEST_F(TemplateBasedNavigatorTest, TheSameRouteWithoutReloadOnlyReportsTheScreenView) {
    m_navigator.Ranking(NavigateFrom::Home);
    const ZVKViewBase<>* ranking = m_navigator.ActiveView();
    m_events.clear();

    // Only the origin differs from the first call. The route is the same, and a different origin
    // alone does not make it load again.
    m_navigator.Ranking(NavigateFrom::Profile);
    m_runtime.Step();

    EXPECT_EQ(m_events, (Record{"screen view Ranking"})) << "no model is built, so it neither sends nor subscribes";
    EXPECT_EQ(m_navigator.ActiveView(), ranking);
}

TEST_F(TemplateBasedNavigatorTest, AReloadingRouteBuildsTheScreenAgain) {
    m_navigator.Home(NavigateFrom::Undefined);
    const engine::Ref<ZVKViewBase<>> first(m_navigator.ActiveView());
    m_events.clear();

    m_navigator.Home(NavigateFrom::Ranking);

    // No frame has been stepped since the second call, so the first home already reads as
    // destroyed within the navigation itself.
    EXPECT_EQ(first, nullptr);
    ASSERT_NE(m_navigator.ActiveView(), nullptr);
    // Only the two ends of the record are pinned: the report comes first and the AR settings come
    // last. What lies between belongs to building the home's model.
    EXPECT_EQ(m_events.front(), "screen view Home");
    EXPECT_EQ(m_events.back(), "AR restart") << "the home asks for a config with every flag false";
}

TEST_F(TemplateBasedNavigatorTest, AMissingTemplateKeepsTheScreenAndRaisesNothing) {
    StartOnLogin();
    const ZVKViewBase<>* login = m_navigator.ActiveView();
    // Setting the root also drops the templates the constructor added, which is how Ranking comes
    // to be missing. Login is then added again, so Ranking is the only one of the two that cannot
    // be found.
    engine::Resources::SetRoot({});
    AddScreen<LoginView>("Login");
    const engine::LogCapture log;

    m_navigator.Ranking(NavigateFrom::Home);
    m_runtime.Step();

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Not found: Presentation/Views/RankingUIView"));
    // The screen view is reported before the template is looked up, so a navigation that fails
    // still leaves this one entry. The step above would also have brought out a late disposal of
    // Login.
    EXPECT_EQ(m_events, (Record{"screen view Ranking"})) << "no model, no event, the old screen stays untouched";
    EXPECT_EQ(m_navigator.ActiveView(), login);
    EXPECT_TRUE(login->Object().ActiveSelf());
}

TEST_F(TemplateBasedNavigatorTest, ATemplateWithoutTheRoutesViewKeepsTheScreen) {
    StartOnLogin();
    const ZVKViewBase<>* login = m_navigator.ActiveView();
    // The template is found this time, but its view is built for the login model and so does not
    // match the model type Ranking needs.
    AddScreen<LoginView>("Ranking");
    const engine::LogCapture log;

    m_navigator.Ranking(NavigateFrom::Home);

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no view for the model of \"Ranking\""));
    EXPECT_EQ(m_navigator.ActiveView(), login);
}

TEST_F(TemplateBasedNavigatorTest, ANavigationAskedForDuringAnotherRunsWhenItHasFinished) {
    class Redirect {
    public:
        explicit Redirect(TemplateBasedNavigator& a_navigator) : m_navigator(a_navigator) {}
        void OnScreen(const LoadedScene*, const LoadedScene& a_current) {
            // Runs inside Login's own navigation, when the screen has been announced but not yet
            // constructed, so the request has to wait its turn. The route check keeps the later
            // change to Ranking from asking again.
            if (a_current.Route() == "Login") m_navigator.Ranking(NavigateFrom::Undefined);
        }

    private:
        TemplateBasedNavigator& m_navigator;
    } redirect(m_navigator);
    m_navigator.OnActiveScenceChanged().Add(
        engine::Delegate<const LoadedScene*, const LoadedScene&>::Bind<&Redirect::OnScreen>(redirect));

    m_navigator.Login();

    // Gives the index of the entry's first occurrence. An absent entry gives the size of the list,
    // which is greater than every real index: in a list of 12 entries, a missing one compares as
    // 12.
    const auto at = [this](const std::string& a_entry) {
        return std::find(m_events.begin(), m_events.end(), a_entry) - m_events.begin();
    };
    EXPECT_LT(at("LoginUIView(Clone) constructed"), at("screen view Ranking")) << "the Login screen is finished first";
    EXPECT_EQ(m_navigator.ActiveRoute(), "Ranking");
    // The delegate refers to the local redirect, while the navigator belongs to the fixture and
    // outlives the test body, so it is taken off before the redirect goes out of scope.
    m_navigator.OnActiveScenceChanged().Remove(
        engine::Delegate<const LoadedScene*, const LoadedScene&>::Bind<&Redirect::OnScreen>(redirect));
}

TEST_F(TemplateBasedNavigatorTest, AFailingScreenViewReportIsLoggedAndTheScreenStillOpens) {
    // Makes the report for this route fail. It comes first in a navigation, so a failure that
    // escaped would stop the screen from ever opening.
    m_analytics->m_failingView = "Login";
    const engine::LogCapture log;

    m_navigator.Login();

    EXPECT_EQ(m_navigator.ActiveRoute(), "Login");
    EXPECT_TRUE(log.Contains("the analytics client is gone"));
}

TEST_F(TemplateBasedNavigatorTest, AnARScreenRestartsTheRigAndItsModelGetsTheScreensTransform) {
    m_navigator.Classic();

    auto* view = m_navigator.GetComponentFromActiveScene<ClassicView>();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(std::find(m_events.begin(), m_events.end(), "AR restart rotating"), m_events.end());
    // Compares addresses: the model must point at the transform of this very clone, not at a copy
    // or at the template's.
    EXPECT_EQ(view->Model().ViewTransform(), &view->GetTransform());
}

TEST_F(TemplateBasedNavigatorTest, TheFirstARSettingsBuildTheRigFromTheScenesARCameraOnce) {
    engine::SceneObject& camera = m_runtime.ActiveScene().CreateObject("ARCamera");
    camera.SetActive(false); // a template: its hooks do not run
    // Set before the first navigation, because the first AR settings applied are the ones that
    // initialise the rig, even when the screen asks for no camera.
    m_services.m_arCamera = &camera.AddComponent<services::ARCameraComponent>();

    m_navigator.Login();
    m_navigator.Classic();
    m_navigator.Login();

    // Keeps only the AR entries. The first Login gives the initialisation and a sleep, Classic the
    // rotating restart and the second Login another sleep, so three navigations hold one
    // initialisation.
    std::erase_if(m_events, [](const std::string& a_entry) { return !a_entry.starts_with("AR "); });
    EXPECT_EQ(m_events, (Record{"AR initialise ARCamera", "AR sleep", "AR restart rotating", "AR sleep"}));
}

TEST_F(TemplateBasedNavigatorTest, RecoveryAsksOnlyAnActiveScreenThatCanRecover) {
    RecoverableLoginView::s_recoveries = 0;
    AddScreen<RecoverableLoginView>("Login");
    // Has to pass without a screen and without counting; the count of exactly 1 after the next
    // request confirms it.
    m_navigator.RecoveryActiveScene(); // no screen yet

    m_navigator.Login();
    m_navigator.RecoveryActiveScene();
    EXPECT_EQ(RecoverableLoginView::s_recoveries, 1);

    m_navigator.Ranking(NavigateFrom::Home);
    m_navigator.RecoveryActiveScene();
    EXPECT_EQ(RecoverableLoginView::s_recoveries, 1) << "the ranking cannot recover";
}

TEST_F(TemplateBasedNavigatorTest, AMainGameAskedForDuringAnotherNavigationIsBuiltWhenItRuns) {
    class Redirect {
    public:
        explicit Redirect(TemplateBasedNavigator& a_navigator) : m_navigator(a_navigator) {}
        void OnScreen(const LoadedScene*, const LoadedScene& a_current) {
            // The outfit and the power-up group are temporaries that end with this statement,
            // while the game opens only after Login has finished. The waiting navigation therefore
            // cannot hold on to references to them.
            if (a_current.Route() == "Login")
                m_navigator.MinigameMain(tapgame::PimboOutfit{}, tapgame::PowerUpGroup{}, "rival");
        }

    private:
        TemplateBasedNavigator& m_navigator;
    } redirect(m_navigator);
    using Handler = engine::Delegate<const LoadedScene*, const LoadedScene&>;
    m_navigator.OnActiveScenceChanged().Add(Handler::Bind<&Redirect::OnScreen>(redirect));

    m_navigator.Login();

    const auto at = [this](const std::string& a_entry) {
        return std::find(m_events.begin(), m_events.end(), a_entry) - m_events.begin();
    };
    // Makes sure the entry exists at all. If it were absent, its index would be the list's size
    // and the later comparison with it would hold by itself.
    ASSERT_LT(at("new PowerUpManager"), static_cast<std::ptrdiff_t>(m_events.size()));
    EXPECT_LT(at("LoginUIView(Clone) constructed"), at("screen view Game-Main"));
    EXPECT_LT(at("screen view Game-Main"), at("new PowerUpManager")) << "built after the ignore check";
    EXPECT_LT(at("screen view Game-Main"), at("new TournamentGameManager(rival)"));
    m_navigator.OnActiveScenceChanged().Remove(Handler::Bind<&Redirect::OnScreen>(redirect));
}

TEST_F(TemplateBasedNavigatorTest, ResultGameClosesEveryPopUpFirst) {
    engine::SceneObject& popUps = m_runtime.ActiveScene().CreateObject("PopUpCanvas");
    engine::SceneObject& panel = popUps.CreateChild("NotificationPanel");
    const engine::Ref<engine::SceneObject> open(panel);

    m_navigator.ResultGame("5b35");

    // Checked without stepping a frame, so the panel must read as destroyed by the time the call
    // returns.
    EXPECT_EQ(open, nullptr);
    EXPECT_EQ(m_navigator.ActiveRoute(), "ResultGame");
}

// The fixture opens no screen by itself, so this is the state before the first navigation. Each
// query has to answer with null, an empty optional or false instead of reaching for a screen.
TEST_F(TemplateBasedNavigatorTest, WithNoScreenTheQueriesAnswerNothing) {
    EXPECT_EQ(m_navigator.ActiveView(), nullptr);
    EXPECT_EQ(m_navigator.ActiveSceneName(), std::nullopt);
    EXPECT_EQ(m_navigator.ActiveRoute(), std::nullopt);
    EXPECT_FALSE(m_navigator.ActiveSceneCanShowLostConnection());
    EXPECT_FALSE(m_navigator.ActiveSceneIsListenerOf<LoginView>());
}

// The tournament intro's guard: what opens for the home state and where the call came from.
struct IntroCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores, as GoogleTest requires.
    const char* m_name;
    // An empty optional means no home state has arrived, which is a different case from a home
    // state without a current tournament.
    std::optional<backend::HomeViewDTO> m_home;
    NavigateFrom m_from;
    const char* m_opens;
};

class TournamentIntroGuardTest : public TemplateBasedNavigatorTest, public testing::WithParamInterface<IntroCase> {};

TEST_P(TournamentIntroGuardTest, OpensTheScreenTheStateAllows) {
    // The state is put in place before the call, since the guard decides from it during the
    // navigation.
    m_services.m_listener.HomeViewDTO().SetValue(GetParam().m_home);

    m_navigator.TournamentIntro(GetParam().m_from, 2.5F);

    EXPECT_EQ(m_navigator.ActiveRoute(), GetParam().m_opens);
}

constexpr int ON_GOING = 0;
constexpr int WAITING_RESULTS = 2;

// The first three cases end at Home whatever else is set: the one waiting for results is dressed,
// so its status alone decides. The three undressed cases share one state and differ only in
// origin, which shows that coming from the shop or the defence skips the detour to
// TournamentDefense.
INSTANTIATE_TEST_SUITE_P(
    Table, TournamentIntroGuardTest,
    testing::Values(IntroCase{"NoHomeStateYet", std::nullopt, NavigateFrom::Home, "Home"},
                    IntroCase{"NoCurrentTournament", backend::HomeViewDTO(), NavigateFrom::Home, "Home"},
                    IntroCase{"WaitingForResults", HomeWith("t1", WAITING_RESULTS, true), NavigateFrom::Home, "Home"},
                    IntroCase{"NotDressed", HomeWith("t1", ON_GOING, false), NavigateFrom::Home, "TournamentDefense"},
                    IntroCase{"NotDressedFromTheShop", HomeWith("t1", ON_GOING, false), NavigateFrom::Shop,
                              "TournamentIntro"},
                    IntroCase{"NotDressedFromTheDefence", HomeWith("t1", ON_GOING, false), NavigateFrom::Defense,
                              "TournamentIntro"},
                    IntroCase{"Dressed", HomeWith("t1", ON_GOING, true), NavigateFrom::Home, "TournamentIntro"}),
    [](const testing::TestParamInfo<IntroCase>& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace frame
