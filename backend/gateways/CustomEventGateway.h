#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "backend/gateways/GatewayCallbacks.h"
#include "backend/pipeline/AbstractGateway.h"
#include "backend/requests/EventResponse.h"

namespace backend {

// The base of the gateways whose operations each send one custom event through the pending list and read
// its answer with the event's own response class.
//
//   void WalletGateway::GetMyWalletInfo(Success<WalletDTO> a_success, TextFailure a_failure) {
//       QueueTextForm("Player_GetWallet_Request", [] { return Player_GetWallet_Request(); },
//                     std::move(a_success), std::move(a_failure));
//   }
//
// The build function makes the event's request from the call's own copy of its arguments, at the first
// send and at every re-send. An event whose answer is not read takes a Success<> callback. Identity type;
// main thread.
class CustomEventGateway : public AbstractGateway {
protected:
    explicit CustomEventGateway(BackendContext& a_context) : AbstractGateway(a_context) {}

    // Queuing with a failure form ----------------------------------------------------------------------------
    // The errors text to the failure callback, after the not-authorised test and the re-send pass. An empty
    // a_clientRequestId gives the call a fresh one (AbstractGateway::Queue).
    template <typename Build, typename SuccessCallback>
    void QueueTextForm(std::string a_label, Build a_build, SuccessCallback a_success, TextFailure a_failure,
                       std::string a_clientRequestId = {}) {
        using Request = std::invoke_result_t<Build&>;
        AnswerHandler onAnswer = Answering<Request>(std::move(a_success), a_failure);
        Queue(std::move(a_label), std::move(a_build), std::move(onAnswer), TextForm(std::move(a_failure)),
              std::move(a_clientRequestId));
    }
    // The mapped ZVKException to the failure callback, and nothing else: no not-authorised event and no
    // re-send pass. A time-out stays pending until a text-form time-out of this gateway re-sends it.
    template <typename Build, typename SuccessCallback>
    void QueueDirectForm(std::string a_label, Build a_build, SuccessCallback a_success, ExceptionFailure a_failure) {
        using Request = std::invoke_result_t<Build&>;
        AnswerHandler onAnswer = Answering<Request>(std::move(a_success), a_failure);
        Queue(std::move(a_label), std::move(a_build), std::move(onAnswer), DirectForm(std::move(a_failure)));
    }

    // Answer handlers ------------------------------------------------------------------------------------------
    // Reads the request's value and hands it to a_success; an answer that lacks a value the event must
    // return goes to a_failure as unreadable. Events whose answer is not read just call a_success.
    template <typename Request, typename SuccessCallback, typename Failure>
    [[nodiscard]] static AnswerHandler Answering(SuccessCallback a_success, const Failure& a_failure) {
        using Response = typename Request::Response;
        if constexpr (std::is_same_v<Response, UnreadResponse>)
            return Unread(std::move(a_success));
        else
            return Reading<Response>(std::move(a_success), a_failure);
    }
};

} // namespace backend
