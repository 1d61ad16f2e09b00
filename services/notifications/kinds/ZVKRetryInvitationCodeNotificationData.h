#pragma once

#include <memory>
#include <string_view>

#include "backend/dto/notification/events/ZVKRetryInvitationCodeData.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "frame/ui/ZVKMonoPopUpRetry.h"
#include "services/notifications/queue/ZVKNotificationBaseGeneric.h"

namespace frame {
class ZVKPopUpRetryModel;
}

namespace services {

class ZVKINotificationRetryService;

// A friend accepted the player's invitation (Stackable): the invitation pop-up tells the player about
// the retry won. It shows on the home screen and the profile hub, and waits hidden on any other screen
// until one of those opens. Closing it marks the server notification read.
//
//   queue.AddNotification(std::make_shared<ZVKRetryInvitationCodeNotificationData>(data, NotificationType::EventServer,
//                         &session, notificationManager, navigator), DuplicatePolicy::Drop);
//
// The notification listens to the navigator's screen changes only from the moment its pop-up is built
// until it finishes or goes, so a copy the queue dropped listens to nothing. Made by std::make_shared (as
// the queue holds it), it stays alive while its pop-up is open, so that closing the pop-up still marks the
// notice read after the queue has let it go; a notification that goes first takes its pop-up with it.
// Every dependency is observed and must outlive the notification, which lives as long as its open
// pop-up: the session, the retry service and the navigator must outlive the pop-ups of the scene. Main
// thread only.
class ZVKRetryInvitationCodeNotificationData final
    : public ZVKNotificationBaseGeneric<ZVKRetryInvitationCodeData>,
      public std::enable_shared_from_this<ZVKRetryInvitationCodeNotificationData> {
public:
    static constexpr std::string_view ROUTE{frame::ZVKMonoPopUpRetry::TEMPLATE_PATH};
    static constexpr std::string_view POP_UP_CANVAS{"PopUpCanvas"};
    // The most retries a player can collect by invitations.
    static constexpr int MAX_RETRIES{47};

    ZVKRetryInvitationCodeNotificationData(ZVKRetryInvitationCodeData a_data, services::NotificationType a_type,
                                           IAuthenticationManager* a_authenticationManager,
                                           ZVKINotificationRetryService& a_retryService,
                                           frame::INavigator& a_navigator);
    ~ZVKRetryInvitationCodeNotificationData() override;

    // What the queue calls
    // Marks the notice read, stops hearing the pop-up and the navigator, then tells the queue.
    void Finished() override;
    // Hide, show or destroy the pop-up, each only while it exists.
    void Hide() override;
    void Show() override;
    void Destroy() override;
    // A Stackable notification is never the active one; it hears screen changes by itself.
    void OnChangeViewFromGestor(const frame::LoadedScene*, const frame::LoadedScene&) override {}

    // Reading
    // The pop-up while it exists, else null.
    [[nodiscard]] frame::ZVKMonoPopUpRetry* Component() const noexcept { return m_component.Get(); }
    // The pop-up's model once it was built, else null.
    [[nodiscard]] const std::shared_ptr<frame::ZVKPopUpRetryModel>& PopUpModel() const noexcept { return m_model; }
    [[nodiscard]] const engine::Lifetime& GetLifetime() const noexcept { return m_lifetime; }

private:
    void FromEventServer(const ZVKRetryInvitationCodeData& a_data);
    void FromPushClicked(const ZVKRetryInvitationCodeData& a_data);
    void BuildPopUp(const ZVKRetryInvitationCodeData& a_data);
    void Navigator_OnChangeViewFromMe(const frame::LoadedScene* a_previous, const frame::LoadedScene& a_current);
    [[nodiscard]] static bool ShowsPopUps(const frame::LoadedScene& a_scene);
    // Removes this notification's handlers from the pop-up's model and from the navigator.
    void StopListening();

    ZVKINotificationRetryService& m_retryService;
    std::shared_ptr<frame::ZVKPopUpRetryModel> m_model{};
    engine::Ref<frame::ZVKMonoPopUpRetry> m_component{};
    bool m_listeningToNavigator{};
    // Last, so the first member to end: a handler that still reached this notification while it goes is skipped.
    engine::Lifetime m_lifetime;
};

} // namespace services
