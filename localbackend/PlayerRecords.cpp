/*
 * Turns account, lives and tournament state into JSON objects, one function for each kind of
 * record. Amounts kept in cents go through EurosOf on the way out, and some members are constants
 * that no account state feeds. The functions read their arguments and change nothing, so the
 * caller has to bring the account, the lives and the tournament moment up to date first.
 * HomeViewJson derives the most, working out a status and two countdowns from the moment and the
 * current time.
 */
#include "localbackend/PlayerRecords.h"

#include <algorithm>

#include "localbackend/ArcadeEvents.h"

namespace localbackend {
Json AuthenticatedPlayerJson(const Account& a_account, const SignInFacts& a_facts) {
    Json player = Json::object();
    player["playerId"] = a_account.m_playerId;
    player["userName"] = a_account.m_userName;
    player["displayName"] = a_account.m_displayName;
    player["birthday"] = a_account.m_birthday;
    player["genre"] = a_account.m_genre;
    player["biography"] = a_account.m_biography;
    player["pushId"] = a_account.m_pushId;
    // The same for each player: tracking is reported as switched off, and no account setting feeds
    // it.
    player["backgroundedTrackingConfiguration"] =
        Json{{"enabled", false}, {"snapshotRadius", 0}, {"timeToNextRequest", 0}, {"distanceToNextRequest", 0}};
    player["email"] = a_account.m_email;
    player["uploadIdMain"] = a_account.m_uploadIdMain;
    player["uploadIdThumb"] = a_account.m_uploadIdThumb;
    player["pushNotificationsEnabled"] = a_account.m_pushNotificationsEnabled;
    // No separate activation flag is read: an account with any e-mail text counts as activated,
    // one with an empty e-mail does not.
    player["emailActivated"] = !a_account.m_email.empty();
    player["compilationNumber"] = a_facts.m_compilationNumber;
    player["activeGames"] = 0;
    player["invitationValidated"] = a_account.m_invitationValidated;
    player["hasPendingNotifications"] = a_facts.m_hasPendingNotifications;
    player["fiscalDataStatus"] = a_account.m_fiscalDataStatus;
    player["isUpToDateTermsOfService"] = a_account.m_isUpToDateTermsOfService;
    player["dudid"] = a_account.m_dudid;
    // This and the two members below are constants, as is "activeGames" above, so a player's
    // progress does not show in them.
    player["worldToUnlock"] = 1;
    player["levelToUnlock"] = 1;
    player["playerHasChest"] = false;
    return player;
}

// The league goes out twice, as "league" and as "difficulty", so the two always agree.
Json MyProfileJson(const Account& a_account) {
    return Json{{"tappersPlayed", a_account.m_tappersPlayed},
                {"dudid", a_account.m_dudid},
                {"moneyWon", EurosOf(a_account.m_moneyWonCents)},
                {"moneyPending", EurosOf(a_account.m_moneyPendingCents)},
                {"moneyDonated", EurosOf(a_account.m_moneyDonatedCents)},
                {"league", a_account.m_league},
                {"difficulty", a_account.m_league},
                {"medals", ArcadeEvents::MedalsTotal(a_account)},
                {"totalArcadeDudid", a_account.m_arcadeDudid}};
}

// Unlike AuthenticatedPlayerJson and MyProfileJson, this leaves out the e-mail, the birthday, the
// push id and the pending money. A member added here widens what the record tells about the
// account.
Json OtherPlayerJson(const Account& a_account) {
    return Json{{"playerId", a_account.m_playerId},
                {"userName", a_account.m_userName},
                {"displayName", a_account.m_displayName},
                {"colorHex", "FFFFFF"},
                {"biography", a_account.m_biography},
                {"uploadIdMain", a_account.m_uploadIdMain},
                {"uploadIdThumb", a_account.m_uploadIdThumb},
                {"uploadUrlThumb", ""},
                {"moneyWon", EurosOf(a_account.m_moneyWonCents)},
                {"moneyDonated", EurosOf(a_account.m_moneyDonatedCents)},
                {"league", a_account.m_league},
                {"difficulty", a_account.m_league},
                {"tappersWon", a_account.m_tappersWon},
                {"tappersPlayed", a_account.m_tappersPlayed},
                {"medals", ArcadeEvents::MedalsTotal(a_account)},
                {"totalArcadeDudid", a_account.m_arcadeDudid},
                {"isUpToDateTermsOfService", a_account.m_isUpToDateTermsOfService}};
}

// A closed tournament outranks a played one: with m_open false the status is 2 even when m_played
// is true. While it is open, m_played chooses between 1 and 0.
Json HomeViewJson(const Account& a_account, const HomeFacts& a_facts) {
    const TournamentMoment& moment = a_facts.m_moment;
    // onGoing 0, Played 1, WaitingResults 2.
    const int status = !moment.m_open ? 2 : (a_facts.m_played ? 1 : 0);
    Json current = Json::object();
    // Only the id is emptied once the results are handed over; the other members are still filled
    // from the same moment.
    current["tapperId"] = a_facts.m_resultsHandedOver ? std::string() : moment.m_current.Id();
    // The closing time may have passed already: closing at 5000 with the clock at 7000 gives 0,
    // not -2000. The explicit type is needed because std::max wants both arguments alike.
    current["countdownToFinish"] = std::max<std::int64_t>(0, moment.m_current.m_closesAtMs - a_facts.m_nowMs);
    current["taps"] = 0;
    current["prize"] = a_facts.m_prize;
    current["prizeByPlayerPosition"] = 0.0;
    current["status"] = status;
    // Compares with the moment's own id, not with the "tapperId" above, which may have been
    // emptied, so the answer stays right after the results are handed over.
    current["playerHasDressedPimbo"] = a_account.m_dressedTapperId == moment.m_current.Id();
    current["myPosition"] = 0;
    Json home = Json::object();
    // The client reads "dudid" of the home state as the games left in the current tournament.
    home["dudid"] = a_facts.m_retriesLeft;
    home["totalLives"] = a_facts.m_lives.Total();
    // A double holds whole milliseconds exactly up to 2^53, far beyond present-day timestamps, so
    // the conversion loses nothing.
    home["timerLives"] = static_cast<double>(a_facts.m_lives.m_nextLifeAtMs);
    home["moneyPending"] = EurosOf(a_account.m_moneyPendingCents);
    // The object is moved from here, so its members must all be set before this line.
    home["currentTapper"] = std::move(current);
    // The countdown is the plain difference in milliseconds, without the lower limit used for the
    // current tournament, so it is positive only while the next opening lies ahead.
    home["nextProgrammedTapper"] = Json{{"tapperId", moment.m_next.Id()},
                                        {"countdownToRelease", moment.m_next.m_opensAtMs - a_facts.m_nowMs},
                                        {"prize", a_facts.m_prize}};
    return home;
}

Json BuyLivesJson(const Account& a_account, const LivesNow& a_lives, const LivesSettings& a_settings) {
    // The prices keep the order of the settings. PurchaseEvents::BuyLives reads pack N at index N
    // - 1 of the same list, so the first price here belongs to pack 1.
    Json prices = Json::array();
    for (const Cents price : a_settings.m_packPricesCents)
        prices.push_back(EurosOf(price));
    return Json{{"moneyPending", EurosOf(a_account.m_moneyPendingCents)},
                {"lives", a_lives.m_lives},
                {"extraLives", a_lives.m_extraLives},
                {"timerLives", static_cast<double>(a_lives.m_nextLifeAtMs)},
                {"livesPrices", std::move(prices)},
                {"invitationCode", InvitationCodeOf(a_account)}};
}

// The minimum comes from the settings and is the same for each player; the other members come from
// the account.
Json WalletJson(const Account& a_account, const WalletSettings& a_settings) {
    return Json{{"moneyWon", EurosOf(a_account.m_moneyWonCents)},
                {"moneyPending", EurosOf(a_account.m_moneyPendingCents)},
                {"moneyOnHold", EurosOf(a_account.m_moneyOnHoldCents)},
                {"minimumMoneyToTransfer", EurosOf(a_settings.m_minimumToTransferCents)},
                {"moneyTransferInProcess", a_account.IsTransferInProcess()},
                {"fiscalDataStatus", a_account.m_fiscalDataStatus}};
}

// "playerId" and the code are the inviter's, "guestId" and "guestUserName" the guest's. The one
// number a_retries fills both retry members, so 3 gives 3 in each.
Json InvitationRetryJson(const Account& a_inviter, const InvitationGuest& a_guest, const std::string& a_notificationId,
                         std::int32_t a_retries) {
    return Json{{"playerId", a_inviter.m_playerId},
                {"guestId", a_guest.m_playerId},
                {"invitationCode", InvitationCodeOf(a_inviter)},
                {"guestUserName", a_guest.m_userName},
                {"notificationId", a_notificationId},
                {"retries", a_retries},
                {"retriesByInvitation", a_retries}};
}

// Nothing is stored for the code, so an account whose user name changes has a new code at once.
std::string InvitationCodeOf(const Account& a_account) {
    return a_account.m_userName;
}

} // namespace localbackend
