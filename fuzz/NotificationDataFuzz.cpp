// libFuzzer target for what the server sends unasked: the input as a script message's JSON (its code and
// data text read as the SDK hands them over), and as the data text of a message or an opened push,
// unmasked and read as the record of every notification kind.
//
//   cmake --build build-fuzz --target pimbo_fuzz_notification_data && build-fuzz/pimbo_fuzz_notification_data
//   fuzz/corpus/notification_data

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "backend/dto/notification/events/ZVKFiscalDataValidationEventData.h"
#include "backend/dto/notification/events/ZVKRetryInvitationCodeData.h"
#include "backend/dto/notification/events/ZVKTapperEventData.h"
#include "backend/dto/notification/events/ZVKTransferMoneyEventData.h"
#include "engine/json/Json.h"
#include "fuzz/FuzzInput.h"
#include "platform/backendsdk/BackendMessages.h"
#include "services/notifications/NotificationDataText.h"

namespace {

// A record that does not read throws, and the notification managers catch it at their edge.
template <typename Record> void ReadAs(const std::string& a_text) {
    try {
        (void)services::ParseNotificationData<Record>(a_text);
    } catch (const std::exception&) {
    }
}

void ReadDataText(std::string_view a_masked) {
    const std::string text = services::UnmaskNotificationJson(a_masked);
    ReadAs<services::ZVKActivatedTapperEventData>(text);
    ReadAs<services::ZVKFinishedTapperEventData>(text);
    ReadAs<services::ZVKFiscalDataValidationEventData>(text);
    ReadAs<services::ZVKTransferMoneyEventData>(text);
    ReadAs<services::ZVKRetryInvitationCodeData>(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    const fuzz::QuietLog quiet;
    const std::string_view text = fuzz::Text(a_data, a_size);
    ReadDataText(text);
    try {
        const platform::backendsdk::ScriptMessage message(engine::json::Parse(text));
        (void)message.ExtCode();
        ReadDataText(message.DataText());
    } catch (const std::exception&) {
    }
    return 0;
}
