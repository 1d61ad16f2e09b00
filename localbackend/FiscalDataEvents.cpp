/*
 * Answers the client's events on a player's fiscal data and applies the outcome of a review to an
 * account. An update is checked in full before it replaces the kept data and puts the status to in
 * process; Review then settles that status as validated or error and flags the refused fields for
 * the client to read back. Handlers work on the account of their call and read the store only to
 * compare PayPal addresses between players. The handlers that need the store capture this object,
 * so it must outlive the table AddTo fills.
 */
#include "localbackend/FiscalDataEvents.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "localbackend/AccountRules.h"
#include "localbackend/BackendStore.h"

namespace localbackend {
namespace {

// Ties a field's wire name to its flag, so that a name received as text can set a member without a
// chain of comparisons.
struct ErrorField {
    std::string_view m_name;
    bool FiscalErrorFields::*m_member;
};

// Review and FieldNames both work from these rows. A flag without a row could not be refused by
// name, and a refusal of every field would leave it unset.
constexpr ErrorField ERROR_FIELDS[] = {{"name", &FiscalErrorFields::m_name},
                                       {"lastName", &FiscalErrorFields::m_lastName},
                                       {"expirationDateDNI", &FiscalErrorFields::m_expirationDateDNI},
                                       {"fiscalAdress", &FiscalErrorFields::m_fiscalAdress},
                                       {"paypalEmail", &FiscalErrorFields::m_paypalEmail},
                                       {"uploadDNIFront", &FiscalErrorFields::m_uploadDNIFront},
                                       {"uploadDNIBack", &FiscalErrorFields::m_uploadDNIBack}};

// The longest text kept of any field.
constexpr std::size_t MAX_FIELD_LENGTH = 200;

Json FiscalDataJson(const Account& a_account) {
    const FiscalData& data = a_account.m_fiscalData;
    return Json{{"name", data.m_name},
                {"lastName", data.m_lastName},
                {"expirationDateDNI", data.m_expirationDateDNI},
                {"fiscalAdress", data.m_fiscalAdress},
                {"paypalEmail", data.m_paypalEmail},
                {"uploadDNIFront", data.m_uploadDNIFront},
                {"uploadDNIBack", data.m_uploadDNIBack},
                {"moneyTransferInProcess", a_account.IsTransferInProcess()},
                {"fiscalDataStatus", a_account.m_fiscalDataStatus},
                {"errorFields", engine::json::ToJson(data.m_errorFields)}};
}

// The first field the data leave empty or too long, if any.
std::optional<std::string_view> IncompleteField(const FiscalData& a_data) {
    // The order decides which field is named when several fail. The PayPal address is left out
    // because Update checks it separately. Lengths are counted in bytes, so 150 letters of two
    // bytes each make 300 and are refused.
    const std::pair<std::string_view, const std::string*> texts[] = {{"name", &a_data.m_name},
                                                                     {"lastName", &a_data.m_lastName},
                                                                     {"fiscalAdress", &a_data.m_fiscalAdress},
                                                                     {"uploadDNIFront", &a_data.m_uploadDNIFront},
                                                                     {"uploadDNIBack", &a_data.m_uploadDNIBack}};
    for (const auto& [name, text] : texts)
        if (text->empty() || text->size() > MAX_FIELD_LENGTH) return name;
    // Negating the comparison refuses NaN too, which a plain "<= 0.0" would let through.
    if (!(a_data.m_expirationDateDNI > 0.0)) return "expirationDateDNI";
    return std::nullopt;
}

// E-mail addresses compare as the accounts' e-mails do.
bool SameIgnoringAsciiCase(std::string_view a_first, std::string_view a_second) {
    // Only A to Z are folded, whatever the locale; other bytes must match exactly. Texts of
    // different lengths are never equal.
    const auto lower = [](char a_c) { return a_c >= 'A' && a_c <= 'Z' ? static_cast<char>(a_c - 'A' + 'a') : a_c; };
    return std::equal(a_first.begin(), a_first.end(), a_second.begin(), a_second.end(),
                      [&lower](char a_a, char a_b) { return lower(a_a) == lower(a_b); });
}

} // namespace

void FiscalDataEvents::AddTo(EventTable& a_table) const {
    a_table.emplace("FiscalData_GetFiscalData", [](EventCall& a_call) {
        return ScriptDataAnswer({{"myFiscalData", FiscalDataJson(a_call.m_account)}});
    });
    a_table.emplace("FiscalData_UpdateFiscalData", [this](EventCall& a_call) { return Update(a_call); });
    a_table.emplace("FiscalData_CheckPaypalAccountFree", [this](EventCall& a_call) {
        // A missing attribute is checked as an empty text instead of being answered with an error.
        // The player's own address does not count as taken.
        const std::string paypal = TextAttribute(a_call.m_attributes, "paypalAccount").value_or("");
        const bool free = !CheckEmail(paypal) && !IsPaypalTaken(paypal, a_call.m_account.m_playerId);
        return ScriptDataAnswer({{"paypalAccountFree", free}});
    });
}

void FiscalDataEvents::Review(Account& a_account, FiscalCheck a_check,
                              const std::vector<std::string>& a_refusedFields) {
    // Flags are gathered apart from the account, so an unknown name throws before anything in it
    // changes. Refused with "name" flags that field alone, Refused with no names flags all seven,
    // and Validated clears every flag even when names are given.
    FiscalErrorFields errors;
    for (const std::string& name : a_refusedFields) {
        const auto field = std::find_if(std::begin(ERROR_FIELDS), std::end(ERROR_FIELDS),
                                        [&name](const ErrorField& a_field) { return a_field.m_name == name; });
        if (field == std::end(ERROR_FIELDS)) throw std::invalid_argument("no fiscal-data field \"" + name + "\"");
        errors.*(field->m_member) = true;
    }
    if (a_check == FiscalCheck::Refused && a_refusedFields.empty())
        for (const ErrorField& field : ERROR_FIELDS)
            errors.*(field.m_member) = true;
    a_account.m_fiscalData.m_errorFields = a_check == FiscalCheck::Refused ? errors : FiscalErrorFields{};
    a_account.m_fiscalDataStatus = a_check == FiscalCheck::Refused ? STATUS_ERROR : STATUS_VALIDATED;
}

std::vector<std::string_view> FiscalDataEvents::FieldNames() {
    std::vector<std::string_view> names;
    for (const ErrorField& field : ERROR_FIELDS)
        names.push_back(field.m_name);
    return names;
}

Json FiscalDataEvents::Update(EventCall& a_call) const {
    Account& account = a_call.m_account;
    if (account.IsTransferInProcess())
        return PlainError("fiscalData", "cannot change while a transfer to the kept account runs");
    std::optional<FiscalData> sent = RecordAttribute<FiscalData>(a_call.m_attributes, "fiscalData");
    if (!sent) return PlainError("fiscalData", "missing or not fiscal data");
    if (const std::optional<std::string_view> field = IncompleteField(*sent))
        return PlainError(*field, "missing or longer than " + std::to_string(MAX_FIELD_LENGTH));
    if (CheckEmail(sent->m_paypalEmail)) return PlainError("paypalEmail", "not an e-mail address");
    if (IsPaypalTaken(sent->m_paypalEmail, account.m_playerId))
        return PlainError("paypalEmail", "used by another player");
    // Flags sent by the client are dropped, since only a review may set them.
    sent->m_errorFields = {};
    account.m_fiscalData = std::move(*sent);
    account.m_fiscalDataStatus = STATUS_IN_PROCESS;
    return ScriptDataAnswer({{"fiscalDataUpdatedOk", STATUS_IN_PROCESS}});
}

// Reads every account on each call. Accounts without an address are skipped, and the excepted
// player can send the same address again.
bool FiscalDataEvents::IsPaypalTaken(std::string_view a_paypalEmail, std::string_view a_exceptPlayerId) const {
    const std::vector<Account> accounts = m_store.Accounts();
    return std::any_of(accounts.begin(), accounts.end(), [&](const Account& a_other) {
        return a_other.m_playerId != a_exceptPlayerId && !a_other.m_fiscalData.m_paypalEmail.empty() &&
               SameIgnoringAsciiCase(a_paypalEmail, a_other.m_fiscalData.m_paypalEmail);
    });
}

} // namespace localbackend
