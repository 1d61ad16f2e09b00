/*
 * Feeds accepted notifications through one evaluation that a timer, an override or the finish of
 * the active High notification sets off. AddNotification files a notice by priority;
 * EvaluateNotifications then runs the background list, clears what has run and, with no High
 * notice active, starts one or schedules the stackables. Noti_HighOnFinished closes the loop by
 * emptying m_activeNotification and evaluating again. Since notification code can call back into
 * the queue during these steps, entries leave the lists through Unfile, which parks them in
 * m_released until the next timer step.
 */
#include "services/notifications/queue/ZVKNotificationGestor.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenEngine.h"

namespace services {

ZVKNotificationGestor::ZVKNotificationGestor(engine::tween::TweenEngine& a_timers) : m_timers(a_timers) {}

std::size_t ZVKNotificationGestor::WaitingCount(NotificationPriority a_priority) const noexcept {
    switch (a_priority) {
    case NotificationPriority::High:
        return m_highNotifiList.size();
    case NotificationPriority::Stackable:
        return m_stackNotifiList.size();
    case NotificationPriority::Background:
        return m_backgroundNotifiList.size();
    }
    // A value outside the enum gives 0 instead of the exception ListOf throws, because a throw
    // from a noexcept method would end the program.
    return 0;
}

// Adding --------------------------------------------------------------------------------------------------------

void ZVKNotificationGestor::AddNotification(Notification a_notification, DuplicatePolicy a_duplicates) {
    if (!a_notification) return;
    std::string hash = a_notification->Hash();
    if (!IsAccepted(hash)) {
        Accept(a_notification, std::move(hash));
        ClassifyNotification(a_notification);
        ScheduleEvaluation();
        return;
    }
    if (a_duplicates == DuplicatePolicy::Drop) return;

    // The search comes before Accept: afterwards it could match the new notice's own record and
    // unfile it. It also needs the hash, which Accept then moves away.
    ReplaceOlder(*a_notification, hash);
    Accept(a_notification, std::move(hash));
    ClassifyNotification(a_notification);
    // This evaluation leaves m_released alone, since the caller may be the action of a
    // notification parked there.
    EvaluateNotifications();
}

// Compares the text alone and covers notices that have already run, whereas ReplaceOlder also asks
// for the same class name.
bool ZVKNotificationGestor::IsAccepted(const std::string& a_hash) const {
    return std::ranges::any_of(m_allNotifiList,
                               [&a_hash](const Accepted& a_entry) { return a_entry.m_hash == a_hash; });
}

// Hash, class name and origin are copied out now, because the object may be gone by the time an
// equal notice arrives.
void ZVKNotificationGestor::Accept(const Notification& a_notification, std::string a_hash) {
    m_allNotifiList.push_back(
        Accepted{std::move(a_hash), a_notification->ClassName(), a_notification->NotificationType(), a_notification});
}

// The newer notice takes the older one's place everywhere: leaving the older one filed would run the same
// notice twice, or, once it had run, leave an entry that can become active without ever finishing.
void ZVKNotificationGestor::ReplaceOlder(const ZVKINotificable& a_notification, const std::string& a_hash) {
    const std::string className = a_notification.ClassName();
    const auto older = std::ranges::find_if(m_allNotifiList, [&](const Accepted& a_entry) {
        return a_entry.m_className == className && a_entry.m_hash == a_hash;
    });
    if (older == m_allNotifiList.end()) {
        engine::Log::Message("******ZVKNotificationGestor No Encontrada");
        return;
    }
    engine::Log::Message("******ZVKNotificationGestor Esta repetida : " + older->m_className + " " +
                         std::string(NotificationTypeName(older->m_type)));
    // Locked before the erase, which destroys the record. A null result means the older object has
    // already been released, so there is nothing left to unfile.
    const Notification olderNotification = older->m_notification.lock();
    m_allNotifiList.erase(older);
    if (!olderNotification) return;
    Unfile(m_highNotifiList, *olderNotification);
    Unfile(m_stackNotifiList, *olderNotification);
    Unfile(m_backgroundNotifiList, *olderNotification);
}

// The list is chosen from the priority at this moment and the entry is not moved later, which is
// why the run steps check Priority() again.
void ZVKNotificationGestor::ClassifyNotification(const Notification& a_notification) {
    ListOf(a_notification->Priority()).push_back(a_notification);
}

std::vector<ZVKNotificationGestor::Notification>& ZVKNotificationGestor::ListOf(NotificationPriority a_priority) {
    switch (a_priority) {
    case NotificationPriority::High:
        return m_highNotifiList;
    case NotificationPriority::Stackable:
        return m_stackNotifiList;
    case NotificationPriority::Background:
        return m_backgroundNotifiList;
    }
    throw std::out_of_range("NotificationPriority");
}

bool ZVKNotificationGestor::IsFiled(const std::vector<Notification>& a_list,
                                    const ZVKINotificable& a_notification) const {
    // Compared by address: a replaced notice and its newer copy print the same text, so comparing
    // hashes would let the replaced one run.
    return std::ranges::any_of(a_list, [&](const Notification& a_entry) { return a_entry.get() == &a_notification; });
}

void ZVKNotificationGestor::Unfile(std::vector<Notification>& a_list, const ZVKINotificable& a_notification) {
    const auto entry =
        std::ranges::find_if(a_list, [&](const Notification& a_entry) { return a_entry.get() == &a_notification; });
    if (entry == a_list.end()) return;
    // The pointer is moved, not dropped: the list may hold the last reference to an object whose
    // Finished() is still on the call stack.
    m_released.push_back(std::move(*entry));
    a_list.erase(entry);
}

// Evaluation ----------------------------------------------------------------------------------------------------

void ZVKNotificationGestor::ScheduleEvaluation() {
    // The callback is the first step, so the evaluation does not wait for the interval that
    // follows it.
    m_timers.NewSequence()
        .AppendCallback([this] { EvaluateFromTimer(); })
        .AppendInterval(STACK_INTERVAL_SECONDS)
        .SetLiveness(m_lifetime.Token());
}

// A timer step runs outside every notification's code, so what has left the lists may go now.
void ZVKNotificationGestor::EvaluateFromTimer() {
    m_released.clear();
    EvaluateNotifications();
}

void ZVKNotificationGestor::EvaluateNotifications() {
    // Comes before the test for an active notification, so background notices run even while a
    // High one holds the screen.
    RunBackground();
    // Clears the background notices just run and the stackables that timer steps ran since the
    // last evaluation; otherwise they would be picked up again.
    RemoveElements();
    if (m_activeNotification || m_allNotifiList.empty()) return;
    StartHighPriority();
    if (m_activeNotification) return;
    ScheduleStackables();
    RemoveElements();
}

// The lists are walked as copies: an action may add a notification, which may evaluate at once.
void ZVKNotificationGestor::RunBackground() {
    const std::vector<Notification> background = m_backgroundNotifiList;
    for (const Notification& notification : background) {
        if (notification->Priority() != NotificationPriority::Background) continue;
        notification->Execute();
        m_toDelete.push_back(notification);
    }
}

void ZVKNotificationGestor::StartHighPriority() {
    // Lower NotificationType values go first, and the stable sort keeps notices of the same type
    // in the order they were added.
    std::ranges::stable_sort(m_highNotifiList, {},
                             [](const Notification& a_entry) { return a_entry->NotificationType(); });
    for (const Notification& notification : m_highNotifiList)
        engine::Log::Message(NotificationPriorityName(notification->Priority()));
    const auto high = std::ranges::find_if(m_highNotifiList, [](const Notification& a_entry) {
        return a_entry->Priority() == NotificationPriority::High;
    });
    if (high == m_highNotifiList.end()) return;

    // Set before Hide() and Execute(), so that an evaluation started from either finds the queue
    // busy and does not start a second High notice.
    m_activeNotification = *high;
    const std::vector<Notification> stackables = m_stackNotifiList;
    for (const Notification& stackable : stackables)
        stackable->Hide();
    // Finishing inside Execute() empties m_activeNotification, so the call goes through a pointer
    // of its own. The handler is set first for the same case.
    const Notification active = m_activeNotification;
    active->SetOnFinished(engine::BindToLifetime(
        m_lifetime, [this](ZVKINotificable& a_notification) { Noti_HighOnFinished(a_notification); }));
    active->Execute();
}

// Builds one sequence for the whole list: with two stackables the first runs at the start, the
// second 0.1 s later, and the timer ends at 0.2 s. Each step holds its notification by shared
// pointer, so a replaced one still exists when RunStackable checks it.
void ZVKNotificationGestor::ScheduleStackables() {
    const engine::tween::Sequence timer = m_timers.NewSequence();
    bool any = false;
    for (const Notification& notification : m_stackNotifiList) {
        if (notification->Priority() != NotificationPriority::Stackable) continue;
        timer.AppendCallback([this, notification] { RunStackable(notification); })
            .AppendInterval(STACK_INTERVAL_SECONDS);
        any = true;
    }
    if (any)
        timer.SetLiveness(m_lifetime.Token());
    else
        timer.Kill();
}

// A stackable waits while a High notification holds the screen, and one replaced by a newer copy of the
// same notice does not run: both stay true between the scheduling and the step.
void ZVKNotificationGestor::RunStackable(const Notification& a_notification) {
    if (m_activeNotification || !IsFiled(m_stackNotifiList, *a_notification)) return;
    a_notification->Execute();
    // The entry stays filed, and counted by WaitingCount, until the next evaluation removes it.
    m_toDelete.push_back(a_notification);
}

void ZVKNotificationGestor::RemoveElements() {
    for (const Notification& done : m_toDelete) {
        Unfile(m_backgroundNotifiList, *done);
        Unfile(m_stackNotifiList, *done);
        Unfile(m_highNotifiList, *done);
    }
    // Moving leaves null pointers behind in m_toDelete, hence the clear.
    std::ranges::move(m_toDelete, std::back_inserter(m_released));
    m_toDelete.clear();
}

// Finish --------------------------------------------------------------------------------------------------------

void ZVKNotificationGestor::Noti_HighOnFinished(ZVKINotificable& a_notification) {
    Unfile(m_highNotifiList, a_notification);
    // Only the active notification holds the queue; a late second Finished() of an earlier one must not
    // release whichever notification is active now.
    if (m_activeNotification.get() != &a_notification) return;
    m_released.push_back(std::move(m_activeNotification));
    m_activeNotification.reset();
    const std::vector<Notification> stackables = m_stackNotifiList;
    // Shown before evaluating: if another High notice waits, StartHighPriority hides them again,
    // while the opposite order would show them over it.
    for (const Notification& stackable : stackables)
        stackable->Show();
    EvaluateNotifications();
}

// Screen changes ------------------------------------------------------------------------------------------------

void ZVKNotificationGestor::Navigator_OnChangeScene(const frame::LoadedScene* a_previous,
                                                    const frame::LoadedScene& a_current) {
    // Held for the call: the notification may finish, and leave the queue, while it handles the change.
    const Notification active = m_activeNotification;
    // With no active notification the change is dropped, not kept for the next one.
    if (active) active->OnChangeViewFromGestor(a_previous, a_current);
}

} // namespace services
