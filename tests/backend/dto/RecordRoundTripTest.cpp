// Every record the game reads from an answer and writes again (the cached home state, a stored ranking, the
// report it sends) keeps what the answer said: read, written and read again, it writes the same text, and that
// text holds every value of the answer under the answer's own key.

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "backend/dto/arcade/MyArcadeProfileDTO.h"
#include "backend/dto/fiscal/FiscalDataDTO.h"
#include "backend/dto/player/AuthenticatedPlayer.h"
#include "backend/dto/player/OtherPlayer.h"
#include "backend/dto/store/StoreCategoryDTO.h"
#include "backend/dto/store/StoreItem.h"
#include "backend/dto/tapper/FinishedParticipationDTO.h"
#include "backend/dto/tapper/HomeViewDTO.h"
#include "backend/dto/tapper/ParticipationReport.h"
#include "backend/dto/tapper/PimboOponentDTO.h"
#include "backend/dto/tapper/RankingDTO.h"
#include "backend/dto/wallet/WalletDTO.h"
#include "engine/json/Json.h"

namespace backend {
namespace {

using engine::json::Json;

// The record's written text after one read of a_text, and after a second read of that text.
struct Trip {
    // Compared with the answer, and also the input of the second read.
    std::string m_first;
    // Compared with m_first alone; a difference means the record does not read its own output the
    // way it wrote it.
    std::string m_second;
};

// Record has to be named by the caller, as it cannot be deduced from the text. Each instance has
// the same signature whatever the record, which lets the table below keep them in one
// std::function type.
template <typename Record> Trip RoundTrip(std::string_view a_text) {
    const std::string first = engine::json::Serialize(*engine::json::Deserialize<Record>(a_text));
    return {first, engine::json::Serialize(*engine::json::Deserialize<Record>(first))};
}

// Whether a_written holds every member of a_answer with the same value (numbers compared as numbers, so that a
// 120 read into a float may come back as 120.0); a_path names the first difference.
bool Holds(const Json& a_written, const Json& a_answer, std::string& a_path) {
    // The tolerance is relative, one millionth of the answer's value, which leaves room for the
    // rounding of a float: 120 may differ by 0.00012 and 42.5 by 0.0000425. For an answer of 0 it
    // is 0, so the written number must be exactly zero. A number written as text fails here
    // whatever it says.
    if (a_answer.is_number())
        return a_written.is_number() &&
               std::fabs(a_written.get<double>() - a_answer.get<double>()) <= 1e-6 * std::fabs(a_answer.get<double>());
    // The comparison runs one way: members that a_written has beyond the answer are ignored. A
    // record may thus write fields the answer left out, such as the error flags of the fiscal
    // data, of which the answer below gives two.
    if (a_answer.is_object()) {
        if (!a_written.is_object()) return false;
        for (const auto& [key, value] : a_answer.items()) {
            // The contains test comes first so that at is not called for a missing key; a missing
            // key and a different value are reported alike.
            if (!a_written.contains(key) || !Holds(a_written.at(key), value, a_path)) {
                // The path grows from the inside out while the recursion returns, each level
                // putting its own key in front. A wrong score in the first level of the first
                // world starts as "/score" and passes through "/levels/0/score" to become
                // "/worlds/0/levels/0/score".
                a_path = "/" + key + a_path;
                return false;
            }
        }
        return true;
    }
    if (a_answer.is_array()) {
        // Unlike objects, arrays must match in length and order. A wrong length adds no index, so
        // the path then ends at the array's own key.
        if (!a_written.is_array() || a_written.size() != a_answer.size()) return false;
        for (std::size_t i = 0; i < a_answer.size(); ++i) {
            if (!Holds(a_written.at(i), a_answer.at(i), a_path)) {
                a_path = "/" + std::to_string(i) + a_path;
                return false;
            }
        }
        return true;
    }
    // Strings, booleans and null have to match exactly.
    return a_written == a_answer;
}

// One row of the table. The views point at string literals, which live as long as the program, so
// rows can be copied freely.
struct RoundTripCase {
    std::string_view m_name;
    std::string_view m_answer;
    // The RoundTrip instance of the row's record. It hides the record type, so that one test body
    // serves records that have no common base.
    std::function<Trip(std::string_view)> m_trip;
};

// GoogleTest finds this overload through the namespace of RoundTripCase, so it must stay beside
// the type. Without it a failing row would be printed as raw bytes.
void PrintTo(const RoundTripCase& a_case, std::ostream* a_out) {
    *a_out << a_case.m_name;
}

class RecordRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RecordRoundTripTest, WritesBackEveryValueOfTheAnswerAndReadsItAgainAlike) {
    const RoundTripCase& row = GetParam();
    const Trip trip = row.m_trip(row.m_answer);
    // Stability alone proves little, since a field dropped on the first read is missing from both
    // texts; the comparison with the answer below catches that.
    EXPECT_EQ(trip.m_second, trip.m_first);
    std::string path;
    // Both sides are parsed, so key order and spacing do not matter here. The message is built
    // after Holds has returned, so path is already filled in; it stays empty if the two differ at
    // the root itself.
    EXPECT_TRUE(Holds(engine::json::Parse(trip.m_first), engine::json::Parse(row.m_answer), path))
        << "differs at " << path << " in " << trip.m_first;
}

// Each row gives a name, an answer and the record that reads it; the name becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores. Values that differ
// from a field's default test the most: if a record ignored a key but wrote its default, an answer
// holding that same default would still match. Keys absent from an answer are not checked, so a
// new field of a record needs its key added to the row.
INSTANTIATE_TEST_SUITE_P(Table, RecordRoundTripTest,
                         testing::Values(
                             // The stored player writes its password empty, so the answer here carries none.
                             RoundTripCase{"LoggedPlayer", R"({
            "playerId": "5a1f", "userName": "ana", "displayName": "Ana", "birthday": 946684800000, "genre": "f",
            "biography": "taps a lot", "pushId": "push-7",
            "backgroundedTrackingConfiguration": {"enabled": true, "snapshotRadius": 50, "timeToNextRequest": 60,
                                                  "distanceToNextRequest": 200},
            "email": "ana@example.org", "uploadIdMain": "up-main", "uploadIdThumb": "up-thumb",
            "pushNotificationsEnabled": true, "emailActivated": true, "compilationNumber": 29, "activeGames": 2,
            "invitationValidated": false, "hasPendingNotifications": true, "fiscalDataStatus": 1,
            "isUpToDateTermsOfService": true, "dudid": 40, "worldToUnlock": 2, "levelToUnlock": 5,
            "playerHasChest": true})",
                                           RoundTrip<AuthenticatedPlayer>},
                             RoundTripCase{"OtherPlayer", R"({
            "playerId": "p9", "userName": "rival", "displayName": "Rival", "colorHex": "FF8000", "biography": "hi",
            "uploadIdMain": "m", "uploadIdThumb": "t", "uploadUrlThumb": "https://cdn.example/t.png",
            "moneyWon": 42.5, "moneyDonated": 2.5, "league": 4, "difficulty": 3, "tappersWon": 2, "tappersPlayed": 30,
            "medals": {"bronze": 4, "silver": 2, "gold": 1}, "totalArcadeDudid": 900, "isUpToDateTermsOfService": true})",
                                           RoundTrip<OtherPlayer>},
                             RoundTripCase{"HomeState", R"({
            "dudid": 2, "totalLives": 4, "timerLives": 1700000123456, "moneyPending": 12.5,
            "currentTapper": {"tapperId": "t7", "countdownToFinish": 5400000, "taps": 321, "prize": 500,
                              "prizeByPlayerPosition": 2.5, "status": 1, "playerHasDressedPimbo": true, "myPosition": 14},
            "nextProgrammedTapper": {"tapperId": "t8", "countdownToRelease": 86400000, "prize": 700}})",
                                           RoundTrip<HomeViewDTO>},
                             RoundTripCase{"Opponent", R"({"userName": "rival", "difficulty": 3,
            "dressedAccessories": [{"categoryId": 3, "subcategoryId": 1, "itemId": 7},
                                   {"categoryId": 3, "subcategoryId": 2, "itemId": 15}]})",
                                           RoundTrip<PimboOponentDTO>},
                             RoundTripCase{"Ranking", R"({
            "playerParticipation": {"prize": 0, "ticketsNumber": {"gold": 2}, "league": 2, "itsMe": true,
                                    "player": {"playerId": "me", "userName": "ana", "uploadIdMain": "",
                                               "uploadIdThumb": "", "isUpToDateTermsOfService": true}},
            "participations": [
                {"prize": 50.5, "ticketsNumber": {"diamond": 9}, "league": 4, "itsMe": false,
                 "player": {"playerId": "p1", "userName": "top", "uploadIdMain": "m1", "uploadIdThumb": "t1"}}]})",
                                           RoundTrip<RankingDTO>},
                             RoundTripCase{"ParticipationReport",
                                           R"({"score": 154, "opponentUserName": "rival", "deviceId": "device-1"})",
                                           RoundTrip<ParticipationReport>},
                             RoundTripCase{"FinishedParticipation", R"({
            "ticketsNumberWin": 3, "maxSkill": 120, "skill": 87, "league": 3, "leaguePrize": 15, "userName": "ana",
            "dailyParticipationPrize": {"daysInARowPlaying": 4,
                                        "powerUp": {"categoryId": 2, "subcategoryId": 5, "itemId": 1}}})",
                                           RoundTrip<FinishedParticipationDTO>},
                             RoundTripCase{"Wallet", R"({"moneyWon": 120.5, "moneyPending": 20, "moneyOnHold": 5.5,
            "minimumMoneyToTransfer": 10, "moneyTransferInProcess": true, "fiscalDataStatus": 2})",
                                           RoundTrip<WalletDTO>},
                             RoundTripCase{"FiscalData", R"({
            "name": "Ana", "lastName": "Pérez Gil", "expirationDateDNI": 1893456000000, "fiscalAdress": "Calle 1",
            "paypalEmail": "ana@example.org", "uploadDNIFront": "front-1", "uploadDNIBack": "back-1",
            "moneyTransferInProcess": false, "fiscalDataStatus": 3,
            "errorFields": {"name": false, "uploadDNIBack": true}})",
                                           RoundTrip<FiscalDataDTO>},
                             RoundTripCase{"StoreCategory", R"({
            "subcategories": [{"categoryId": 3, "subcategoryId": 1}, {"categoryId": 3, "subcategoryId": 2}],
            "items": [{"categoryId": 3, "subcategoryId": 1, "itemId": 7, "price": 120, "state": 3},
                      {"categoryId": 3, "subcategoryId": 2, "itemId": 2, "price": 80.5, "state": 0}]})",
                                           RoundTrip<StoreCategoryDTO<StoreItemAccessory>>},
                             RoundTripCase{"ArcadeProfile", R"({
            "medalsTotal": {"bronze": 3, "silver": 1, "gold": 0},
            "worlds": [{"world": 1, "levelUnlocked": 3,
                        "tapsToMedal": [{"bronze": 50, "silver": 80, "gold": 120}],
                        "medalsToAccess": [{"bronze": 0, "silver": 0, "gold": 0}],
                        "levels": [{"level": 1, "score": 95, "medalAchieved": 2, "lastScore": 70}]}]})",
                                           RoundTrip<MyArcadeProfileDTO>}),
                         [](const auto& a_info) { return std::string(a_info.param.m_name); });

} // namespace
} // namespace backend
