/*
 * Wraps the purchase callbacks of the category managers: success goes through a profile update
 * before it reports, while failure logs and reports at once. Empty callbacks are skipped.
 */
#include "store/items/StorePurchaseOutcome.h"

#include <string>
#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "store/items/StoreViewModel.h"

namespace store {

backend::Success<std::int32_t> ReportAfterProfileRefresh(StoreViewModel& a_model, PurchaseSuccess a_onSuccess) {
    return engine::BindToLifetime(
        a_model.GetLifetime(), [&a_model, onSuccess = std::move(a_onSuccess)](const std::int32_t& a_answer) {
            // The answer is copied because the profile update may finish after this callback's
            // reference has gone.
            const auto report = [onSuccess, a_answer] {
                if (onSuccess) onSuccess(a_answer);
            };
            // One report closure serves both endings of the update, so the caller hears of the
            // purchase either way.
            a_model.UpdatePlayerCurrency(report, [report] {
                engine::Log::Warning("StoreViewModel: the purchase went through but the profile was not refreshed; "
                                     "the balances show the last profile until the store is opened again");
                report();
            });
        });
}

backend::TextFailure ReportPurchaseFailure(const StoreViewModel& a_model, PurchaseFailure a_onFailure) {
    return engine::BindToLifetime(a_model.GetLifetime(),
                                  [onFailure = std::move(a_onFailure)](const std::string& a_error) {
                                      engine::Log::Message(a_error);
                                      if (onFailure) onFailure();
                                  });
}

} // namespace store
