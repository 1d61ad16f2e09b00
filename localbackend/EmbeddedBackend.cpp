/*
 * Answers the client's JSON requests inside the process, from the SQLite store, and pushes server
 * messages back over the attached link. A request goes from Answer to AnswerRequest, which first
 * lets time-driven work happen in Advance and then dispatches by kind; changes to the signed-in
 * account go through AnswerForSession and RunEvent, which join the handler's writes, the account
 * and the remembered answer in one transaction. Sign-in sets m_sessionPlayerId, and both the event
 * path and the pushes depend on it. A second group of methods acts on an account by user name,
 * through ChangeAccount when silent and through Notify when the player is to be told.
 */
#include "localbackend/EmbeddedBackend.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "localbackend/PlayerRecords.h"
#include "localbackend/RandomIds.h"
#include "localbackend/ServerNotificationKinds.h"
#include "platform/backendsdk/BackendMessages.h"
#include "platform/backendsdk/WireRequest.h"

namespace localbackend {
namespace {

using platform::backendsdk::RequestKind;

constexpr std::string_view COMPILATION_NUMBER_EVENT{"Project_GetCompilationNumber"};
// Together with the player and the event key, this attribute's value identifies a re-sent request.
constexpr std::string_view CLIENT_REQUEST_ID_ATTRIBUTE{"clientRequestId"};

// At least one answer must stay stored, or a re-send would find nothing and run its event a second
// time.
EmbeddedBackendSettings Checked(EmbeddedBackendSettings a_settings) {
    if (a_settings.m_answeredRequestsKept < 1)
        throw std::invalid_argument("EmbeddedBackend: at least one answered request must be kept");
    return a_settings;
}

} // namespace

// Many initialisers use other members, such as m_settings, m_store and m_ledger. C++ initialises
// in the order of declaration in the class, not in the order written here, so a member must be
// declared after those it uses.
EmbeddedBackend::EmbeddedBackend(const std::filesystem::path& a_dataFolder, WallClock a_clock,
                                 EmbeddedBackendSettings a_settings)
    : m_settings(Checked(a_settings)), m_clock(std::move(a_clock)), m_store(a_dataFolder), m_ledger(m_store),
      m_lives(m_settings.m_lives), m_schedule(m_settings.m_tournaments), m_rules(m_schedule.Settings()),
      m_closing(m_store, m_schedule, m_rules, m_ledger), m_accounts(m_store, m_settings, m_lives),
      m_game(m_store, m_accounts, m_schedule, m_lives), m_tournaments(m_store, m_schedule, m_lives, m_rules),
      m_storeEvents(m_settings.m_catalogue, m_schedule),
      m_purchases(m_store, m_settings.m_catalogue, m_lives, m_ledger), m_wallet(m_settings.m_wallet, m_ledger),
      m_fiscal(m_store), m_arcade(m_settings.m_arcade), m_uploads(a_dataFolder / "uploads", m_settings.m_uploads) {
    // Tests the member, because a_clock has been moved from by now.
    if (!m_clock) throw std::invalid_argument("EmbeddedBackend: needs a clock");
    // Fills m_events, the table in which AnswerEvent and Serves look up an event key.
    m_accounts.AddTo(m_events);
    m_game.AddTo(m_events);
    m_tournaments.AddTo(m_events);
    m_storeEvents.AddTo(m_events);
    m_purchases.AddTo(m_events);
    m_wallet.AddTo(m_events);
    m_fiscal.AddTo(m_events);
    m_rateUs.AddTo(m_events);
    m_arcade.AddTo(m_events);
}

void EmbeddedBackend::UseReceiptChecker(std::shared_ptr<const ReceiptChecker> a_checker) {
    m_purchases.UseReceiptChecker(std::move(a_checker));
}

EmbeddedBackend::~EmbeddedBackend() = default;

// Turns a std::exception into an error answer. By the time the handler below runs, unwinding has
// ended any open Transaction and so undone its uncommitted writes.
Json EmbeddedBackend::Answer(const Json& a_request) {
    try {
        return AnswerRequest(a_request);
    } catch (const std::exception& error) {
        // Storage texts name the file and the statement, never a bound value, so no secret reaches the log.
        engine::Log::Error(std::string("LocalBackend: a request failed and nothing of it was kept: ") + error.what());
        // In the client's error format, so that it reads as an error of the server and not as an answer
        // of unknown structure.
        return CodeError("Unexpected");
    }
}

// The compilation number has no entry in m_events, so it is tested by itself. CustomEvent is
// excluded because a custom event is served only under its own key.
bool EmbeddedBackend::Serves(std::string_view a_key) const {
    if (a_key == COMPILATION_NUMBER_EVENT || m_events.contains(a_key)) return true;
    const std::optional<RequestKind> kind = platform::backendsdk::ParseRequestKind(a_key);
    return kind && *kind != RequestKind::CustomEvent;
}

void EmbeddedBackend::Attach(platform::backendsdk::BackendServiceLink a_link) {
    m_link = std::move(a_link);
}

// Ends the session as well as the link: later events are refused until a new sign-in, and pushes
// are dropped.
void EmbeddedBackend::Detach() {
    m_link.reset();
    m_sessionPlayerId.reset();
}

void EmbeddedBackend::EndSession() {
    m_sessionPlayerId.reset();
}

// Runs at the start of each readable request. Uploads are reported first, then due tournaments are
// closed, and only then are messages built, so that their pendingResults reflects the closing.
void EmbeddedBackend::Advance() {
    PushCompletedUploads();
    const std::int64_t now = m_clock();
    std::vector<std::int64_t> closed;
    if (m_closing.IsDue(now)) {
        BackendStore::Transaction change(m_store);
        closed = m_closing.CloseDue(now);
        change.Commit();
        // Comes after the commit, so that a closing that throws is not marked as done.
        m_closing.MarkDone(now);
    }
    const TournamentMoment moment = m_schedule.At(now);
    const TournamentWindow& playable = moment.m_open ? moment.m_current : moment.m_next;
    // Several tournaments may close at once, but one message goes out: for {40, 41} it names 41.
    // This relies on CloseDue listing the newest last. The window's other fields can be zero
    // because TapperMessage asks it only for its Id().
    if (!closed.empty()) {
        const std::int64_t newest = closed.back();
        Push(s_finishedTapperCode, TapperMessage(playable, TournamentWindow{newest, 0, 0}));
    }
    const std::pair<std::int64_t, bool> state{moment.m_current.m_number, moment.m_open};
    // The first call merely records the state, so starting up during an open tournament announces
    // nothing. Going from {41, open} to {41, closed} is a change but pushes nothing; reaching {42,
    // open} pushes 42 as current and 41 as pending.
    const bool changed = m_seenTournament && *m_seenTournament != state;
    m_seenTournament = state;
    if (changed && moment.m_open)
        Push(s_activatedTapperCode,
             TapperMessage(moment.m_current, TournamentWindow{moment.m_current.m_number - 1, 0, 0}));
}

bool EmbeddedBackend::ValidateFiscalData(std::string_view a_userName, FiscalCheck a_check, std::string_view a_error,
                                         const std::vector<std::string>& a_refusedFields) {
    return Notify(a_userName, s_fiscalDataValidationCode, "fd", [&](Account& a_account, const std::string& a_id) {
        // Must precede the JSON, which reports the fiscal status as it stands after the review.
        FiscalDataEvents::Review(a_account, a_check, a_refusedFields);
        return Json{{"fiscalDataId", a_id},
                    {"validated", a_check == FiscalCheck::Validated},
                    {"error", a_error},
                    {"fiscalDataStatus", a_account.m_fiscalDataStatus}};
    });
}

bool EmbeddedBackend::CompleteMoneyTransfer(std::string_view a_userName, TransferOutcome a_outcome,
                                            std::string_view a_error) {
    return Notify(a_userName, s_transferMoneyCode, "mt", [&](Account& a_account, const std::string& a_id) {
        // Settled before the record is built, so that the record carries the account's status
        // after the settlement.
        static_cast<void>(m_wallet.SettleTransfer(a_account, a_outcome, m_clock()));
        return Json{{"moneyTransferId", a_id},
                    {"success", a_outcome == TransferOutcome::Paid},
                    {"error", a_error},
                    {"fiscalDataStatus", a_account.m_fiscalDataStatus}};
    });
}

// Books the amount as a prize without notifying the player. Returns false when the user name is
// unknown.
bool EmbeddedBackend::CreditMoney(std::string_view a_userName, Cents a_cents) {
    return ChangeAccount(a_userName, [&](Account& a_account) {
        m_ledger.Credit(a_account, a_cents, WalletMovementKind::Prize, m_clock());
    });
}

bool EmbeddedBackend::SetLives(std::string_view a_userName, std::int32_t a_free, std::int32_t a_extra) {
    return ChangeAccount(a_userName, [&](Account& a_account) { m_lives.Set(a_account, a_free, a_extra, m_clock()); });
}

// Plays a whole game for the signed-in player through the events a client would send: a score of 3
// makes one entry, three hits and one report. No clientRequestId is given, so the identical hits
// are not taken for re-sends of each other. It bypasses Answer, so neither Advance nor the catch
// there applies, and a storage failure reaches the caller.
bool EmbeddedBackend::PlayGame(std::int32_t a_score) {
    const Json entry = AnswerEvent("Tapper_CanPlayToTapper", Json::object());
    if (IsErrorAnswer(entry) || !entry["scriptData"].value("response", false)) return false;
    for (std::int32_t hit = 0; hit < a_score; ++hit)
        static_cast<void>(AnswerEvent("Tapper_ScoreHit", Json::object()));
    const Json report = AnswerEvent("Tapper_SendParticipationReport",
                                    {{"participationReport", {{"score", a_score}, {"opponentUserName", ""}}}});
    return !IsErrorAnswer(report);
}

std::optional<Account> EmbeddedBackend::AccountOf(std::string_view a_userName) const {
    return m_store.FindAccountByName(a_userName);
}

std::optional<std::string> EmbeddedBackend::SessionUserName() const {
    const std::optional<Account> account = SessionAccount();
    if (!account) return std::nullopt;
    return account->m_userName;
}

// Loads, changes and saves inside one transaction, so that what a_change writes to the store lands
// with the account. Transactions do not nest, so a_change must not open one. An unknown name
// returns before anything is written.
bool EmbeddedBackend::ChangeAccount(std::string_view a_userName, const std::function<void(Account&)>& a_change) {
    BackendStore::Transaction change(m_store);
    std::optional<Account> account = m_store.FindAccountByName(a_userName);
    if (!account) return false;
    a_change(*account);
    m_store.SaveAccount(*account);
    change.Commit();
    return true;
}

bool EmbeddedBackend::AddInvitationRetry(std::string_view a_userName, std::string_view a_guestUserName,
                                         std::int32_t a_retries) {
    const std::optional<Account> guest = m_store.FindAccountByName(a_guestUserName);
    // A guest without an account gets an empty id; the name is still passed on.
    const std::string guestId = guest ? guest->m_playerId : std::string();
    return Notify(a_userName, s_invitationValidatedCode, "rn", [&](Account& a_account, const std::string& a_id) {
        // A negative count adds nothing: -2 adds 0, 3 adds 3.
        a_account.m_extraGames += std::max(0, a_retries);
        return InvitationRetryJson(a_account, {guestId, std::string(a_guestUserName)}, a_id, a_retries);
    });
}

Json EmbeddedBackend::AnswerRequest(const Json& a_request) {
    const std::optional<platform::backendsdk::WireRequest> request =
        platform::backendsdk::WireRequest::FromJson(a_request);
    if (!request) return PlainError("error", "unreadable request");
    // Before the dispatch, so that handlers see tournaments already closed up to now.
    Advance();
    const Json& attributes = request->m_attributes;
    switch (request->m_kind) {
    case RequestKind::Registration:
    case RequestKind::Authentication: {
        // Sign-in cannot use AnswerForSession, which needs a session to begin with; its answers
        // are therefore not remembered here for a re-send.
        SignInResult result = request->m_kind == RequestKind::Registration ? m_accounts.Register(attributes, m_clock())
                                                                           : m_accounts.Authenticate(attributes);
        // A refused sign-in brings no player id and leaves the current session as it was.
        if (result.m_playerId) m_sessionPlayerId = std::move(result.m_playerId);
        // A member of a local is not moved implicitly on return, hence the explicit move.
        return std::move(result.m_answer);
    }
    // A re-sent change of password must find its first answer: applied again, the old password would no
    // longer match and the client would be told its change failed.
    case RequestKind::ChangeUserDetails:
        return AnswerForSession(request->m_key, attributes, [this](EventCall& a_call) {
            return m_accounts.ChangeUserDetails(a_call.m_account, a_call.m_attributes);
        });
    case RequestKind::PushRegistration:
        return AnswerForSession(request->m_key, attributes, [this](EventCall& a_call) {
            return RegisterPush(a_call.m_account, a_call.m_attributes);
        });
    case RequestKind::UploadUrl:
        return UploadUrl();
    case RequestKind::UploadedFileUrl:
        return UploadedFileUrl(attributes);
    case RequestKind::CustomEvent:
        return AnswerEvent(request->m_key, attributes);
    }
    return PlainError("error", "unknown request kind");
}

// The compilation number is answered before the session check, so a signed-out client can ask for
// it. For other keys the session is checked first: without one, even an unknown event gets the
// not-authorized answer.
Json EmbeddedBackend::AnswerEvent(const std::string& a_eventKey, const Json& a_attributes) {
    if (a_eventKey == COMPILATION_NUMBER_EVENT)
        return ScriptDataAnswer({{"compilationNumber", m_settings.m_compilationNumber}});
    if (!m_sessionPlayerId) return NotAuthorizedError();
    const auto handler = m_events.find(a_eventKey);
    if (handler == m_events.end()) return PlainError("error", "unknown event " + a_eventKey);
    return AnswerForSession(a_eventKey, a_attributes, handler->second);
}

// Gives a repeated request its stored answer without running the handler again. A repeat must
// match in player, request id and key, so the same id under another key runs normally. A request
// with no id, or an empty one, runs each time it arrives.
Json EmbeddedBackend::AnswerForSession(const std::string& a_key, const Json& a_attributes,
                                       const EventHandler& a_handler) {
    std::optional<Account> account = SessionAccount();
    if (!account) return NotAuthorizedError();
    const std::optional<std::string> requestId = TextAttribute(a_attributes, CLIENT_REQUEST_ID_ATTRIBUTE);
    if (requestId && !requestId->empty())
        if (const std::optional<std::string> first = m_store.FindAnswer(account->m_playerId, *requestId, a_key))
            return Json::parse(*first);
    return RunEvent(a_handler, *account, a_key, a_attributes);
}

// The handler changes a_account in memory and may also write to the store; both are kept only if
// the commit is reached. Handlers run inside this transaction, so they must not open another.
Json EmbeddedBackend::RunEvent(const EventHandler& a_handler, Account& a_account, const std::string& a_key,
                               const Json& a_attributes) {
    BackendStore::Transaction change(m_store);
    EventCall call{a_account, a_attributes, m_clock()};
    // An error answer is not stored either, so a re-send of a refused request runs the handler
    // anew.
    Json answer = a_handler(call);
    // An error answer applies nothing: the transaction's end undoes whatever the handler wrote.
    if (IsErrorAnswer(answer)) return answer;
    // Saving here would insert the deleted account again.
    if (call.m_removesAccount)
        m_store.DeleteAccount(a_account.m_playerId);
    else
        m_store.SaveAccount(a_account);
    const std::optional<std::string> requestId = TextAttribute(a_attributes, CLIENT_REQUEST_ID_ATTRIBUTE);
    if (requestId && !requestId->empty())
        m_store.SaveAnswer(a_account.m_playerId, *requestId, a_key, CompactText(answer),
                           m_settings.m_answeredRequestsKept);
    change.Commit();
    // Only after the commit, so that a commit that throws leaves the player signed in.
    if (call.m_endsSession || call.m_removesAccount) m_sessionPlayerId.reset();
    return answer;
}

// Changes only the account in memory; RunEvent saves it. A first pushId "a" gets a new
// registration id, "a" again keeps it, and "b" gets another.
Json EmbeddedBackend::RegisterPush(Account& a_account, const Json& a_attributes) const {
    const std::string pushId = TextAttribute(a_attributes, "pushId").value_or("");
    if (pushId.empty()) return PlainError("pushId", "missing");
    // The same device registering again keeps its registration.
    if (pushId != a_account.m_pushId || a_account.m_pushRegistrationId.empty())
        a_account.m_pushRegistrationId = NewRandomId("r");
    a_account.m_pushId = pushId;
    a_account.m_deviceOS = TextAttribute(a_attributes, "deviceOS").value_or("");
    Json answer = Json::object();
    answer["registrationId"] = a_account.m_pushRegistrationId;
    return answer;
}

// Changes no account, so it checks the session itself and skips the remembered answers: a re-send
// asks for a URL again.
Json EmbeddedBackend::UploadUrl() {
    const std::optional<Account> account = SessionAccount();
    if (!account) return NotAuthorizedError();
    const std::optional<std::string> url = m_uploads.IssueUploadUrl(account->m_playerId);
    if (!url) return PlainError("error", "uploads are not available");
    return Json{{"url", *url}};
}

Json EmbeddedBackend::UploadedFileUrl(const Json& a_attributes) const {
    if (!SessionAccount()) return NotAuthorizedError();
    const std::optional<std::string> url =
        m_uploads.FileUrl(TextAttribute(a_attributes, "uploadId").value_or(std::string()));
    if (!url) return PlainError("uploadId", "no such upload");
    return Json{{"url", *url}};
}

void EmbeddedBackend::PushCompletedUploads() {
    for (const CompletedUpload& upload : m_uploads.TakeCompleted()) {
        // A file posted by a player who has signed out since is kept, but nobody waits for its id.
        if (!m_link || m_sessionPlayerId != upload.m_playerId) continue;
        m_link->PushMessage(
            platform::backendsdk::UploadCompleteMessage::MakeJson(upload.m_uploadId, upload.m_fileName));
    }
}

// Reads the store on each call, so callers get the account as last saved. The result is empty both
// without a session and when the session's account no longer exists.
std::optional<Account> EmbeddedBackend::SessionAccount() const {
    if (!m_sessionPlayerId) return std::nullopt;
    return m_store.FindAccountById(*m_sessionPlayerId);
}

// Changes an account, stores the notification and tells the player if signed in. The same id goes
// to a_change and into the stored row, so the client can mark as read what it was sent. Returns
// false for an unknown user name. As in ChangeAccount, a_change must not open a transaction.
bool EmbeddedBackend::Notify(std::string_view a_userName, std::string_view a_code, std::string_view a_idPrefix,
                             const NotificationChange& a_change) {
    std::optional<Account> account = m_store.FindAccountByName(a_userName);
    if (!account) return false;
    const std::string id = NewRandomId(a_idPrefix);
    // Declared outside the block because it is pushed after the transaction has ended.
    Json record;
    {
        // The change may write the wallet's history: it lands with the account or not at all.
        BackendStore::Transaction change(m_store);
        record = a_change(*account, id);
        m_store.SaveAccount(*account);
        m_store.AddNotification({id, account->m_playerId, std::string(a_code), CompactText(record)});
        change.Commit();
    }
    // Pushed after the commit, so that the client does not hear of a change that was undone. For a
    // player who is not signed in, the stored row remains unread until fetched.
    if (m_sessionPlayerId == account->m_playerId) Push(a_code, record);
    return true;
}

// pendingResults is true only when the signed-in player took part in a_pending and that row is in
// state Pending; signed out or without a row it is false.
Json EmbeddedBackend::TapperMessage(const TournamentWindow& a_current, const TournamentWindow& a_pending) const {
    bool pendingResults = false;
    if (m_sessionPlayerId)
        if (const std::optional<Participation> row = m_store.FindParticipation(a_pending.Id(), *m_sessionPlayerId))
            pendingResults = row->m_resultState == ResultState::Pending;
    return Json{
        {"currentTapperId", a_current.Id()}, {"pendingTapperId", a_pending.Id()}, {"pendingResults", pendingResults}};
}

// Without a link or a session the message is dropped, not queued. The data is masked here, whereas
// Notify stores it unmasked.
void EmbeddedBackend::Push(std::string_view a_code, const Json& a_record) const {
    if (!m_link || !m_sessionPlayerId) return;
    m_link->PushMessage(platform::backendsdk::ScriptMessage::MakeJson(a_code, MaskedDataText(a_record)));
}

} // namespace localbackend
