#pragma once
// The backend SDK: sends requests to the backend service, delivers their answers, relays the messages the
// backend pushes and reports whether the backend is reachable.
//
//   BackendSdk sdk(std::make_unique<LocalBackendService>(std::move(backend)), [&time] { return time.Real(); });
//   sdk.Connect();
//   sdk.Send(CustomEventRequest("Player_GetWallet").SetTimeLimitMs(10000),
//            BindToLifetime(owner, [](const BackendAnswer& a_answer) { Show(a_answer.ScriptData()); }),
//            BindToLifetime(owner, [](const BackendError& a_error) { Fail(a_error.ErrorsText()); }));
//   sdk.Dispatch();   // each frame, in the frame's "posted main-thread tasks" step
//
// Delivery: for each Send exactly one of its two handlers runs, always from Dispatch and never inside Send:
// the answer handler for an answer without "errors", the error handler for an error answer, for an answer that
// cannot be read, and for a time limit that runs out ({"error":"timeout"}). Dispatch delivers what is due on
// the injected clock (seconds), answers, messages and availability changes in the order they became due; an
// answer due exactly at its request's deadline still wins over the time-out, and an answer that comes after
// its time-out is dropped. Whatever a handler sends or pushes is delivered by a later Dispatch, not this one.
// A request sent while the backend is unavailable never reaches the service and ends in its time-out.
// A request without a time limit gets BackendSdkSettings::m_defaultTimeLimitMs.
//
// Lifetime: the SDK keeps copies of the handlers and listeners it is given and nothing else of the caller's.
// A handler that captures an owner which may die first must be bound to the owner's lifetime (a weak token
// checked before the call), so that it is skipped once the owner is gone. Destroying the SDK drops the pending
// handlers without calling them; it must not be destroyed from inside one of its own handlers.
// Threads: main thread only (see BackendService.h for services that use other threads).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/backendsdk/BackendAnswer.h"
#include "platform/backendsdk/BackendError.h"
#include "platform/backendsdk/BackendInbox.h"
#include "platform/backendsdk/BackendMessages.h"
#include "platform/backendsdk/BackendRequest.h"
#include "platform/backendsdk/BackendService.h"
#include "platform/backendsdk/ListenerList.h"

namespace platform::backendsdk {

struct BackendSdkSettings {
    // The limit of a request that sets none.
    std::int64_t m_defaultTimeLimitMs{30000};
};

class BackendSdk {
public:
    using Clock = std::function<double()>;
    using AnswerHandler = std::function<void(const BackendAnswer&)>;
    using ErrorHandler = std::function<void(const BackendError&)>;
    // Called with true when the backend becomes available, false when it goes away.
    using AvailabilityListener = ListenerList<bool>::Listener;
    using ScriptMessageListener = ListenerList<ScriptMessage>::Listener;
    using UploadCompleteListener = ListenerList<UploadCompleteMessage>::Listener;

    BackendSdk(std::unique_ptr<BackendService> a_service, Clock a_clock, BackendSdkSettings a_settings = {});
    ~BackendSdk();
    BackendSdk(const BackendSdk&) = delete;
    BackendSdk& operator=(const BackendSdk&) = delete;

    // Connection ---------------------------------------------------------------------------------------------
    void Connect();
    // Ends the session: the service goes unavailable and the session is no longer authenticated.
    void Disconnect();
    [[nodiscard]] bool IsAvailable() const;
    // Set by a successful sign-in or registration answer; cleared by Disconnect, by the backend going
    // unavailable and by the not-authorised error {"authentication":"NOTAUTHORIZED"}.
    [[nodiscard]] bool IsAuthenticated() const { return m_authenticated; }
    [[nodiscard]] ListenerId AddAvailabilityListener(AvailabilityListener a_listener);
    bool RemoveAvailabilityListener(ListenerId a_id);

    // Requests -----------------------------------------------------------------------------------------------
    // Either handler may be empty; an empty handler is skipped when its turn comes.
    void Send(const BackendRequest& a_request, AnswerHandler a_onAnswer, ErrorHandler a_onError);
    // Requests sent and not yet delivered to a handler.
    [[nodiscard]] std::size_t PendingCount() const { return m_pending.size(); }

    // Pushed messages ----------------------------------------------------------------------------------------
    [[nodiscard]] ListenerId AddScriptMessageListener(ScriptMessageListener a_listener);
    bool RemoveScriptMessageListener(ListenerId a_id);
    [[nodiscard]] ListenerId AddUploadCompleteListener(UploadCompleteListener a_listener);
    bool RemoveUploadCompleteListener(ListenerId a_id);
    // The backend's end of the connection, for tools that play the server by hand (the player's `message`
    // command): what it pushes is delivered exactly as the service's own messages are. Safe to keep after
    // the SDK is gone; what it sends then is dropped.
    [[nodiscard]] BackendServiceLink ServerSide() const { return BackendServiceLink(m_inbox); }

    // Frame step ---------------------------------------------------------------------------------------------
    // Delivers everything due now; returns how many answers, errors, messages and availability changes it
    // delivered. The frame loop calls it once per frame, after engine::MainThreadQueue::RunPending.
    std::size_t Dispatch();

private:
    struct Pending {
        RequestKind m_kind{RequestKind::CustomEvent};
        std::string m_key;
        AnswerHandler m_onAnswer;
        ErrorHandler m_onError;
        double m_deadline{};
    };
    using Deadline = std::pair<double, std::uint64_t>;

    // Each returns how many deliveries it made: 1, or 0 for what it dropped.
    std::size_t Deliver(BackendInbox::Item& a_item);
    std::size_t DeliverAnswer(BackendInbox::Answer& a_answer);
    std::size_t DeliverTimeout(std::uint64_t a_requestId);
    std::size_t DeliverMessage(BackendInbox::Message& a_message);
    std::size_t DeliverAvailability(bool a_available);
    // Takes the request out of the pending set before its handler runs, since the handler may send again;
    // false when it is no longer there (answered or timed out).
    [[nodiscard]] bool Settle(std::uint64_t a_requestId, Pending& a_out);
    void RunAnswerHandler(const Pending& a_pending, nlohmann::ordered_json a_answer);
    void RunErrorHandler(const Pending& a_pending, nlohmann::ordered_json a_answer);

    std::unique_ptr<BackendService> m_service;
    BackendSdkSettings m_settings;
    std::shared_ptr<BackendInbox> m_inbox;
    std::map<std::uint64_t, Pending> m_pending{};
    std::set<Deadline> m_deadlines{};
    std::vector<BackendInbox::Item> m_due{};
    std::vector<Deadline> m_expired{};
    ListenerList<bool> m_availabilityListeners{};
    ListenerList<ScriptMessage> m_scriptMessageListeners{};
    ListenerList<UploadCompleteMessage> m_uploadCompleteListeners{};
    std::uint64_t m_nextRequestId{1};
    bool m_connected{};
    bool m_authenticated{};
    bool m_dispatching{};
};

} // namespace platform::backendsdk
