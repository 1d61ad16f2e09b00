/*
 * Declares the functions that tie a navigation's arguments to the model of the screen it opens.
 * Each function takes the navigator plus what that screen needs and returns a callable, which
 * builds nothing until it is handed the screen services. TemplateBasedNavigator calls the function
 * as soon as a navigation is asked for, keeps the callable in its queue, and runs it only after
 * the route, the reload rule and the template have been checked. The resulting model then passes
 * by unique_ptr to the view that is shown. A navigation that is ignored or redirected drops its
 * callable without running it.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/navigation/INavigator.h"

namespace account {
// Forward declarations are enough here because the makers only name the models as the argument of
// a unique_ptr. Code that calls a maker and then uses or destroys the model needs the model's full
// header, which is why TemplateBasedNavigator.cpp includes them all.
class ZVKCodeInvitationViewModel;
class ZVKCongratulationsViewModel;
class ZVKForceUpdateAppViewModel;
class ZVKForgotPasswordViewModel;
class ZVKGameRulesViewModel;
class ZVKLoginViewModel;
class ZVKOnBoardingViewModel;
class ZVKPPandTOSViewModel;
class ZVKRegisterEmailViewModel;
class ZVKRegisterNameViewModel;
class ZVKRegisterPasswordConfirmViewModel;
class ZVKRegisterTermsConditionsViewModel;
class ZVKUpdatePasswordViewModel;
class ZVKWelcomeViewModel;
} // namespace account

namespace arcade {
class ZVKArcadeMapModel;
class ZVKInfoMiniGameEndModel;
class ZVKProtectorGameModel;
class ZVKRecycleGameModel;
class ZVKShooterGameModel;
} // namespace arcade

namespace home {
class ClosetViewModel;
class ZVKAboutPimboViewModel;
class ZVKAchievementsModel;
class ZVKFriendsViewModel;
class ZVKHomeViewModel;
class ZVKProfileEditViewModel;
class ZVKProfileMainViewModel;
class ZVKProfileSettingsViewModel;
} // namespace home

namespace store {
class PowerUpViewModel;
class StoreViewModel;
class ZVKFiscalDataViewModel;
class ZVKMerchandisingViewModel;
class ZVKWalletViewModel;
} // namespace store

namespace tapgame {
class BoosterModel;
class ClassicGameModel;
class MainGameModel;
} // namespace tapgame

namespace tournament {
class FinishedParticipationModel;
class TournamentAttackViewModel;
class TournamentDefenseViewModel;
class TournamentIntroViewModel;
class ZVKRankingViewModel;
class ZVKResultGameViewModel;
} // namespace tournament

namespace frame {

// Only references to the services appear in this header, so callers that just pass makers along
// need not include the services' own headers.
class IScreenFactory;
class IScreenServices;

// Builds a screen's model from the application's services once the navigation goes ahead; a maker
// keeps copies of the navigation's arguments, so it may run after the call that asked for it.
template <typename TModel> using ModelMaker = std::function<std::unique_ptr<TModel>(IScreenServices&)>;

// Every screen model's construction in one place: which collaborators each model gets, fresh or
// shared. The navigator's route table pairs each with its route and reload rule.
//
//   Open("Home", Reload::Yes, makers::Home(*this, a_from));
namespace makers {

// Account
[[nodiscard]] ModelMaker<account::ZVKWelcomeViewModel> Welcome(INavigator& a_navigator);
[[nodiscard]] ModelMaker<account::ZVKLoginViewModel> Login(INavigator& a_navigator);
// The train comes in by const reference but may be gone when the maker runs: a navigation asked
// for from a screen-changed handler waits until the running one has finished. The maker therefore
// has to hold its own copy, as do the other makers that take a train.
[[nodiscard]] ModelMaker<account::ZVKRegisterNameViewModel> RegisterName(INavigator& a_navigator,
                                                                         const account::ZVKRegisterDataTrain& a_train);
[[nodiscard]] ModelMaker<account::ZVKRegisterEmailViewModel>
RegisterEmail(INavigator& a_navigator, const account::ZVKRegisterDataTrain& a_train);
[[nodiscard]] ModelMaker<account::ZVKRegisterPasswordConfirmViewModel>
RegisterPasswordConfirm(INavigator& a_navigator, const account::ZVKRegisterDataTrain& a_train);
[[nodiscard]] ModelMaker<account::ZVKRegisterTermsConditionsViewModel>
RegisterTermsConditions(INavigator& a_navigator, const account::ZVKRegisterDataTrain& a_train);
// Takes the same registration data as the registration steps, although it belongs to its own
// route, "ForgotPassword".
[[nodiscard]] ModelMaker<account::ZVKForgotPasswordViewModel>
ForgotPassword(INavigator& a_navigator, const account::ZVKRegisterDataTrain& a_train);
[[nodiscard]] ModelMaker<account::ZVKCodeInvitationViewModel>
CodeInvitation(INavigator& a_navigator, const account::ZVKRegisterDataTrain& a_train);
[[nodiscard]] ModelMaker<account::ZVKCongratulationsViewModel> Congratulations(INavigator& a_navigator);
[[nodiscard]] ModelMaker<account::ZVKOnBoardingViewModel> OnBoarding(INavigator& a_navigator);
// Serves the privacy policy and the terms of service alike.
[[nodiscard]] ModelMaker<account::ZVKPPandTOSViewModel> LegalText(INavigator& a_navigator,
                                                                  ZVKPrivacyPolicyAndTermsComingFrom a_from,
                                                                  const account::ZVKRegisterDataTrain& a_train);
[[nodiscard]] ModelMaker<account::ZVKForceUpdateAppViewModel> ForceUpdateApp(INavigator& a_navigator);
[[nodiscard]] ModelMaker<account::ZVKGameRulesViewModel> GameRules(INavigator& a_navigator);
// Serves the password and the e-mail screens alike.
[[nodiscard]] ModelMaker<account::ZVKUpdatePasswordViewModel> UpdateAccount(INavigator& a_navigator,
                                                                            const backend::ProfileData& a_profile);

// Wallet and store
[[nodiscard]] ModelMaker<store::ZVKWalletViewModel> Wallet(INavigator& a_navigator, NavigateFrom a_from);
// Has its own origin type, FiscalDataNavigateFrom, so the NavigateFrom values used by the wallet
// and the store do not fit here.
[[nodiscard]] ModelMaker<store::ZVKFiscalDataViewModel> FiscalData(INavigator& a_navigator,
                                                                   FiscalDataNavigateFrom a_from);
[[nodiscard]] ModelMaker<store::PowerUpViewModel> PowerUps(INavigator& a_navigator);
[[nodiscard]] ModelMaker<store::ZVKMerchandisingViewModel> Merchandising(INavigator& a_navigator);
// The item is an optional held by value, while the navigator's Store takes a pointer. The
// navigator copies the pointed-to item at the call, and null becomes nullopt, so no pointer has to
// stay valid while the navigation waits.
[[nodiscard]] ModelMaker<store::StoreViewModel> Store(INavigator& a_navigator, NavigateFrom a_from,
                                                      std::optional<backend::StoreItem> a_item);

// Home, tournament and results
[[nodiscard]] ModelMaker<home::ZVKHomeViewModel> Home(INavigator& a_navigator, NavigateFrom a_from);
[[nodiscard]] ModelMaker<tournament::TournamentAttackViewModel>
TournamentAttack(INavigator& a_navigator, const backend::PimboInfoAttackDefenseDTO& a_info);
// The navigator creates this maker before it knows whether the intro may open. When the game state
// sends the player to Home or to the defense screen instead, the maker is dropped and a_time goes
// unused.
[[nodiscard]] ModelMaker<tournament::TournamentIntroViewModel> TournamentIntro(INavigator& a_navigator, float a_time);
// nullopt is a normal argument: the navigator passes it when it redirects from the intro to this
// screen and has no accessories to hand over.
[[nodiscard]] ModelMaker<tournament::TournamentDefenseViewModel>
TournamentDefense(INavigator& a_navigator,
                  const std::optional<std::vector<backend::StoreItemIdentifier>>& a_accessories);
// The route does not reload, so a second navigation while the ranking is active keeps the model
// made with the first a_from.
[[nodiscard]] ModelMaker<tournament::ZVKRankingViewModel> Ranking(INavigator& a_navigator, NavigateFrom a_from);
[[nodiscard]] ModelMaker<tournament::ZVKResultGameViewModel> ResultGame(INavigator& a_navigator,
                                                                        const std::string& a_tapperId);
// A repeated navigation while this screen is active is ignored, so the participation and score of
// the first call stay on show.
[[nodiscard]] ModelMaker<tournament::FinishedParticipationModel>
FinishedParticipation(INavigator& a_navigator, const backend::FinishedParticipationDTO& a_participation, int a_score);

// Games
[[nodiscard]] ModelMaker<tapgame::ClassicGameModel> Classic(INavigator& a_navigator);
// Opened by the navigator's MinigameMachinegun under the route "Game-Booster"; search for either
// name when tracing this game.
[[nodiscard]] ModelMaker<tapgame::BoosterModel> Booster(INavigator& a_navigator);
// The outfit and power-ups are copied; the main game's parts are built from them when the navigation
// runs and goes ahead.
[[nodiscard]] ModelMaker<tapgame::MainGameModel> TournamentGame(INavigator& a_navigator,
                                                                const tapgame::PimboOutfit& a_outfit,
                                                                const tapgame::PowerUpGroup& a_powerUps,
                                                                const std::string& a_opponentName);
// Builds the same model type as TournamentGame and opens on the same route, "Game-Main", but
// without reload. If any main game is already active, the try is ignored and a_returnAction is
// dropped with its maker. The action is taken by value so that the caller can move it in.
[[nodiscard]] ModelMaker<tapgame::MainGameModel> TryGame(INavigator& a_navigator, const tapgame::PimboOutfit& a_outfit,
                                                         const tapgame::PowerUpGroup& a_powerUps,
                                                         std::function<void()> a_returnAction);
// This maker and the two after it take no arguments beyond the navigator, so a repeated navigation
// that is ignored loses no data.
[[nodiscard]] ModelMaker<arcade::ZVKShooterGameModel> Shooter(INavigator& a_navigator);
[[nodiscard]] ModelMaker<arcade::ZVKRecycleGameModel> Recycle(INavigator& a_navigator);
[[nodiscard]] ModelMaker<arcade::ZVKProtectorGameModel> Protector(INavigator& a_navigator);
// World, game and score are fixed when the navigation is asked for, so what the end screen gets
// does not depend on how long the navigation waits.
[[nodiscard]] ModelMaker<arcade::ZVKInfoMiniGameEndModel> MinigameEnd(INavigator& a_navigator, int a_world,
                                                                      tapgame::ZVKMiniGames a_game, int a_score);
[[nodiscard]] ModelMaker<arcade::ZVKArcadeMapModel> ArcadeMap(INavigator& a_navigator);

// Profile and the rest
[[nodiscard]] ModelMaker<home::ZVKProfileMainViewModel> Profile(INavigator& a_navigator);
// An empty profile is accepted and handed on as empty; the navigator does not fill it in or refuse
// the navigation.
[[nodiscard]] ModelMaker<home::ZVKProfileEditViewModel>
ProfileEdit(INavigator& a_navigator, const std::optional<backend::ProfileData>& a_profile);
[[nodiscard]] ModelMaker<home::ZVKProfileSettingsViewModel> ProfileSettings(INavigator& a_navigator);
[[nodiscard]] ModelMaker<home::ClosetViewModel> Closet(INavigator& a_navigator);
// The navigator opens this model under the route "Archivements". The template is looked up by that
// exact string, so the spelling here and the spelling of the route are independent.
[[nodiscard]] ModelMaker<home::ZVKAchievementsModel> Achievements(INavigator& a_navigator);
[[nodiscard]] ModelMaker<home::ZVKAboutPimboViewModel> AboutPimbo(INavigator& a_navigator);
[[nodiscard]] ModelMaker<home::ZVKFriendsViewModel> Friends(INavigator& a_navigator);

} // namespace makers
} // namespace frame
