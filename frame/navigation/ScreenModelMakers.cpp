/*
 * Turns a request to open a screen into a deferred recipe for that screen's model. Calling one of
 * these functions builds no model: it returns a callable that, once given the IScreenServices,
 * takes the long-lived services from there, asks the IScreenFactory for new managers and gateways,
 * and returns the model in a unique_ptr. The navigator is captured by reference, so it must
 * outlive both callable and model; the other arguments are held by value, because the caller's
 * objects may be gone by then. Four helper templates and MainGame cover constructor shapes that
 * several screens share; the remaining functions spell out their own argument lists.
 */
#include "frame/navigation/ScreenModelMakers.h"

#include <functional>
#include <utility>

#include "account/legal/ZVKGameRulesViewModel.h"
#include "account/legal/ZVKPPandTOSViewModel.h"
#include "account/login/ZVKForgotPasswordViewModel.h"
#include "account/login/ZVKLoginViewModel.h"
#include "account/registration/ZVKCodeInvitationViewModel.h"
#include "account/registration/ZVKCongratulationsViewModel.h"
#include "account/registration/ZVKRegisterEmailViewModel.h"
#include "account/registration/ZVKRegisterNameViewModel.h"
#include "account/registration/ZVKRegisterPasswordConfirmViewModel.h"
#include "account/registration/ZVKRegisterTermsConditionsViewModel.h"
#include "account/update/ZVKForceUpdateAppViewModel.h"
#include "account/update/ZVKUpdatePasswordViewModel.h"
#include "account/welcome/ZVKOnBoardingViewModel.h"
#include "account/welcome/ZVKWelcomeViewModel.h"
#include "arcade/map/ZVKArcadeMapModel.h"
#include "arcade/map/ZVKInfoMiniGameEndModel.h"
#include "arcade/protector/ZVKProtectorGameModel.h"
#include "arcade/recycle/ZVKRecycleGameModel.h"
#include "arcade/shooter/ZVKShooterGameModel.h"
#include "frame/navigation/IScreenFactory.h"
#include "frame/navigation/IScreenServices.h"
#include "home/carousel/ZVKHomeViewModel.h"
#include "home/placeholders/ClosetViewModel.h"
#include "home/placeholders/ZVKAchievementsModel.h"
#include "home/placeholders/ZVKFriendsViewModel.h"
#include "home/profile/ZVKAboutPimboViewModel.h"
#include "home/profile/ZVKProfileEditViewModel.h"
#include "home/profile/ZVKProfileMainViewModel.h"
#include "home/profile/ZVKProfileSettingsViewModel.h"
#include "store/fiscaldata/ZVKFiscalDataViewModel.h"
#include "store/items/PowerUpViewModel.h"
#include "store/items/StoreViewModel.h"
#include "store/merchandise/ZVKMerchandisingViewModel.h"
#include "store/wallet/ZVKWalletViewModel.h"
#include "tapgame/games/BoosterModel.h"
#include "tapgame/games/ClassicGameModel.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/pimbo/PimboOutfit.h"
#include "tapgame/powerups/PowerUpGroup.h"
#include "tournament/lobby/TournamentAttackViewModel.h"
#include "tournament/lobby/TournamentDefenseViewModel.h"
#include "tournament/lobby/TournamentIntroViewModel.h"
#include "tournament/rankings/RankingViewSection.h"
#include "tournament/rankings/ZVKRankingViewModel.h"
#include "tournament/results/FinishedParticipationModel.h"
#include "tournament/results/ZVKResultGameViewModel.h"

namespace frame::makers {
namespace {

// The models that take the navigator alone.
template <typename TModel> ModelMaker<TModel> NavigatorOnly(INavigator& a_navigator) {
    // The services parameter is unnamed because these models need nothing from it; it stays so
    // that the lambda fits the call a ModelMaker receives. A TModel whose constructor does not
    // accept just an INavigator& fails to compile here.
    return [&a_navigator](IScreenServices&) { return std::make_unique<TModel>(a_navigator); };
}

// The registration steps, which all take (session, train, navigator).
template <typename TModel>
ModelMaker<TModel> RegisterStep(INavigator& a_navigator, const account::ZVKRegisterDataTrain& a_train) {
    // The train is copied when the maker is made, so the step sees the registration data as it
    // stood at the request, not later changes to the caller's object. The lambda is not mutable,
    // which makes the copy const: a model cannot move the data out, and running the maker again
    // would hand over the same values.
    return [&a_navigator, a_train](IScreenServices& a_services) {
        return std::make_unique<TModel>(a_services.AuthenticationManager(), a_train, a_navigator);
    };
}

// The tap games that take (navigator, AR, session, dressing of the player's own outfit, asset bundles).
template <typename TModel> ModelMaker<TModel> TapGame(INavigator& a_navigator) {
    // The factory is reached through the services passed at run time rather than captured, so
    // making the maker touches neither of them.
    return [&a_navigator](IScreenServices& a_services) {
        IScreenFactory& make = a_services.Factory();
        // The null outfit asks for the player's own. The dressing manager works over an
        // asset-bundle manager of its own, so the one passed last is a second, separate instance.
        // The three factory calls are arguments of one call and may run in an unspecified order;
        // none may depend on another having run first.
        return std::make_unique<TModel>(a_navigator, make.NewARManager(), a_services.AuthenticationManager(),
                                        make.NewDressingManager(nullptr), make.NewAssetBundleManager());
    };
}

// The arcade mini-games that take (navigator, AR, session).
template <typename TModel> ModelMaker<TModel> MiniGame(INavigator& a_navigator) {
    return [&a_navigator](IScreenServices& a_services) {
        // The new AR manager passes into the model's ownership, while the session is the
        // application's shared one, handed over by reference and never owned by the game.
        return std::make_unique<TModel>(a_navigator, a_services.Factory().NewARManager(),
                                        a_services.AuthenticationManager());
    };
}

// The game mode's manager, built with the rest of the main game.
using ModeMaker = std::function<std::unique_ptr<tapgame::IMainGameModeManager>(IScreenFactory&)>;

// Everything is built when the navigation runs and goes ahead, as for every other screen; the maker keeps
// copies of the outfit and the power-ups until then.
ModelMaker<tapgame::MainGameModel> MainGame(INavigator& a_navigator, const tapgame::PimboOutfit& a_outfit,
                                            const tapgame::PowerUpGroup& a_powerUps, ModeMaker a_mode) {
    // The mode maker is moved in, since this function already received its own copy. It must not
    // be empty: calling an empty std::function throws std::bad_function_call, and that would
    // surface only when the navigation runs, not here.
    return [&a_navigator, outfit = a_outfit, powerUps = a_powerUps,
            mode = std::move(a_mode)](IScreenServices& a_services) {
        IScreenFactory& make = a_services.Factory();
        // Separate statements fix the order in which the managers are built, which the arguments
        // of a single call would leave unspecified. Each one is owned by its local until the model
        // takes it, so an exception part-way releases those already built.
        std::unique_ptr<services::IARManager> arManager = make.NewARManager();
        std::unique_ptr<services::ITapperManager> tapperManager = make.NewTapperManager();
        std::unique_ptr<tapgame::IPowerUpManager> powerUpManager = make.NewPowerUpManager(powerUps);
        // Defence and dressing are both built from the same captured outfit, so the accessories
        // that count in play and those shown come from one copy. Change the two lines together.
        std::unique_ptr<tapgame::IDefenseManager> defenseManager = make.NewDefenseManager(outfit);
        // The address is that of the copy inside this callable, not of the caller's outfit, so it
        // is valid throughout this call. Passing null instead would select the player's own outfit
        // and ignore the one requested.
        std::unique_ptr<tapgame::IDressingManager> dressingManager = make.NewDressingManager(&outfit);
        std::unique_ptr<services::IAssetBundleManager> assetBundleManager = make.NewAssetBundleManager();
        // std::move is only a cast here, and the pointers change hands inside the model's
        // construction. The mode's manager is therefore built after the six above and before the
        // model, whatever order the arguments are evaluated in; if building it throws, the locals
        // still release their managers.
        return std::make_unique<tapgame::MainGameModel>(
            a_navigator, std::move(arManager), a_services.AuthenticationManager(), std::move(tapperManager),
            std::move(powerUpManager), std::move(defenseManager), std::move(dressingManager),
            std::move(assetBundleManager), mode(make));
    };
}

} // namespace

// ---- Account

ModelMaker<account::ZVKWelcomeViewModel> Welcome(INavigator& a_navigator) {
    // Needs a new AR manager besides the navigator, which is why NavigatorOnly does not serve
    // here.
    return [&a_navigator](IScreenServices& a_services) {
        return std::make_unique<account::ZVKWelcomeViewModel>(a_navigator, a_services.Factory().NewARManager());
    };
}

// No registration data is involved, so this takes the session and the navigator without going
// through RegisterStep.
ModelMaker<account::ZVKLoginViewModel> Login(INavigator& a_navigator) {
    return [&a_navigator](IScreenServices& a_services) {
        return std::make_unique<account::ZVKLoginViewModel>(a_services.AuthenticationManager(), a_navigator);
    };
}

ModelMaker<account::ZVKRegisterNameViewModel> RegisterName(INavigator& a_navigator,
                                                           const account::ZVKRegisterDataTrain& a_train) {
    return RegisterStep<account::ZVKRegisterNameViewModel>(a_navigator, a_train);
}

// Going from one registration step to the next means passing the train again: each maker holds its
// own copy, so what a step adds reaches the next screen only through the train given to that next
// request.
ModelMaker<account::ZVKRegisterEmailViewModel> RegisterEmail(INavigator& a_navigator,
                                                             const account::ZVKRegisterDataTrain& a_train) {
    return RegisterStep<account::ZVKRegisterEmailViewModel>(a_navigator, a_train);
}

ModelMaker<account::ZVKRegisterPasswordConfirmViewModel>
RegisterPasswordConfirm(INavigator& a_navigator, const account::ZVKRegisterDataTrain& a_train) {
    return RegisterStep<account::ZVKRegisterPasswordConfirmViewModel>(a_navigator, a_train);
}

ModelMaker<account::ZVKRegisterTermsConditionsViewModel>
RegisterTermsConditions(INavigator& a_navigator, const account::ZVKRegisterDataTrain& a_train) {
    return RegisterStep<account::ZVKRegisterTermsConditionsViewModel>(a_navigator, a_train);
}

// Not a registration step by purpose, but its model has the same (session, train, navigator)
// constructor, so it shares the helper. A change to RegisterStep's argument order affects this
// screen too.
ModelMaker<account::ZVKForgotPasswordViewModel> ForgotPassword(INavigator& a_navigator,
                                                               const account::ZVKRegisterDataTrain& a_train) {
    return RegisterStep<account::ZVKForgotPasswordViewModel>(a_navigator, a_train);
}

// Written out because the model also needs a player manager and takes the navigator before the
// train, the reverse of RegisterStep's order.
ModelMaker<account::ZVKCodeInvitationViewModel> CodeInvitation(INavigator& a_navigator,
                                                               const account::ZVKRegisterDataTrain& a_train) {
    return [&a_navigator, a_train](IScreenServices& a_services) {
        return std::make_unique<account::ZVKCodeInvitationViewModel>(
            a_services.AuthenticationManager(), a_services.Factory().NewPlayerManager(), a_navigator, a_train);
    };
}

ModelMaker<account::ZVKCongratulationsViewModel> Congratulations(INavigator& a_navigator) {
    // The SDK is the application's single instance, passed by reference. It is looked up when the
    // maker runs, so asking for this screen does not by itself touch the SDK.
    return [&a_navigator](IScreenServices& a_services) {
        return std::make_unique<account::ZVKCongratulationsViewModel>(a_navigator, a_services.SocialSdk());
    };
}

ModelMaker<account::ZVKOnBoardingViewModel> OnBoarding(INavigator& a_navigator) {
    return NavigatorOnly<account::ZVKOnBoardingViewModel>(a_navigator);
}

// The maker is told where the reader comes from and carries the train along, but has no argument
// saying whether the policy or the terms are to be shown. The model built is the same kind for
// both, so that choice cannot be read from here.
ModelMaker<account::ZVKPPandTOSViewModel> LegalText(INavigator& a_navigator, ZVKPrivacyPolicyAndTermsComingFrom a_from,
                                                    const account::ZVKRegisterDataTrain& a_train) {
    return [&a_navigator, a_from, a_train](IScreenServices&) {
        return std::make_unique<account::ZVKPPandTOSViewModel>(a_from, a_train, a_navigator);
    };
}

ModelMaker<account::ZVKForceUpdateAppViewModel> ForceUpdateApp(INavigator& a_navigator) {
    return NavigatorOnly<account::ZVKForceUpdateAppViewModel>(a_navigator);
}

ModelMaker<account::ZVKGameRulesViewModel> GameRules(INavigator& a_navigator) {
    return NavigatorOnly<account::ZVKGameRulesViewModel>(a_navigator);
}

// Takes the profile record but no sign of whether the password or the e-mail is being changed. The
// record is copied, so the screen starts from the values as they were at the request.
ModelMaker<account::ZVKUpdatePasswordViewModel> UpdateAccount(INavigator& a_navigator,
                                                              const backend::ProfileData& a_profile) {
    return [&a_navigator, a_profile](IScreenServices& a_services) {
        return std::make_unique<account::ZVKUpdatePasswordViewModel>(a_services.AuthenticationManager(), a_profile,
                                                                     a_navigator);
    };
}

// ---- Wallet and store

ModelMaker<store::ZVKWalletViewModel> Wallet(INavigator& a_navigator, NavigateFrom a_from) {
    // The origin is a plain enum value kept until the run: a wallet opened with
    // NavigateFrom::Profile holds 7 and gives the model 7, from which it can decide where back
    // leads.
    return [&a_navigator, a_from](IScreenServices& a_services) {
        IScreenFactory& make = a_services.Factory();
        // The two gateways arrive as shared pointers, so one still waiting for an answer can
        // outlive the model; the player manager is a unique_ptr and goes with it.
        return std::make_unique<store::ZVKWalletViewModel>(a_from, a_navigator, a_services.AuthenticationManager(),
                                                           make.NewWalletGateway(), make.NewFiscalDataGateway(),
                                                           make.NewPlayerManager());
    };
}

// Uses its own origin enum, not NavigateFrom. The numbers differ between the two, for instance
// Wallet is 1 here and 6 there, so a value must not be cast from one to the other.
ModelMaker<store::ZVKFiscalDataViewModel> FiscalData(INavigator& a_navigator, FiscalDataNavigateFrom a_from) {
    return [&a_navigator, a_from](IScreenServices& a_services) {
        return std::make_unique<store::ZVKFiscalDataViewModel>(
            a_services.AuthenticationManager(), a_services.Factory().NewFiscalDataGateway(), a_navigator, a_from);
    };
}

ModelMaker<store::PowerUpViewModel> PowerUps(INavigator& a_navigator) {
    return NavigatorOnly<store::PowerUpViewModel>(a_navigator);
}

ModelMaker<store::ZVKMerchandisingViewModel> Merchandising(INavigator& a_navigator) {
    // The shop manager is asked for when the maker runs, not when it is made, so one built in
    // between is picked up. It can still be null if the shop client has not been built, and that
    // null goes to the model unchanged. The shared pointer lets the screen keep the manager in use
    // while it is open.
    return [&a_navigator](IScreenServices& a_services) {
        return std::make_unique<store::ZVKMerchandisingViewModel>(a_navigator, a_services.HostedShopManager());
    };
}

ModelMaker<store::StoreViewModel> Store(INavigator& a_navigator, NavigateFrom a_from,
                                        std::optional<backend::StoreItem> a_item) {
    // The item arrives by value and is moved into the closure, so no pointer to the caller's item
    // is kept. An empty optional means the store opens on no particular item and is passed on as
    // it is.
    return [&a_navigator, a_from, item = std::move(a_item)](IScreenServices& a_services) {
        IScreenFactory& make = a_services.Factory();
        return std::make_unique<store::StoreViewModel>(a_navigator, make.NewStoreManager(),
                                                       make.NewAssetBundleManager(), make.NewPlayerManager(),
                                                       make.NewDressingManager(nullptr), a_from, item);
    };
}

// ---- Home, tournament and results

ModelMaker<home::ZVKHomeViewModel> Home(INavigator& a_navigator, NavigateFrom a_from) {
    // The session and the game-state listener are shared with the rest of the application; the
    // managers are new for this visit, so nothing stored in them carries over from an earlier Home
    // screen.
    return [&a_navigator, a_from](IScreenServices& a_services) {
        IScreenFactory& make = a_services.Factory();
        return std::make_unique<home::ZVKHomeViewModel>(
            a_services.AuthenticationManager(), make.NewMediaManager(), a_navigator, a_services.GetGameStateListener(),
            make.NewARManager(), make.NewPlayerManager(), make.NewStoreManager(), make.NewDressingManager(nullptr),
            a_from);
    };
}

ModelMaker<tournament::TournamentAttackViewModel> TournamentAttack(INavigator& a_navigator,
                                                                   const backend::PimboInfoAttackDefenseDTO& a_info) {
    // The opponent information is copied whole, since the screen that supplied it may be closed
    // before this runs. The null outfit dresses the player's own figure, not one taken from that
    // information.
    return [&a_navigator, a_info](IScreenServices& a_services) {
        IScreenFactory& make = a_services.Factory();
        return std::make_unique<tournament::TournamentAttackViewModel>(
            a_services.GetGameStateListener(), a_navigator, make.NewStoreManager(), make.NewAssetBundleManager(),
            a_services.AuthenticationManager(), make.NewTapperGateway(), make.NewPlayerManager(),
            make.NewDressingManager(nullptr), a_info);
    };
}

// Only the time reaches the model. The origin that the navigator's TournamentIntro also receives
// has no parameter here, so the model cannot tell from its arguments where it was opened from.
ModelMaker<tournament::TournamentIntroViewModel> TournamentIntro(INavigator& a_navigator, float a_time) {
    return [&a_navigator, a_time](IScreenServices& a_services) {
        IScreenFactory& make = a_services.Factory();
        return std::make_unique<tournament::TournamentIntroViewModel>(
            a_services.GetGameStateListener(), a_time, make.NewTapperGateway(), make.NewPlayerManager(),
            make.NewStoreManager(), make.NewDressingManager(nullptr), a_navigator);
    };
}

ModelMaker<tournament::TournamentDefenseViewModel>
TournamentDefense(INavigator& a_navigator,
                  const std::optional<std::vector<backend::StoreItemIdentifier>>& a_accessories) {
    // Copying the optional keeps apart the two cases the navigator distinguishes: nothing means no
    // accessories were chosen, while an engaged optional holding a vector of size 0 stays an empty
    // list. Flattening it to a plain vector would merge them.
    return [&a_navigator, a_accessories](IScreenServices& a_services) {
        IScreenFactory& make = a_services.Factory();
        return std::make_unique<tournament::TournamentDefenseViewModel>(
            a_navigator, a_services.AuthenticationManager(), make.NewTapperGateway(), make.NewAssetBundleManager(),
            make.NewStoreManager(), make.NewPlayerManager(), make.NewDressingManager(nullptr), a_accessories);
    };
}

ModelMaker<tournament::ZVKRankingViewModel> Ranking(INavigator& a_navigator, NavigateFrom a_from) {
    // The section is fixed rather than requested: whatever the origin, this maker opens the
    // ranking on RankingViewSection::Now.
    return [&a_navigator, a_from](IScreenServices& a_services) {
        IScreenFactory& make = a_services.Factory();
        return std::make_unique<tournament::ZVKRankingViewModel>(
            a_from, a_navigator, make.NewTapperGateway(), make.NewMediaManager(), a_services.AuthenticationManager(),
            tournament::RankingViewSection::Now);
    };
}

ModelMaker<tournament::ZVKResultGameViewModel> ResultGame(INavigator& a_navigator, const std::string& a_tapperId) {
    // The player's identity is read through WhoIsLogged when the maker runs, so it reflects the
    // session at that moment, whereas the tapper id is the one copied at the request.
    return [&a_navigator, a_tapperId](IScreenServices& a_services) {
        IScreenFactory& make = a_services.Factory();
        return std::make_unique<tournament::ZVKResultGameViewModel>(
            a_tapperId, a_services.AuthenticationManager().WhoIsLogged(), make.NewMediaManager(), a_navigator,
            make.NewTapperGateway(), make.NewARManager(), make.NewDressingManager(nullptr),
            make.NewAssetBundleManager(), make.NewPlayerManager());
    };
}

ModelMaker<tournament::FinishedParticipationModel>
FinishedParticipation(INavigator& a_navigator, const backend::FinishedParticipationDTO& a_participation, int a_score) {
    // The participation and the score are both captured by value and travel separately; the maker
    // does not check one against the other.
    return [&a_navigator, a_participation, a_score](IScreenServices& a_services) {
        return std::make_unique<tournament::FinishedParticipationModel>(a_services.Factory().NewAssetBundleManager(),
                                                                        a_participation, a_score, a_navigator);
    };
}

// ---- Games

ModelMaker<tapgame::ClassicGameModel> Classic(INavigator& a_navigator) {
    return TapGame<tapgame::ClassicGameModel>(a_navigator);
}

ModelMaker<tapgame::BoosterModel> Booster(INavigator& a_navigator) {
    return TapGame<tapgame::BoosterModel>(a_navigator);
}

// Differs from TryGame only in the mode manager. The name is copied into the inner callable, which
// MainGame stores within its own, so it lives as long as the maker does.
ModelMaker<tapgame::MainGameModel> TournamentGame(INavigator& a_navigator, const tapgame::PimboOutfit& a_outfit,
                                                  const tapgame::PowerUpGroup& a_powerUps,
                                                  const std::string& a_opponentName) {
    return MainGame(a_navigator, a_outfit, a_powerUps, [a_opponentName](IScreenFactory& a_make) {
        return a_make.NewTournamentGameManager(a_opponentName);
    });
}

ModelMaker<tapgame::MainGameModel> TryGame(INavigator& a_navigator, const tapgame::PimboOutfit& a_outfit,
                                           const tapgame::PowerUpGroup& a_powerUps,
                                           std::function<void()> a_returnAction) {
    // The action is moved into the inner callable but copied out on every call, because that
    // lambda's captures are const. Whatever the action itself refers to must still exist when the
    // game mode invokes it, which can be well after this function has returned.
    return MainGame(a_navigator, a_outfit, a_powerUps,
                    [returnAction = std::move(a_returnAction)](IScreenFactory& a_make) {
                        return a_make.NewTryGameManager(returnAction);
                    });
}

// The three mini-games differ only in their model type, so a new dependency for one of them means
// either widening MiniGame for all three or writing out that game's maker.
ModelMaker<arcade::ZVKShooterGameModel> Shooter(INavigator& a_navigator) {
    return MiniGame<arcade::ZVKShooterGameModel>(a_navigator);
}

ModelMaker<arcade::ZVKRecycleGameModel> Recycle(INavigator& a_navigator) {
    return MiniGame<arcade::ZVKRecycleGameModel>(a_navigator);
}

ModelMaker<arcade::ZVKProtectorGameModel> Protector(INavigator& a_navigator) {
    return MiniGame<arcade::ZVKProtectorGameModel>(a_navigator);
}

ModelMaker<arcade::ZVKInfoMiniGameEndModel> MinigameEnd(INavigator& a_navigator, int a_world,
                                                        tapgame::ZVKMiniGames a_game, int a_score) {
    // The result is fixed at the request: a call with world 2 and score 150 keeps both numbers and
    // gives them to the model after the new player manager, with the game between them. World and
    // score are both int, so swapping them would still compile.
    return [&a_navigator, a_world, a_game, a_score](IScreenServices& a_services) {
        return std::make_unique<arcade::ZVKInfoMiniGameEndModel>(a_navigator, a_services.AuthenticationManager(),
                                                                 a_services.Factory().NewPlayerManager(), a_world,
                                                                 a_game, a_score);
    };
}

ModelMaker<arcade::ZVKArcadeMapModel> ArcadeMap(INavigator& a_navigator) {
    // Takes the same session as the mini-games but a player manager in place of the AR manager, so
    // MiniGame does not fit.
    return [&a_navigator](IScreenServices& a_services) {
        return std::make_unique<arcade::ZVKArcadeMapModel>(a_navigator, a_services.Factory().NewPlayerManager(),
                                                           a_services.AuthenticationManager());
    };
}

// ---- Profile and the rest

ModelMaker<home::ZVKProfileMainViewModel> Profile(INavigator& a_navigator) {
    return [&a_navigator](IScreenServices& a_services) {
        IScreenFactory& make = a_services.Factory();
        return std::make_unique<home::ZVKProfileMainViewModel>(
            a_services.AuthenticationManager(), make.NewMediaManager(), make.NewPlayerManager(), a_navigator);
    };
}

ModelMaker<home::ZVKProfileEditViewModel> ProfileEdit(INavigator& a_navigator,
                                                      const std::optional<backend::ProfileData>& a_profile) {
    // An empty optional is passed on untouched and means that the logged player's own record is
    // edited; nothing is looked up here to fill it in.
    return [&a_navigator, a_profile](IScreenServices& a_services) {
        IScreenFactory& make = a_services.Factory();
        return std::make_unique<home::ZVKProfileEditViewModel>(
            a_services.AuthenticationManager(), make.NewPlayerManager(), make.NewMediaManager(),
            make.NewFiscalDataGateway(), a_profile, a_navigator, make.NewARManager());
    };
}

ModelMaker<home::ZVKProfileSettingsViewModel> ProfileSettings(INavigator& a_navigator) {
    return [&a_navigator](IScreenServices& a_services) {
        IScreenFactory& make = a_services.Factory();
        return std::make_unique<home::ZVKProfileSettingsViewModel>(
            a_services.AuthenticationManager(), make.NewPlayerManager(), make.NewVibrationManager(), a_navigator);
    };
}

// From here on the screens need nothing but the navigator. Should one come to need a service, it
// has to leave NavigatorOnly, which discards the services it is given.
ModelMaker<home::ClosetViewModel> Closet(INavigator& a_navigator) {
    return NavigatorOnly<home::ClosetViewModel>(a_navigator);
}

ModelMaker<home::ZVKAchievementsModel> Achievements(INavigator& a_navigator) {
    return NavigatorOnly<home::ZVKAchievementsModel>(a_navigator);
}

ModelMaker<home::ZVKAboutPimboViewModel> AboutPimbo(INavigator& a_navigator) {
    return NavigatorOnly<home::ZVKAboutPimboViewModel>(a_navigator);
}

ModelMaker<home::ZVKFriendsViewModel> Friends(INavigator& a_navigator) {
    return NavigatorOnly<home::ZVKFriendsViewModel>(a_navigator);
}

} // namespace frame::makers
