/*
 * Tracks each sent request until one answer or time-out settles it, and runs all handlers and
 * listeners from Dispatch. Send files the request under a fresh id in m_pending and m_deadlines
 * before the service sees it; replies, pushed messages and availability changes come back through
 * the shared inbox. Dispatch merges the due inbox items with the expired deadlines by time. Both
 * paths go through Settle, which removes the request from both containers, so a second answer or a
 * late time-out finds nothing to call.
 */
#include "platform/backendsdk/BackendSdk.h"

#include <exception>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "platform/backendsdk/JsonText.h"
#include "platform/backendsdk/WireRequest.h"

namespace platform::backendsdk {
namespace {

// Compared with the whole errors text, so it matches only this exact compact form; an extra member
// beside it makes a different error.
constexpr std::string_view s_notAuthorizedErrors{R"({"authentication":"NOTAUTHORIZED"})"};

// An error the SDK makes itself, in the same shape as the backend's: {"kind": …, "errors": {"error": …}}.
nlohmann::ordered_json SdkError(RequestKind a_kind, std::string_view a_text) {
    nlohmann::ordered_json answer = nlohmann::ordered_json::object();
    answer["kind"] = ResponseKindName(a_kind);
    answer["errors"] = nlohmann::ordered_json::object();
    answer["errors"]["error"] = a_text;
    return answer;
}

// Turns what a service sent into JSON; no value for text that is not JSON or passes the decoder's
// limits, with a_problem saying why for the caller's one log line.
std::optional<nlohmann::ordered_json> ReadContent(BackendInbox::Content& a_content, std::string& a_problem) {
    // Moves the JSON out of the inbox item, so each item can be read only once.
    if (auto* json = std::get_if<nlohmann::ordered_json>(&a_content)) return std::move(*json);
    try {
        return engine::json::Parse(std::get<std::string>(a_content));
    } catch (const engine::json::JsonError& error) {
        a_problem = error.what();
        return std::nullopt;
    }
}

// " (why)" for a log line, or nothing.
std::string Because(const std::string& a_problem) {
    return a_problem.empty() ? std::string() : " (" + a_problem + ")";
}

// Runs one handler at the dispatch edge: whatever it throws is logged, and the dispatch goes on.
template <typename Handler, typename Value>
void RunGuarded(const Handler& a_handler, const Value& a_value, std::string_view a_what, std::string_view a_key) {
    if (!a_handler) return;
    try {
        a_handler(a_value);
    } catch (const std::exception& error) {
        engine::Log::Error("BackendSdk: the " + std::string(a_what) + " handler of " + std::string(a_key) +
                           " failed: " + error.what());
    }
}

// Holds the flag true for one scope. The destructor clears it even when an exception leaves
// Dispatch; a flag left set would make every later Dispatch return 0.
class DispatchGuard {
public:
    explicit DispatchGuard(bool& a_flag) : m_flag(a_flag) { m_flag = true; }
    ~DispatchGuard() { m_flag = false; }
    DispatchGuard(const DispatchGuard&) = delete;
    DispatchGuard& operator=(const DispatchGuard&) = delete;

private:
    bool& m_flag;
};

} // namespace

BackendSdk::BackendSdk(std::unique_ptr<BackendService> a_service, Clock a_clock, BackendSdkSettings a_settings)
    : m_service(std::move(a_service)), m_settings(a_settings),
      m_inbox(std::make_shared<BackendInbox>(std::move(a_clock))) {}

BackendSdk::~BackendSdk() {
    // Closed first: whatever the service still reports while it disconnects has nobody to reach.
    m_inbox->Close();
    if (!m_connected) return;
    // An exception that left a destructor would end the program, so it stops here as a log line.
    try {
        m_service->Disconnect();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("BackendSdk: the service failed to disconnect: ") + error.what());
    }
}

void BackendSdk::Connect() {
    if (m_connected) return;
    // Set before the service is called, so that availability reported from within its Connect
    // already counts in IsAvailable.
    m_connected = true;
    m_service->Connect(BackendServiceLink(m_inbox));
}

void BackendSdk::Disconnect() {
    if (!m_connected) return;
    // Both flags fall before the service is told. Pending requests stay: they still end in an
    // answer that arrives or in their time-out.
    m_connected = false;
    m_authenticated = false;
    m_service->Disconnect();
}

bool BackendSdk::IsAvailable() const {
    // Both parts are needed: the inbox flag holds the last report and may still be true just after
    // Disconnect, when m_connected already says no.
    return m_connected && m_inbox->IsAvailable();
}

ListenerId BackendSdk::AddAvailabilityListener(AvailabilityListener a_listener) {
    return m_availabilityListeners.Add(std::move(a_listener));
}

bool BackendSdk::RemoveAvailabilityListener(ListenerId a_id) {
    return m_availabilityListeners.Remove(a_id);
}

void BackendSdk::Send(const BackendRequest& a_request, AnswerHandler a_onAnswer, ErrorHandler a_onError) {
    const WireRequest wire = WireRequest::From(a_request);
    // Ids count up and are not reused, so a late answer cannot settle a newer request.
    const std::uint64_t id = m_nextRequestId++;
    const std::int64_t limitMs = a_request.TimeLimitMs().value_or(m_settings.m_defaultTimeLimitMs);
    // The limit is in milliseconds and the clock in seconds: a limit of 10000 sent at 5.0 expires
    // at 15.0. A limit of 0 is already due at the next Dispatch.
    const double deadline = m_inbox->Now() + static_cast<double>(limitMs) / 1000.0;
    // Filed before the availability check, because a request that goes no further must still be
    // found by its time-out.
    m_pending.emplace(id, Pending{wire.m_kind, wire.m_key, std::move(a_onAnswer), std::move(a_onError), deadline});
    m_deadlines.emplace(deadline, id);

    // Like a send into a dead connection: nothing reaches the backend, and the time limit answers.
    if (!IsAvailable()) return;
    try {
        m_service->Receive(wire.ToJson(), BackendReply(m_inbox, id));
    } catch (const std::exception& error) {
        engine::Log::Error("BackendSdk: the service refused " + wire.m_key + ": " + error.what() +
                           "; its error handler gets a service failure");
        // Goes through the inbox instead of calling the handler here, so the handler still runs
        // from Dispatch. If the service had already replied before it threw, whichever is
        // delivered first settles the request and the other is dropped.
        m_inbox->AddAnswer(id, SdkError(wire.m_kind, "service failure"), 0.0);
    }
}

ListenerId BackendSdk::AddScriptMessageListener(ScriptMessageListener a_listener) {
    return m_scriptMessageListeners.Add(std::move(a_listener));
}

bool BackendSdk::RemoveScriptMessageListener(ListenerId a_id) {
    return m_scriptMessageListeners.Remove(a_id);
}

ListenerId BackendSdk::AddUploadCompleteListener(UploadCompleteListener a_listener) {
    return m_uploadCompleteListeners.Add(std::move(a_listener));
}

bool BackendSdk::RemoveUploadCompleteListener(ListenerId a_id) {
    return m_uploadCompleteListeners.Remove(a_id);
}

std::size_t BackendSdk::Dispatch() {
    if (m_dispatching) {
        engine::Log::Warning("BackendSdk: Dispatch was called from one of its own handlers; the call is ignored");
        return 0;
    }
    const DispatchGuard guard(m_dispatching);
    // One clock reading serves the whole pass. What handlers send or push lands in the inbox after
    // TakeDue and waits for a later call.
    const double now = m_inbox->Now();
    m_due.clear();
    m_expired.clear();
    m_inbox->TakeDue(now, m_due);
    // Copied out because the deliveries below change m_deadlines: Settle erases from it and a
    // handler's Send adds to it. The set is sorted by time, so the loop can stop at the first
    // deadline still ahead.
    for (auto deadline = m_deadlines.begin(); deadline != m_deadlines.end() && deadline->first <= now; ++deadline)
        m_expired.push_back(*deadline);

    // Merged by time; at equal times arrivals come before time-outs, so an answer due at its deadline wins.
    std::size_t delivered = 0;
    auto item = m_due.begin();
    auto expired = m_expired.begin();
    while (item != m_due.end() || expired != m_expired.end()) {
        // With items due at 12 and 15 and a deadline at 15, the order is item 12, item 15,
        // time-out 15. If item 15 answers that very request, the time-out then finds it settled
        // and counts 0. The end checks come first so that neither iterator is read past its end.
        const bool itemFirst = expired == m_expired.end() || (item != m_due.end() && item->m_due <= expired->first);
        if (itemFirst)
            delivered += Deliver(*item++);
        else
            delivered += DeliverTimeout((expired++)->second);
    }
    m_due.clear();
    m_expired.clear();
    return delivered;
}

std::size_t BackendSdk::Deliver(BackendInbox::Item& a_item) {
    return std::visit(
        [this](auto& a_event) -> std::size_t {
            using Event = std::decay_t<decltype(a_event)>;
            // The branches are chosen at compile time, since each body compiles only for its own
            // event type. The last one takes whatever remains, so a new event type needs its own
            // branch before it.
            if constexpr (std::is_same_v<Event, BackendInbox::Answer>)
                return DeliverAnswer(a_event);
            else if constexpr (std::is_same_v<Event, BackendInbox::Message>)
                return DeliverMessage(a_event);
            else
                return DeliverAvailability(a_event.m_available);
        },
        a_item.m_event);
}

std::size_t BackendSdk::DeliverAnswer(BackendInbox::Answer& a_answer) {
    Pending pending;
    // Settled before the content is read, so a late answer is dropped without being parsed.
    if (!Settle(a_answer.m_requestId, pending)) {
        engine::Log::Message("BackendSdk: an answer came after its request had timed out; it is dropped");
        return 0;
    }
    std::string problem;
    std::optional<nlohmann::ordered_json> answer = ReadContent(a_answer.m_content, problem);
    // The object check comes first: a list has no "errors" member and would otherwise pass for a
    // success. "errors" must be an object because BackendError requires one, so {"errors":"x"}
    // counts as unreadable.
    const bool readable =
        answer && answer->is_object() && (!answer->contains("errors") || (*answer)["errors"].is_object());
    if (!readable) {
        engine::Log::Warning("BackendSdk: the answer to " + pending.m_key + " cannot be read" + Because(problem) +
                             "; its error handler gets an unreadable answer");
        RunErrorHandler(pending, SdkError(pending.m_kind, "unreadable answer"));
        return 1;
    }
    if (!answer->contains("kind")) (*answer)["kind"] = ResponseKindName(pending.m_kind);
    // Presence decides, not content: {"errors":{}} still goes to the error handler.
    if (answer->contains("errors"))
        RunErrorHandler(pending, std::move(*answer));
    else
        RunAnswerHandler(pending, std::move(*answer));
    return 1;
}

std::size_t BackendSdk::DeliverTimeout(std::uint64_t a_requestId) {
    Pending pending;
    // An answer delivered earlier in the same Dispatch may have settled the request after its
    // deadline was copied to m_expired.
    if (!Settle(a_requestId, pending)) return 0;
    RunErrorHandler(pending, SdkError(pending.m_kind, "timeout"));
    return 1;
}

std::size_t BackendSdk::DeliverMessage(BackendInbox::Message& a_message) {
    std::string problem;
    const std::optional<nlohmann::ordered_json> message = ReadContent(a_message.m_content, problem);
    // Content that could not be parsed gives an empty kind, which matches neither name below and
    // ends in the warning.
    const std::string kind = message ? StringMember(*message, "kind") : std::string();
    if (kind == ScriptMessage::s_kind) {
        m_scriptMessageListeners.Raise("script message", ScriptMessage(*message));
        return 1;
    }
    if (kind == UploadCompleteMessage::s_kind) {
        m_uploadCompleteListeners.Raise("upload-complete", UploadCompleteMessage(*message));
        return 1;
    }
    engine::Log::Warning("BackendSdk: a pushed message of unknown kind \"" + kind +
                         "\" or unreadable text was dropped" + Because(problem));
    return 0;
}

std::size_t BackendSdk::DeliverAvailability(bool a_available) {
    // Cleared before the listeners run, so they already see the session as signed out. Coming back
    // does not restore it; that takes a new sign-in or registration answer.
    if (!a_available) m_authenticated = false;
    m_availabilityListeners.Raise("availability", a_available);
    return 1;
}

bool BackendSdk::Settle(std::uint64_t a_requestId, Pending& a_out) {
    const auto pending = m_pending.find(a_requestId);
    if (pending == m_pending.end()) return false;
    a_out = std::move(pending->second);
    // The set is searched by the exact pair, which works because m_deadline is the same double
    // that Send put into both containers.
    m_deadlines.erase(Deadline{a_out.m_deadline, a_requestId});
    m_pending.erase(pending);
    return true;
}

void BackendSdk::RunAnswerHandler(const Pending& a_pending, nlohmann::ordered_json a_answer) {
    // Set before the handler runs, so the handler already sees IsAuthenticated as true.
    if (a_pending.m_kind == RequestKind::Authentication || a_pending.m_kind == RequestKind::Registration)
        m_authenticated = true;
    RunGuarded(a_pending.m_onAnswer, BackendAnswer(std::move(a_answer)), "answer", a_pending.m_key);
}

void BackendSdk::RunErrorHandler(const Pending& a_pending, nlohmann::ordered_json a_answer) {
    const BackendError error(std::move(a_answer));
    // Also done before the handler, which may start a new sign-in; other errors leave the flag as
    // it is.
    if (error.ErrorsText() == s_notAuthorizedErrors) m_authenticated = false;
    RunGuarded(a_pending.m_onError, error, "error", a_pending.m_key);
}

} // namespace platform::backendsdk
