/*
 * Builds the invitation pop-up and ties its closing to the end of the notice. Either origin leads
 * to BuildPopUp, which creates the model, places the pop-up under the canvas and subscribes to the
 * navigator; later screen changes can call Show(). Closing raises the model's event, which runs
 * Finished(): the notice is marked read, the handlers come off and the base class is told.
 * m_model, m_component and m_listeningToNavigator record how far the building got, so the clean-up
 * also fits a partial build.
 */
#include "services/notifications/kinds/ZVKRetryInvitationCodeNotificationData.h"

#include <optional>
#include <string>
#include <utility>

#include "backend/dto/player/AuthenticatedPlayer.h"
#include "engine/core/InstantiatePart.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/navigation/INavigator.h"
#include "frame/ui/ZVKPopUpInvitationModel.h"
#include "services/notifications/ZVKINotificationRetryService.h"
#include "services/notifications/kinds/NotificationChecks.h"
#include "services/session/IAuthenticationManager.h"

namespace services {
namespace {

using Self = ZVKRetryInvitationCodeNotificationData;
using ScreenHandler = engine::Delegate<const frame::LoadedScene*, const frame::LoadedScene&>;

} // namespace

ZVKRetryInvitationCodeNotificationData::ZVKRetryInvitationCodeNotificationData(
    ZVKRetryInvitationCodeData a_data, services::NotificationType a_type,
    IAuthenticationManager* a_authenticationManager, ZVKINotificationRetryService& a_retryService,
    frame::INavigator& a_navigator)
    : ZVKNotificationBaseGeneric(std::move(a_data), a_type, a_authenticationManager, a_navigator),
      m_retryService(a_retryService) {
    m_priority = NotificationPriority::Stackable;
    SetDoByOrigin(*this, &ZVKRetryInvitationCodeNotificationData::FromEventServer,
                  &ZVKRetryInvitationCodeNotificationData::FromPushClicked);
}

ZVKRetryInvitationCodeNotificationData::~ZVKRetryInvitationCodeNotificationData() {
    // The handlers come off first, so that the close below cannot call Finished() on an object
    // already being destroyed.
    StopListening();
    // A pop-up still open would answer to nobody: it goes with its notification.
    if (frame::ZVKMonoPopUpRetry* popUp = m_component.Get()) popUp->OnClickClose();
}

void ZVKRetryInvitationCodeNotificationData::FromEventServer(const ZVKRetryInvitationCodeData& a_data) {
    if (IsLogged(m_authenticationManager)) BuildPopUp(a_data);
}

void ZVKRetryInvitationCodeNotificationData::FromPushClicked(const ZVKRetryInvitationCodeData& a_data) {
    // Counts the tap even when nobody is logged in.
    frame::MyAnalytics::Notifications()[frame::NotificationsAction::TapPushAceptoTuInvitacion].Send();
    if (IsLogged(m_authenticationManager)) BuildPopUp(a_data);
}

void ZVKRetryInvitationCodeNotificationData::BuildPopUp(const ZVKRetryInvitationCodeData& a_data) {
    engine::SceneObject* canvas = engine::FindObject(POP_UP_CANVAS);
    const std::shared_ptr<const engine::Template> popUpTemplate = frame::ZVKMonoPopUpRetry::LoadTemplate();
    const std::optional<backend::AuthenticatedPlayer> player = m_authenticationManager->WhoIsLogged();
    // Checked before the model is created: on failure m_model stays null, no handler is added and
    // the notice is not marked read.
    if (canvas == nullptr || !popUpTemplate || !player) {
        engine::Log::Warning(
            "ZVKRetryInvitationCodeNotificationData: no \"PopUpCanvas\", no pop-up template or no player "
            "to show the invitation of " +
            a_data.GuestUserName());
        return;
    }
    // The limit goes before the current count: with 5 retries the model receives 47, then 5.
    m_model = std::make_shared<frame::ZVKPopUpInvitationModel>(m_navigator, a_data.GuestUserName(), MAX_RETRIES,
                                                               a_data.Retries(), player->InvitationValidated());
    // Added before the pop-up's own handler, so the notice is done before the pop-up goes.
    m_model->OnClose().Add(frame::ZVKPopUpRetryModel::CloseHandler::Bind<&Self::Finished>(*this));

    auto* popUp = engine::InstantiatePart<frame::ZVKMonoPopUpRetry>(*popUpTemplate, canvas,
                                                                    "ZVKRetryInvitationCodeNotificationData", "pop-up");
    // Here the model already has its handler but the navigator does not, and the empty m_component
    // makes Hide, Show and Destroy do nothing.
    if (popUp == nullptr) return;
    m_component = *popUp;
    popUp->Construct(m_model);
    // lock() gives null when no shared_ptr owns this notification; the pop-up is then given
    // nothing to keep alive.
    if (std::shared_ptr<const Self> self = weak_from_this().lock()) popUp->KeepWhileOpen(std::move(self));

    m_navigator.OnActiveScenceChanged().Add(ScreenHandler::Bind<&Self::Navigator_OnChangeViewFromMe>(*this));
    m_listeningToNavigator = true;

    // The same two screens as in ShowsPopUps, asked of the navigator because no LoadedScene is at
    // hand; change both together.
    if (ActiveScreenIs(m_navigator, frame::routes::HOME) || ActiveScreenIs(m_navigator, frame::routes::PROFILE_MAIN))
        popUp->Show();
    else
        popUp->Hide();
}

void ZVKRetryInvitationCodeNotificationData::Navigator_OnChangeViewFromMe(const frame::LoadedScene*,
                                                                          const frame::LoadedScene& a_current) {
    if (ShowsPopUps(a_current)) Show();
}

bool ZVKRetryInvitationCodeNotificationData::ShowsPopUps(const frame::LoadedScene& a_scene) {
    return IsScreen(a_scene, frame::routes::HOME) || IsScreen(a_scene, frame::routes::PROFILE_MAIN);
}

void ZVKRetryInvitationCodeNotificationData::Finished() {
    m_retryService.NotificationRead(Data().NotificationId(), nullptr, nullptr);
    StopListening();
    // The qualified call reaches the base version; a plain Finished() would call this override
    // again without end.
    ZVKNotificationBaseGeneric::Finished();
}

// Can run twice, from Finished() and again from the destructor; the flag lets the navigator's
// handler be removed only once. Each Bind names the same method and object as in BuildPopUp, which
// is how the added handler is found.
void ZVKRetryInvitationCodeNotificationData::StopListening() {
    if (m_model) m_model->OnClose().Remove(frame::ZVKPopUpRetryModel::CloseHandler::Bind<&Self::Finished>(*this));
    if (!m_listeningToNavigator) return;
    m_listeningToNavigator = false;
    m_navigator.OnActiveScenceChanged().Remove(ScreenHandler::Bind<&Self::Navigator_OnChangeViewFromMe>(*this));
}

void ZVKRetryInvitationCodeNotificationData::Hide() {
    if (frame::ZVKMonoPopUpRetry* popUp = m_component.Get()) popUp->Hide();
}

void ZVKRetryInvitationCodeNotificationData::Show() {
    if (frame::ZVKMonoPopUpRetry* popUp = m_component.Get()) popUp->Show();
}

// Closes the pop-up with the handlers still attached, so the notice ends up marked read, unlike in
// the destructor.
void ZVKRetryInvitationCodeNotificationData::Destroy() {
    if (frame::ZVKMonoPopUpRetry* popUp = m_component.Get()) popUp->OnClickClose();
}

} // namespace services
