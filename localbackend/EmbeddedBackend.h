#pragma once
// The embedded local backend: the least server that answers what the client sends, with its data in SQLite
// in the data folder, so that the game runs on one machine with no account anywhere.
//
//   auto backend = std::make_unique<EmbeddedBackend>(dataFolder, [&device] { return device.NowMs(); });
//   EmbeddedBackend& server = *backend;
//   BackendSdk sdk(std::make_unique<EmbeddedBackendService>(std::move(backend)), clock);
//   sdk.Connect();
//   server.ValidateFiscalData("ana", FiscalCheck::Validated, "");   // pushes "FiscalDataValidation" to ana
//
// Sessions: a registration or a sign-in makes its player the connection's player; the custom events (all
// but "Project_GetCompilationNumber"), the change of password and the push registration need one and are
// otherwise answered {"authentication":"NOTAUTHORIZED"}. Logout, EndSession and a disconnection end it.
// A request of the session (a custom event, a change of password, a push registration) that carries
// "clientRequestId" and was answered with a success before is answered again with that first answer and not
// applied again. Script messages go out through the attached link, with their data
// masked ("@@@###" for every double quote). The clock gives milliseconds since 1970-01-01 UTC; tournament
// changes are pushed when Advance or a request notices them. Main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localbackend/AccountService.h"
#include "localbackend/ArcadeEvents.h"
#include "localbackend/BackendStore.h"
#include "localbackend/EmbeddedBackendSettings.h"
#include "localbackend/EventTable.h"
#include "localbackend/FiscalDataEvents.h"
#include "localbackend/GameEvents.h"
#include "localbackend/LivesRule.h"
#include "localbackend/PurchaseEvents.h"
#include "localbackend/RateUsEvents.h"
#include "localbackend/StoreEvents.h"
#include "localbackend/TournamentClosing.h"
#include "localbackend/TournamentEvents.h"
#include "localbackend/TournamentRules.h"
#include "localbackend/TournamentSchedule.h"
#include "localbackend/UploadReceiver.h"
#include "localbackend/WalletEvents.h"
#include "localbackend/WalletLedger.h"
#include "platform/backendsdk/LocalBackend.h"

namespace localbackend {

class EmbeddedBackend final : public platform::backendsdk::LocalBackend {
public:
    using WallClock = std::function<std::int64_t()>;

    // Opens or creates the database in a_dataFolder. Throws engine::StorageError when it cannot, and
    // std::invalid_argument for settings the rules cannot run with.
    EmbeddedBackend(const std::filesystem::path& a_dataFolder, WallClock a_clock,
                    EmbeddedBackendSettings a_settings = {});
    EmbeddedBackend(const EmbeddedBackend&) = delete;
    EmbeddedBackend& operator=(const EmbeddedBackend&) = delete;
    ~EmbeddedBackend() override;

    // LocalBackend -----------------------------------------------------------------------------------------
    [[nodiscard]] Json Answer(const Json& a_request) override;
    // Whether a request of this event key, or of this kind's name ("AuthenticationRequest"), is one it serves.
    [[nodiscard]] bool Serves(std::string_view a_key) const;
    void Attach(platform::backendsdk::BackendServiceLink a_link) override;
    void Detach() override;

    // Session ----------------------------------------------------------------------------------------------
    [[nodiscard]] const std::optional<std::string>& SessionPlayerId() const { return m_sessionPlayerId; }
    // The next requests that need a session are refused as not authorised until the player signs in again.
    void EndSession();

    // App-store purchases are checked by it; without one they are refused (ReceiptChecker.h says what the
    // client sends).
    void UseReceiptChecker(std::shared_ptr<const ReceiptChecker> a_checker);

    // Server-side changes ----------------------------------------------------------------------------------
    // Makes the results of the tournaments whose results are due and pushes "FinishedTapper" for the newest;
    // pushes "ActivatedTapper" when a tournament opened since the last look, and "UploadCompleteMessage" for
    // every file stored since (UploadReceiver.h).
    void Advance();
    // Each keeps a notification for the named player until the client reads it and pushes its script message
    // when that player is the connection's. False, and nothing changes, for an unknown player.
    // The review of the fiscal data: validated, or refused in the named fields (every field when none is
    // named; FiscalDataEvents::Review throws std::invalid_argument for an unknown one).
    bool ValidateFiscalData(std::string_view a_userName, FiscalCheck a_check, std::string_view a_error,
                            const std::vector<std::string>& a_refusedFields = {});
    // The end of the running transfer, paid or failed (WalletEvents::SettleTransfer); with none running only
    // the message goes out.
    bool CompleteMoneyTransfer(std::string_view a_userName, TransferOutcome a_outcome, std::string_view a_error);
    // The named player's account as it is stored.
    [[nodiscard]] std::optional<Account> AccountOf(std::string_view a_userName) const;
    // The operator's changes of the named player's account; false, and nothing changes, for an unknown player.
    // Money comes in as a prize, written in the wallet's history.
    bool CreditMoney(std::string_view a_userName, Cents a_cents);
    bool SetLives(std::string_view a_userName, std::int32_t a_free, std::int32_t a_extra);
    // The user name of the connection's player, when one is signed in.
    [[nodiscard]] std::optional<std::string> SessionUserName() const;
    // Plays one game of the connection's player in the open tournament as the client would: the entry (no
    // power-ups, one life), one score hit per point and the report. False, with nothing changed by the
    // refused step, when the entry or the report is refused.
    bool PlayGame(std::int32_t a_score);
    // The retries of an invitation are games the player may play beyond a tournament's own.
    bool AddInvitationRetry(std::string_view a_userName, std::string_view a_guestUserName, std::int32_t a_retries);

private:
    [[nodiscard]] Json AnswerRequest(const Json& a_request);
    [[nodiscard]] Json AnswerEvent(const std::string& a_eventKey, const Json& a_attributes);
    // Runs a request of the session's player once per client request id; a_key is the event key, or the
    // kind's name for the SDK's own requests.
    [[nodiscard]] Json AnswerForSession(const std::string& a_key, const Json& a_attributes,
                                        const EventHandler& a_handler);
    [[nodiscard]] Json RunEvent(const EventHandler& a_handler, Account& a_account, const std::string& a_key,
                                const Json& a_attributes);
    [[nodiscard]] Json RegisterPush(Account& a_account, const Json& a_attributes) const;
    [[nodiscard]] Json UploadUrl();
    [[nodiscard]] Json UploadedFileUrl(const Json& a_attributes) const;
    // Announces the files stored since the last look to the connection's player.
    void PushCompletedUploads();
    // The session's account; nothing when there is no session or its account is gone.
    [[nodiscard]] std::optional<Account> SessionAccount() const;
    // Changes the player's account and makes the notification's record, given its new id.
    using NotificationChange = std::function<Json(Account&, const std::string&)>;
    [[nodiscard]] bool Notify(std::string_view a_userName, std::string_view a_code, std::string_view a_idPrefix,
                              const NotificationChange& a_change);
    void Push(std::string_view a_code, const Json& a_record) const;
    [[nodiscard]] bool ChangeAccount(std::string_view a_userName, const std::function<void(Account&)>& a_change);
    // The tournament message's record: whether the session's player has a result of a_pending to fetch.
    [[nodiscard]] Json TapperMessage(const TournamentWindow& a_current, const TournamentWindow& a_pending) const;

    EmbeddedBackendSettings m_settings;
    WallClock m_clock;
    BackendStore m_store;
    WalletLedger m_ledger;
    LivesRule m_lives;
    TournamentSchedule m_schedule;
    TournamentRules m_rules;
    TournamentClosing m_closing;
    AccountService m_accounts;
    GameEvents m_game;
    TournamentEvents m_tournaments;
    StoreEvents m_storeEvents;
    PurchaseEvents m_purchases;
    WalletEvents m_wallet;
    FiscalDataEvents m_fiscal;
    RateUsEvents m_rateUs;
    ArcadeEvents m_arcade;
    UploadReceiver m_uploads;
    EventTable m_events{};
    std::optional<platform::backendsdk::BackendServiceLink> m_link{};
    std::optional<std::string> m_sessionPlayerId{};
    // The tournament state last seen: its number and whether it was open.
    std::optional<std::pair<std::int64_t, bool>> m_seenTournament{};
};

} // namespace localbackend
