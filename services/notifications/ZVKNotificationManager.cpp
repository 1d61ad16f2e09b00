/*
 * Turns server messages, opened pushes and notices missed before a login into notification objects
 * and adds them to one queue, m_notificationGestor. SubscribeExtends wires the event sources to
 * the private handlers, and where a kind can come from the server or from a push, both handlers
 * meet in one Queue method that is told the origin. GetNotifications feeds what it fetches through
 * the same server handlers, with a shared MissedNotifications object holding each answer back
 * until its turn. The player-return push is the one opened push that bypasses the queue and
 * navigates directly.
 */
#include "services/notifications/ZVKNotificationManager.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "backend/dto/notification/events/ZVKFiscalDataValidationEventData.h"
#include "backend/dto/notification/events/ZVKRetryInvitationCodeData.h"
#include "backend/dto/notification/events/ZVKTapperEventData.h"
#include "backend/dto/notification/events/ZVKTransferMoneyEventData.h"
#include "backend/gateways/IFiscalDataGateway.h"
#include "backend/gateways/INotificationGateway.h"
#include "backend/gateways/ITapperGateway.h"
#include "backend/gateways/IWalletGateway.h"
#include "engine/core/AnswerLifetime.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "frame/gamestate/GameStateListener.h"
#include "frame/navigation/INavigator.h"
#include "services/notifications/IServerNotificationManager.h"
#include "services/notifications/ZVKIPushNotificationManager.h"
#include "services/notifications/kinds/ZVKActivatedTapperZVKNotificationData.h"
#include "services/notifications/kinds/ZVKFinishedParticipationNotificationData.h"
#include "services/notifications/kinds/ZVKFinishedTapperNotificationData.h"
#include "services/notifications/kinds/ZVKFiscalDataVerificationNotificationData.h"
#include "services/notifications/kinds/ZVKRetryInvitationCodeNotificationData.h"
#include "services/notifications/kinds/ZVKTransferMoneyNotificationData.h"
#include "services/notifications/kinds/NotificationChecks.h"

namespace services {

// One fetch of the missed notifications. The kinds are asked at once and may answer in any order; what a
// kind brings is queued only once every kind before it has answered, so that the queue always gets the
// fiscal-data notice first, then the money transfer, then the retries in list order. A failure answers
// its kind with nothing. A kind answering again after its turn (a time-out reported as a failure, then
// the re-sent request's success) is queued at once rather than lost.
class ZVKNotificationManager::MissedNotifications {
public:
    // The value of a kind is both its index into m_slots and its place in the release order, so
    // reordering the enumerators reorders what reaches the queue.
    enum class Kind : std::size_t { FiscalData, MoneyTransfer, Retries };
    using Queueing = std::function<void()>;

    // a_queueing queues what the kind brought; empty when it brought nothing.
    void Settle(Kind a_kind, Queueing a_queueing) {
        const auto index = static_cast<std::size_t>(a_kind);
        // An index below m_released means the kind has had its turn. With m_released at 1, a
        // second FiscalData answer (index 0) is queued here at once, even while MoneyTransfer is
        // still awaited.
        if (index < m_released) {
            if (a_queueing) a_queueing();
            return;
        }
        Slot& slot = m_slots[index];
        // Set even when the kind brought nothing, since an unanswered slot holds back every kind
        // after it.
        slot.m_answered = true;
        // Appended, not assigned: a kind that answers twice before its turn keeps both queueings,
        // and they run in the order they came.
        if (a_queueing) slot.m_waiting.push_back(std::move(a_queueing));
        Release();
    }

private:
    // What is known of one kind before its turn: whether it has answered, and the queueings held
    // back until the kinds before it have answered too.
    struct Slot {
        bool m_answered{};
        std::vector<Queueing> m_waiting{};
    };

    // Lets through the unbroken run of answered kinds from m_released on. If MoneyTransfer answers
    // first, slot 1 is marked but the loop stops at slot 0 with m_released still 0. When
    // FiscalData then answers, slots 0 and 1 are released in that order and the loop stops at slot
    // 2 with m_released at 2, waiting for the retries.
    void Release() {
        while (m_released < m_slots.size() && m_slots[m_released].m_answered) {
            // The queueings are moved out and the count is raised before any of them runs. Should
            // one of them lead back into Settle for the same kind, that call finds the kind
            // released and queues at once, instead of growing the vector being walked here.
            const std::vector<Queueing> waiting = std::move(m_slots[m_released].m_waiting);
            ++m_released;
            for (const Queueing& queueing : waiting)
                queueing();
        }
    }

    // One slot for each Kind. Settle indexes this without a bounds check, so a new kind needs a
    // larger array.
    std::array<Slot, 3> m_slots{};
    // How many kinds have had their turn, from 0 to 3. It only grows, so an object serves a single
    // fetch.
    std::size_t m_released{};
};

namespace {

// Takes a const void pointer so that one function can check owners of unrelated types. a_what
// completes the sentence of the exception's message.
void Require(const void* a_member, const char* a_what) {
    if (a_member == nullptr)
        throw std::invalid_argument(std::string("ZVKNotificationManager: give it ") + a_what + ", not null");
}

} // namespace

ZVKNotificationManager::ZVKNotificationManager(
    ZVKIPushNotificationManager& a_pushManager, std::unique_ptr<IServerNotificationManager> a_serverManager,
    IAuthenticationManager& a_authenticationManager, std::shared_ptr<backend::ITapperGateway> a_tapperGateway,
    frame::INavigator& a_navigator, frame::GameStateListener& a_gameStateListener,
    backend::IFiscalDataGateway& a_fiscalDataGateway, backend::IWalletGateway& a_walletGateway,
    std::shared_ptr<backend::INotificationGateway> a_gateway, engine::tween::TweenEngine& a_timers)
    : m_pushManager(a_pushManager), m_serverManager(std::move(a_serverManager)), m_gateway(std::move(a_gateway)),
      m_fiscalDataGateway(a_fiscalDataGateway), m_walletGateway(a_walletGateway),
      m_tapperGateway(std::move(a_tapperGateway)), m_authenticationManager(a_authenticationManager),
      m_gameStateListener(a_gameStateListener), m_navigator(a_navigator), m_notificationGestor(a_timers) {
    // The checks read the members, because the parameters have been moved from by now and would be
    // null. Later code dereferences these three without checking again.
    Require(m_serverManager.get(), "a server-message manager");
    Require(m_gateway.get(), "a notification gateway");
    Require(m_tapperGateway.get(), "a tapper gateway");
    // Tracked only after all three checks have passed, so no null is handed to the base class.
    TrackSubscribable(m_serverManager);
    TrackSubscribable(m_gateway);
    TrackSubscribable(m_tapperGateway);
}

// Defaulted here and not in the header, where IServerNotificationManager is only declared:
// destroying the unique_ptr to it needs the complete type.
ZVKNotificationManager::~ZVKNotificationManager() = default;

// Subscription ---------------------------------------------------------------------------------------------------

// Every handler is bound to this manager's lifetime: Unsubscribe leaves them in place, and the navigator and
// the push manager may outlive it.
void ZVKNotificationManager::SubscribeExtends() {
    using Self = ZVKNotificationManager;
    m_navigator.OnActiveScenceChanged().Add(
        engine::Delegate<const frame::LoadedScene*, const frame::LoadedScene&>::Bind<&Self::Navigator_OnChangeScene>(
            *this));

    IServerNotificationManager& server = *m_serverManager;
    // The server manager holds plain std::function handlers, and a lambda that captures this knows
    // nothing of the manager's life. Each is therefore wrapped with m_lifetime; a handler set here
    // without the wrapper could run on a destroyed manager.
    server.SetOnActivatedTapperArrival(engine::BindToLifetime(
        m_lifetime, [this](const ZVKActivatedTapperEventData& a_data) { OnActivatedTapperArrival(a_data); }));
    server.SetOnFinishedParticipationArrival(
        engine::BindToLifetime(m_lifetime, [this](const backend::ZVKGameplayTapperParticipationDTO& a_data) {
            OnFinishedParticipationArrival(a_data);
        }));
    server.SetOnFinishedTapperArrival(engine::BindToLifetime(
        m_lifetime, [this](const ZVKFinishedTapperEventData& a_data) { OnFinishedTapperArrival(a_data); }));
    server.SetOnRetryInvitationCodeArrival(engine::BindToLifetime(
        m_lifetime, [this](const ZVKRetryInvitationCodeData& a_data) { OnRetryInvitationCodeArrival(a_data); }));
    server.SetOnTransferMoneyArrival(engine::BindToLifetime(
        m_lifetime, [this](const ZVKTransferMoneyEventData& a_data) { OnTransferMoneyArrival(a_data); }));
    server.SetOnFiscalDataVerificationArrival(
        engine::BindToLifetime(m_lifetime, [this](const ZVKFiscalDataValidationEventData& a_data) {
            OnFiscalDataVerificationArrival(a_data);
        }));

    m_pushManager.OnClickedFromFinishedTapper().Add(
        engine::Delegate<const ZVKFinishedTapperEventData&>::Bind<&Self::PnManager_OnClickedFromFinishTapper>(*this));
    m_pushManager.OnClickedFromNewGame().Add(
        engine::Delegate<const ZVKActivatedTapperEventData&>::Bind<&Self::PnManager_OnClickedFromNewGame>(*this));
    m_pushManager.OnClickedRetryInvitationCode().Add(
        engine::Delegate<const ZVKRetryInvitationCodeData&>::Bind<&Self::PnManager_OnClickedRetryInvitationCode>(
            *this));
    m_pushManager.OnPlayerReturn().Add(engine::Delegate<>::Bind<&Self::PnManager_OnPlayerReturn>(*this));
}

// After a login ----------------------------------------------------------------------------------------------------

void ZVKNotificationManager::GetNotifications() {
    using Kind = MissedNotifications::Kind;
    using Queueing = MissedNotifications::Queueing;
    // Shared by the callbacks below, which outlast this call when the answers come later. Each
    // call makes its own object, so the order is kept within one fetch but not between two
    // overlapping ones.
    const auto missed = std::make_shared<MissedNotifications>();
    // What a kind brought is queued through this manager, so the queueing is bound to its lifetime too.
    const auto queueing = [this](std::function<void()> a_queue) -> Queueing {
        return engine::BindToLifetime(m_lifetime, std::move(a_queue));
    };
    // Builds the failure callback of a kind. It settles the kind with an empty queueing, so that a
    // failed fiscal-data request does not keep a money transfer that has already arrived waiting
    // for good.
    const auto nothing = [this, missed](Kind a_kind) {
        return engine::BindAnswerToLifetime(m_lifetime, "ZVKNotificationManager: a missed-notice failure",
                                            [missed, a_kind](const std::string&) { missed->Settle(a_kind, {}); });
    };

    m_fiscalDataGateway.GetFiscalDataNotification(
        engine::BindAnswerToLifetime(
            m_lifetime, "ZVKNotificationManager: the missed fiscal-data notice",
            [this, missed, queueing](const std::optional<ZVKFiscalDataValidationEventData>& a_notice) {
                // The notice is copied into the queueing, because it may run long after this
                // answer's reference has gone. An answer without a notice still settles the kind,
                // with an empty queueing.
                missed->Settle(Kind::FiscalData, a_notice ? queueing([this, notice = *a_notice] {
                                   OnFiscalDataVerificationArrival(notice);
                               })
                                                          : Queueing());
            }),
        nothing(Kind::FiscalData));
    engine::Log::Message("End");
    m_walletGateway.GetMoneyTransferNotification(
        engine::BindAnswerToLifetime(
            m_lifetime, "ZVKNotificationManager: the missed money-transfer notice",
            [this, missed, queueing](const std::optional<ZVKTransferMoneyEventData>& a_notice) {
                // If the fiscal-data request is still open, this only stores the queueing in slot
                // 1; it runs from the Settle call that answers FiscalData.
                missed->Settle(Kind::MoneyTransfer,
                               a_notice ? queueing([this, notice = *a_notice] { OnTransferMoneyArrival(notice); })
                                        : Queueing());
            }),
        nothing(Kind::MoneyTransfer));
    // Nothing waits for the retries, so a failure needs no handler: it only settles the call.
    m_gateway->GetRetriesNotifications(
        engine::BindAnswerToLifetime(
            m_lifetime, "ZVKNotificationManager: the missed retries",
            [this, missed, queueing](const std::vector<ZVKRetryInvitationCodeData>& a_retries) {
                // The whole list is one queueing, which keeps the retries together and in list
                // order. An empty list gives a queueing that loops over nothing.
                missed->Settle(Kind::Retries, queueing([this, retries = a_retries] {
                                   // Each retry also publishes its counts to the game state, so
                                   // after a list of several the last one's counts are the last
                                   // published.
                                   for (const ZVKRetryInvitationCodeData& retry : retries)
                                       OnRetryInvitationCodeArrival(retry);
                               }));
            }),
        nullptr);
}

void ZVKNotificationManager::RegisterPushes() {
    m_pushManager.RegisterPushes();
}

void ZVKNotificationManager::ClearBadge() {
    // Only the badge count is set to zero; notifications waiting in the queue are untouched.
    m_pushManager.SetBadgeNotifications(0);
}

// The retry pop-ups ------------------------------------------------------------------------------------------------

void ZVKNotificationManager::NotificationRead(std::string a_notificationId, backend::Success<> a_success,
                                              backend::ExceptionFailure a_failure) {
    // Unlike the callbacks of GetNotifications, these are passed on without being bound to
    // m_lifetime, so whoever supplies them answers for the lifetime of what they capture.
    m_gateway->NotificationRead(std::move(a_notificationId), std::move(a_success), std::move(a_failure));
}

// Server events --------------------------------------------------------------------------------------------------

void ZVKNotificationManager::OnActivatedTapperArrival(const ZVKActivatedTapperEventData& a_data) {
    // Server events are queued with Drop, opened pushes of the same kind with Override, so the
    // origin decides what happens when an equal notification is already queued.
    QueueActivatedTapper(a_data, NotificationType::EventServer, DuplicatePolicy::Drop);
}

void ZVKNotificationManager::OnFinishedParticipationArrival(const backend::ZVKGameplayTapperParticipationDTO& a_data) {
    // Built in place, with no shared Queue method, because this kind comes from the server alone.
    // The same holds for the money transfer and the fiscal-data notice below.
    m_notificationGestor.AddNotification(
        std::make_shared<ZVKFinishedParticipationNotificationData>(a_data, NotificationType::EventServer,
                                                                   &m_authenticationManager, m_navigator),
        DuplicatePolicy::Drop);
}

void ZVKNotificationManager::OnFinishedTapperArrival(const ZVKFinishedTapperEventData& a_data) {
    QueueFinishedTapper(a_data, NotificationType::EventServer, DuplicatePolicy::Drop);
}

void ZVKNotificationManager::OnRetryInvitationCodeArrival(const ZVKRetryInvitationCodeData& a_data) {
    QueueRetryInvitationCode(a_data, NotificationType::EventServer);
}

void ZVKNotificationManager::OnTransferMoneyArrival(const ZVKTransferMoneyEventData& a_data) {
    // Reached both from a live server message and from GetNotifications, so a transfer reported
    // both ways arrives here twice; Drop is the policy for the second if the queue finds it equal.
    m_notificationGestor.AddNotification(
        std::make_shared<ZVKTransferMoneyNotificationData>(a_data, NotificationType::EventServer,
                                                           &m_authenticationManager, m_navigator, m_walletGateway),
        DuplicatePolicy::Drop);
}

void ZVKNotificationManager::OnFiscalDataVerificationArrival(const ZVKFiscalDataValidationEventData& a_data) {
    // The fiscal-data gateway goes along with the notification by reference, so it must stay alive
    // for as long as the notification may use it.
    m_notificationGestor.AddNotification(
        std::make_shared<ZVKFiscalDataVerificationNotificationData>(
            a_data, NotificationType::EventServer, &m_authenticationManager, m_navigator, m_fiscalDataGateway),
        DuplicatePolicy::Drop);
}

// Opened pushes --------------------------------------------------------------------------------------------------

// An opened push is the player asking for it now: it replaces an equal server event queued before.
void ZVKNotificationManager::PnManager_OnClickedFromFinishTapper(const ZVKFinishedTapperEventData& a_data) {
    engine::Log::Message("PnManager_OnClickedFromFinishTapper " + a_data.ToString());
    QueueFinishedTapper(a_data, NotificationType::PushClicked, DuplicatePolicy::Override);
}

void ZVKNotificationManager::PnManager_OnClickedFromNewGame(const ZVKActivatedTapperEventData& a_data) {
    QueueActivatedTapper(a_data, NotificationType::PushClicked, DuplicatePolicy::Override);
}

// The push service never reports these; were it to, they would be heard as the server's.
void ZVKNotificationManager::PnManager_OnClickedRetryInvitationCode(const ZVKRetryInvitationCodeData& a_data) {
    QueueRetryInvitationCode(a_data, NotificationType::PushClicked);
}

// Not queued: the player who comes back goes home at once, whatever notice holds the screen. Home is a
// signed-in player's screen; without one the push leaves the app where it is (welcome, registration).
void ZVKNotificationManager::PnManager_OnPlayerReturn() {
    // Checked when the push is opened, not when the handler is added, so the same handler serves
    // signed-in and signed-out players.
    if (!IsLogged(&m_authenticationManager)) {
        engine::Log::Warning("ZVKNotificationManager: the player-return push is ignored, no player is signed in");
        return;
    }
    m_navigator.Home(frame::NavigateFrom::Notification);
}

// Tournament notifications, from either origin -------------------------------------------------------------------

void ZVKNotificationManager::QueueActivatedTapper(const ZVKActivatedTapperEventData& a_data, NotificationType a_type,
                                                  DuplicatePolicy a_duplicates) {
    // The tapper gateway is passed as a reference, which gives the notification no share in its
    // ownership: this manager's shared_ptr is what keeps it alive for the queue.
    m_notificationGestor.AddNotification(
        std::make_shared<ZVKActivatedTapperZVKNotificationData>(a_data, a_type, &m_authenticationManager,
                                                                *m_tapperGateway, m_navigator, m_gameStateListener),
        a_duplicates);
}

void ZVKNotificationManager::QueueFinishedTapper(const ZVKFinishedTapperEventData& a_data, NotificationType a_type,
                                                 DuplicatePolicy a_duplicates) {
    m_notificationGestor.AddNotification(std::make_shared<ZVKFinishedTapperNotificationData>(
                                             a_data, a_type, &m_authenticationManager, *m_tapperGateway, m_navigator),
                                         a_duplicates);
}

// Invitation retries, from either origin ------------------------------------------------------------------------

void ZVKNotificationManager::QueueRetryInvitationCode(const ZVKRetryInvitationCodeData& a_data,
                                                      NotificationType a_type) {
    // The manager passes itself as the retry service, through which the notification can reach
    // NotificationRead. The policy is Drop for both origins here, so an opened push does not
    // override an equal retry as it does for tournaments.
    m_notificationGestor.AddNotification(std::make_shared<ZVKRetryInvitationCodeNotificationData>(
                                             a_data, a_type, &m_authenticationManager, *this, m_navigator),
                                         DuplicatePolicy::Drop);
    // Published whatever the queue did with the notification: when an equal retry is dropped, the
    // counts it carried still reach the home state.
    m_gameStateListener.UpdateHomeDtoRetries(a_data.Retries(), a_data.RetriesByInvitation());
}

void ZVKNotificationManager::Navigator_OnChangeScene(const frame::LoadedScene* a_previous,
                                                     const frame::LoadedScene& a_current) {
    // The queue is not added to the navigator in this class; it learns of scene changes through
    // this call, so the handler added in SubscribeExtends must stay for the queue to follow the
    // active scene.
    m_notificationGestor.Navigator_OnChangeScene(a_previous, a_current);
}

} // namespace services
