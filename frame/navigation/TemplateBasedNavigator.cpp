#include "frame/navigation/TemplateBasedNavigator.h"

#include <exception>
#include <stdexcept>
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
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "frame/analytics/AnalyticManager.h"
#include "frame/application/ApplicationController.h"
#include "frame/navigation/IScreenFactory.h"
#include "frame/navigation/IScreenServices.h"
#include "frame/navigation/UIViewTemplates.h"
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
#include "tournament/lobby/TournamentAttackViewModel.h"
#include "tournament/lobby/TournamentDefenseViewModel.h"
#include "tournament/lobby/TournamentIntroViewModel.h"
#include "tournament/rankings/RankingViewSection.h"
#include "tournament/rankings/ZVKRankingViewModel.h"
#include "tournament/results/FinishedParticipationModel.h"
#include "tournament/results/ZVKResultGameViewModel.h"

namespace frame {
namespace {

// Clears the running flag however the navigation ends.
class RunningScope {
public:
    explicit RunningScope(bool& a_flag) : m_flag(a_flag) { m_flag = true; }
    ~RunningScope() { m_flag = false; }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;

private:
    bool& m_flag;
};

} // namespace

TemplateBasedNavigator::TemplateBasedNavigator() : m_findsServices(true) {}

TemplateBasedNavigator::TemplateBasedNavigator(IScreenServices& a_services) : m_services(&a_services) {}

TemplateBasedNavigator::~TemplateBasedNavigator() = default;

// ---- The active screen

ZVKViewBase<>* TemplateBasedNavigator::ActiveView() const {
    return m_lastLoadedScene ? m_lastLoadedScene->View() : nullptr;
}

std::optional<std::string> TemplateBasedNavigator::ActiveSceneName() const {
    const ZVKViewBase<>* view = ActiveView();
    if (view == nullptr) return std::nullopt;
    return view->Object().Name();
}

std::optional<std::string> TemplateBasedNavigator::ActiveRoute() const {
    if (ActiveView() == nullptr) return std::nullopt;
    return m_lastLoadedScene->Route();
}

bool TemplateBasedNavigator::ActiveSceneCanShowLostConnection() const {
    const ZVKViewBase<>* view = ActiveView();
    return view != nullptr && view->ShowLostConection();
}

// No screen of this app can recover itself yet; a screen that can would be asked here.
void TemplateBasedNavigator::RecoveryActiveScene() {}

// ---- Navigation

void TemplateBasedNavigator::Request(std::function<void()> a_navigation) {
    m_pending.push_back(std::move(a_navigation));
    if (m_navigating) return;
    const RunningScope running(m_navigating);
    while (!m_pending.empty()) {
        std::function<void()> next = std::move(m_pending.front());
        m_pending.pop_front();
        try {
            next();
        } catch (...) {
            // The navigations asked for by the failed one depended on it; they are dropped with it.
            if (!m_pending.empty())
                engine::Log::Warning("TemplateBasedNavigator: a navigation failed; " +
                                     std::to_string(m_pending.size()) +
                                     " navigation(s) asked for during it are dropped");
            m_pending.clear();
            throw;
        }
    }
}

std::shared_ptr<const engine::Template> TemplateBasedNavigator::Prepare(std::string_view a_route, Reload a_reload) {
    AnalyticManager::ReportScreenView(a_route);
    if (a_reload == Reload::No && ActiveView() != nullptr && m_lastLoadedScene->Route() == a_route) return nullptr;
    return UIViewTemplates::Find(a_route);
}

void TemplateBasedNavigator::RetireActiveScreen() {
    if (ZVKViewBase<>* old = ActiveView()) {
        old->Object().SetActive(false);
        engine::Destroy(old->Object());
    }
    m_lastLoadedScene.reset();
}

void TemplateBasedNavigator::Activate(std::string_view a_route, ZVKViewBase<>& a_view) {
    m_lastLoadedScene.emplace(std::string(a_route), a_view);
    m_screenChanged.Raise(nullptr, *m_lastLoadedScene);
}

void TemplateBasedNavigator::ApplyARSettings(const ZVKViewBase<>& a_view) {
    if (const std::optional<ARViewConfig> config = a_view.ARView())
        ARManager().RestartAR(*config);
    else
        ARManager().SleepAR();
}

template <typename TModel>
ZVKViewBase<TModel>* TemplateBasedNavigator::OpenView(std::string_view a_route, const ModelMaker<TModel>& a_make,
                                                      Reload a_reload) {
    const std::shared_ptr<const engine::Template> screen = Prepare(a_route, a_reload);
    if (!screen) return nullptr;
    if (screen->Root().GetComponent<ZVKViewBase<TModel>>() == nullptr) {
        engine::Log::Error("TemplateBasedNavigator: the template " + screen->Path() +
                           " has no view for the model of \"" + std::string(a_route) + "\"; the current screen stays");
        return nullptr;
    }
    std::unique_ptr<TModel> model = a_make(Services());
    RetireActiveScreen();
    ZVKViewBase<TModel>& view = *engine::Instantiate(*screen).GetComponent<ZVKViewBase<TModel>>();
    Activate(a_route, view);
    ApplyARSettings(view);
    view.Construct(std::move(model));
    view.Show();
    return &view;
}

IScreenServices& TemplateBasedNavigator::Services() {
    if (!m_findsServices) return *m_services;
    if (m_services == nullptr || m_servicesOwner == nullptr) {
        ApplicationController* controller = engine::FindObjectOfType<ApplicationController>();
        if (controller == nullptr)
            throw std::logic_error(
                "TemplateBasedNavigator: the active scene has no ApplicationController to open screens with");
        m_services = controller;
        m_servicesOwner = engine::Ref<engine::Component>(*controller);
        // A new controller brings a new AR rig.
        m_arManager.reset();
    }
    return *m_services;
}

services::IARManager& TemplateBasedNavigator::ARManager() {
    if (!m_arManager) m_arManager = Services().Factory().NewARManager();
    return *m_arManager;
}

// ---- The route table

void TemplateBasedNavigator::Welcome() {
    Request([this] {
        (void)OpenView<account::ZVKWelcomeViewModel>(
            "Welcome",
            [this](IScreenServices& a_services) {
                return std::make_unique<account::ZVKWelcomeViewModel>(*this, a_services.Factory().NewARManager());
            },
            Reload::Yes);
    });
}

void TemplateBasedNavigator::Login() {
    Request([this] {
        (void)OpenView<account::ZVKLoginViewModel>(
            "Login",
            [this](IScreenServices& a_services) {
                return std::make_unique<account::ZVKLoginViewModel>(a_services.AuthenticationManager(), *this);
            },
            Reload::No);
    });
}

namespace {

// The registration screens all take (auth, train, navigator).
template <typename TModel> auto RegisterStep(INavigator& a_navigator, const account::ZVKRegisterDataTrain& a_train) {
    return [&a_navigator, a_train](IScreenServices& a_services) {
        return std::make_unique<TModel>(a_services.AuthenticationManager(), a_train, a_navigator);
    };
}

} // namespace

void TemplateBasedNavigator::RegisterName(const account::ZVKRegisterDataTrain& a_train) {
    Request([this, a_train] {
        (void)OpenView<account::ZVKRegisterNameViewModel>(
            "RegisterName", RegisterStep<account::ZVKRegisterNameViewModel>(*this, a_train), Reload::No);
    });
}

void TemplateBasedNavigator::RegisterEmail(const account::ZVKRegisterDataTrain& a_train) {
    Request([this, a_train] {
        (void)OpenView<account::ZVKRegisterEmailViewModel>(
            "RegisterEmail", RegisterStep<account::ZVKRegisterEmailViewModel>(*this, a_train), Reload::No);
    });
}

void TemplateBasedNavigator::RegisterPasswordConfirm(const account::ZVKRegisterDataTrain& a_train) {
    Request([this, a_train] {
        (void)OpenView<account::ZVKRegisterPasswordConfirmViewModel>(
            "RegisterPasswordConfirm", RegisterStep<account::ZVKRegisterPasswordConfirmViewModel>(*this, a_train),
            Reload::No);
    });
}

void TemplateBasedNavigator::RegisterTermsConditions(const account::ZVKRegisterDataTrain& a_train) {
    Request([this, a_train] {
        (void)OpenView<account::ZVKRegisterTermsConditionsViewModel>(
            "RegisterTermsAndConditions", RegisterStep<account::ZVKRegisterTermsConditionsViewModel>(*this, a_train),
            Reload::No);
    });
}

void TemplateBasedNavigator::ForgotPassword(const account::ZVKRegisterDataTrain& a_train) {
    Request([this, a_train] {
        (void)OpenView<account::ZVKForgotPasswordViewModel>(
            "ForgotPassword", RegisterStep<account::ZVKForgotPasswordViewModel>(*this, a_train), Reload::No);
    });
}

namespace {

// The screens whose model takes the navigator alone.
template <typename TModel> auto NavigatorOnly(INavigator& a_navigator) {
    return [&a_navigator](IScreenServices&) { return std::make_unique<TModel>(a_navigator); };
}

} // namespace

void TemplateBasedNavigator::Congratulations() {
    Request([this] {
        (void)OpenView<account::ZVKCongratulationsViewModel>(
            "Congratulations", NavigatorOnly<account::ZVKCongratulationsViewModel>(*this), Reload::No);
    });
}

void TemplateBasedNavigator::OnBoarding() {
    Request([this] {
        (void)OpenView<account::ZVKOnBoardingViewModel>(
            "OnBoarding", NavigatorOnly<account::ZVKOnBoardingViewModel>(*this), Reload::No);
    });
}

void TemplateBasedNavigator::CodeInvitation(const account::ZVKRegisterDataTrain& a_train) {
    Request([this, a_train] {
        (void)OpenView<account::ZVKCodeInvitationViewModel>(
            "CodeInvitation",
            [this, &a_train](IScreenServices& a_services) {
                return std::make_unique<account::ZVKCodeInvitationViewModel>(
                    a_services.AuthenticationManager(), a_services.Factory().NewPlayerManager(), *this, a_train);
            },
            Reload::No);
    });
}

void TemplateBasedNavigator::PrivacyPolicy(ZVKPrivacyPolicyAndTermsComingFrom a_from,
                                           const account::ZVKRegisterDataTrain& a_train) {
    Request([this, a_from, a_train] {
        (void)OpenView<account::ZVKPPandTOSViewModel>(
            "PrivacyPolicy",
            [this, a_from, &a_train](IScreenServices&) {
                return std::make_unique<account::ZVKPPandTOSViewModel>(a_from, a_train, *this);
            },
            Reload::No);
    });
}

void TemplateBasedNavigator::TermsOfService(ZVKPrivacyPolicyAndTermsComingFrom a_from,
                                            const account::ZVKRegisterDataTrain& a_train) {
    Request([this, a_from, a_train] {
        (void)OpenView<account::ZVKPPandTOSViewModel>(
            "TermsOfService",
            [this, a_from, &a_train](IScreenServices&) {
                return std::make_unique<account::ZVKPPandTOSViewModel>(a_from, a_train, *this);
            },
            Reload::No);
    });
}

void TemplateBasedNavigator::ForceUpdateApp() {
    Request([this] {
        (void)OpenView<account::ZVKForceUpdateAppViewModel>(
            "ForceUpdateApp", NavigatorOnly<account::ZVKForceUpdateAppViewModel>(*this), Reload::No);
    });
}

void TemplateBasedNavigator::Wallet(NavigateFrom a_from) {
    Request([this, a_from] {
        (void)OpenView<store::ZVKWalletViewModel>(
            "Wallet",
            [this, a_from](IScreenServices& a_services) {
                IScreenFactory& make = a_services.Factory();
                return std::make_unique<store::ZVKWalletViewModel>(a_from, *this, a_services.AuthenticationManager(),
                                                                   make.NewWalletGateway(), make.NewFiscalDataGateway(),
                                                                   make.NewPlayerManager());
            },
            Reload::Yes);
    });
}

void TemplateBasedNavigator::FiscalData(FiscalDataNavigateFrom a_from) {
    Request([this, a_from] {
        (void)OpenView<store::ZVKFiscalDataViewModel>(
            "FiscalData",
            [this, a_from](IScreenServices& a_services) {
                return std::make_unique<store::ZVKFiscalDataViewModel>(
                    a_services.AuthenticationManager(), a_services.Factory().NewFiscalDataGateway(), *this, a_from);
            },
            Reload::No);
    });
}

void TemplateBasedNavigator::Home(NavigateFrom a_from) {
    Request([this, a_from] {
        (void)OpenView<home::ZVKHomeViewModel>(
            "Home",
            [this, a_from](IScreenServices& a_services) {
                IScreenFactory& make = a_services.Factory();
                return std::make_unique<home::ZVKHomeViewModel>(
                    a_services.AuthenticationManager(), make.NewMediaManager(), *this,
                    a_services.GetGameStateListener(), make.NewARManager(), make.NewPlayerManager(),
                    make.NewStoreManager(), make.NewDressingManager(nullptr), a_from);
            },
            Reload::Yes);
    });
}

void TemplateBasedNavigator::TournamentAttack(const backend::PimboInfoAttackDefenseDTO& a_info) {
    Request([this, a_info] {
        (void)OpenView<tournament::TournamentAttackViewModel>(
            "TournamentAttack",
            [this, &a_info](IScreenServices& a_services) {
                IScreenFactory& make = a_services.Factory();
                return std::make_unique<tournament::TournamentAttackViewModel>(
                    a_services.GetGameStateListener(), *this, make.NewStoreManager(), make.NewAssetBundleManager(),
                    a_services.AuthenticationManager(), make.NewTapperGateway(), make.NewPlayerManager(),
                    make.NewDressingManager(nullptr), a_info);
            },
            Reload::No);
    });
}

void TemplateBasedNavigator::TournamentIntro(NavigateFrom a_from, float a_time) {
    Request([this, a_from, a_time] {
        const std::optional<backend::HomeViewDTO>& home = Services().GetGameStateListener().HomeViewDTO().Value();
        if (!home || !home->IsThereCurrentGame() ||
            home->CurrentTapper().CurrentStatus() == backend::CurrentTapperStatus::WaitingResults) {
            Home(NavigateFrom::Undefined);
            return;
        }
        if (!home->CurrentTapper().PlayerHasDressedPimbo() && a_from != NavigateFrom::Shop &&
            a_from != NavigateFrom::Defense) {
            TournamentDefense(std::nullopt);
            return;
        }
        (void)OpenView<tournament::TournamentIntroViewModel>(
            "TournamentIntro",
            [this, a_time](IScreenServices& a_services) {
                IScreenFactory& make = a_services.Factory();
                return std::make_unique<tournament::TournamentIntroViewModel>(
                    a_services.GetGameStateListener(), a_time, make.NewTapperGateway(), make.NewPlayerManager(),
                    make.NewStoreManager(), make.NewDressingManager(nullptr), *this);
            },
            Reload::No);
    });
}

void TemplateBasedNavigator::TournamentDefense(
    const std::optional<std::vector<backend::StoreItemIdentifier>>& a_accessories) {
    Request([this, a_accessories] {
        (void)OpenView<tournament::TournamentDefenseViewModel>(
            "TournamentDefense",
            [this, &a_accessories](IScreenServices& a_services) {
                IScreenFactory& make = a_services.Factory();
                return std::make_unique<tournament::TournamentDefenseViewModel>(
                    *this, a_services.AuthenticationManager(), make.NewTapperGateway(), make.NewAssetBundleManager(),
                    make.NewStoreManager(), make.NewPlayerManager(), make.NewDressingManager(nullptr), a_accessories);
            },
            Reload::No);
    });
}

void TemplateBasedNavigator::Ranking(NavigateFrom a_from) {
    Request([this, a_from] {
        (void)OpenView<tournament::ZVKRankingViewModel>(
            "Ranking",
            [this, a_from](IScreenServices& a_services) {
                IScreenFactory& make = a_services.Factory();
                return std::make_unique<tournament::ZVKRankingViewModel>(
                    a_from, *this, make.NewTapperGateway(), make.NewMediaManager(), a_services.AuthenticationManager(),
                    tournament::RankingViewSection::Now);
            },
            Reload::No);
    });
}

void TemplateBasedNavigator::ResultGame(const std::string& a_tapperId) {
    Request([this, a_tapperId] {
        // No panel or notice may survive into the result screen.
        if (engine::SceneObject* popUps = engine::FindObject("PopUpCanvas", engine::IncludeInactive::Yes))
            for (std::size_t index = 0; index < popUps->ChildCount(); ++index)
                engine::Destroy(popUps->GetChild(index));
        (void)OpenView<tournament::ZVKResultGameViewModel>(
            "ResultGame",
            [this, &a_tapperId](IScreenServices& a_services) {
                IScreenFactory& make = a_services.Factory();
                return std::make_unique<tournament::ZVKResultGameViewModel>(
                    a_tapperId, a_services.AuthenticationManager().WhoIsLogged(), make.NewMediaManager(), *this,
                    make.NewTapperGateway(), make.NewARManager(), make.NewDressingManager(nullptr),
                    make.NewAssetBundleManager(), make.NewPlayerManager());
            },
            Reload::No);
    });
}

void TemplateBasedNavigator::FinishedParticipation(const backend::FinishedParticipationDTO& a_participation,
                                                   int a_score) {
    Request([this, a_participation, a_score] {
        (void)OpenView<tournament::FinishedParticipationModel>(
            "Game-FinishedParticipation",
            [this, &a_participation, a_score](IScreenServices& a_services) {
                return std::make_unique<tournament::FinishedParticipationModel>(
                    a_services.Factory().NewAssetBundleManager(), a_participation, a_score, *this);
            },
            Reload::No);
    });
}

namespace {

// The tap games that take (navigator, AR, auth, dressing with no outfit, asset bundles).
template <typename TModel> auto TapGame(INavigator& a_navigator) {
    return [&a_navigator](IScreenServices& a_services) {
        IScreenFactory& make = a_services.Factory();
        return std::make_unique<TModel>(a_navigator, make.NewARManager(), a_services.AuthenticationManager(),
                                        make.NewDressingManager(nullptr), make.NewAssetBundleManager());
    };
}

// The arcade mini-games that take (navigator, AR, auth).
template <typename TModel> auto MiniGame(INavigator& a_navigator) {
    return [&a_navigator](IScreenServices& a_services) {
        return std::make_unique<TModel>(a_navigator, a_services.Factory().NewARManager(),
                                        a_services.AuthenticationManager());
    };
}

} // namespace

template <typename TModel>
void TemplateBasedNavigator::OpenTapGame(std::string_view a_route, const ModelMaker<TModel>& a_make, Reload a_reload) {
    TModel* model = nullptr;
    ZVKViewBase<TModel>* view = OpenView<TModel>(
        a_route,
        [&a_make, &model](IScreenServices& a_services) {
            std::unique_ptr<TModel> built = a_make(a_services);
            model = built.get();
            return built;
        },
        a_reload);
    // An ignored or failed opening has no screen whose transform the model could get.
    if (view != nullptr) model->SetTransform(view->GetTransform());
}

void TemplateBasedNavigator::Classic() {
    Request([this] {
        OpenTapGame<tapgame::ClassicGameModel>("Game-Classic", TapGame<tapgame::ClassicGameModel>(*this), Reload::No);
    });
}

void TemplateBasedNavigator::MinigameMachinegun() {
    Request([this] {
        OpenTapGame<tapgame::BoosterModel>("Game-Booster", TapGame<tapgame::BoosterModel>(*this), Reload::No);
    });
}

namespace {

// What a main game is given when it is asked for: built at once, because the outfit and power-ups are
// not kept, and handed to the model if the navigation goes ahead.
struct MainGameParts {
    std::unique_ptr<tapgame::IPowerUpManager> m_powerUps;
    std::unique_ptr<tapgame::IDefenseManager> m_defenses;
    std::unique_ptr<tapgame::IDressingManager> m_dressing;
    std::unique_ptr<tapgame::IMainGameModeManager> m_mode;
};

auto MainGame(INavigator& a_navigator, const std::shared_ptr<MainGameParts>& a_parts) {
    return [&a_navigator, a_parts](IScreenServices& a_services) {
        IScreenFactory& make = a_services.Factory();
        return std::make_unique<tapgame::MainGameModel>(
            a_navigator, make.NewARManager(), a_services.AuthenticationManager(), make.NewTapperManager(),
            std::move(a_parts->m_powerUps), std::move(a_parts->m_defenses), std::move(a_parts->m_dressing),
            make.NewAssetBundleManager(), std::move(a_parts->m_mode));
    };
}

} // namespace

void TemplateBasedNavigator::MinigameMain(const tapgame::PimboOutfit& a_outfit, const tapgame::PowerUpGroup& a_powerUps,
                                          const std::string& a_opponentName) {
    IScreenFactory& make = Services().Factory();
    auto parts = std::make_shared<MainGameParts>(
        MainGameParts{make.NewPowerUpManager(a_powerUps), make.NewDefenseManager(a_outfit),
                      make.NewDressingManager(&a_outfit), make.NewTournamentGameManager(a_opponentName)});
    Request([this, parts] { OpenTapGame<tapgame::MainGameModel>("Game-Main", MainGame(*this, parts), Reload::Yes); });
}

void TemplateBasedNavigator::MinigameMainTry(const tapgame::PimboOutfit& a_outfit,
                                             const tapgame::PowerUpGroup& a_powerUps,
                                             std::function<void()> a_returnAction) {
    IScreenFactory& make = Services().Factory();
    auto parts = std::make_shared<MainGameParts>(
        MainGameParts{make.NewPowerUpManager(a_powerUps), make.NewDefenseManager(a_outfit),
                      make.NewDressingManager(&a_outfit), make.NewTryGameManager(std::move(a_returnAction))});
    Request([this, parts] { OpenTapGame<tapgame::MainGameModel>("Game-Main", MainGame(*this, parts), Reload::No); });
}

void TemplateBasedNavigator::MinigameShooter() {
    Request([this] {
        (void)OpenView<arcade::ZVKShooterGameModel>("Game-Shooter", MiniGame<arcade::ZVKShooterGameModel>(*this),
                                                    Reload::No);
    });
}

void TemplateBasedNavigator::MinigameRecycle() {
    Request([this] {
        (void)OpenView<arcade::ZVKRecycleGameModel>("Game-Recycle", MiniGame<arcade::ZVKRecycleGameModel>(*this),
                                                    Reload::No);
    });
}

void TemplateBasedNavigator::MinigameProtector() {
    Request([this] {
        (void)OpenView<arcade::ZVKProtectorGameModel>("Game-Protector", MiniGame<arcade::ZVKProtectorGameModel>(*this),
                                                      Reload::No);
    });
}

void TemplateBasedNavigator::MinigameEnd(int a_world, tapgame::ZVKMiniGames a_game, int a_score) {
    Request([this, a_world, a_game, a_score] {
        (void)OpenView<arcade::ZVKInfoMiniGameEndModel>(
            "InfoMinigameEnd",
            [this, a_world, a_game, a_score](IScreenServices& a_services) {
                return std::make_unique<arcade::ZVKInfoMiniGameEndModel>(*this, a_services.AuthenticationManager(),
                                                                         a_services.Factory().NewPlayerManager(),
                                                                         a_world, a_game, a_score);
            },
            Reload::No);
    });
}

void TemplateBasedNavigator::ArcadeMap() {
    Request([this] {
        (void)OpenView<arcade::ZVKArcadeMapModel>(
            "ArcadeMap",
            [this](IScreenServices& a_services) {
                return std::make_unique<arcade::ZVKArcadeMapModel>(*this, a_services.Factory().NewPlayerManager(),
                                                                   a_services.AuthenticationManager());
            },
            Reload::No);
    });
}

void TemplateBasedNavigator::Profile() {
    Request([this] {
        (void)OpenView<home::ZVKProfileMainViewModel>(
            "ProfileMain",
            [this](IScreenServices& a_services) {
                IScreenFactory& make = a_services.Factory();
                return std::make_unique<home::ZVKProfileMainViewModel>(
                    a_services.AuthenticationManager(), make.NewMediaManager(), make.NewPlayerManager(), *this);
            },
            Reload::No);
    });
}

void TemplateBasedNavigator::ProfileEdit(const backend::ProfileData& a_profile) {
    Request([this, a_profile] {
        (void)OpenView<home::ZVKProfileEditViewModel>(
            "ProfileEdit",
            [this, &a_profile](IScreenServices& a_services) {
                IScreenFactory& make = a_services.Factory();
                return std::make_unique<home::ZVKProfileEditViewModel>(
                    a_services.AuthenticationManager(), make.NewPlayerManager(), make.NewMediaManager(),
                    make.NewFiscalDataGateway(), a_profile, *this, make.NewARManager());
            },
            Reload::No);
    });
}

namespace {

auto UpdateAccount(INavigator& a_navigator, const backend::ProfileData& a_profile) {
    return [&a_navigator, &a_profile](IScreenServices& a_services) {
        return std::make_unique<account::ZVKUpdatePasswordViewModel>(a_services.AuthenticationManager(), a_profile,
                                                                     a_navigator);
    };
}

} // namespace

void TemplateBasedNavigator::UpdatePassword(const backend::ProfileData& a_profile) {
    Request([this, a_profile] {
        (void)OpenView<account::ZVKUpdatePasswordViewModel>("UpdatePassword", UpdateAccount(*this, a_profile),
                                                            Reload::No);
    });
}

void TemplateBasedNavigator::UpdateEmail(const backend::ProfileData& a_profile) {
    Request([this, a_profile] {
        (void)OpenView<account::ZVKUpdatePasswordViewModel>("UpdateEmail", UpdateAccount(*this, a_profile), Reload::No);
    });
}

void TemplateBasedNavigator::ProfileSettings() {
    Request([this] {
        (void)OpenView<home::ZVKProfileSettingsViewModel>(
            "ProfileSettings",
            [this](IScreenServices& a_services) {
                IScreenFactory& make = a_services.Factory();
                return std::make_unique<home::ZVKProfileSettingsViewModel>(
                    a_services.AuthenticationManager(), make.NewPlayerManager(), make.NewVibrationManager(), *this);
            },
            Reload::Yes);
    });
}

void TemplateBasedNavigator::PowerUps() {
    Request([this] {
        (void)OpenView<store::PowerUpViewModel>("PowerUps", NavigatorOnly<store::PowerUpViewModel>(*this), Reload::No);
    });
}

void TemplateBasedNavigator::Closet() {
    Request([this] {
        (void)OpenView<home::ClosetViewModel>("Closet", NavigatorOnly<home::ClosetViewModel>(*this), Reload::No);
    });
}

void TemplateBasedNavigator::Archievements() {
    Request([this] {
        (void)OpenView<home::ZVKAchievementsModel>("Archivements", NavigatorOnly<home::ZVKAchievementsModel>(*this),
                                                   Reload::No);
    });
}

void TemplateBasedNavigator::Merchandising() {
    Request([this] {
        (void)OpenView<store::ZVKMerchandisingViewModel>(
            "Merchandising",
            [this](IScreenServices& a_services) {
                return std::make_unique<store::ZVKMerchandisingViewModel>(*this, a_services.HostedShopManager());
            },
            Reload::No);
    });
}

void TemplateBasedNavigator::Store(NavigateFrom a_from, const backend::StoreItem* a_item) {
    const std::optional<backend::StoreItem> item =
        a_item != nullptr ? std::optional<backend::StoreItem>(*a_item) : std::nullopt;
    Request([this, a_from, item] {
        (void)OpenView<store::StoreViewModel>(
            "Store",
            [this, a_from, &item](IScreenServices& a_services) {
                IScreenFactory& make = a_services.Factory();
                return std::make_unique<store::StoreViewModel>(*this, make.NewStoreManager(),
                                                               make.NewAssetBundleManager(), make.NewPlayerManager(),
                                                               make.NewDressingManager(nullptr), a_from, item);
            },
            Reload::No);
    });
}

void TemplateBasedNavigator::GameRules() {
    Request([this] {
        (void)OpenView<account::ZVKGameRulesViewModel>(
            "GameRules", NavigatorOnly<account::ZVKGameRulesViewModel>(*this), Reload::No);
    });
}

void TemplateBasedNavigator::AboutPimbo() {
    Request([this] {
        (void)OpenView<home::ZVKAboutPimboViewModel>("AboutPimbo", NavigatorOnly<home::ZVKAboutPimboViewModel>(*this),
                                                     Reload::No);
    });
}

void TemplateBasedNavigator::Friends() {
    Request([this] {
        (void)OpenView<home::ZVKFriendsViewModel>("Friends", NavigatorOnly<home::ZVKFriendsViewModel>(*this),
                                                  Reload::No);
    });
}

} // namespace frame
