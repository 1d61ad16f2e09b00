// The app store's answers to the game's real-money purchases: `purchase confirm PRODUCT`, `purchase cancel
// PRODUCT` and `purchase fail PRODUCT [REASON]`. Each answers the oldest purchase of that product the game
// started and the store has not answered yet; the purchaser's log lines tell what the game did with it.

#include <optional>
#include <string>

#include "app/CommandRegistry.h"
#include "platform/purchasing/AppStore.h"

namespace app {
namespace {

using platform::purchasing::AppStore;
using platform::purchasing::PurchaseFailureReason;

// FindReason tries the values from 0 up to and including Unknown, hence the + 1. A reason numbered
// above Unknown would not be found by its name, so a new one has to go before it.
constexpr int s_reasonCount = static_cast<int>(PurchaseFailureReason::Unknown) + 1;

// Walks the enum's values and compares each one's NameOf with the word, so the names are kept in
// one place. The match is exact, case included: "paymentdeclined" finds nothing and gives an empty
// result.
std::optional<PurchaseFailureReason> FindReason(const std::string& a_name) {
    for (int value = 0; value < s_reasonCount; ++value) {
        const auto reason = static_cast<PurchaseFailureReason>(value);
        if (platform::purchasing::NameOf(reason) == a_name) return reason;
    }
    return std::nullopt;
}

// Turns the store's "nothing was waiting" into a failed command. The store call is this function's
// argument, so it has already run by the time the check is made.
void RequireAnswered(bool a_answered, const std::string& a_product) {
    if (!a_answered)
        throw CommandError("no purchase of \"" + a_product +
                           "\" waits for the store's answer; purchases start when the game buys with real money");
}

const CommandRegistration s_confirm{{"purchase confirm", "purchase confirm PRODUCT",
                                     "the app store confirms the payment of the oldest unanswered purchase of PRODUCT",
                                     [](const CommandArguments& a_arguments, PlayerSession&) {
                                         a_arguments.RequireAtMost(1);
                                         const std::string& product = a_arguments.Word(0, "PRODUCT");
                                         RequireAnswered(AppStore::Shared().ConfirmPurchase(product), product);
                                     }}};

const CommandRegistration s_cancel{
    {"purchase cancel", "purchase cancel PRODUCT", "the player backs out of the app store's dialog for PRODUCT",
     [](const CommandArguments& a_arguments, PlayerSession&) {
         a_arguments.RequireAtMost(1);
         const std::string& product = a_arguments.Word(0, "PRODUCT");
         // Backing out reaches the game as a failed purchase, told apart from the others by its
         // reason alone.
         RequireAnswered(AppStore::Shared().FailPurchase(product, PurchaseFailureReason::UserCancelled), product);
     }}};

const CommandRegistration s_fail{
    {"purchase fail", "purchase fail PRODUCT [REASON]",
     "the app store fails the purchase of PRODUCT (REASON: PaymentDeclined by default, or StoreUnavailable, "
     "PurchasePending, ProductUnavailable, SignatureInvalid, DuplicateTransaction, Unknown)",
     [](const CommandArguments& a_arguments, PlayerSession&) {
         a_arguments.RequireAtMost(2);
         const std::string& product = a_arguments.Word(0, "PRODUCT");
         PurchaseFailureReason reason = PurchaseFailureReason::PaymentDeclined;
         // Count includes PRODUCT, so with a count of 1 PaymentDeclined stands. `purchase fail
         // gems StoreUnavailable` has a count of 2, and the reason is word 1.
         if (a_arguments.Count() > 1) {
             const std::string& name = a_arguments.Word(1, "REASON");
             const std::optional<PurchaseFailureReason> found = FindReason(name);
             // Thrown before the store is called, so a mistyped reason leaves the purchase waiting
             // and the script can still answer it.
             if (!found) throw CommandError("unknown failure reason \"" + name + "\"; 'help' lists them");
             reason = *found;
         }
         RequireAnswered(AppStore::Shared().FailPurchase(product, reason), product);
     }}};

} // namespace
} // namespace app
