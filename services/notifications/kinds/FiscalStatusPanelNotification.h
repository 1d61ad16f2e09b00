#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "frame/storage/ComplexLocalStorage.h"
#include "frame/ui/NotificationPanelUIComponent.h"
#include "services/notifications/kinds/NotificationChecks.h"
#include "services/notifications/queue/ZVKNotificationBaseGeneric.h"
#include "services/session/IAuthenticationManager.h"

namespace services {

// What the money-transfer and fiscal-data notifications share (both High): when they run, the stored
// player takes the event's fiscal-data status at once, and their panel is built once, on the home, ranking
// or profile hub, now or when one of those screens opens. The concrete kind fills the panel; its button
// destroys the panel and finishes the notification. A panel that went unanswered (the result screen clears
// "PopUpCanvas") is built again on the next of those screens, as the notice still holds the queue.
//
//   class Kind final : public FiscalStatusPanelNotification<Kind, Data> {
//       static constexpr std::string_view LOG_NAME{"Kind"};
//       void FillPanel(frame::NotificationPanelUIComponent& a_panel) { a_panel.InitNotification(…); }
//   };
//
// A panel still shown when the notification goes is destroyed with it, so that its button never reaches a
// notification that is gone. Main thread only.
template <typename TKind, typename T> class FiscalStatusPanelNotification : public ZVKNotificationBaseGeneric<T> {
public:
    static constexpr std::string_view ROUTE{frame::NotificationPanelUIComponent::TEMPLATE_PATH};
    static constexpr std::string_view POP_UP_CANVAS{"PopUpCanvas"};

    ~FiscalStatusPanelNotification() override { DestroyPanel(); }

    void Hide() override {}
    void Show() override {}
    void Destroy() override {}
    void OnChangeViewFromGestor(const frame::LoadedScene*, const frame::LoadedScene& a_current) override {
        if (IsScreen(a_current, frame::routes::HOME) || IsScreen(a_current, frame::routes::RANKING) ||
            IsScreen(a_current, frame::routes::PROFILE_MAIN))
            BuildPanel();
    }

protected:
    FiscalStatusPanelNotification(T a_data, services::NotificationType a_type,
                                  IAuthenticationManager* a_authenticationManager, frame::INavigator& a_navigator)
        : ZVKNotificationBaseGeneric<T>(std::move(a_data), a_type, a_authenticationManager, a_navigator) {
        this->m_priority = NotificationPriority::High;
        // The same flow whichever way the event came.
        this->SetDo([this](const T& a_event) { Run(a_event); });
    }

    void DestroyPanel() {
        if (engine::SceneObject* panel = m_component.Get()) engine::Destroy(*panel);
    }

private:
    void Run(const T& a_data) {
        const std::string prefix = std::string(TKind::LOG_NAME) + " : ";
        const std::optional<backend::AuthenticatedPlayer> player =
            this->m_authenticationManager != nullptr ? this->m_authenticationManager->WhoIsLogged() : std::nullopt;
        if (!player) {
            engine::Log::Message(prefix + "WhoIsLogged() == null");
            return;
        }
        engine::Log::Message(prefix + a_data.ToString());
        frame::ComplexLocalStorage<backend::AuthenticatedPlayer>().Save(
            backend::AuthenticatedPlayer::LastAuthenticatedPlayerKey,
            player->UpdateDataStatus(a_data.FiscalDataStatus()));
        if (ActiveScreenIs(this->m_navigator, frame::routes::HOME) ||
            ActiveScreenIs(this->m_navigator, frame::routes::RANKING) ||
            ActiveScreenIs(this->m_navigator, frame::routes::PROFILE_MAIN))
            BuildPanel();
    }

    void BuildPanel() {
        // Built once while it stands; one destroyed unanswered is built again.
        if (m_component.Get() != nullptr) return;
        engine::SceneObject* canvas = engine::FindObject(POP_UP_CANVAS);
        const std::shared_ptr<const engine::Template> panelTemplate =
            frame::NotificationPanelUIComponent::LoadTemplate();
        if (canvas == nullptr || !panelTemplate) {
            // Nothing built: the next suitable screen tries again.
            engine::Log::Warning(std::string(TKind::LOG_NAME) +
                                 ": no \"PopUpCanvas\" or no panel template to show the notice");
            return;
        }
        engine::SceneObject& object = engine::Instantiate(*panelTemplate, canvas);
        m_component = object;
        if (auto* panel = object.GetComponent<frame::NotificationPanelUIComponent>())
            static_cast<TKind&>(*this).FillPanel(*panel);
    }

    engine::Ref<engine::SceneObject> m_component{};
};

} // namespace services
