// The route table: which route, model, collaborators and reload rule each screen operation has, and every
// route opened in turn from the app's own templates.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account/legal/ZVKGameRulesView.h"
#include "account/legal/ZVKGameRulesViewModel.h"
#include "account/legal/ZVKPPandTOSViewModel.h"
#include "account/legal/ZVKPrivacyPolicyView.h"
#include "account/legal/ZVKTermsOfServiceView.h"
#include "account/login/ZVKForgotPasswordView.h"
#include "account/login/ZVKForgotPasswordViewModel.h"
#include "account/login/ZVKLoginView.h"
#include "account/login/ZVKLoginViewModel.h"
#include "account/registration/ZVKCodeInvitationView.h"
#include "account/registration/ZVKCodeInvitationViewModel.h"
#include "account/registration/ZVKCongratulationsView.h"
#include "account/registration/ZVKCongratulationsViewModel.h"
#include "account/registration/ZVKRegisterEmailView.h"
#include "account/registration/ZVKRegisterEmailViewModel.h"
#include "account/registration/ZVKRegisterNameView.h"
#include "account/registration/ZVKRegisterNameViewModel.h"
#include "account/registration/ZVKRegisterPasswordConfirmView.h"
#include "account/registration/ZVKRegisterPasswordConfirmViewModel.h"
#include "account/registration/ZVKRegisterTermsConditionsView.h"
#include "account/registration/ZVKRegisterTermsConditionsViewModel.h"
#include "account/update/ZVKForceUpdateAppView.h"
#include "account/update/ZVKForceUpdateAppViewModel.h"
#include "account/update/ZVKUpdateEmailView.h"
#include "account/update/ZVKUpdatePasswordView.h"
#include "account/update/ZVKUpdatePasswordViewModel.h"
#include "account/welcome/ZVKOnBoardingView.h"
#include "account/welcome/ZVKOnBoardingViewModel.h"
#include "account/welcome/ZVKWelcomeView.h"
#include "account/welcome/ZVKWelcomeViewModel.h"
#include "arcade/map/ZVKArcadeMapModel.h"
#include "arcade/map/ZVKArcadeMapView.h"
#include "arcade/map/ZVKInfoMiniGameEndModel.h"
#include "arcade/map/ZVKInfoMiniGameEndView.h"
#include "arcade/protector/ZVKProtectorGameModel.h"
#include "arcade/protector/ProtectorView.h"
#include "arcade/recycle/ZVKRecycleGameModel.h"
#include "arcade/recycle/RecycleView.h"
#include "arcade/shooter/ZVKShooterGameModel.h"
#include "arcade/shooter/ShooterView.h"
#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/dto/player/ProfileData.h"
#include "backend/dto/store/StoreItem.h"
#include "backend/dto/tapper/FinishedParticipationDTO.h"
#include "backend/dto/tapper/HomeViewDTO.h"
#include "backend/dto/tapper/PimboInfoAttackDefenseDTO.h"
#include "backend/dto/tapper/PreviewTapperDTO.h"
#include "engine/core/Ref.h"
#include "frame/navigation/ActiveScreenReporter.h"
#include "frame/navigation/TemplateBasedNavigator.h"
#include "home/carousel/ZVKHomeView.h"
#include "home/carousel/ZVKHomeViewModel.h"
#include "home/placeholders/ClosetView.h"
#include "home/placeholders/ClosetViewModel.h"
#include "home/placeholders/ZVKAchievementsModel.h"
#include "home/placeholders/ZVKAchievementsView.h"
#include "home/placeholders/ZVKFriendsView.h"
#include "home/placeholders/ZVKFriendsViewModel.h"
#include "home/profile/ZVKAboutPimboView.h"
#include "home/profile/ZVKAboutPimboViewModel.h"
#include "home/profile/ZVKProfileEditView.h"
#include "home/profile/ZVKProfileEditViewModel.h"
#include "home/profile/ZVKProfileMainView.h"
#include "home/profile/ZVKProfileMainViewModel.h"
#include "home/profile/ZVKProfileSettingsView.h"
#include "home/profile/ZVKProfileSettingsViewModel.h"
#include "store/fiscaldata/ZVKFiscalDataView.h"
#include "store/fiscaldata/ZVKFiscalDataViewModel.h"
#include "store/items/PowerUpView.h"
#include "store/items/PowerUpViewModel.h"
#include "store/items/StoreView.h"
#include "store/items/StoreViewModel.h"
#include "store/merchandise/MerchandisingView.h"
#include "store/merchandise/ZVKMerchandisingViewModel.h"
#include "store/wallet/ZVKWalletView.h"
#include "store/wallet/ZVKWalletViewModel.h"
#include "tapgame/games/BoosterModel.h"
#include "tapgame/games/BoosterView.h"
#include "tapgame/games/ClassicGameModel.h"
#include "tapgame/games/ClassicGame.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/games/MainGameView.h"
#include "tapgame/pimbo/PimboOutfit.h"
#include "tapgame/powerups/PowerUpGroup.h"
#include "tests/frame/navigation/NavigatorFixture.h"
#include "tournament/lobby/TournamentAttackView.h"
#include "tournament/lobby/TournamentAttackViewModel.h"
#include "tournament/lobby/TournamentDefenseView.h"
#include "tournament/lobby/TournamentDefenseViewModel.h"
#include "tournament/lobby/TournamentIntroView.h"
#include "tournament/lobby/TournamentIntroViewModel.h"
#include "tournament/rankings/ZVKRankingView.h"
#include "tournament/rankings/ZVKRankingViewModel.h"
#include "tournament/results/FinishedParticipationModel.h"
#include "tournament/results/FinishedParticipationView.h"
#include "tournament/results/ZVKResultGameView.h"
#include "tournament/results/ZVKResultGameViewModel.h"

namespace frame {
namespace {

using test::Record;

// A registration in progress, as the account screens receive it. The setters need a mutable
// object, so a function builds it and the constant below takes the result. No expectation in the
// table reads the name or mail back.
account::ZVKRegisterDataTrain MikasTrain() {
    account::ZVKRegisterDataTrain train;
    train.SetName("mika");
    train.SetMail("mika@example.com");
    return train;
}
// These arguments live at namespace scope so that the capture-free lambdas of the table can name
// them, and they stay alive for every test that calls those lambdas.
const account::ZVKRegisterDataTrain TRAIN = MikasTrain();
const backend::ProfileData PROFILE{backend::AuthenticatedPlayer{}};
const tapgame::PimboOutfit OUTFIT{};
const tapgame::PowerUpGroup POWER_UPS{};

// One row of the table: an operation, how to call it, and what must be seen afterwards. Both the
// test of single rows and the test that opens all routes in turn read these rows.
struct RouteCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits only.
    const char* m_operation;
    // Called twice on the same navigator by the single-row test, so it must not use up anything it
    // captures or refers to.
    std::function<void(TemplateBasedNavigator&)> m_open;
    // The exact route string, which may differ from the operation: RegisterTermsConditions opens
    // "RegisterTermsAndConditions". Two operations may also share one, as the tournament game and
    // the try game share "Game-Main".
    const char* m_route;
    // Whether the active view is the route's view, bound to the route's model type.
    std::function<bool(const ZVKViewBase<>*)> m_shows;
    // Names as the record gives them after "new ", including any detail in brackets, such as
    // "TournamentGameManager(rival)". The order is free, but a collaborator built twice would have
    // to be listed twice.
    std::vector<std::string> m_collaborators;
    // What a repeat of the same operation does while its screen is open: Yes builds a new screen,
    // No leaves the open one alone. It belongs to the operation and not to the route, since
    // MinigameMain has Yes and MinigameMainTry has No on "Game-Main".
    Reload m_reload;
};

// Makes the check for one pair of view and model types. The types are fixed at compile time, so
// the lambda captures nothing and rows with different pairs still fit the one function type of
// m_shows.
template <typename View, typename Model> std::function<bool(const ZVKViewBase<>*)> Shows() {
    return [](const ZVKViewBase<>* a_view) {
        // Both casts are needed. The first finds the concrete view; the second finds the base
        // bound to the model type, which the view's name need not reveal: ZVKUpdateEmailView is
        // expected with ZVKUpdatePasswordViewModel. A null view fails the first cast, so having no
        // active screen gives false.
        return dynamic_cast<const View*>(a_view) != nullptr &&
               dynamic_cast<const ZVKViewBase<Model>*>(a_view) != nullptr;
    };
}

// Adds the row parameter to the navigator fixture. WithParamInterface is used because the fixture
// already is a test class, and TestWithParam would bring in a second test base.
class RouteTableTest : public test::NavigatorFixture, public testing::WithParamInterface<RouteCase> {
protected:
    RouteTableTest() {
        // The tournament intro opens only over a current tournament the player has dressed for.
        backend::HomeViewDTO home;
        home.UpdateCurrentTapper(backend::PreviewTapperDTO("t1", 1000, 0, 0, 0.0F, 0, true, 0));
        // The listener is given the DTO only after the current tournament has been put into it, so
        // that the tournament is there before any row opens a screen.
        m_services.m_listener.HomeViewDTO().SetValue(home);
        // Collaborators() reads the record from its start, so anything noted during setup would be
        // counted as built by the row's navigation.
        m_events.clear();
    }

    // The fresh collaborators built for the navigation: all of them come before its screen-changed event.
    [[nodiscard]] std::vector<std::string> Collaborators() const {
        std::vector<std::string> built;
        // With "new ARManager" and then "screen changed Welcome" in the record, the result is just
        // "ARManager". Entries of other kinds, such as screen views and analytics events, are
        // passed over.
        for (const std::string& entry : m_events) {
            // Stops at the first screen change, so whatever the new screen causes to be built
            // later is not counted. When a navigation was ignored and there is no such entry, the
            // whole record is searched.
            if (entry.starts_with("screen changed")) break;
            // The 4 is the length of "new ", so "new PlayerManager" becomes "PlayerManager".
            if (entry.starts_with("new ")) built.push_back(entry.substr(4));
        }
        // Sorted so that callers compare which collaborators were built and how many times, not
        // the order of their construction. Whoever compares against this must sort the other side
        // too.
        std::sort(built.begin(), built.end());
        return built;
    }
};

// Opens one row's operation twice. The first call must show the right route, view, model type and
// collaborators; the second must follow the row's reload rule.
TEST_P(RouteTableTest, OpensTheRouteWithItsModelAndCollaborators) {
    const RouteCase& row = GetParam();

    // Each row runs in a fresh fixture with no screen open, so even an operation marked Reload::No
    // has to build its screen here.
    row.m_open(m_navigator);

    // The active route is optional, and an empty optional never equals a string, so this also
    // fails when nothing was opened.
    EXPECT_EQ(m_navigator.ActiveRoute(), row.m_route);
    EXPECT_TRUE(row.m_shows(m_navigator.ActiveView())) << "the view or the model type differs";
    // A copy, because the row is const and shared, and the list is about to be sorted.
    std::vector<std::string> expected = row.m_collaborators;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Collaborators(), expected);

    // Held through a Ref because the second call may destroy this view. A raw pointer would then
    // dangle, and a new view placed at the same address would look like the old one.
    const engine::Ref<ZVKViewBase<>> first(m_navigator.ActiveView());
    // Without this, the entries of the first navigation would be read again, and an ignored second
    // call would seem to have built everything.
    m_events.clear();
    row.m_open(m_navigator);
    // A reload is judged by the view alone below; its second set of collaborators is not compared.
    if (row.m_reload == Reload::No) {
        EXPECT_EQ(Collaborators(), std::vector<std::string>{}) << "an ignored navigation builds nothing";
    }
    // If the first view was destroyed, first.Get() is null and differs from the new active view.
    // If the call was ignored, both sides are the same pointer.
    const bool rebuilt = m_navigator.ActiveView() != first.Get();
    EXPECT_EQ(rebuilt, row.m_reload == Reload::Yes);
    // Checked apart from the line above, since a navigator could switch to a new view and still
    // leave the old one alive. No frame is stepped in between, so the Ref must already read as
    // null when the call returns.
    EXPECT_EQ(first == nullptr, row.m_reload == Reload::Yes) << "a rebuilt screen retires the one before";
}

// Gives the one table that both tests use. The order of rows matters to the test that opens them
// in turn: MinigameMainTry has to follow MinigameMain directly, because only a neighbour with the
// same route is skipped. A row with a new route also changes the number of lines expected there.
const std::vector<RouteCase>& Routes() {
    using N = TemplateBasedNavigator;
    // The entry for a dressing manager built without an outfit. The two main games are passed
    // OUTFIT and expect "DressingManager[the outfit]" instead, which tells whether the argument
    // reached the manager.
    const std::string noOutfit = "DressingManager[no outfit]";
    // Built on the first call and kept from then on. Each row gives, in order, the operation, the
    // call, the route, the view and model check, the collaborators and the reload rule; an empty
    // list means that the navigation must build no collaborator, not that the check is left out.
    static const std::vector<RouteCase> s_routes{
        {"Welcome",
         [](N& a_n) { a_n.Welcome(); },
         "Welcome",
         Shows<account::ZVKWelcomeView, account::ZVKWelcomeViewModel>(),
         {"ARManager"},
         Reload::Yes},
        {"Login",
         [](N& a_n) { a_n.Login(); },
         "Login",
         Shows<account::ZVKLoginView, account::ZVKLoginViewModel>(),
         {},
         Reload::No},
        {"RegisterName",
         [](N& a_n) { a_n.RegisterName(TRAIN); },
         "RegisterName",
         Shows<account::ZVKRegisterNameView, account::ZVKRegisterNameViewModel>(),
         {},
         Reload::No},
        {"RegisterEmail",
         [](N& a_n) { a_n.RegisterEmail(TRAIN); },
         "RegisterEmail",
         Shows<account::ZVKRegisterEmailView, account::ZVKRegisterEmailViewModel>(),
         {},
         Reload::No},
        {"RegisterPasswordConfirm",
         [](N& a_n) { a_n.RegisterPasswordConfirm(TRAIN); },
         "RegisterPasswordConfirm",
         Shows<account::ZVKRegisterPasswordConfirmView, account::ZVKRegisterPasswordConfirmViewModel>(),
         {},
         Reload::No},
        {"RegisterTermsConditions",
         [](N& a_n) { a_n.RegisterTermsConditions(TRAIN); },
         "RegisterTermsAndConditions",
         Shows<account::ZVKRegisterTermsConditionsView, account::ZVKRegisterTermsConditionsViewModel>(),
         {},
         Reload::No},
        {"Congratulations",
         [](N& a_n) { a_n.Congratulations(); },
         "Congratulations",
         Shows<account::ZVKCongratulationsView, account::ZVKCongratulationsViewModel>(),
         {},
         Reload::No},
        {"OnBoarding",
         [](N& a_n) { a_n.OnBoarding(); },
         "OnBoarding",
         Shows<account::ZVKOnBoardingView, account::ZVKOnBoardingViewModel>(),
         {},
         Reload::No},
        {"ForgotPassword",
         [](N& a_n) { a_n.ForgotPassword(TRAIN); },
         "ForgotPassword",
         Shows<account::ZVKForgotPasswordView, account::ZVKForgotPasswordViewModel>(),
         {},
         Reload::No},
        {"Wallet",
         [](N& a_n) { a_n.Wallet(NavigateFrom::Home); },
         "Wallet",
         Shows<store::ZVKWalletView, store::ZVKWalletViewModel>(),
         {"WalletGateway", "FiscalDataGateWay", "PlayerManager"},
         Reload::Yes},
        {"FiscalData",
         [](N& a_n) { a_n.FiscalData(FiscalDataNavigateFrom::Wallet); },
         "FiscalData",
         Shows<store::ZVKFiscalDataView, store::ZVKFiscalDataViewModel>(),
         {"FiscalDataGateWay"},
         Reload::No},
        {"Classic",
         [](N& a_n) { a_n.Classic(); },
         "Game-Classic",
         Shows<tapgame::ClassicGame, tapgame::ClassicGameModel>(),
         {"ARManager", noOutfit, "AssetBundleManager"},
         Reload::No},
        {"Home",
         [](N& a_n) { a_n.Home(NavigateFrom::Undefined); },
         "Home",
         Shows<home::ZVKHomeView, home::ZVKHomeViewModel>(),
         {"MediaManager", "ARManager", "PlayerManager", "StoreManager", noOutfit},
         Reload::Yes},
        {"TournamentAttack",
         [](N& a_n) { a_n.TournamentAttack(backend::PimboInfoAttackDefenseDTO{}); },
         "TournamentAttack",
         Shows<tournament::TournamentAttackView, tournament::TournamentAttackViewModel>(),
         {"StoreManager", "AssetBundleManager", "TapperGateway", "PlayerManager", noOutfit},
         Reload::No},
        {"TournamentIntro",
         [](N& a_n) { a_n.TournamentIntro(NavigateFrom::Home, 3.0F); },
         "TournamentIntro",
         Shows<tournament::TournamentIntroView, tournament::TournamentIntroViewModel>(),
         {"TapperGateway", "PlayerManager", "StoreManager", noOutfit},
         Reload::No},
        {"TournamentDefense",
         [](N& a_n) { a_n.TournamentDefense(std::nullopt); },
         "TournamentDefense",
         Shows<tournament::TournamentDefenseView, tournament::TournamentDefenseViewModel>(),
         {"TapperGateway", "AssetBundleManager", "StoreManager", "PlayerManager", noOutfit},
         Reload::No},
        {"ArcadeMap",
         [](N& a_n) { a_n.ArcadeMap(); },
         "ArcadeMap",
         Shows<arcade::ZVKArcadeMapView, arcade::ZVKArcadeMapModel>(),
         {"PlayerManager"},
         Reload::No},
        {"Ranking",
         [](N& a_n) { a_n.Ranking(NavigateFrom::Home); },
         "Ranking",
         Shows<tournament::ZVKRankingView, tournament::ZVKRankingViewModel>(),
         {"TapperGateway", "MediaManager"},
         Reload::No},
        {"ResultGame",
         [](N& a_n) { a_n.ResultGame("t1"); },
         "ResultGame",
         Shows<tournament::ZVKResultGameView, tournament::ZVKResultGameViewModel>(),
         {"MediaManager", "TapperGateway", "ARManager", noOutfit, "AssetBundleManager", "PlayerManager"},
         Reload::No},
        {"MinigameMain",
         [](N& a_n) { a_n.MinigameMain(OUTFIT, POWER_UPS, "rival"); },
         "Game-Main",
         Shows<tapgame::MainGameView, tapgame::MainGameModel>(),
         {"ARManager", "TapperManager", "PowerUpManager", "DefenseManager", "DressingManager[the outfit]",
          "AssetBundleManager", "TournamentGameManager(rival)"},
         Reload::Yes},
        {"MinigameMainTry",
         [](N& a_n) { a_n.MinigameMainTry(OUTFIT, POWER_UPS, [] {}); },
         "Game-Main",
         Shows<tapgame::MainGameView, tapgame::MainGameModel>(),
         {"ARManager", "TapperManager", "PowerUpManager", "DefenseManager", "DressingManager[the outfit]",
          "AssetBundleManager", "TryGameManager"},
         Reload::No},
        {"FinishedParticipation",
         [](N& a_n) { a_n.FinishedParticipation(backend::FinishedParticipationDTO{}, 120); },
         "Game-FinishedParticipation",
         Shows<tournament::FinishedParticipationView, tournament::FinishedParticipationModel>(),
         {"AssetBundleManager"},
         Reload::No},
        {"MinigameMachinegun",
         [](N& a_n) { a_n.MinigameMachinegun(); },
         "Game-Booster",
         Shows<tapgame::BoosterView, tapgame::BoosterModel>(),
         {"ARManager", noOutfit, "AssetBundleManager"},
         Reload::No},
        {"MinigameShooter",
         [](N& a_n) { a_n.MinigameShooter(); },
         "Game-Shooter",
         Shows<arcade::ShooterView, arcade::ZVKShooterGameModel>(),
         {"ARManager"},
         Reload::No},
        {"MinigameRecycle",
         [](N& a_n) { a_n.MinigameRecycle(); },
         "Game-Recycle",
         Shows<arcade::RecycleView, arcade::ZVKRecycleGameModel>(),
         {"ARManager"},
         Reload::No},
        {"MinigameProtector",
         [](N& a_n) { a_n.MinigameProtector(); },
         "Game-Protector",
         Shows<arcade::ProtectorView, arcade::ZVKProtectorGameModel>(),
         {"ARManager"},
         Reload::No},
        {"MinigameEnd",
         [](N& a_n) { a_n.MinigameEnd(2, static_cast<tapgame::ZVKMiniGames>(1), 300); },
         "InfoMinigameEnd",
         Shows<arcade::ZVKInfoMiniGameEndView, arcade::ZVKInfoMiniGameEndModel>(),
         {"PlayerManager"},
         Reload::No},
        {"Profile",
         [](N& a_n) { a_n.Profile(); },
         "ProfileMain",
         Shows<home::ZVKProfileMainView, home::ZVKProfileMainViewModel>(),
         {"MediaManager", "PlayerManager"},
         Reload::No},
        {"PowerUps",
         [](N& a_n) { a_n.PowerUps(); },
         "PowerUps",
         Shows<store::PowerUpView, store::PowerUpViewModel>(),
         {},
         Reload::No},
        {"Closet",
         [](N& a_n) { a_n.Closet(); },
         "Closet",
         Shows<home::ClosetView, home::ClosetViewModel>(),
         {},
         Reload::No},
        {"Archievements",
         [](N& a_n) { a_n.Archievements(); },
         "Archivements",
         Shows<home::ZVKAchievementsView, home::ZVKAchievementsModel>(),
         {},
         Reload::No},
        {"Merchandising",
         [](N& a_n) { a_n.Merchandising(); },
         "Merchandising",
         Shows<store::MerchandisingView, store::ZVKMerchandisingViewModel>(),
         {},
         Reload::No},
        {"Store",
         [](N& a_n) { a_n.Store(NavigateFrom::Home, nullptr); },
         "Store",
         Shows<store::StoreView, store::StoreViewModel>(),
         {"StoreManager", "AssetBundleManager", "PlayerManager", noOutfit},
         Reload::No},
        {"ProfileEdit",
         [](N& a_n) { a_n.ProfileEdit(PROFILE); },
         "ProfileEdit",
         Shows<home::ZVKProfileEditView, home::ZVKProfileEditViewModel>(),
         {"PlayerManager", "MediaManager", "FiscalDataGateWay", "ARManager"},
         Reload::No},
        {"UpdatePassword",
         [](N& a_n) { a_n.UpdatePassword(PROFILE); },
         "UpdatePassword",
         Shows<account::ZVKUpdatePasswordView, account::ZVKUpdatePasswordViewModel>(),
         {},
         Reload::No},
        {"UpdateEmail",
         [](N& a_n) { a_n.UpdateEmail(PROFILE); },
         "UpdateEmail",
         Shows<account::ZVKUpdateEmailView, account::ZVKUpdatePasswordViewModel>(),
         {},
         Reload::No},
        {"ProfileSettings",
         [](N& a_n) { a_n.ProfileSettings(); },
         "ProfileSettings",
         Shows<home::ZVKProfileSettingsView, home::ZVKProfileSettingsViewModel>(),
         {"PlayerManager", "VibrationManager"},
         Reload::Yes},
        {"CodeInvitation",
         [](N& a_n) { a_n.CodeInvitation(TRAIN); },
         "CodeInvitation",
         Shows<account::ZVKCodeInvitationView, account::ZVKCodeInvitationViewModel>(),
         {"PlayerManager"},
         Reload::No},
        {"PrivacyPolicy",
         [](N& a_n) { a_n.PrivacyPolicy(ZVKPrivacyPolicyAndTermsComingFrom::Register, TRAIN); },
         "PrivacyPolicy",
         Shows<account::ZVKPrivacyPolicyView, account::ZVKPPandTOSViewModel>(),
         {},
         Reload::No},
        {"TermsOfService",
         [](N& a_n) { a_n.TermsOfService(ZVKPrivacyPolicyAndTermsComingFrom::Profile, TRAIN); },
         "TermsOfService",
         Shows<account::ZVKTermsOfServiceView, account::ZVKPPandTOSViewModel>(),
         {},
         Reload::No},
        {"GameRules",
         [](N& a_n) { a_n.GameRules(); },
         "GameRules",
         Shows<account::ZVKGameRulesView, account::ZVKGameRulesViewModel>(),
         {},
         Reload::No},
        {"AboutPimbo",
         [](N& a_n) { a_n.AboutPimbo(); },
         "AboutPimbo",
         Shows<home::ZVKAboutPimboView, home::ZVKAboutPimboViewModel>(),
         {},
         Reload::No},
        {"ForceUpdateApp",
         [](N& a_n) { a_n.ForceUpdateApp(); },
         "ForceUpdateApp",
         Shows<account::ZVKForceUpdateAppView, account::ZVKForceUpdateAppViewModel>(),
         {},
         Reload::No},
        {"Friends",
         [](N& a_n) { a_n.Friends(); },
         "Friends",
         Shows<home::ZVKFriendsView, home::ZVKFriendsViewModel>(),
         {},
         Reload::No},
    };
    // The reference stays good after the call because the table is static, so a caller may loop
    // over it directly.
    return s_routes;
}

// Makes one test for each row, so a wrong route fails under its own name and does not stop the
// others.
INSTANTIATE_TEST_SUITE_P(Table, RouteTableTest, testing::ValuesIn(Routes()),
                         [](const testing::TestParamInfo<RouteCase>& a_info) {
                             // The operation is used and not the route, because test names must be
                             // unique and may not hold a hyphen: "Game-Main" breaks both rules,
                             // while MinigameMain and MinigameMainTry are fine.
                             return std::string(a_info.param.m_operation);
                         });

// Takes over the setup of the table test, including the tournament that the intro needs, but runs
// once for all rows. It has no parameter, so GetParam() must not be called here.
class EveryRouteTest : public RouteTableTest {};

// Opens the whole table on a single navigator, which the single-row test cannot do: there each
// screen is opened with nothing before it, while here each one has to replace another screen.
TEST_F(EveryRouteTest, EachRouteOpensInTurnAndRetiresTheScreenBefore) {
    std::vector<std::string> lines;
    // Created before the first navigation so that it misses none. The callback writes into lines,
    // which is declared earlier and therefore outlives the reporter.
    const ActiveScreenReporter reporter(
        m_navigator, [&lines](std::string_view a_route) { lines.push_back("screen: " + std::string(a_route)); });
    std::vector<std::string> expected;
    // Refers to the screen of the last row opened, and is empty until the first one has been
    // opened, so the first row passes the check for a leftover screen.
    engine::Ref<ZVKViewBase<>> previous;

    // A skipped row changes neither expected nor previous. Were the try game opened over
    // "Game-Main", its Reload::No would leave the open screen in place, and the check for a
    // leftover screen would fail.
    for (const RouteCase& row : Routes()) {
        // The try game after the tournament game opens the same route, which may not reload.
        if (!expected.empty() && expected.back() == "screen: " + std::string(row.m_route)) continue;
        row.m_open(m_navigator);
        // Runs a frame with the new screen open, so that each screen is also stepped once and not
        // just built, and any clean-up left to the frame is done before the check.
        m_runtime.Step();
        expected.push_back("screen: " + std::string(row.m_route));
        // previous still refers to the screen of the row before this one, so null here means that
        // it is gone. The name in the message is that of the row which should have replaced it.
        EXPECT_EQ(previous, nullptr) << row.m_operation << " left the screen before it alive";
        previous = m_navigator.ActiveView();
        // Ends the test on failure, because a null previous would let the next row's leftover
        // check pass without having checked anything.
        ASSERT_NE(previous, nullptr) << row.m_operation;
    }

    // Compares order as well as content, so a route reported twice, too late or not at all fails
    // here.
    EXPECT_EQ(lines, expected);
    // The table has 44 rows and the try game is skipped, which leaves 43. The comparison above
    // would still hold if a row were lost from the table, since expected is built from the same
    // rows; this fixed number would not.
    EXPECT_EQ(lines.size(), 43U) << "the 42 routes of the table and Friends, each once";
}

} // namespace
} // namespace frame
