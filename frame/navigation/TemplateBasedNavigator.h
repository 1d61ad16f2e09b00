#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "frame/navigation/INavigator.h"
#include "frame/navigation/ScreenModelMakers.h"

namespace engine {
class Template;
}

namespace services {
class IARManager;
}

namespace frame {

class IScreenServices;

// Whether opening a route that is already active builds the screen again.
enum class Reload { No, Yes };

// The navigator: one screen at a time, each built from its template "Presentation/Views/" + route +
// "UIView" and bound to a model made with the collaborators its route asks.
//
//   TemplateBasedNavigator navigator(services);        // or ZVKApplicationConfiguration::Navigator()
//   navigator.Home(NavigateFrom::Undefined);           // "screen view" hit, template, event, shown
//
// A navigation reports a screen view, then ignores the call when the same route is active and may not
// reload, before any model is built; it finds the template first and keeps the current screen when
// there is none. Otherwise it builds the model, deactivates the current screen and has it destroyed at
// the end of the frame, instantiates the template, raises OnActiveScenceChanged (previous always null),
// restarts or sleeps the AR rig by the new view's settings, constructs the view and shows it. The rig is
// built once per services, from the scene's AR camera, when the first screen's settings are applied.
// A navigation asked for while one is running (from a screen-changed handler or a construction hook)
// runs when that one has finished, in the order asked. The services are those of the application
// controller found in the active scene, unless given. Main thread only; identity type.
class TemplateBasedNavigator final : public INavigator {
public:
    // Finds the ApplicationController of the active scene when it first needs the services.
    TemplateBasedNavigator();
    explicit TemplateBasedNavigator(IScreenServices& a_services);
    ~TemplateBasedNavigator() override;

    // The active screen
    [[nodiscard]] ScreenChanged OnActiveScenceChanged() override { return m_screenChanged.Sink(); }
    [[nodiscard]] ZVKViewBase<>* ActiveView() const override;
    [[nodiscard]] std::optional<std::string> ActiveRoute() const override;
    [[nodiscard]] std::optional<std::string> ActiveSceneName() const override;
    [[nodiscard]] bool ActiveSceneCanShowLostConnection() const override;
    void RecoveryActiveScene() override;

    // Account
    void Welcome() override;
    void Login() override;
    void RegisterName(const account::ZVKRegisterDataTrain& a_train) override;
    void RegisterEmail(const account::ZVKRegisterDataTrain& a_train) override;
    void RegisterPasswordConfirm(const account::ZVKRegisterDataTrain& a_train) override;
    void RegisterTermsConditions(const account::ZVKRegisterDataTrain& a_train) override;
    void Congratulations() override;
    void OnBoarding() override;
    void ForgotPassword(const account::ZVKRegisterDataTrain& a_train) override;
    void CodeInvitation(const account::ZVKRegisterDataTrain& a_train) override;
    void PrivacyPolicy(ZVKPrivacyPolicyAndTermsComingFrom a_from,
                       const account::ZVKRegisterDataTrain& a_train) override;
    void TermsOfService(ZVKPrivacyPolicyAndTermsComingFrom a_from,
                        const account::ZVKRegisterDataTrain& a_train) override;
    void ForceUpdateApp() override;

    // Wallet
    void Wallet(NavigateFrom a_from) override;
    void FiscalData(FiscalDataNavigateFrom a_from) override;

    // Home, tournament and results
    void Home(NavigateFrom a_from) override;
    void TournamentAttack(const backend::PimboInfoAttackDefenseDTO& a_info) override;
    void TournamentIntro(NavigateFrom a_from, float a_time) override;
    void TournamentDefense(const std::optional<std::vector<backend::StoreItemIdentifier>>& a_accessories) override;
    void Ranking(NavigateFrom a_from) override;
    void ResultGame(const std::string& a_tapperId) override;
    void FinishedParticipation(const backend::FinishedParticipationDTO& a_participation, int a_score) override;

    // Games
    void Classic() override;
    void MinigameMain(const tapgame::PimboOutfit& a_outfit, const tapgame::PowerUpGroup& a_powerUps,
                      const std::string& a_opponentName) override;
    void MinigameMainTry(const tapgame::PimboOutfit& a_outfit, const tapgame::PowerUpGroup& a_powerUps,
                         std::function<void()> a_returnAction) override;
    void MinigameMachinegun() override;
    void MinigameShooter() override;
    void MinigameRecycle() override;
    void MinigameProtector() override;
    void MinigameEnd(int a_world, tapgame::ZVKMiniGames a_game, int a_score) override;
    void ArcadeMap() override;

    // Profile, store and the rest
    void Profile() override;
    void ProfileEdit(const std::optional<backend::ProfileData>& a_profile) override;
    void UpdatePassword(const backend::ProfileData& a_profile) override;
    void UpdateEmail(const backend::ProfileData& a_profile) override;
    void ProfileSettings() override;
    void PowerUps() override;
    void Closet() override;
    void Archievements() override;
    void Merchandising() override;
    void Store(NavigateFrom a_from, const backend::StoreItem* a_item) override;
    void GameRules() override;
    void AboutPimbo() override;
    // Not a screen of INavigator: nothing opens it yet.
    void Friends();

private:
    // Runs a navigation now, or after the one that is running.
    void Request(std::function<void()> a_navigation);
    // Asks for the route's screen with the model a_make builds, as its own navigation.
    template <typename TModel> void Open(std::string_view a_route, Reload a_reload, ModelMaker<TModel> a_make);
    // Opens the route's screen now; the call is ignored, or the current screen stays when the screen
    // cannot be opened.
    template <typename TModel>
    void OpenNow(std::string_view a_route, Reload a_reload, const ModelMaker<TModel>& a_make);
    // The report and the checks that come before any model is built; the template, or null to stop.
    [[nodiscard]] std::shared_ptr<const engine::Template> Prepare(std::string_view a_route, Reload a_reload);
    // Deactivates the current screen, has it destroyed at the end of the frame, and forgets it.
    void RetireActiveScreen();
    void Activate(std::string_view a_route, ZVKViewBase<>& a_view);
    void ApplyARSettings(const ZVKViewBase<>& a_view);
    [[nodiscard]] IScreenServices& Services();
    [[nodiscard]] services::IARManager& ARManager();

    engine::Event<const LoadedScene*, const LoadedScene&> m_screenChanged;
    std::optional<LoadedScene> m_lastLoadedScene{};
    IScreenServices* m_services{};
    // The controller the services were found on, so that a new one is found once it is gone.
    engine::Ref<engine::Component> m_servicesOwner{};
    std::unique_ptr<services::IARManager> m_arManager{};
    std::deque<std::function<void()>> m_pending{};
    bool m_navigating{};
    bool m_findsServices{};
};

} // namespace frame
