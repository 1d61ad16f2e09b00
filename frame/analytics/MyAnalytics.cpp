/*
 * Owns the single instance of every analytics table and hands out references to them. Each
 * accessor goes through All(), whose function-local static creates the whole set on the first
 * call, whichever table was asked for. Later calls only return a member of that same object. A new
 * area needs a member in Tables, an accessor here and its declaration in the class.
 */
#include "frame/analytics/MyAnalytics.h"

namespace frame {
namespace {

// Built together, in this order, on the first use of any table.
struct Tables {
    ArcadeAnalytic m_arcade;
    CorazonVidasAnalytic m_corazonVidas;
    CorazonVidasHomeAnalytic m_corazonVidasHome;
    EditMyProfileAnalytic m_editProfile;
    GlobalAnalytic m_global;
    HistoricAnalytic m_historic;
    HomeAnalytic m_home;
    LoginAnalytic m_login;
    MyProfileAnalytic m_myProfile;
    NotificationsAnalytic m_notifications;
    // Starts with empty slots; its events are created by the first BoardingProgress call and not
    // together with the set.
    OnBoardingAnalytic m_onBoarding;
    RankingAnalytic m_ranking;
    ReconnectingAnalytic m_reconnecting;
    RegistrationAnalytic m_registration;
    ResultLoserAnalytic m_resultLoser;
    ResultWinnerAnalytic m_resultWinner;
    SettingsAnalytic m_settings;
    // Holds no data of its own, since it composes an event for each call.
    StoreAnalytic m_store;
    TorneoAnalytic m_torneo;
    TutorialAnalytic m_tutorial;
    WalletAnalytic m_wallet;
    WellcomeAnalytic m_wellcome;
};

Tables& All() {
    // A local static is initialised when control first reaches it, so no table depends on the
    // start-up order of globals in other source files. If a constructor throws, the static counts
    // as not initialised and the next call tries again.
    static Tables s_tables;
    return s_tables;
}

} // namespace

// The reference points into the static set, so a caller may keep it instead of asking again.
ArcadeAnalytic& MyAnalytics::Arcade() {
    return All().m_arcade;
}
CorazonVidasAnalytic& MyAnalytics::CorazonVidas() {
    return All().m_corazonVidas;
}
CorazonVidasHomeAnalytic& MyAnalytics::CorazonVidasHome() {
    return All().m_corazonVidasHome;
}
EditMyProfileAnalytic& MyAnalytics::EditProfile() {
    return All().m_editProfile;
}
GlobalAnalytic& MyAnalytics::Global() {
    return All().m_global;
}
HistoricAnalytic& MyAnalytics::Historic() {
    return All().m_historic;
}
HomeAnalytic& MyAnalytics::Home() {
    return All().m_home;
}
LoginAnalytic& MyAnalytics::Login() {
    return All().m_login;
}
MyProfileAnalytic& MyAnalytics::MyProfile() {
    return All().m_myProfile;
}
NotificationsAnalytic& MyAnalytics::Notifications() {
    return All().m_notifications;
}
OnBoardingAnalytic& MyAnalytics::OnBoarding() {
    return All().m_onBoarding;
}
RankingAnalytic& MyAnalytics::Ranking() {
    return All().m_ranking;
}
ReconnectingAnalytic& MyAnalytics::Reconnecting() {
    return All().m_reconnecting;
}
RegistrationAnalytic& MyAnalytics::Registration() {
    return All().m_registration;
}
ResultLoserAnalytic& MyAnalytics::ResultLoser() {
    return All().m_resultLoser;
}
ResultWinnerAnalytic& MyAnalytics::ResultWinner() {
    return All().m_resultWinner;
}
SettingsAnalytic& MyAnalytics::Settings() {
    return All().m_settings;
}
StoreAnalytic& MyAnalytics::Store() {
    return All().m_store;
}
TorneoAnalytic& MyAnalytics::Torneo() {
    return All().m_torneo;
}
TutorialAnalytic& MyAnalytics::Tutorial() {
    return All().m_tutorial;
}
WalletAnalytic& MyAnalytics::Wallet() {
    return All().m_wallet;
}
WellcomeAnalytic& MyAnalytics::Wellcome() {
    return All().m_wellcome;
}

} // namespace frame
