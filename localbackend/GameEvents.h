#pragma once
// The embedded backend's custom events about the player, the home's tournament state and the player's
// pending notifications.
//
//   GameEvents game(store, accounts, schedule, lives);
//   game.AddTo(events);
//
// Profile: "Player_GetMyProfile", "Player_GetOtherPlayer", "Player_UpdateLanguage",
// "Player_SetIsUpToDateTermsOfServiceToTrue", "Player_UpdatePushNotificationsEnabled" (flips the setting),
// "Player_UpdatePlayerProfile", "Player_Logout", "Player_RemoveAccount", "Player_GetBuyLivesInfo".
// Tournament: "Tapper_GetCurrentTapperAndNextProgrammed".
// Notifications: "Player_GetFiscalDataNotification", "Player_GetMoneyTransferNotification",
// "Notification_GetRetryNotifications" and their three read marks; the consolation prize of the last lost
// tournament: "Notification_GetLoserPrizeNotification" (until read), "Notification_LoserPrizeNotification"
// and "Notification_LoserPrizeNotificationRead". Main thread.

#include <string>

#include "localbackend/EventTable.h"

namespace localbackend {

class AccountService;
class BackendStore;
class LivesRule;
class TournamentSchedule;
struct TournamentWindow;

class GameEvents {
public:
    GameEvents(BackendStore& a_store, const AccountService& a_accounts, const TournamentSchedule& a_schedule,
               const LivesRule& a_lives);
    GameEvents(const GameEvents&) = delete;
    GameEvents& operator=(const GameEvents&) = delete;

    void AddTo(EventTable& a_table) const;

private:
    void AddProfileEvents(EventTable& a_table) const;
    void AddTournamentEvents(EventTable& a_table) const;
    void AddNotificationEvents(EventTable& a_table) const;

    [[nodiscard]] Json UpdateProfile(EventCall& a_call) const;
    [[nodiscard]] Json HomeState(EventCall& a_call) const;
    // Whether a closed tournament still waits for its results or holds a result the player has not fetched.
    [[nodiscard]] bool IsResultAwaited(const TournamentWindow& a_closed, const std::string& a_playerId) const;
    // The oldest unread notification of a kind under a_answerKey; an answer without the key when none.
    [[nodiscard]] Json FirstUnread(const EventCall& a_call, std::string_view a_kind,
                                   std::string_view a_answerKey) const;
    [[nodiscard]] Json MarkRead(EventCall& a_call, std::string_view a_idAttribute) const;

    BackendStore& m_store;
    const AccountService& m_accounts;
    const TournamentSchedule& m_schedule;
    const LivesRule& m_lives;
};

} // namespace localbackend
