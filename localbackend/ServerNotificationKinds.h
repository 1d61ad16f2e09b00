#pragma once
// The codes of the script messages the embedded backend pushes, which are also the kinds of the notifications
// it keeps for a player until they are read.

#include <string_view>

namespace localbackend {

inline constexpr std::string_view s_activatedTapperCode{"ActivatedTapper"};
inline constexpr std::string_view s_finishedTapperCode{"FinishedTapper"};
inline constexpr std::string_view s_fiscalDataValidationCode{"FiscalDataValidation"};
inline constexpr std::string_view s_transferMoneyCode{"TransferMoney"};
inline constexpr std::string_view s_invitationValidatedCode{"InvitationValidated"};

} // namespace localbackend
