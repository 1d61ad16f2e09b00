// libFuzzer target for backend answers: the text as the SDK would read it, handed to the reader of every
// custom event that reads a value, and, as an error answer, to the error dictionary.
//
//   cmake --build build-fuzz --target pimbo_fuzz_backend_answer && build-fuzz/pimbo_fuzz_backend_answer
//   fuzz/corpus/backend_answer

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "backend/errors/ZVKErrorDictionary.h"
#include "backend/requests/alert/GetAlertsCount_Request.h"
#include "backend/requests/arcade/Arcade_ArcadeLevelCompleted_Request.h"
#include "backend/requests/arcade/Arcade_GetMyArcadeProfile_Request.h"
#include "backend/requests/fiscaldata/FiscalData_CheckPaypalAccountFree_Request.h"
#include "backend/requests/fiscaldata/FiscalData_GetFiscalData_Request.h"
#include "backend/requests/fiscaldata/FiscalData_UpdateFiscalData_Request.h"
#include "backend/requests/game/ClickerMultiplayerMiniGame_Click_Request.h"
#include "backend/requests/notification/Notification_GetLoserPrizeNotification_Request.h"
#include "backend/requests/notification/Player_LoserPrize_Request.h"
#include "backend/requests/notification/RetryNotification_GetNotifications_Request.h"
#include "backend/requests/player/FiscalData_GetFiscalDataNotification_Request.h"
#include "backend/requests/player/PlayerConfiguration_UpdateTutorialState_Request.h"
#include "backend/requests/player/Player_ClaimMoney_Request.h"
#include "backend/requests/player/Player_GetBuyLivesInfo_Request.h"
#include "backend/requests/player/Player_GetConscienceRanking_Request.h"
#include "backend/requests/player/Player_GetGeneralRanking_Request.h"
#include "backend/requests/player/Player_GetMoneyTransferNotification_Request.h"
#include "backend/requests/player/Player_GetMyProfile_Request.h"
#include "backend/requests/player/Player_GetMyWalletTransactionsHistory_Request.h"
#include "backend/requests/player/Player_GetOtherPlayer_Request.h"
#include "backend/requests/player/Player_GetWallet_Request.h"
#include "backend/requests/player/Player_GetWebClaimMoney_Request.h"
#include "backend/requests/player/Player_RateUsWalletBack_Request.h"
#include "backend/requests/player/Player_RateUsWon_Request.h"
#include "backend/requests/player/Player_SetEmail_Request.h"
#include "backend/requests/player/Player_SetPassword_Request.h"
#include "backend/requests/player/Player_UpdateEmail_Request.h"
#include "backend/requests/player/Player_UpdatePlayerProfile_Request.h"
#include "backend/requests/player/Player_UpdatePlayerPushNotificationsEnabled_Request.h"
#include "backend/requests/player/Player_ValidateInvitation_Request.h"
#include "backend/requests/project/Player_GetCompilationNumber_Request.h"
#include "backend/requests/store/House_PimboCustomDress_Request.h"
#include "backend/requests/store/Store_BuyAccessory_Request.h"
#include "backend/requests/store/Store_BuyDudid_Request.h"
#include "backend/requests/store/Store_BuyLives_Request.h"
#include "backend/requests/store/Store_BuyPowerUp_Request.h"
#include "backend/requests/store/Store_DressAccessories_Request.h"
#include "backend/requests/store/Store_GetCurrentPowerUps_Request.h"
#include "backend/requests/tapper/Home_PodiumPimboCustom_Request.h"
#include "backend/requests/tapper/Tapper_CanPlayToTapper_Request.h"
#include "backend/requests/tapper/Tapper_CheckIfLeaderboardEntryUpdated_Request.h"
#include "backend/requests/tapper/Tapper_CheckIfTapperInFirstDeathTime_Request.h"
#include "backend/requests/tapper/Tapper_GetActiveTapperRanking_Request.h"
#include "backend/requests/tapper/Tapper_GetCurrentTapperAndNextProgrammed_Request.h"
#include "backend/requests/tapper/Tapper_GetLastTapperRanking_Request.h"
#include "backend/requests/tapper/Tapper_GetPimboInfoAttackAndDefense_Request.h"
#include "backend/requests/tapper/Tapper_GetPimboOponent_Request.h"
#include "backend/requests/tapper/Tapper_GetTapperPendingResult_Request.h"
#include "backend/requests/tapper/Tapper_IncreaseTaps_Request.h"
#include "backend/requests/tapper/Tapper_SendParticipationReportDTO_Request.h"
#include "backend/requests/tapper/Tapper_SendParticipationReport_Request.h"
#include "backend/requests/tapper/Tapper_SubscribeToTapper_Request.h"
#include "engine/json/Json.h"
#include "fuzz/FuzzInput.h"
#include "platform/backendsdk/BackendAnswer.h"
#include "platform/backendsdk/BackendError.h"

namespace {

// A reader may refuse the answer by throwing, which the SDK's dispatch edge catches and logs; what the
// fuzzer looks for is memory errors, undefined behaviour, leaks and hangs.
template <typename Response> void Read(const platform::backendsdk::BackendAnswer& a_answer) {
    // Both the construction of the response and its Deserialize call stand inside the try, so
    // either may refuse the answer. The value read is dropped, because only the run through the
    // reading code counts. Just exceptions derived from std::exception pass as a refusal; anything
    // else thrown leaves the entry point uncaught and stops the fuzzer with a crash report.
    try {
        (void)Response(a_answer).Deserialize();
    } catch (const std::exception&) {
    }
}

using Reader = void (*)(const platform::backendsdk::BackendAnswer&);

// Response is not part of Read's signature, so all instantiations share one function type and fit
// into one array, whose element type and length std::array deduces from the list. To cover another
// response, include its header and add a line here. Nothing checks that the list is complete: a
// response left out still compiles and is simply never exercised. The order only sets the order of
// the calls.
constexpr std::array s_readers{&Read<backend::GetAlertsCount_Response>,
                               &Read<backend::Arcade_ArcadeLevelCompleted_Response>,
                               &Read<backend::Arcade_GetMyArcadeProfile_Response>,
                               &Read<backend::FiscalData_CheckPaypalAccountFree_Response>,
                               &Read<backend::FiscalData_GetFiscalData_Response>,
                               &Read<backend::FiscalData_UpdateFiscalData_Response>,
                               &Read<backend::ClickerMultiplayerMiniGame_Click_Response>,
                               &Read<backend::Notification_GetLoserPrizeNotification_Response>,
                               &Read<backend::Player_LoserPrize_Response>,
                               &Read<backend::RetryNotification_GetNotifications_Response>,
                               &Read<backend::FiscalData_GetFiscalDataNotification_Response>,
                               &Read<backend::PlayerConfiguration_UpdateTutorialState_Response>,
                               &Read<backend::Player_ClaimMoney_Response>,
                               &Read<backend::Player_GetBuyLivesInfo_Response>,
                               &Read<backend::Player_GetConscienceRanking_Response>,
                               &Read<backend::Player_GetGeneralRanking_Response>,
                               &Read<backend::Player_GetMoneyTransferNotification_Response>,
                               &Read<backend::Player_GetMyProfile_Response>,
                               &Read<backend::Player_GetMyWalletTransactionsHistory_Response>,
                               &Read<backend::Player_GetOtherPlayer_Response>,
                               &Read<backend::Player_GetWallet_Response>,
                               &Read<backend::Player_GetWebClaimMoney_Response>,
                               &Read<backend::Player_RateUsWalletBack_Response>,
                               &Read<backend::Player_RateUsWon_Response>,
                               &Read<backend::Player_SetEmail_Response>,
                               &Read<backend::Player_SetPassword_Response>,
                               &Read<backend::Player_UpdateEmail_Response>,
                               &Read<backend::UpdatePlayerProfile_Response>,
                               &Read<backend::UpdatePlayerPushNotificationsEnabled_Response>,
                               &Read<backend::Player_ValidateInvitation_Response>,
                               &Read<backend::GetCompilationNumber_Response>,
                               &Read<backend::House_PimboCustomDress_Response>,
                               &Read<backend::Store_BuyAccessory_Response>,
                               &Read<backend::Store_BuyDudid_Response>,
                               &Read<backend::Store_BuyLives_Response>,
                               &Read<backend::Store_BuyPowerUp_Response>,
                               &Read<backend::Store_DressAccessories_Response>,
                               &Read<backend::Store_GetCurrentPowerUps_Response>,
                               &Read<backend::Home_PodiumPimboCustom_Response>,
                               &Read<backend::Tapper_CanPlayToTapper_Response>,
                               &Read<backend::Tapper_CheckIfLeaderboardEntryUpdated_Response>,
                               &Read<backend::Tapper_CheckIfTapperInFirstDeathTime_Response>,
                               &Read<backend::Tapper_GetActiveTapperRanking_Response>,
                               &Read<backend::Tapper_GetCurrentTapperAndNextProgrammed_Response>,
                               &Read<backend::Tapper_GetLastTapperRanking_Response>,
                               &Read<backend::Tapper_GetPimboInfoAttackAndDefense_Response>,
                               &Read<backend::Tapper_GetPimboOponent_Response>,
                               &Read<backend::Tapper_GetTapperPendingResult_Response>,
                               &Read<backend::Tapper_IncreaseTaps_Response>,
                               &Read<backend::Tapper_ParticipationReportDTO_Response>,
                               &Read<backend::Tapper_ParticipationReport_Response>,
                               &Read<backend::Tapper_SubscribeToTapper_Response>};

} // namespace

// libFuzzer finds this function by its unmangled C name and calls it many times in one process, so
// the answer and the objects built from it are locals and start afresh with each input. The bytes
// belong to libFuzzer and carry no terminating zero, which is why the size travels with the
// pointer. An input passes three stages: it must parse as JSON, it must be an object, and then it
// goes to the readers and, where it holds an error object, to the error dictionary.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    // The object needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, while this one lives until the function returns, on the early exits too.
    const fuzz::QuietLog quiet;
    // Declared outside the try block because the steps after it still need the parsed value.
    engine::json::Json answer;
    try {
        // Only JsonError counts as the normal end for malformed text. Any other exception from
        // this line leaves the function and is reported as a crash, so the parser has to signal
        // bad input with that one type.
        answer = engine::json::Parse(fuzz::Text(a_data, a_size));
    } catch (const engine::json::JsonError&) {
        // Zero is the normal result for libFuzzer, also for input that is turned away. Malformed
        // text can still enter the corpus when it reaches new code in the parser, which helps the
        // fuzzer find its way to valid JSON.
        return 0;
    }
    // Valid JSON may also be an array, a number, a string or null. Such a value, for example [1],
    // ends here, so the readers are given nothing but objects and the key lookups below work on an
    // object.
    if (!answer.is_object()) return 0;
    // Built once and handed to the readers by const reference, so they share one answer instead of
    // each parsing the text again. It is declared after the parsed value and is therefore
    // destroyed before it.
    const platform::backendsdk::BackendAnswer read(answer);
    // Each reader gets the same answer whatever fields it holds, so most see fields meant for
    // another response or miss their own. A reader that throws a std::exception does not keep the
    // later ones from running, because Read catches it for each call.
    for (const Reader reader : s_readers)
        reader(read);
    // The key is tested before it is indexed, so the lookup happens only for a key that is there.
    // {} skips this step, {"errors":[]} does too because an array is not an object, and
    // {"errors":{}} goes in. The error is built from the whole answer, not from the "errors" part
    // alone. Unlike the readers, this call has no try around it, so an exception it lets out
    // counts as a finding.
    if (answer.contains("errors") && answer["errors"].is_object())
        (void)backend::ZVKErrorDictionary::Deserialize(platform::backendsdk::BackendError(answer));
    // Reached by each object that was read without a finding, whether or not the error dictionary
    // ran.
    return 0;
}
