/*
 * Opens the application's screens one at a time and remembers which one is active. A public
 * navigation method creates a model maker and queues it through Open or Request; Request runs the
 * queue in order, and OpenNow does the actual switch. OpenNow makes every check and builds the
 * model before it touches the current screen, then retires that screen, instantiates the new one,
 * records and announces it, sets up AR, binds the model and shows the view. The queue, the running
 * flag and the last loaded scene are shared by all navigations, and the services and the AR rig
 * are looked up on first use.
 */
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
#include "frame/navigation/IRecoverableView.h"
#include "frame/navigation/IScreenFactory.h"
#include "frame/navigation/IScreenServices.h"
#include "frame/navigation/ScreenModelMakers.h"
#include "frame/navigation/UIViewTemplates.h"
#include "frame/navigation/ScreenRoutes.h"
#include "home/carousel/ZVKHomeViewModel.h"
#include "home/placeholders/ClosetViewModel.h"
#include "home/placeholders/ZVKAchievementsModel.h"
#include "home/placeholders/ZVKFriendsViewModel.h"
#include "home/profile/ZVKAboutPimboViewModel.h"
#include "home/profile/ZVKProfileEditViewModel.h"
#include "home/profile/ZVKProfileMainViewModel.h"
#include "home/profile/ZVKProfileSettingsViewModel.h"
#include "services/ar/ARCameraComponent.h"
#include "services/ar/IARManager.h"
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
#include "tournament/rankings/ZVKRankingViewModel.h"
#include "tournament/results/FinishedParticipationModel.h"
#include "tournament/results/ZVKResultGameViewModel.h"

namespace frame {
namespace {

// Clears the running flag however the navigation ends.
class RunningScope {
public:
    // Request lets exceptions through, so the flag must be reset by a destructor. If it stayed
    // true after a failure, each later navigation would be queued and never run.
    explicit RunningScope(bool& a_flag) : m_flag(a_flag) { m_flag = true; }
    ~RunningScope() { m_flag = false; }
    // A copy would clear the flag in its own destructor while the navigation is still running,
    // which would let a nested request start in the middle of it.
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;

private:
    // Bound to the navigator's m_navigating, which must outlive the scope.
    bool& m_flag;
};

} // namespace

// m_services stays null until the first call of Services, so a navigator can be created before the
// scene has its controller.
TemplateBasedNavigator::TemplateBasedNavigator() : m_findsServices(true) {}

// m_findsServices keeps its default of false, so Services returns this pointer without looking for
// a controller. The caller must keep a_services alive as long as the navigator uses it.
TemplateBasedNavigator::TemplateBasedNavigator(IScreenServices& a_services) : m_services(&a_services) {}

// Defaulted here and not in the header because destroying the unique_ptr to IARManager needs the
// complete type, which the header only forward-declares.
TemplateBasedNavigator::~TemplateBasedNavigator() = default;

// ---- The active screen

ZVKViewBase<>* TemplateBasedNavigator::ActiveView() const {
    // Null before the first screen, and also between RetireActiveScreen and Activate, while the
    // new screen is being instantiated.
    return m_lastLoadedScene ? m_lastLoadedScene->View() : nullptr;
}

std::optional<std::string> TemplateBasedNavigator::ActiveSceneName() const {
    const ZVKViewBase<>* view = ActiveView();
    if (view == nullptr) return std::nullopt;
    // This is the name of the scene object that carries the view, not the route; compare routes
    // with ActiveRoute.
    return view->Object().Name();
}

std::optional<std::string> TemplateBasedNavigator::ActiveRoute() const {
    // Asks ActiveView and not just the optional, so a recorded scene whose view is null counts as
    // no active route.
    if (ActiveView() == nullptr) return std::nullopt;
    return m_lastLoadedScene->Route();
}

bool TemplateBasedNavigator::ActiveSceneCanShowLostConnection() const {
    const ZVKViewBase<>* view = ActiveView();
    // With no active screen the answer is false, so nothing is shown over an empty scene.
    return view != nullptr && view->ShowLostConection();
}

void TemplateBasedNavigator::RecoveryActiveScene() {
    // A screen that does not implement IRecoverableView is left alone, and so is the case of no
    // active screen.
    if (IRecoverableView* screen = GetComponentFromActiveScene<IRecoverableView>()) screen->Recovery();
}

// ---- Navigation

void TemplateBasedNavigator::Request(std::function<void()> a_navigation) {
    // Queued even when nothing is running, so first and nested navigations take the same path and
    // keep their order.
    m_pending.push_back(std::move(a_navigation));
    // A nested call only leaves its entry for the loop further up the stack. If a handler of
    // Home's screen change asks for Wallet and then Ranking, both calls return at once, Home
    // finishes, and then Wallet and Ranking run in that order.
    if (m_navigating) return;
    const RunningScope running(m_navigating);
    while (!m_pending.empty()) {
        // Taken out of the queue before it runs, so the queue holds only navigations still to
        // come. That keeps the count in the warning below free of the failed one.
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
            // Everything still waiting goes, whichever navigation asked for it: if A asks for B
            // and C and B throws, C is dropped too. The exception then reaches whoever started the
            // outermost navigation.
            m_pending.clear();
            throw;
        }
    }
}

std::shared_ptr<const engine::Template> TemplateBasedNavigator::Prepare(std::string_view a_route, Reload a_reload) {
    AnalyticManager::ReportScreenView(a_route);
    // The view is tested before the optional is dereferenced; a non-null view implies that a scene
    // is recorded. With "Login" active, another Login stops here, while Welcome on "Welcome" goes
    // on because it asks for Reload::Yes.
    if (a_reload == Reload::No && ActiveView() != nullptr && m_lastLoadedScene->Route() == a_route) return nullptr;
    return UIViewTemplates::Find(a_route);
}

void TemplateBasedNavigator::RetireActiveScreen() {
    if (ZVKViewBase<>* old = ActiveView()) {
        // Destruction waits for the end of the frame, so without this the old screen would stay
        // active beside the new one until then.
        old->Object().SetActive(false);
        engine::Destroy(old->Object());
    }
    // Done even when there was no view to destroy, so a stale record never outlives this call.
    m_lastLoadedScene.reset();
}

void TemplateBasedNavigator::Activate(std::string_view a_route, ZVKViewBase<>& a_view) {
    // Recorded before the event is raised, so a handler that asks for ActiveRoute or ActiveView
    // already gets the new screen. The route is copied into a string that the scene record owns.
    m_lastLoadedScene.emplace(std::string(a_route), a_view);
    // At this point the view has neither its model nor been shown, so handlers must not count on
    // either. Navigations they ask for are queued behind the current one.
    m_screenChanged.Raise(nullptr, *m_lastLoadedScene);
}

void TemplateBasedNavigator::ApplyARSettings(const ZVKViewBase<>& a_view) {
    // A view without a config puts the rig to sleep. That branch also goes through ARManager, so
    // the rig is created by the first screen even if that screen uses no AR.
    if (const std::optional<ARViewConfig> config = a_view.ARView())
        ARManager().RestartAR(*config);
    else
        ARManager().SleepAR();
}

namespace {

// The tap games' models keep the opened screen's transform.
template <typename TModel>
concept TakesScreenTransform = requires(TModel& a_model, engine::Transform& a_transform) {
    // Only checked for whether it compiles, never run. Models without such a call fail the
    // concept, and OpenNow leaves the step out for them.
    a_model.SetTransform(a_transform);
};

} // namespace

// The route is kept as a string_view while the navigation waits, so it must refer to text that
// lives long enough. The callers here pass string literals or the constants of ScreenRoutes.h,
// which last for the whole program; a view of a temporary string would dangle.
template <typename TModel>
void TemplateBasedNavigator::Open(std::string_view a_route, Reload a_reload, ModelMaker<TModel> a_make) {
    Request([this, a_route, a_reload, make = std::move(a_make)] { OpenNow(a_route, a_reload, make); });
}

// Must run inside a navigation started by Request, as Open, TournamentIntro and ResultGame do;
// otherwise a navigation asked for by a handler would start before this one has finished.
template <typename TModel>
void TemplateBasedNavigator::OpenNow(std::string_view a_route, Reload a_reload, const ModelMaker<TModel>& a_make) {
    // Holding the shared_ptr keeps the template alive until the screen has been instantiated from
    // it.
    const std::shared_ptr<const engine::Template> screen = Prepare(a_route, a_reload);
    if (!screen) return;
    // Checked on the template while the current screen is still up, because the view of the new
    // instance is dereferenced below without a test.
    if (screen->Root().GetComponent<ZVKViewBase<TModel>>() == nullptr) {
        engine::Log::Error("TemplateBasedNavigator: the template " + screen->Path() +
                           " has no view for the model of \"" + std::string(a_route) + "\"; the current screen stays");
        return;
    }
    // Built before the current screen is retired: if the maker or Services throws, the user keeps
    // the screen they had.
    std::unique_ptr<TModel> built = a_make(Services());
    // Taken now because built is moved into the view below. Moving a unique_ptr does not move the
    // model, so the reference stays good while the view keeps it.
    TModel& model = *built;
    // From here on there is no way back to the old screen, so any new check that may refuse the
    // navigation belongs above this line.
    RetireActiveScreen();
    ZVKViewBase<TModel>& view = *engine::Instantiate(*screen).GetComponent<ZVKViewBase<TModel>>();
    Activate(a_route, view);
    ApplyARSettings(view);
    // Construct comes before Show so that the view already has its model when it appears.
    view.Construct(std::move(built));
    view.Show();
    if constexpr (TakesScreenTransform<TModel>) model.SetTransform(view.GetTransform());
}

IScreenServices& TemplateBasedNavigator::Services() {
    if (!m_findsServices) return *m_services;
    // The owner reference turns null once the controller is destroyed, whereas the raw m_services
    // pointer would go on pointing at freed memory. Testing both covers the first use and a
    // replaced controller.
    if (m_services == nullptr || m_servicesOwner == nullptr) {
        ApplicationController* controller = engine::FindObjectOfType<ApplicationController>();
        if (controller == nullptr)
            throw std::logic_error(
                "TemplateBasedNavigator: the active scene has no ApplicationController to open screens with");
        // The same object is kept twice: as the services interface for use, and below as a
        // component reference that tells whether it still exists.
        m_services = controller;
        m_servicesOwner = engine::Ref<engine::Component>(*controller);
        // A new controller brings a new AR rig.
        m_arManager.reset();
    }
    return *m_services;
}

// Does not itself check whether the controller has changed. OpenNow calls Services for the model
// first, and that call drops a rig that belongs to an earlier controller.
services::IARManager& TemplateBasedNavigator::ARManager() {
    if (!m_arManager) {
        IScreenServices& screenServices = Services();
        // If the services offer no AR camera, the manager is still kept and used, just without a
        // camera initialised.
        m_arManager = screenServices.Factory().NewARManager();
        // The one rig every screen drives is built from the scene's AR camera.
        if (const services::ARCameraComponent* rig = screenServices.ARCamera()) m_arManager->InitializeCamera(*rig);
    }
    return *m_arManager;
}

// ---- The route table: each screen's route, whether an active one is built again, and its model

void TemplateBasedNavigator::Welcome() {
    // Reload::Yes builds a fresh view and model even when Welcome is already active.
    Open("Welcome", Reload::Yes, makers::Welcome(*this));
}
void TemplateBasedNavigator::Login() {
    Open("Login", Reload::No, makers::Login(*this));
}
void TemplateBasedNavigator::RegisterName(const account::ZVKRegisterDataTrain& a_train) {
    // With Reload::No, a call made while this step is active is ignored, and the train it carries
    // is not applied to the open screen. The other registration steps behave the same way.
    Open("RegisterName", Reload::No, makers::RegisterName(*this, a_train));
}
void TemplateBasedNavigator::RegisterEmail(const account::ZVKRegisterDataTrain& a_train) {
    Open("RegisterEmail", Reload::No, makers::RegisterEmail(*this, a_train));
}
void TemplateBasedNavigator::RegisterPasswordConfirm(const account::ZVKRegisterDataTrain& a_train) {
    Open("RegisterPasswordConfirm", Reload::No, makers::RegisterPasswordConfirm(*this, a_train));
}
void TemplateBasedNavigator::RegisterTermsConditions(const account::ZVKRegisterDataTrain& a_train) {
    // The route differs from the method name. It selects the template, so it has to match the
    // template's name and not the method's.
    Open("RegisterTermsAndConditions", Reload::No, makers::RegisterTermsConditions(*this, a_train));
}
void TemplateBasedNavigator::ForgotPassword(const account::ZVKRegisterDataTrain& a_train) {
    Open("ForgotPassword", Reload::No, makers::ForgotPassword(*this, a_train));
}
void TemplateBasedNavigator::Congratulations() {
    Open("Congratulations", Reload::No, makers::Congratulations(*this));
}
void TemplateBasedNavigator::OnBoarding() {
    Open("OnBoarding", Reload::No, makers::OnBoarding(*this));
}
void TemplateBasedNavigator::CodeInvitation(const account::ZVKRegisterDataTrain& a_train) {
    Open("CodeInvitation", Reload::No, makers::CodeInvitation(*this, a_train));
}
void TemplateBasedNavigator::PrivacyPolicy(ZVKPrivacyPolicyAndTermsComingFrom a_from,
                                           const account::ZVKRegisterDataTrain& a_train) {
    // Shares its model type with TermsOfService but has its own route, so going from one text to
    // the other opens a new screen even though neither reloads.
    Open("PrivacyPolicy", Reload::No, makers::LegalText(*this, a_from, a_train));
}
void TemplateBasedNavigator::TermsOfService(ZVKPrivacyPolicyAndTermsComingFrom a_from,
                                            const account::ZVKRegisterDataTrain& a_train) {
    Open("TermsOfService", Reload::No, makers::LegalText(*this, a_from, a_train));
}
void TemplateBasedNavigator::ForceUpdateApp() {
    Open("ForceUpdateApp", Reload::No, makers::ForceUpdateApp(*this));
}

void TemplateBasedNavigator::Wallet(NavigateFrom a_from) {
    Open("Wallet", Reload::Yes, makers::Wallet(*this, a_from));
}
void TemplateBasedNavigator::FiscalData(FiscalDataNavigateFrom a_from) {
    Open("FiscalData", Reload::No, makers::FiscalData(*this, a_from));
}

void TemplateBasedNavigator::Home(NavigateFrom a_from) {
    // Uses the shared constant because other code compares ActiveRoute with it; a literal here
    // could drift away from that comparison.
    Open(routes::HOME, Reload::Yes, makers::Home(*this, a_from));
}
void TemplateBasedNavigator::TournamentAttack(const backend::PimboInfoAttackDefenseDTO& a_info) {
    Open("TournamentAttack", Reload::No, makers::TournamentAttack(*this, a_info));
}
void TemplateBasedNavigator::TournamentIntro(NavigateFrom a_from, float a_time) {
    // Uses Request and not Open because the choice of screen depends on the game state, which must
    // be read when this navigation's turn comes and not when it was asked for. The maker is
    // created at once so that it captures a_time.
    Request([this, a_from, make = makers::TournamentIntro(*this, a_time)] {
        const std::optional<backend::HomeViewDTO>& home = Services().GetGameStateListener().HomeViewDTO().Value();
        // The optional is tested first, since the other two conditions dereference it. No home
        // data, no current game, or a tapper waiting for results all lead to Home.
        if (!home || !home->IsThereCurrentGame() ||
            home->CurrentTapper().CurrentStatus() == backend::CurrentTapperStatus::WaitingResults) {
            // Home only queues here, because this navigation is still running; it opens after the
            // lambda returns. The return is needed, or the intro would open first.
            Home(NavigateFrom::Undefined);
            return;
        }
        // An undressed Pimbo is sent to the defense screen, except when the player comes from
        // there or from the shop. Without the exception for Defense, a player leaving that screen
        // undressed would be sent straight back to it.
        if (!home->CurrentTapper().PlayerHasDressedPimbo() && a_from != NavigateFrom::Shop &&
            a_from != NavigateFrom::Defense) {
            TournamentDefense(std::nullopt);
            return;
        }
        // Called directly because this already is a running navigation; Open would put the intro
        // behind the others that are waiting. A redirected call never gets here, so it reports no
        // "TournamentIntro" screen view.
        OpenNow("TournamentIntro", Reload::No, make);
    });
}
void TemplateBasedNavigator::TournamentDefense(
    const std::optional<std::vector<backend::StoreItemIdentifier>>& a_accessories) {
    Open("TournamentDefense", Reload::No, makers::TournamentDefense(*this, a_accessories));
}
void TemplateBasedNavigator::Ranking(NavigateFrom a_from) {
    Open(routes::RANKING, Reload::No, makers::Ranking(*this, a_from));
}
void TemplateBasedNavigator::ResultGame(const std::string& a_tapperId) {
    // The pop-ups are cleared inside the navigation, right before the screen opens, and also when
    // the result screen is already active and the opening is then ignored. Counting upwards over
    // the children works because destroyed objects stay in place until the end of the frame.
    Request([this, make = makers::ResultGame(*this, a_tapperId)] {
        // No panel or notice may survive into the result screen.
        if (engine::SceneObject* popUps = engine::FindObject("PopUpCanvas", engine::IncludeInactive::Yes))
            for (std::size_t index = 0; index < popUps->ChildCount(); ++index)
                engine::Destroy(popUps->GetChild(index));
        OpenNow(routes::RESULT_GAME, Reload::No, make);
    });
}
void TemplateBasedNavigator::FinishedParticipation(const backend::FinishedParticipationDTO& a_participation,
                                                   int a_score) {
    Open("Game-FinishedParticipation", Reload::No, makers::FinishedParticipation(*this, a_participation, a_score));
}

void TemplateBasedNavigator::Classic() {
    Open("Game-Classic", Reload::No, makers::Classic(*this));
}
void TemplateBasedNavigator::MinigameMachinegun() {
    Open("Game-Booster", Reload::No, makers::Booster(*this));
}
void TemplateBasedNavigator::MinigameMain(const tapgame::PimboOutfit& a_outfit, const tapgame::PowerUpGroup& a_powerUps,
                                          const std::string& a_opponentName) {
    // Reloads, so a new match replaces a main game that is already active, including one started
    // by MinigameMainTry on the same route.
    Open("Game-Main", Reload::Yes, makers::TournamentGame(*this, a_outfit, a_powerUps, a_opponentName));
}
void TemplateBasedNavigator::MinigameMainTry(const tapgame::PimboOutfit& a_outfit,
                                             const tapgame::PowerUpGroup& a_powerUps,
                                             std::function<void()> a_returnAction) {
    // Does not reload: while any main game is active, a try is ignored.
    Open("Game-Main", Reload::No, makers::TryGame(*this, a_outfit, a_powerUps, std::move(a_returnAction)));
}
void TemplateBasedNavigator::MinigameShooter() {
    Open("Game-Shooter", Reload::No, makers::Shooter(*this));
}
void TemplateBasedNavigator::MinigameRecycle() {
    Open("Game-Recycle", Reload::No, makers::Recycle(*this));
}
void TemplateBasedNavigator::MinigameProtector() {
    Open("Game-Protector", Reload::No, makers::Protector(*this));
}
void TemplateBasedNavigator::MinigameEnd(int a_world, tapgame::ZVKMiniGames a_game, int a_score) {
    Open("InfoMinigameEnd", Reload::No, makers::MinigameEnd(*this, a_world, a_game, a_score));
}
void TemplateBasedNavigator::ArcadeMap() {
    Open("ArcadeMap", Reload::No, makers::ArcadeMap(*this));
}

void TemplateBasedNavigator::Profile() {
    Open(routes::PROFILE_MAIN, Reload::No, makers::Profile(*this));
}
void TemplateBasedNavigator::ProfileEdit(const std::optional<backend::ProfileData>& a_profile) {
    Open("ProfileEdit", Reload::No, makers::ProfileEdit(*this, a_profile));
}
void TemplateBasedNavigator::UpdatePassword(const backend::ProfileData& a_profile) {
    // Same model type as UpdateEmail, told apart by the route, which selects a different template.
    Open("UpdatePassword", Reload::No, makers::UpdateAccount(*this, a_profile));
}
void TemplateBasedNavigator::UpdateEmail(const backend::ProfileData& a_profile) {
    Open("UpdateEmail", Reload::No, makers::UpdateAccount(*this, a_profile));
}
void TemplateBasedNavigator::ProfileSettings() {
    Open("ProfileSettings", Reload::Yes, makers::ProfileSettings(*this));
}
void TemplateBasedNavigator::PowerUps() {
    Open("PowerUps", Reload::No, makers::PowerUps(*this));
}
void TemplateBasedNavigator::Closet() {
    Open("Closet", Reload::No, makers::Closet(*this));
}
void TemplateBasedNavigator::Archievements() {
    Open("Archivements", Reload::No, makers::Achievements(*this));
}
void TemplateBasedNavigator::Merchandising() {
    Open("Merchandising", Reload::No, makers::Merchandising(*this));
}
void TemplateBasedNavigator::Store(NavigateFrom a_from, const backend::StoreItem* a_item) {
    // Copies the item while a_item is still valid, since the navigation may run after the caller
    // has let go of it. Null means that no item was given.
    Open("Store", Reload::No,
         makers::Store(*this, a_from, a_item != nullptr ? std::optional<backend::StoreItem>(*a_item) : std::nullopt));
}
void TemplateBasedNavigator::GameRules() {
    Open("GameRules", Reload::No, makers::GameRules(*this));
}
void TemplateBasedNavigator::AboutPimbo() {
    Open("AboutPimbo", Reload::No, makers::AboutPimbo(*this));
}
void TemplateBasedNavigator::Friends() {
    Open("Friends", Reload::No, makers::Friends(*this));
}

} // namespace frame
