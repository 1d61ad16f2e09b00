/*
 * Carries the steps that ranking cells share: binding a row, following its avatar, choosing its
 * style and opening the player's profile. A fill calls BindRow, then ApplyRowStyle, then
 * RequestDownload; the pictures come back through the row's subscriptions and go to the avatar or
 * to an open popup. A tap takes a separate path: CreatePublicProfile makes or reuses the popup and
 * requests the profile, and the answer either fills the popup or replaces it with an error panel.
 * Row subscriptions last until the next fill, while m_lifetime lasts until the cell is disposed.
 */
#include "tournament/rankings/ZVKMonoRankingCellBase.h"

#include <exception>
#include <string_view>

#include <unicode/unistr.h>

#include "backend/dto/player/OtherPlayer.h"
#include "backend/errors/ZVKError.h"
#include "backend/errors/ZVKErrorDictionary.h"
#include "backend/errors/ZVKException.h"
#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "frame/ui/NotificationPanelUIComponent.h"
#include "frame/ui/NotificationStyle.h"
#include "home/widgets/AvatarUIComponent.h"
#include "platform/backendsdk/BackendError.h"
#include "tournament/rankings/PublicProfileUIComponent.h"

namespace tournament {
namespace {

// Maps whole Unicode text and not single bytes, so accented letters change too and the text may
// grow: "straße" becomes "STRASSE".
std::string UpperCase(const std::string& a_text) {
    std::string upper;
    icu::UnicodeString::fromUTF8(a_text).toUpper().toUTF8String(upper);
    return upper;
}

// The failure of a profile request as the error it names: only a player that no longer exists is told as
// a removed person; anything else, or a text that names no error, shows the error's own words.
std::string ProfileErrorText(const std::string& a_error) {
    try {
        const engine::json::Json errors = engine::json::Json::parse(a_error);
        if (errors.is_object()) {
            // Two shapes are accepted: {"error": {"code": "UserDoesntExists"}} is answered here,
            // and any other object is wrapped under "errors" for the dictionary to map.
            const engine::json::Json* error = errors.contains("error") ? &errors["error"] : nullptr;
            if (error != nullptr && error->is_object() && error->value("code", std::string()) == "UserDoesntExists")
                return frame::ZVKLocalizationService::GetTextByKey(ZVKMonoRankingCellBase::PERSON_DELETE_KEY);
            const backend::ZVKException mapped = backend::ZVKErrorDictionary::Deserialize(
                platform::backendsdk::BackendError(engine::json::Json{{"errors", errors}}));
            if (mapped.EnumError() == backend::ZVKError::UserDoesntExists)
                return frame::ZVKLocalizationService::GetTextByKey(ZVKMonoRankingCellBase::PERSON_DELETE_KEY);
            return mapped.Print();
        }
    } catch (const std::exception&) {
        // Not the backend's errors: the generic error below says so.
    }
    // Reached when the text does not parse, when a step above throws, or when the text is valid
    // JSON but not an object, such as an array.
    return backend::ZVKException::UnexpectedError().Print();
}

} // namespace

// Copies only the serialized setup. The copy starts Idle with style None and takes over no avatar,
// popup, subscription or lifetime, so its first fill makes its own and the original's pictures do
// not reach it.
ZVKMonoRankingCellBase::ZVKMonoRankingCellBase(const ZVKMonoRankingCellBase& a_other)
    : ZVKViewPart(a_other), m_publicProfilePopup(a_other.m_publicProfilePopup),
      m_avatarComponent(a_other.m_avatarComponent), m_avatarAnchor(a_other.m_avatarAnchor),
      m_animateAvatarOnLoading(a_other.m_animateAvatarOnLoading), m_upsTemplate(a_other.m_upsTemplate),
      m_btnCell(a_other.m_btnCell) {}

void ZVKMonoRankingCellBase::InitView(engine::Transform*, engine::Transform*,
                                      engine::SceneObject* a_publicProfileRoot) {
    m_publicProfileAnchor = a_publicProfileRoot;
}

void ZVKMonoRankingCellBase::BindRow() {
    m_rowSubscriptions.Dispose();
    using frame::Listener;
    using Sprite = ZVKRankingCellModel::Sprite;
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().AvatarThumb().Subscribe(Listener<Sprite>::Bind<&ZVKMonoRankingCellBase::OnAvatarThumbObtained>(*this)),
        m_rowSubscriptions);
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().AvatarBig().Subscribe(Listener<Sprite>::Bind<&ZVKMonoRankingCellBase::SetAvatarBigOnPopUpAsync>(*this)),
        m_rowSubscriptions);

    const bool hasThumb = !Model().Participation().UploadIdThumb().empty();
    if (!m_avatarInstance && m_avatarComponent) {
        if (auto* avatar =
                engine::Instantiate(m_avatarComponent, m_avatarAnchor.Get()).GetComponent<home::AvatarUIComponent>()) {
            m_avatarInstance = *avatar;
            avatar->Init(m_animateAvatarOnLoading, hasThumb, true);
        }
        // Added only in the branch that makes the avatar, so a refill that finds the avatar in
        // place does not add a second listener and run the tap twice.
        if (engine::ui::Button* cell = m_btnCell.Get())
            cell->OnClick().AddListener(engine::Delegate<>::Bind<&ZVKMonoRankingCellBase::CreatePublicProfile>(*this));
        return;
    }
    if (home::AvatarUIComponent* avatar = m_avatarInstance.Get()) {
        // A reused avatar may still show the earlier row's picture: it goes to loading when a
        // thumbnail is expected, and is cleared when there is none.
        if (hasThumb)
            avatar->SetAsLoading();
        else
            avatar->SetPhoto(nullptr);
    }
}

// The result tells ChangeStyle whether there is anything to repaint. A new cell already counts as
// None, so asking it for None changes nothing.
bool ZVKMonoRankingCellBase::SetActualStyle(RankingEntryStyle a_style) {
    if (a_style == m_actualStyle) return false;
    m_actualStyle = a_style;
    return true;
}

void ZVKMonoRankingCellBase::ApplyRowStyle() {
    // A forced style wins over the own-row flag, which is then not looked at.
    const RankingEntryStyle forced = Model().ForcedStyle();
    if (forced != RankingEntryStyle::None) {
        ChangeStyle(forced);
        return;
    }
    // A cell that never showed an own row keeps its template look.
    const bool itsMe = Model().Participation().ItsMe();
    // m_isActuallyMe starts false, so on a new cell the rows other, own, own, other lead to no
    // call, Own, no call, Other.
    if (itsMe == m_isActuallyMe) return;
    m_isActuallyMe = itsMe;
    ChangeStyle(itsMe ? RankingEntryStyle::Own : RankingEntryStyle::Other);
}

void ZVKMonoRankingCellBase::RequestDownload() {
    // Set before the call, so that a picture delivered during DownloadAvatar leaves the state at
    // Downloaded and not back at Downloading.
    m_state = State::Downloading;
    Model().DownloadAvatar();
}

void ZVKMonoRankingCellBase::OnAvatarThumbObtained(const ZVKRankingCellModel::Sprite& a_sprite) {
    m_state = State::Downloaded;
    if (home::AvatarUIComponent* avatar = m_avatarInstance.Get()) avatar->SetPhoto(a_sprite);
}

void ZVKMonoRankingCellBase::SetAvatarBigOnPopUpAsync(const ZVKRankingCellModel::Sprite& a_sprite) {
    if (PublicProfileUIComponent* popUp = m_publicProfile.Get()) popUp->SetPhoto(a_sprite);
}

void ZVKMonoRankingCellBase::CreatePublicProfile() {
    // The button's listener is not tied to one row, so a tap is checked against the model the cell
    // has now, if it has one.
    if (!HasModel() || !Model().Participation().UserIsPublic()) return;
    engine::SceneObject* anchor = m_publicProfileAnchor.Get();
    // A popup that still exists is used again; a new one is made only when the reference is empty.
    if (!m_publicProfile && m_publicProfilePopup)
        if (auto* popUp = engine::Instantiate(m_publicProfilePopup, anchor).GetComponent<PublicProfileUIComponent>())
            m_publicProfile = *popUp;
    PublicProfileUIComponent* popUp = m_publicProfile.Get();
    if (popUp == nullptr) return;
    popUp->Object().SetAsFirstSibling();
    if (anchor != nullptr) anchor->SetActive(true);
    // The answer may come later and uses this cell, so the callback is bound to m_lifetime, which
    // UniqueDisposing ends.
    Model().InitalizePublicProfile(
        *popUp,
        engine::BindToLifetime(m_lifetime, [this](const backend::OtherPlayer* a_profile, const std::string& a_error) {
            OnOtherPlayerReceived(a_profile, a_error);
        }));
}

void ZVKMonoRankingCellBase::OnOtherPlayerReceived(const backend::OtherPlayer* a_profile, const std::string& a_error) {
    if (a_profile == nullptr) {
        ShowProfileError(a_error);
        return;
    }
    // The popup may be gone by the time the answer comes; the profile is then dropped.
    if (PublicProfileUIComponent* popUp = m_publicProfile.Get())
        popUp->SetProfileData(Model().UserName(), a_profile->DisplayName(), a_profile->MoneyWon(),
                              a_profile->MoneyDonated(), a_profile->League(), a_profile->TappersPlayed(),
                              a_profile->Difficulty(), a_profile->Medals(), a_profile->TotalArcadeDudid());
}

void ZVKMonoRankingCellBase::ShowProfileError(const std::string& a_error) {
    if (PublicProfileUIComponent* popUp = m_publicProfile.Get()) engine::Destroy(popUp->Object());
    // Cleared so that the next tap makes a new popup and does not look for the destroyed one.
    m_publicProfile = nullptr;
    if (!m_upsTemplate) return;
    auto* panel = engine::Instantiate(m_upsTemplate, m_publicProfileAnchor.Get())
                      .GetComponent<frame::NotificationPanelUIComponent>();
    if (panel == nullptr) return;
    m_upsInstance = panel->Object();
    using frame::ZVKLocalizationService;
    // The button's callback holds its own copy of the panel's handle and not this cell, so closing
    // the panel does not depend on the cell still being there.
    panel->InitNotification(
        ZVKLocalizationService::GetTextByKey(std::string_view{"Common_Ups"}),
        UpperCase(Model().Participation().UserName()), ProfileErrorText(a_error),
        ZVKLocalizationService::GetTextByKey(std::string_view{"PopUp_Retrail_BtnTxOk"}),
        [handle = m_upsInstance] { engine::Destroy(handle); },
        frame::NotificationStyle(frame::TitleColors::Red, frame::ButtonColors::White), nullptr,
        frame::SoundType::Default);
}

void ZVKMonoRankingCellBase::UniqueDisposing() {
    m_rowSubscriptions.Dispose();
    m_lifetime.End();
}

} // namespace tournament
