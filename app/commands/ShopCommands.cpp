// The hosted shop's answers to the merchandise screen: `shop checkout success|cancel|fail [ERROR]` ends the
// checkout open in the shop's web view, and `shop catalogue fail` makes its next catalogue query answer an
// error. The cart part's log lines tell what the game did with the answer.

#include <string>

#include "app/CommandRegistry.h"
#include "platform/hostedshop/HostedShopSdk.h"

namespace app {
namespace {

using platform::hostedshop::HostedShopSdk;

constexpr const char* DEFAULT_CHECKOUT_ERROR = "the payment was declined";

// The words from a_first on, joined by single spaces; a_fallback when there are none.
std::string RestFrom(const CommandArguments& a_arguments, std::size_t a_first, const std::string& a_fallback) {
    if (a_arguments.Count() <= a_first) return a_fallback;
    std::string text = a_arguments.Word(a_first, "ERROR");
    for (std::size_t i = a_first + 1; i < a_arguments.Count(); ++i)
        text += " " + a_arguments.Word(i, "ERROR");
    return text;
}

const CommandRegistration CHECKOUT_COMMAND{
    {"shop checkout", "shop checkout success|cancel|fail [ERROR]",
     "the hosted shop's web checkout is paid, backed out of, or fails with ERROR",
     [](const CommandArguments& a_arguments, PlayerSession&) {
         const std::string& outcome = a_arguments.OneOf(0, "OUTCOME", {"success", "cancel", "fail"});
         if (outcome != "fail") a_arguments.RequireAtMost(1);
         HostedShopSdk& shop = HostedShopSdk::Shared();
         const bool answered = outcome == "success" ? shop.FinishCheckout()
                               : outcome == "cancel"
                                   ? shop.CancelCheckout()
                                   : shop.FailCheckout(RestFrom(a_arguments, 1, DEFAULT_CHECKOUT_ERROR));
         if (!answered) throw CommandError("no checkout is open in the hosted shop; the cart's buy button opens one");
     }}};

const CommandRegistration CATALOGUE_COMMAND{{"shop catalogue", "shop catalogue fail",
                                             "the hosted shop answers its next catalogue query with an SDK error",
                                             [](const CommandArguments& a_arguments, PlayerSession&) {
                                                 a_arguments.RequireAtMost(1);
                                                 (void)a_arguments.OneOf(0, "ANSWER", {"fail"});
                                                 HostedShopSdk::Shared().FailNextQuery();
                                             }}};

} // namespace
} // namespace app
