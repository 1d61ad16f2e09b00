#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/dto/store/StoreItemIdentifier.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "frame/navigation/FiscalDataNavigateFrom.h"
#include "frame/navigation/LoadedScene.h"
#include "frame/navigation/NavigateFrom.h"
#include "frame/navigation/ZVKPrivacyPolicyAndTermsComingFrom.h"

namespace backend {
class FinishedParticipationDTO;
class PimboInfoAttackDefenseDTO;
class ProfileData;
class StoreItem;
} // namespace backend

namespace account {
class ZVKRegisterDataTrain;
}

namespace tapgame {
class PimboOutfit;
class PowerUpGroup;
enum class ZVKMiniGames : int;
} // namespace tapgame

namespace frame {

// Shows exactly one screen at a time: one operation per screen, each building the screen's model and
// opening its template; there is no back stack. Screen models, managers and components reach it through
// the INavigator handed to them.
//
//   Navigator().Home(NavigateFrom::Ranking);
//   if (navigator.ActiveSceneIsListenerOf<ZVKCongratulationsView>()) RegisterPushes();
//   navigator.OnActiveScenceChanged().Add(Delegate<const LoadedScene*, const LoadedScene&>::Bind<&X::OnScreen>(x));
//
// The screen-changed event carries (previous, current); previous is always null. Main thread only.
class INavigator {
public:
    using ScreenChanged = engine::EventSink<const LoadedScene*, const LoadedScene&>;

    virtual ~INavigator() = default;
    INavigator(const INavigator&) = delete;
    INavigator& operator=(const INavigator&) = delete;

    // The active screen
    [[nodiscard]] virtual ScreenChanged OnActiveScenceChanged() = 0;
    // The active screen's view; null when no screen is active or its object was destroyed.
    [[nodiscard]] virtual ZVKViewBase<>* ActiveView() const = 0;
    // The route the active screen was opened by ("Home"), nothing when none is active.
    [[nodiscard]] virtual std::optional<std::string> ActiveRoute() const = 0;
    // The engine name of the active screen's object ("HomeUIView(Clone)"), nothing when none is active.
    [[nodiscard]] virtual std::optional<std::string> ActiveSceneName() const = 0;
    // The active view's ShowLostConection; false when no screen is active.
    [[nodiscard]] virtual bool ActiveSceneCanShowLostConnection() const = 0;
    virtual void RecoveryActiveScene() = 0;

    // True when a screen is active and its object carries a component of type T.
    template <typename T> [[nodiscard]] bool ActiveSceneIsListenerOf() const {
        return GetComponentFromActiveScene<T>() != nullptr;
    }
    // The active screen's component of type T, or null.
    template <typename T> [[nodiscard]] T* GetComponentFromActiveScene() const {
        const ZVKViewBase<>* view = ActiveView();
        return view != nullptr ? view->Object().GetComponent<T>() : nullptr;
    }

    // Account
    virtual void Welcome() = 0;
    virtual void Login() = 0;
    virtual void RegisterName(const account::ZVKRegisterDataTrain& a_train) = 0;
    virtual void RegisterEmail(const account::ZVKRegisterDataTrain& a_train) = 0;
    virtual void RegisterPasswordConfirm(const account::ZVKRegisterDataTrain& a_train) = 0;
    virtual void RegisterTermsConditions(const account::ZVKRegisterDataTrain& a_train) = 0;
    virtual void Congratulations() = 0;
    virtual void OnBoarding() = 0;
    virtual void ForgotPassword(const account::ZVKRegisterDataTrain& a_train) = 0;
    virtual void CodeInvitation(const account::ZVKRegisterDataTrain& a_train) = 0;
    virtual void PrivacyPolicy(ZVKPrivacyPolicyAndTermsComingFrom a_from,
                               const account::ZVKRegisterDataTrain& a_train) = 0;
    virtual void TermsOfService(ZVKPrivacyPolicyAndTermsComingFrom a_from,
                                const account::ZVKRegisterDataTrain& a_train) = 0;
    virtual void ForceUpdateApp() = 0;

    // Wallet
    virtual void Wallet(NavigateFrom a_from) = 0;
    virtual void FiscalData(FiscalDataNavigateFrom a_from) = 0;

    // Home, tournament and results
    virtual void Home(NavigateFrom a_from) = 0;
    virtual void TournamentAttack(const backend::PimboInfoAttackDefenseDTO& a_info) = 0;
    virtual void TournamentIntro(NavigateFrom a_from, float a_time) = 0;
    // Nothing, rather than an empty list, when the defence set-up starts with no accessories chosen.
    virtual void TournamentDefense(const std::optional<std::vector<backend::StoreItemIdentifier>>& a_accessories) = 0;
    virtual void Ranking(NavigateFrom a_from) = 0;
    virtual void ResultGame(const std::string& a_tapperId) = 0;
    virtual void FinishedParticipation(const backend::FinishedParticipationDTO& a_participation, int a_score) = 0;

    // Games
    virtual void Classic() = 0;
    virtual void MinigameMain(const tapgame::PimboOutfit& a_outfit, const tapgame::PowerUpGroup& a_powerUps,
                              const std::string& a_opponentName) = 0;
    virtual void MinigameMainTry(const tapgame::PimboOutfit& a_outfit, const tapgame::PowerUpGroup& a_powerUps,
                                 std::function<void()> a_returnAction) = 0;
    virtual void MinigameMachinegun() = 0;
    virtual void MinigameShooter() = 0;
    virtual void MinigameRecycle() = 0;
    virtual void MinigameProtector() = 0;
    virtual void MinigameEnd(int a_world, tapgame::ZVKMiniGames a_game, int a_score) = 0;
    virtual void ArcadeMap() = 0;

    // Profile, store and the rest
    virtual void Profile() = 0;
    // With no record the screen edits the logged player's.
    virtual void ProfileEdit(const std::optional<backend::ProfileData>& a_profile) = 0;
    virtual void UpdatePassword(const backend::ProfileData& a_profile) = 0;
    virtual void UpdateEmail(const backend::ProfileData& a_profile) = 0;
    virtual void ProfileSettings() = 0;
    virtual void PowerUps() = 0;
    virtual void Closet() = 0;
    virtual void Archievements() = 0;
    virtual void Merchandising() = 0;
    // The item is null when the store opens on no particular item.
    virtual void Store(NavigateFrom a_from, const backend::StoreItem* a_item) = 0;
    virtual void GameRules() = 0;
    virtual void AboutPimbo() = 0;

protected:
    INavigator() = default;
};

} // namespace frame
