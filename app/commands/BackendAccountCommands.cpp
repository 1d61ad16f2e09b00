// The local backend's operator, acting on the signed-in player: `backend money EUROS` credits a prize to
// the wallet, `backend lives FREE [EXTRA]` sets the free and the bought lives, `backend fiscal
// validated|refused [FIELD…]` reviews the fiscal data (refusing the named fields, or all of them), and
// `backend transfer paid|failed [TEXT]` settles the running transfer of a claim, TEXT being the error the
// player is told, and `backend game SCORE` plays one tournament game for the player, entry to report.
// Each prints what it changed.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandRegistry.h"
#include "app/LocalBackendSystem.h"
#include "app/PlayerSession.h"
#include "engine/core/Concatenate.h"
#include "localbackend/EmbeddedBackend.h"
#include "localbackend/EmbeddedBackendService.h"
#include "localbackend/Money.h"

namespace app {
namespace {

// Looked up by each command when it runs, because the registrations below are static objects and
// hold no session of their own.
localbackend::EmbeddedBackend& BackendOf(PlayerSession& a_session) {
    return LocalBackendSystem::Of(a_session).Service().Backend();
}

// The signed-in player's user name; the operator acts on nobody else.
std::string SignedInPlayer(localbackend::EmbeddedBackend& a_backend) {
    const std::optional<std::string> userName = a_backend.SessionUserName();
    // As a CommandError this refuses the script line, and ScriptRunner adds the command's usage to
    // the message.
    if (!userName) throw CommandError("no player is signed in to the local backend");
    return *userName;
}

// Places the decimal point in the digits themselves, so no floating-point rounding comes in.
// Padding to three digits keeps one digit before the point: 5 becomes "005" and then "0.05", while
// -1234 gives "-12.34". The sign is taken off first, so that it does not count as a digit.
std::string Euros(localbackend::Cents a_cents) {
    const std::string digits = std::to_string(a_cents < 0 ? -a_cents : a_cents);
    const std::string padded = engine::Concatenate(std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0'), digits);
    const std::string_view whole(padded);
    return engine::Concatenate(a_cents < 0 ? "-" : "", whole.substr(0, whole.size() - 2), ".",
                               whole.substr(whole.size() - 2));
}

// Arguments are checked before the backend is asked for, so a bad amount is reported even when
// nobody is signed in.
const CommandRegistration MONEY_COMMAND{
    {"backend money", "backend money EUROS", "credits the signed-in player's wallet with a prize of EUROS",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(1);
         // NumberIn is given the range 0.01 to 100000, and the conversion to cents may still yield
         // no value, which is refused below together with a failed credit.
         const std::optional<localbackend::Cents> cents =
             localbackend::CentsOfEuros(a_arguments.NumberIn(0, "EUROS", 0.01, 100000.0));
         localbackend::EmbeddedBackend& backend = BackendOf(a_session);
         const std::string userName = SignedInPlayer(backend);
         // The order matters: cents is dereferenced only once it is known to hold a value.
         if (!cents || !backend.CreditMoney(userName, *cents)) throw CommandError("EUROS could not be credited");
         // Read again after the credit, because the line printed shows the account's pending total
         // and not the amount just added. Without an account it shows 0.00.
         const std::optional<localbackend::Account> account = backend.AccountOf(userName);
         a_session.Output().Line("backend", userName + " has " + Euros(account ? account->m_moneyPendingCents : 0) +
                                                " EUR pending");
     }}};

// Sets both counts at once rather than adding to them.
const CommandRegistration LIVES_COMMAND{
    {"backend lives", "backend lives FREE [EXTRA]",
     "sets the signed-in player's free lives (0 to 3) and bought extra lives (default 0)",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(2);
         const auto free = static_cast<std::int32_t>(a_arguments.Integer(0, "FREE", 0, 3));
         // Leaving EXTRA out passes 0 and does not keep the earlier count: "backend lives 2" asks
         // for 2 free and 0 extra lives. The ranges given to Integer keep both values well within
         // 32 bits.
         const auto extra =
             static_cast<std::int32_t>(a_arguments.Count() > 1 ? a_arguments.Integer(1, "EXTRA", 0, 1000) : 0);
         localbackend::EmbeddedBackend& backend = BackendOf(a_session);
         const std::string userName = SignedInPlayer(backend);
         if (!backend.SetLives(userName, free, extra)) throw CommandError("the lives could not be set");
         a_session.Output().Line("backend", userName + " has " + std::to_string(free) + " free and " +
                                                std::to_string(extra) + " extra lives");
     }}};

// Words after the review are collected as field names and handed to the backend, which is the one
// to judge them; this command checks only that they fit the review.
const CommandRegistration FISCAL_COMMAND{
    {"backend fiscal", "backend fiscal validated|refused [FIELD...]",
     "reviews the signed-in player's fiscal data; refused marks the named fields, or every field",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         const bool validated = a_arguments.OneOf(0, "REVIEW", {"validated", "refused"}) == "validated";
         std::vector<std::string> fields;
         for (std::size_t index = 1; index < a_arguments.Count(); ++index)
             fields.push_back(a_arguments.Word(index, "FIELD"));
         // Refused before the backend is reached, so the contradictory request changes nothing. A
         // refusal without names is allowed and passes an empty list.
         if (validated && !fields.empty()) throw CommandError("a validation names no fields");
         localbackend::EmbeddedBackend& backend = BackendOf(a_session);
         const std::string userName = SignedInPlayer(backend);
         try {
             static_cast<void>(backend.ValidateFiscalData(
                 userName, validated ? localbackend::FiscalCheck::Validated : localbackend::FiscalCheck::Refused, "",
                 fields));
         } catch (const std::invalid_argument& error) {
             // Thrown anew as a CommandError, since ScriptRunner adds the usage only to that type,
             // and with the field names listed so that a misspelt one can be corrected. The list
             // is written out by hand and has to follow the names the backend accepts.
             throw CommandError(std::string(error.what()) + "; the fields are name, lastName, expirationDateDNI, "
                                                            "fiscalAdress, paypalEmail, uploadDNIFront, uploadDNIBack");
         }
         a_session.Output().Line("backend", userName + "'s fiscal data " + (validated ? "validated" : "refused"));
     }}};

// Settles a transfer only after finding one in process, so that a command given too early is
// refused with the player's name in the message.
const CommandRegistration TRANSFER_COMMAND{
    {"backend transfer", "backend transfer paid|failed [TEXT]",
     "settles the signed-in player's running transfer; TEXT is the error the player is told",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         const bool paid = a_arguments.OneOf(0, "OUTCOME", {"paid", "failed"}) == "paid";
         std::string text;
         // The words are joined again with single spaces, so TEXT needs no quotes: "failed wrong
         // account" gives "wrong account". Without TEXT an empty string is passed.
         for (std::size_t index = 1; index < a_arguments.Count(); ++index)
             text += (text.empty() ? "" : " ") + a_arguments.Word(index, "TEXT");
         localbackend::EmbeddedBackend& backend = BackendOf(a_session);
         const std::string userName = SignedInPlayer(backend);
         const std::optional<localbackend::Account> before = backend.AccountOf(userName);
         // The account is tested first, because a missing one cannot be asked about its transfer;
         // both cases give the same message.
         if (!before || !before->IsTransferInProcess()) throw CommandError(userName + " has no transfer running");
         static_cast<void>(backend.CompleteMoneyTransfer(
             userName, paid ? localbackend::TransferOutcome::Paid : localbackend::TransferOutcome::Failed, text));
         a_session.Output().Line("backend", userName + "'s transfer " + (paid ? "paid" : "failed"));
     }}};

// PlayGame takes the score but no user name. SignedInPlayer is still called before it, to refuse
// the command when nobody is signed in and to supply the name for the messages.
const CommandRegistration GAME_COMMAND{
    {"backend game", "backend game SCORE",
     "plays one game of the signed-in player in the open tournament, scoring SCORE, as the game would",
     [](const CommandArguments& a_arguments, PlayerSession& a_session) {
         a_arguments.RequireAtMost(1);
         // The range 0 to 1000 is enforced here, so the narrowing to 32 bits loses nothing.
         const auto score = static_cast<std::int32_t>(a_arguments.Integer(0, "SCORE", 0, 1000));
         localbackend::EmbeddedBackend& backend = BackendOf(a_session);
         const std::string userName = SignedInPlayer(backend);
         if (!backend.PlayGame(score)) throw CommandError("the tournament did not take " + userName + "'s game");
         a_session.Output().Line("backend", userName + " played a game scoring " + std::to_string(score));
     }}};

} // namespace
} // namespace app
