#pragma once
// Test helper: a navigator that opens nothing. It records each screen operation by its name and answers
// the active-screen queries from the view and route it is given.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/dto/store/StoreItem.h"
#include "backend/dto/tapper/FinishedParticipationDTO.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "frame/navigation/INavigator.h"
#include "tapgame/frame/ZVKMiniGames.h"
#include "tapgame/powerups/IPowerUp.h"
#include "tapgame/powerups/PowerUpGroup.h"
#include "tapgame/powerups/PowerUps.h"

namespace frame::test {

class NavigatorStub final : public INavigator {
public:
    // What the stub was asked to open, oldest first.
    [[nodiscard]] const std::vector<std::string>& Opened() const noexcept { return m_opened; }
    void SetActiveView(ZVKViewBase<>* a_view, std::string a_route = {}) {
        m_activeView = a_view;
        m_activeRoute = std::move(a_route);
    }
    void Reset() { m_opened.clear(); }
    // Where the last wallet was opened from; nothing before the first.
    [[nodiscard]] std::optional<NavigateFrom> LastWalletFrom() const noexcept { return m_lastWalletFrom; }
    // Where the last home or tournament lobby was opened from, and the lobby's music start time; nothing
    // before the first.
    [[nodiscard]] std::optional<NavigateFrom> LastFrom() const noexcept { return m_lastFrom; }
    [[nodiscard]] std::optional<float> LastMusicTime() const noexcept { return m_lastMusicTime; }
    // The power-ups (by slot) and the opponent of the last tournament-mode main game; nothing before the first.
    struct MainGameCall {
        std::vector<tapgame::PowerUps> m_powerUps;
        std::string m_opponentName;
    };
    [[nodiscard]] const std::optional<MainGameCall>& LastMainGame() const noexcept { return m_lastMainGame; }
    // The return action of the last try game; empty before the first.
    [[nodiscard]] const std::function<void()>& LastTryReturn() const noexcept { return m_lastTryReturn; }
    // Where the last store was opened from and the ids of the item it preselects; nothing before the first.
    struct StoreCall {
        NavigateFrom m_from{NavigateFrom::Undefined};
        std::optional<std::array<int, 3>> m_item{};
    };
    [[nodiscard]] const std::optional<StoreCall>& LastStore() const noexcept { return m_lastStore; }
    // What the last arcade result screen was opened with; nothing before the first.
    struct MinigameEndCall {
        int m_world{};
        tapgame::ZVKMiniGames m_game{};
        int m_score{};
        bool operator==(const MinigameEndCall&) const = default;
    };
    [[nodiscard]] std::optional<MinigameEndCall> LastMinigameEnd() const noexcept { return m_lastMinigameEnd; }
    // What the last after-game summary was opened with; nothing before the first.
    struct FinishedParticipationCall {
        backend::FinishedParticipationDTO m_result{};
        int m_score{};
        bool operator==(const FinishedParticipationCall&) const = default;
    };
    [[nodiscard]] std::optional<FinishedParticipationCall> LastFinishedParticipation() const noexcept {
        return m_lastFinishedParticipation;
    }
    // Raises the screen-changed event as a navigation would, with no previous screen.
    void RaiseScreenChanged(const LoadedScene& a_current) { m_screenChanged.Raise(nullptr, a_current); }
    [[nodiscard]] std::size_t ScreenChangedHandlers() const { return m_screenChanged.Count(); }
    // Makes the view the active screen and raises the screen-changed event, as opening a route does.
    void ChangeScreen(const std::string& a_route, ZVKViewBase<>& a_view) {
        m_activeView = &a_view;
        m_activeRoute = a_route;
        m_screenChanged.Raise(nullptr, LoadedScene(a_route, a_view));
    }

    // The active screen
    [[nodiscard]] ScreenChanged OnActiveScenceChanged() override { return m_screenChanged.Sink(); }
    [[nodiscard]] ZVKViewBase<>* ActiveView() const override { return m_activeView.Get(); }
    [[nodiscard]] std::optional<std::string> ActiveRoute() const override {
        return ActiveView() != nullptr ? std::optional<std::string>(m_activeRoute) : std::nullopt;
    }
    [[nodiscard]] std::optional<std::string> ActiveSceneName() const override {
        const ZVKViewBase<>* view = ActiveView();
        return view != nullptr ? std::optional<std::string>(view->Object().Name()) : std::nullopt;
    }
    [[nodiscard]] bool ActiveSceneCanShowLostConnection() const override {
        const ZVKViewBase<>* view = ActiveView();
        return view != nullptr && view->ShowLostConection();
    }
    void RecoveryActiveScene() override { Open("RecoveryActiveScene"); }

    // Account
    void Welcome() override { Open("Welcome"); }
    void Login() override { Open("Login"); }
    void RegisterName(const account::ZVKRegisterDataTrain&) override { Open("RegisterName"); }
    void RegisterEmail(const account::ZVKRegisterDataTrain&) override { Open("RegisterEmail"); }
    void RegisterPasswordConfirm(const account::ZVKRegisterDataTrain&) override { Open("RegisterPasswordConfirm"); }
    void RegisterTermsConditions(const account::ZVKRegisterDataTrain&) override { Open("RegisterTermsConditions"); }
    void Congratulations() override { Open("Congratulations"); }
    void OnBoarding() override { Open("OnBoarding"); }
    void ForgotPassword(const account::ZVKRegisterDataTrain&) override { Open("ForgotPassword"); }
    void CodeInvitation(const account::ZVKRegisterDataTrain&) override { Open("CodeInvitation"); }
    void PrivacyPolicy(ZVKPrivacyPolicyAndTermsComingFrom, const account::ZVKRegisterDataTrain&) override {
        Open("PrivacyPolicy");
    }
    void TermsOfService(ZVKPrivacyPolicyAndTermsComingFrom, const account::ZVKRegisterDataTrain&) override {
        Open("TermsOfService");
    }
    void ForceUpdateApp() override { Open("ForceUpdateApp"); }

    // Wallet
    void Wallet(NavigateFrom a_from) override {
        m_lastWalletFrom = a_from;
        Open("Wallet");
    }
    void FiscalData(FiscalDataNavigateFrom) override { Open("FiscalData"); }

    // Home, tournament and results
    void Home(NavigateFrom a_from) override {
        m_lastFrom = a_from;
        Open("Home");
    }
    void TournamentAttack(const backend::PimboInfoAttackDefenseDTO&) override { Open("TournamentAttack"); }
    void TournamentIntro(NavigateFrom a_from, float a_musicTime) override {
        m_lastFrom = a_from;
        m_lastMusicTime = a_musicTime;
        Open("TournamentIntro");
    }
    void TournamentDefense(const std::optional<std::vector<backend::StoreItemIdentifier>>&) override {
        Open("TournamentDefense");
    }
    void Ranking(NavigateFrom) override { Open("Ranking"); }
    void ResultGame(const std::string&) override { Open("ResultGame"); }
    void FinishedParticipation(const backend::FinishedParticipationDTO& a_result, int a_score) override {
        m_lastFinishedParticipation = FinishedParticipationCall{a_result, a_score};
        Open("FinishedParticipation");
    }

    // Games
    void Classic() override { Open("Classic"); }
    void MinigameMain(const tapgame::PimboOutfit&, const tapgame::PowerUpGroup& a_powerUps,
                      const std::string& a_opponentName) override {
        MainGameCall call{{}, a_opponentName};
        for (const std::shared_ptr<tapgame::IPowerUp>& powerUp : a_powerUps)
            call.m_powerUps.push_back(powerUp ? powerUp->WhatPowerUp() : tapgame::PowerUps::None);
        m_lastMainGame = std::move(call);
        Open("MinigameMain");
    }
    void MinigameMainTry(const tapgame::PimboOutfit&, const tapgame::PowerUpGroup&,
                         std::function<void()> a_returnAction) override {
        m_lastTryReturn = std::move(a_returnAction);
        Open("MinigameMainTry");
    }
    void MinigameMachinegun() override { Open("MinigameMachinegun"); }
    void MinigameShooter() override { Open("MinigameShooter"); }
    void MinigameRecycle() override { Open("MinigameRecycle"); }
    void MinigameProtector() override { Open("MinigameProtector"); }
    void MinigameEnd(int a_world, tapgame::ZVKMiniGames a_game, int a_score) override {
        m_lastMinigameEnd = MinigameEndCall{a_world, a_game, a_score};
        Open("MinigameEnd");
    }
    void ArcadeMap() override { Open("ArcadeMap"); }

    // Profile, store and the rest
    void Profile() override { Open("Profile"); }
    void ProfileEdit(const std::optional<backend::ProfileData>&) override { Open("ProfileEdit"); }
    void UpdatePassword(const backend::ProfileData&) override { Open("UpdatePassword"); }
    void UpdateEmail(const backend::ProfileData&) override { Open("UpdateEmail"); }
    void ProfileSettings() override { Open("ProfileSettings"); }
    void PowerUps() override { Open("PowerUps"); }
    void Closet() override { Open("Closet"); }
    void Archievements() override { Open("Archievements"); }
    void Merchandising() override { Open("Merchandising"); }
    void Store(NavigateFrom a_from, const backend::StoreItem* a_item) override {
        m_lastStore =
            StoreCall{a_from, a_item != nullptr ? std::optional<std::array<int, 3>>(std::array<int, 3>{
                                                      a_item->CategoryId(), a_item->SubcategoryId(), a_item->ItemId()})
                                                : std::nullopt};
        Open("Store");
    }
    void GameRules() override { Open("GameRules"); }
    void AboutPimbo() override { Open("AboutPimbo"); }

private:
    void Open(std::string a_operation) { m_opened.push_back(std::move(a_operation)); }

    engine::Event<const LoadedScene*, const LoadedScene&> m_screenChanged;
    engine::Ref<ZVKViewBase<>> m_activeView{};
    std::string m_activeRoute{};
    std::vector<std::string> m_opened{};
    std::function<void()> m_lastTryReturn{};
    std::optional<MainGameCall> m_lastMainGame{};
    std::optional<StoreCall> m_lastStore{};
    std::optional<NavigateFrom> m_lastWalletFrom{};
    std::optional<NavigateFrom> m_lastFrom{};
    std::optional<float> m_lastMusicTime{};
    std::optional<MinigameEndCall> m_lastMinigameEnd{};
    std::optional<FinishedParticipationCall> m_lastFinishedParticipation{};
};

} // namespace frame::test
