#pragma once

#include "backend/dto/store/StorePayment.h"
#include "platform/backendsdk/CustomEventRequest.h"

namespace backend {

// The payment attributes of the purchase events: "payMode", then for a payment through the app store its
// "transactionId" and its "receipt", which the backend checks with the store before it credits the pack.
inline void AddStorePayment(platform::backendsdk::CustomEventRequest& a_request, const StorePayment& a_payment) {
    a_request.SetInteger("payMode", static_cast<int>(a_payment.PayMode()));
    if (a_payment.PayMode() != services::PayMode::Markets) return;
    a_request.SetString("transactionId", a_payment.TransactionId());
    a_request.SetSecretString("receipt", a_payment.Receipt());
}

} // namespace backend
