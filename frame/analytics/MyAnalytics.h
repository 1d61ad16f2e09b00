/*
 * Declares one static accessor per analytics area, so any screen can reach a table without being
 * handed an object. The caller picks the area, then either indexes its table with that area's enum
 * or, for onboarding and the store, calls a method that chooses or composes the event.
 */
#pragma once

#include "frame/analytics/AnalyticTables.h"
#include "frame/analytics/OnBoardingAnalytic.h"
#include "frame/analytics/StoreAnalytic.h"

namespace frame {

// The analytics vocabulary of the whole app, one table per area, all built together on first use.
//
//   MyAnalytics::Login()[LoginAction::ErrorLogin].Send();
//   MyAnalytics::OnBoarding().BoardingProgress(2);
//
// The tables live until the app ends. Main thread only.
class MyAnalytics {
public:
    // The class is only a named group of static functions, so creating an instance is ruled out.
    MyAnalytics() = delete;

    // Getting a table sends nothing, so the compiler is asked to warn when the result is dropped.
    [[nodiscard]] static ArcadeAnalytic& Arcade();
    [[nodiscard]] static CorazonVidasAnalytic& CorazonVidas();
    [[nodiscard]] static CorazonVidasHomeAnalytic& CorazonVidasHome();
    [[nodiscard]] static EditMyProfileAnalytic& EditProfile();
    [[nodiscard]] static GlobalAnalytic& Global();
    [[nodiscard]] static HistoricAnalytic& Historic();
    [[nodiscard]] static HomeAnalytic& Home();
    [[nodiscard]] static LoginAnalytic& Login();
    [[nodiscard]] static MyProfileAnalytic& MyProfile();
    [[nodiscard]] static NotificationsAnalytic& Notifications();
    // Takes a page index from 0 instead of an enumerator.
    [[nodiscard]] static OnBoardingAnalytic& OnBoarding();
    [[nodiscard]] static RankingAnalytic& Ranking();
    [[nodiscard]] static ReconnectingAnalytic& Reconnecting();
    [[nodiscard]] static RegistrationAnalytic& Registration();
    [[nodiscard]] static ResultLoserAnalytic& ResultLoser();
    [[nodiscard]] static ResultWinnerAnalytic& ResultWinner();
    [[nodiscard]] static SettingsAnalytic& Settings();
    [[nodiscard]] static StoreAnalytic& Store();
    [[nodiscard]] static TorneoAnalytic& Torneo();
    [[nodiscard]] static TutorialAnalytic& Tutorial();
    [[nodiscard]] static WalletAnalytic& Wallet();
    [[nodiscard]] static WellcomeAnalytic& Wellcome();
};

} // namespace frame
