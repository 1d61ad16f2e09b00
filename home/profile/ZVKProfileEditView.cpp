/*
 * Runs the profile editing screen: it shows the model's data, writes the player's choices back
 * into the model's properties and opens the consults, toasts and photo parts. OnConstruct()
 * connects everything, and the first OnAfterFrame() then clears the change mark that the start-up
 * itself causes. AbleToContinue drives SetButtonEnabled(), which decides whether the leaving
 * buttons act at once or ask first. A photo goes from gallery or camera through GoToCropPhoto() to
 * the model, whose signals then update the avatar.
 */
#include "home/profile/ZVKProfileEditView.h"

#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "engine/render/Texture2D.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/notices/PopUp.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "frame/ui/NotificationPanelUIComponent.h"
#include "frame/ui/ReferenceRecordKind.h"
#include "frame/utils/ZVKListExtensions.h"
#include "home/photo/GalleryUIComponent.h"
#include "home/photo/TakePhotoUIComponent.h"
#include "home/photo/ZVKCropUIComponent.h"
#include "home/widgets/AvatarUIComponent.h"
#include "home/widgets/MenuUIComponent.h"
#include "services/media/PhotoManager.h"

namespace home {
namespace {

using frame::ButtonColors;
using frame::ConsultStyle;
using frame::TitleColors;

std::string Text(std::string_view a_key) {
    return frame::ZVKLocalizationService::GetTextByKey(a_key);
}

// The method is a template argument, so one helper serves each handler; a button missing from the
// template is skipped.
template <auto Method> void Wire(const engine::Ref<engine::ui::Button>& a_button, ZVKProfileEditView& a_view) {
    if (engine::ui::Button* button = a_button.Get())
        button->OnClick().AddListener(engine::Delegate<>::Bind<Method>(a_view));
}

// Both arguments are localisation keys, not finished texts; Text() looks them up here.
void Toast(std::string_view a_title, std::string_view a_text) {
    frame::PopUp::CreatePopup(frame::PopUpUIComponent::TypeOfPopup::regular, Text(a_title), Text(a_text),
                              ZVKProfileEditView::TOAST_SECONDS, {}, nullptr, nullptr);
}

void SendEditProfile(frame::EditMyProfileAction a_action) {
    frame::MyAnalytics::EditProfile()[a_action].Send();
}

} // namespace

// Const because it recolours the referenced label and line, not the record itself.
void ZVKProfileEditView::GenderUIResources::SetColors(engine::Color a_color) const {
    if (engine::ui::Label* text = m_text.Get()) text->SetColor(a_color);
    if (engine::ui::Image* line = m_line.Get()) line->SetColor(a_color);
}

ZVKProfileEditView::ZVKProfileEditView() = default;

// Written out by hand because BirthdayWheels cannot be copied. Only the template's fields are
// taken over; m_avatar, m_camera, m_wheels, m_connections and m_firstUpdate are left out, so a
// copy starts without them and builds its own in OnConstruct(). A new template field has to be
// added to this list, or copies lose its value.
ZVKProfileEditView::ZVKProfileEditView(const ZVKProfileEditView& a_other)
    : CopyableComponent(a_other), m_container(a_other.m_container), m_myCanvas(a_other.m_myCanvas),
      m_audioSource(a_other.m_audioSource), m_menuTemplate(a_other.m_menuTemplate),
      m_notificationPanelTemplate(a_other.m_notificationPanelTemplate), m_avatarTemplate(a_other.m_avatarTemplate),
      m_ancorProfile(a_other.m_ancorProfile), m_btnAvatar(a_other.m_btnAvatar),
      m_takePhotoComponent(a_other.m_takePhotoComponent), m_galleryPhotoComponent(a_other.m_galleryPhotoComponent),
      m_cropPhotoComponent(a_other.m_cropPhotoComponent), m_takePhotoClip(a_other.m_takePhotoClip),
      m_textName(a_other.m_textName), m_textMail(a_other.m_textMail), m_scrollElement(a_other.m_scrollElement),
      m_daysSelection(a_other.m_daysSelection), m_monthsSelection(a_other.m_monthsSelection),
      m_yearsSelection(a_other.m_yearsSelection), m_genderMale(a_other.m_genderMale),
      m_genderFemale(a_other.m_genderFemale), m_genderOther(a_other.m_genderOther),
      m_colorGenderActive(a_other.m_colorGenderActive), m_colorGenderUnactive(a_other.m_colorGenderUnactive),
      m_btnChangePass(a_other.m_btnChangePass), m_btnChangeEmail(a_other.m_btnChangeEmail),
      m_btnSave(a_other.m_btnSave), m_btnSettings(a_other.m_btnSettings), m_btnBack(a_other.m_btnBack),
      m_btnFiscalData(a_other.m_btnFiscalData), m_btnLogout(a_other.m_btnLogout), m_btnDelete(a_other.m_btnDelete),
      m_fiscalDataUnespecified(a_other.m_fiscalDataUnespecified), m_fiscalDataValidated(a_other.m_fiscalDataValidated),
      m_fiscalDataInProcess(a_other.m_fiscalDataInProcess), m_fiscalDataError(a_other.m_fiscalDataError),
      m_textFiscal(a_other.m_textFiscal), m_textChange(a_other.m_textChange), m_fiscalData(a_other.m_fiscalData) {}

ZVKProfileEditView::~ZVKProfileEditView() = default;

void ZVKProfileEditView::OnConstruct() {
    using Self = ZVKProfileEditView;
    ZVKProfileEditViewModel& model = Model();
    m_connections.push_back(model.OnSaveSucess().Connect(engine::Delegate<>::Bind<&Self::ShowSaved>(*this)));
    m_connections.push_back(model.OnNotSaved().Connect(engine::Delegate<>::Bind<&Self::ShowNotSaved>(*this)));

    // An avatar that is already set is kept, so a second one is not created over it.
    if (!m_avatar && m_avatarTemplate) {
        engine::SceneObject& avatar = engine::Instantiate(m_avatarTemplate, m_ancorProfile.Get());
        if (auto* component = avatar.GetComponent<AvatarUIComponent>()) m_avatar = *component;
    }
    if (AvatarUIComponent* avatar = m_avatar.Get()) {
        // The photo signals are connected only after this call, so a signal raised inside it does
        // not reach the two handlers through those connections.
        model.InitializeAvatarPhoto(*avatar);
        avatar->ShadowVisible(true);
    }
    m_connections.push_back(model.OnRemoveAvatarPhoto().Connect(engine::Delegate<>::Bind<&Self::OnRemovePhoto>(*this)));
    m_connections.push_back(model.OnChangeAvatarPhoto().Connect(
        engine::Delegate<const std::shared_ptr<engine::Sprite>&>::Bind<&Self::OnChangePhoto>(*this)));

    if (engine::ui::Label* name = m_textName.Get()) name->SetText(model.UserName().Value());
    if (engine::ui::Label* mail = m_textMail.Get()) mail->SetText(model.Mail().Value());
    // Shows the status the model already holds; later changes arrive through the subscription at
    // the end.
    if (model.FiscalDataDTO().Value()) SetStatus(model.FiscalDataDTO().Value());
    InitializeDateScroller();
    SetGender(model.Gender().Value());

    Wire<&Self::OpenPhotoMenu>(m_btnAvatar, *this);
    if (engine::ui::Button* male = m_genderMale.Button())
        male->OnClick().AddListener(engine::Delegate<>::Bind<&Self::OnMale>(*this));
    if (engine::ui::Button* female = m_genderFemale.Button())
        female->OnClick().AddListener(engine::Delegate<>::Bind<&Self::OnFemale>(*this));
    if (engine::ui::Button* other = m_genderOther.Button())
        other->OnClick().AddListener(engine::Delegate<>::Bind<&Self::OnOther>(*this));
    Wire<&Self::OnFiscalData>(m_btnFiscalData, *this);
    Wire<&Self::OnSave>(m_btnSave, *this);
    Wire<&Self::OpenLogoutConsult>(m_btnLogout, *this);
    Wire<&Self::OpenDeleteConsult>(m_btnDelete, *this);
    // Besides greying out Save, this gives the back, email, password and settings buttons their
    // first listeners. No Wire() line covers those four.
    SetButtonEnabled(false);

    using Extensions = frame::ZVKReactivePropertyExtensions;
    Extensions::AddTo(model.AbleToContinue().Subscribe(frame::Listener<bool>::Bind<&Self::SetButtonEnabled>(*this)),
                      Disposables());
    Extensions::AddTo(model.FiscalDataDTO().Subscribe(
                          frame::Listener<std::optional<backend::FiscalDataDTO>>::Bind<&Self::SetStatus>(*this)),
                      Disposables());
}

void ZVKProfileEditView::OnAfterFrame() {
    // The flag stays set until the part is constructed, so the work below waits for the first
    // frame after that and then runs once.
    if (!m_firstUpdate || !IsConstructed()) return;
    m_firstUpdate = false;
    // The start-up pushed the gender and the birthday the wheels read into the record; neither is a change.
    ScrollUpdated();
    // Has to follow ScrollUpdated(), which stores a birthday and could set the mark again. That
    // first update also trims the wheels, which Build() fills without regard to the youngest
    // year's limits.
    Model().AbleToContinue().SetValue(false);
}

// ---- Birthday

void ZVKProfileEditView::InitializeDateScroller() {
    uiextensions::VerticalScrollSnap* days = m_daysSelection.Get();
    uiextensions::VerticalScrollSnap* months = m_monthsSelection.Get();
    uiextensions::VerticalScrollSnap* years = m_yearsSelection.Get();
    // All three wheels and the entry template are needed together. If one is missing, m_wheels
    // stays null, ScrollUpdated() does nothing and the rest of the screen still works.
    if (days == nullptr || months == nullptr || years == nullptr || !m_scrollElement) {
        engine::Log::Error("ZVKProfileEditView: the template lacks a birthday wheel or its entry; the birthday "
                           "cannot be changed");
        return;
    }
    // A player without a birthday starts on the latest date allowed, which is also written to the
    // model, so Build() gets a date inside the wheels' span.
    if (!Model().IsBirthdayDefined()) Model().PlayerBirthDayDate().SetValue(BirthdayWheels::YoungestBirthday());
    m_wheels = std::make_unique<BirthdayWheels>(*days, *months, *years, m_scrollElement);
    m_wheels->Build(Model().PlayerBirthDayDate().Value());
    // Connected after Build(), so the page changes made while filling the wheels do not come in as
    // the player's choices.
    for (uiextensions::VerticalScrollSnap* wheel : {days, months, years})
        m_connections.push_back(wheel->OnSelectionPageChangedEvent().Connect(
            engine::Delegate<std::size_t>::Bind<&ZVKProfileEditView::OnWheelPage>(*this)));
}

// The page number is not needed: a move of one wheel can change what the other two may show, so
// all three are read again.
void ZVKProfileEditView::OnWheelPage(std::size_t /*a_page*/) {
    ScrollUpdated();
}

void ZVKProfileEditView::ScrollUpdated() {
    if (!m_wheels) return;
    // No date comes back when the event was caused by the wheels' own correction; the update
    // already running stores the final date.
    if (const std::optional<frame::DateTime> date = m_wheels->ScrollUpdated())
        Model().PlayerBirthDayDate().SetValue(*date);
}

// ---- Gender and fiscal status

void ZVKProfileEditView::SetGender(Gender a_gender) {
    // Compares each entry with the chosen gender, so at most one gets the active colour and the
    // others the inactive one.
    const auto colour = [this, a_gender](Gender a_entry) {
        return a_entry == a_gender ? m_colorGenderActive : m_colorGenderUnactive;
    };
    m_genderMale.SetColors(colour(Gender::Male));
    m_genderFemale.SetColors(colour(Gender::Female));
    m_genderOther.SetColors(colour(Gender::Other));
    // Written on the start-up call too, which is one reason OnAfterFrame() resets AbleToContinue.
    Model().Gender().SetValue(a_gender);
}

void ZVKProfileEditView::SetStatus(const std::optional<backend::FiscalDataDTO>& a_dto) {
    // An empty value leaves the last shown status in place.
    if (!a_dto) return;
    // What one status looks like: whether the group shows, the text's key and colour, and the
    // colour of the change label. An empty m_change leaves that label's colour as it stands.
    struct Look {
        bool m_shown;
        std::string_view m_key;
        engine::Color m_text;
        std::optional<engine::Color> m_change;
    };
    std::optional<Look> look;
    switch (a_dto->DataStatus()) {
    case store::FiscalDataStatus::Unespecified:
        look = Look{false, "FiscalData_Inprocess", m_fiscalDataUnespecified, m_colorGenderUnactive};
        break;
    case store::FiscalDataStatus::InProcess:
        look = Look{true, "FiscalData_Inprocess", m_fiscalDataInProcess, m_colorGenderUnactive};
        break;
    case store::FiscalDataStatus::Validated:
        look = Look{true, "FiscalData_Validated", m_fiscalDataValidated, std::nullopt};
        break;
    case store::FiscalDataStatus::Error:
        look = Look{true, "FiscalData_Error", m_fiscalDataError, std::nullopt};
        break;
    }
    // A status outside the four cases changes nothing on the screen.
    if (!look) return;
    if (engine::SceneObject* group = m_fiscalData.Get()) group->SetActive(look->m_shown);
    if (engine::ui::Label* text = m_textFiscal.Get()) {
        text->SetText(Text(look->m_key));
        text->SetColor(look->m_text);
    }
    if (engine::ui::Label* change = m_textChange.Get(); change != nullptr && look->m_change)
        change->SetColor(*look->m_change);
}

// ---- Dirty flag and leaving

void ZVKProfileEditView::SetButtonEnabled(const bool& a_able) {
    if (engine::ui::Button* save = m_btnSave.Get()) save->SetInteractable(a_able);
    using Self = ZVKProfileEditView;
    // Pairs each button that leaves the screen with its action, so that all four switch together
    // between leaving directly and asking first.
    const std::pair<engine::ui::Button*, void (Self::*)()> leaving[] = {
        {m_btnBack.Get(), &Self::OnBack},
        {m_btnChangeEmail.Get(), &Self::OnChangeEmail},
        {m_btnChangePass.Get(), &Self::OnChangePassword},
        {m_btnSettings.Get(), &Self::OnSettings}};
    for (const auto& entry : leaving) {
        engine::ui::Button* button = entry.first;
        void (Self::*action)() = entry.second;
        if (button == nullptr) continue;
        // Each switch starts from an empty list; otherwise listeners would pile up and one click
        // would both ask and leave. This also drops listeners added elsewhere, so nothing else
        // should be attached to these four buttons.
        button->OnClick().RemoveAllListeners();
        // After a change, Back opens the consult; once AbleToContinue is false again, the same
        // button leaves at once.
        if (a_able)
            AddConsult(*button, action);
        else
            button->OnClick().AddListener(GetLifetime(), [this, action] { (this->*action)(); });
    }
}

// The click only opens the question. The action is kept as a member pointer and runs if the player
// answers yes.
void ZVKProfileEditView::AddConsult(engine::ui::Button& a_button, void (ZVKProfileEditView::*a_action)()) {
    a_button.OnClick().AddListener(GetLifetime(), [this, a_action] {
        OpenConsult("ProfileEdit_PopupOut_Title", "ProfileEdit_PopupOut_Text1", "ProfileEdit_PopupOut_Text2",
                    ConsultStyle(TitleColors::Green, ButtonColors::Green, ButtonColors::White),
                    [this, a_action] { (this->*a_action)(); });
    });
}

// Titles and texts are localisation keys, and an empty second key gives an empty line without a
// lookup. If the template or its panel component is missing, the method returns without running
// a_yes, so an action never goes ahead unasked.
void ZVKProfileEditView::OpenConsult(std::string_view a_title, std::string_view a_text1, std::string_view a_text2,
                                     ConsultStyle a_style, std::function<void()> a_yes) {
    if (!m_notificationPanelTemplate) return;
    // The panel goes under the screen's canvas when there is one, otherwise under the screen's own
    // object.
    engine::SceneObject* parent = m_myCanvas ? &m_myCanvas->Object() : &Object();
    engine::SceneObject& object = engine::Instantiate(m_notificationPanelTemplate, parent);
    auto* panel = object.GetComponent<frame::NotificationPanelUIComponent>();
    if (panel == nullptr) return;
    // Both answers share this reference. Get() gives null once the panel is gone, so closing it
    // again does nothing.
    const engine::Ref<engine::SceneObject> consult(object);
    const auto close = [consult] {
        if (engine::SceneObject* live = consult.Get()) engine::Destroy(*live);
    };
    // The answer destroys the panel first; the action may leave the screen.
    panel->InitConsult(
        Text(a_title), Text(a_text1), a_text2.empty() ? std::string() : Text(a_text2),
        [close, yes = std::move(a_yes)] {
            close();
            yes();
        },
        close, a_style, nullptr);
}

void ZVKProfileEditView::OpenLogoutConsult() {
    OpenConsult("Common_LeaveQuestion", "Common_WillCloseSession", "",
                ConsultStyle(TitleColors::Green, ButtonColors::Green, ButtonColors::White),
                [this] { Model().Logout(); });
}

// Asks twice: yes on the first panel only opens the second, and yes there calls RemoveAccount().
// As each panel closes before its action runs, the two are not stacked.
void ZVKProfileEditView::OpenDeleteConsult() {
    const ConsultStyle red(TitleColors::Red, ButtonColors::Red, ButtonColors::White);
    // The style is captured by copy, because the answer comes after this method has returned.
    OpenConsult("Common_DeleteAccountTitle", "Common_DeleteAccountDesc", "", red, [this, red] {
        OpenConsult("Common_DeleteAccountTitle2", "Common_DeleteAccountDesc2", "", red,
                    [this] { Model().RemoveAccount(); });
    });
}

void ZVKProfileEditView::ShowSaved() {
    Toast("ProfileEdit_Saved", "ProfileEdit_ProfileUpdated");
}

void ZVKProfileEditView::ShowNotSaved() {
    Toast("ProfileEdit_NotSaved", "ProfileEdit_ProfileNoUpdated");
}

// ---- Photo

void ZVKProfileEditView::OnRemovePhoto() {
    if (AvatarUIComponent* avatar = m_avatar.Get()) avatar->SetPhoto(nullptr);
}

// The crop's result does not go to the avatar directly: it goes to the model, and the avatar
// changes when the model signals it.
void ZVKProfileEditView::OnChangePhoto(const std::shared_ptr<engine::Sprite>& a_sprite) {
    if (AvatarUIComponent* avatar = m_avatar.Get()) avatar->SetPhoto(a_sprite);
}

// Hides the screen's content while the gallery or the camera is open and brings it back
// afterwards.
void ZVKProfileEditView::ShowContainer(bool a_shown) {
    if (engine::SceneObject* container = m_container.Get()) container->SetActive(a_shown);
}

void ZVKProfileEditView::OpenPhotoMenu() {
    if (!m_menuTemplate) return;
    engine::SceneObject* parent = m_myCanvas ? &m_myCanvas->Object() : &Object();
    engine::SceneObject& object = engine::Instantiate(m_menuTemplate, parent);
    auto* menu = object.GetComponent<MenuUIComponent>();
    if (menu == nullptr) return;
    // The options hold a checked reference instead of a pointer, as they run later, when the menu
    // may already be gone.
    const engine::Ref<engine::SceneObject> menuObject(object);
    // Each option first takes the menu away.
    const auto option = [this, menuObject](MenuOption::MenuButtonType a_type, std::string a_key,
                                           void (ZVKProfileEditView::*a_action)()) {
        return MenuOption(a_type, std::move(a_key), [this, menuObject, a_action] {
            if (engine::SceneObject* live = menuObject.Get()) engine::Destroy(*live);
            (this->*a_action)();
        });
    };
    using Type = MenuOption::MenuButtonType;
    std::vector<std::optional<MenuOption>> options;
    // Removal is offered only when there is a photo, so the menu has four entries with one and
    // three without. They are passed on in the order they are added here.
    if (Model().AvatarHasPhoto())
        options.emplace_back(option(Type::Black_blue, "Common_RemovePhotoMayus", &ZVKProfileEditView::RemovePhoto));
    options.emplace_back(option(Type::Black_blue, "Common_GalleryMayus", &ZVKProfileEditView::OpenGallery));
    options.emplace_back(option(Type::Black_blue, "Common_TakePhotoMayus", &ZVKProfileEditView::OpenCamera));
    options.emplace_back(
        option(Type::Hollow, std::string(MenuUIComponent::CANCEL_KEY), &ZVKProfileEditView::CancelMenu));
    menu->Init(options, nullptr);
}

void ZVKProfileEditView::RemovePhoto() {
    SendEditProfile(frame::EditMyProfileAction::DeletePhoto);
    ShowContainer(true);
    // A null picture is how removal is asked for; a cut from the crop goes through the same
    // method.
    Model().ChangeAvatarPhoto(nullptr);
}

// The option has already destroyed the menu, so reporting the choice is all that is left to do.
void ZVKProfileEditView::CancelMenu() {
    SendEditProfile(frame::EditMyProfileAction::CancelEdit);
}

void ZVKProfileEditView::OpenGallery() {
    // Sent before the template check, so the event records the player's choice even if no gallery
    // can open.
    SendEditProfile(frame::EditMyProfileAction::GalleryPhoto);
    if (!m_galleryPhotoComponent) return;
    ShowContainer(false);
    auto* gallery = engine::Instantiate(m_galleryPhotoComponent).GetComponent<GalleryUIComponent>();
    if (gallery == nullptr) return;
    // The gallery is a separate object that can outlive this screen. Its callbacks therefore hold
    // a checked reference, where a captured this could dangle.
    const engine::Ref<ZVKProfileEditView> self(*this);
    gallery->Init(
        [self](std::shared_ptr<engine::Texture2D> a_picture) {
            if (ZVKProfileEditView* view = self.Get()) view->OnGalleryPicture(std::move(a_picture));
        },
        [self](engine::SceneObject& a_gallery) {
            if (ZVKProfileEditView* view = self.Get())
                view->CloseComponent(a_gallery);
            else
                engine::Destroy(a_gallery);
        },
        GalleryUIComponent::Confirm::Without);
}

// Follows the gallery's pattern, except that the camera view is placed under the canvas and
// remembered in m_camera.
void ZVKProfileEditView::OpenCamera() {
    SendEditProfile(frame::EditMyProfileAction::TakePhoto);
    if (!m_takePhotoComponent) return;
    ShowContainer(false);
    engine::SceneObject* parent = m_myCanvas ? &m_myCanvas->Object() : &Object();
    auto* camera = engine::Instantiate(m_takePhotoComponent, parent).GetComponent<TakePhotoUIComponent>();
    if (camera == nullptr) return;
    // Kept for OnCameraPicture(), whose callback brings only the picture and not the camera
    // object.
    m_camera = *camera;
    const engine::Ref<ZVKProfileEditView> self(*this);
    // The camera receives sole ownership of the photo manager, which is built on the AR manager's
    // screen recorder.
    camera->Init(
        std::make_unique<services::PhotoManager>(Model().ARManager().ScreenRecorder()),
        [self](std::shared_ptr<engine::Texture2D> a_picture) {
            if (ZVKProfileEditView* view = self.Get()) view->OnCameraPicture(std::move(a_picture));
        },
        [self](engine::SceneObject& a_camera) {
            if (ZVKProfileEditView* view = self.Get())
                view->CloseComponent(a_camera);
            else
                engine::Destroy(a_camera);
        });
}

// The shared close callback of gallery and camera: the part goes and the content hidden when it
// opened comes back.
void ZVKProfileEditView::CloseComponent(engine::SceneObject& a_component) {
    engine::Destroy(a_component);
    ShowContainer(true);
}

void ZVKProfileEditView::OnGalleryPicture(std::shared_ptr<engine::Texture2D> a_picture) {
    // The gallery hands back its own capture at its reference resolution: it goes to the crop as it is.
    GoToCropPhoto(std::move(a_picture));
    // The container returns now, while the canvas that GoToCropPhoto() switched off stays off
    // until the crop confirms or closes.
    ShowContainer(true);
}

void ZVKProfileEditView::OnCameraPicture(std::shared_ptr<engine::Texture2D> a_picture) {
    // After the camera's gallery shortcut the camera view is still there, its controls hidden: it goes
    // now, so that it does not cover the screen.
    if (TakePhotoUIComponent* camera = m_camera.Get()) engine::Destroy(camera->Object());
    GoToCropPhoto(std::move(a_picture));
    ShowContainer(true);
    PlayShutter();
}

void ZVKProfileEditView::PlayShutter() {
    engine::AudioSource* source = m_audioSource.Get();
    // The empty check also protects RandomElement() below, which needs at least one clip to choose
    // from.
    if (source == nullptr || m_takePhotoClip.empty()) return;
    engine::Random& random = engine::Random::Shared();
    // Volume and pitch are drawn separately from the same range, so repeated shots do not sound
    // alike.
    source->SetVolume(random.Range(MIN_VOICE, MAX_VOICE));
    source->SetPitch(random.Range(MIN_VOICE, MAX_VOICE));
    source->PlayOneShot(frame::ZVKListExtensions::RandomElement(m_takePhotoClip));
}

// The canvas is switched off for the crop, so each way out has to switch it on again: at once when
// the crop component is missing, otherwise in the confirm or close callback. Without a crop
// template the method returns before touching the canvas, and the picture is dropped.
void ZVKProfileEditView::GoToCropPhoto(std::shared_ptr<engine::Texture2D> a_picture) {
    if (!m_cropPhotoComponent) return;
    SetCanvasEnabled(false);
    auto* crop = engine::Instantiate(m_cropPhotoComponent).GetComponent<ZVKCropUIComponent>();
    if (crop == nullptr) {
        SetCanvasEnabled(true);
        return;
    }
    const engine::Ref<ZVKProfileEditView> self(*this);
    // Construct() leads to the crop's OnConstruct(), which reads the mode and the picture from
    // this model, so both must be in place beforehand.
    crop->Construct(std::make_shared<ZVKMonoCropModel>(
        CropMode::ProfilePicture, std::move(a_picture),
        [self](std::shared_ptr<engine::Texture2D> a_cut) {
            // The crop has already asked for its own destruction by now, so the callback only
            // restores the screen and passes on the cut. If the screen is gone, the cut is
            // discarded.
            ZVKProfileEditView* view = self.Get();
            if (view == nullptr) return;
            view->SetCanvasEnabled(true);
            view->Model().ChangeAvatarPhoto(std::move(a_cut));
            view->ShowContainer(true);
        },
        [self] {
            // Closing restores the same canvas and container as confirming, but leaves the
            // avatar's photo untouched.
            ZVKProfileEditView* view = self.Get();
            if (view == nullptr) return;
            view->SetCanvasEnabled(true);
            view->ShowContainer(true);
        }));
}

// Switches the canvas component and not its object, which stays active with whatever hangs under
// it.
void ZVKProfileEditView::SetCanvasEnabled(bool a_enabled) {
    if (engine::ui::Canvas* canvas = m_myCanvas.Get()) canvas->SetEnabled(a_enabled);
}

} // namespace home

void engine::FieldKind<home::ZVKProfileEditView::GenderUIResources>::Read(
    const Json& a_json, home::ZVKProfileEditView::GenderUIResources& a_value, const JsonPath& a_path,
    FieldReadContext& a_context) {
    using frame::ReferenceMember;
    // The quoted names are the keys a template has to use for each gender entry.
    frame::ReadReferenceRecord(a_json, a_path, a_context, "a gender entry",
                               ReferenceMember<ui::Label>{"m_text", a_value.m_text},
                               ReferenceMember<ui::Image>{"m_line", a_value.m_line},
                               ReferenceMember<ui::Button>{"m_button", a_value.m_button});
}

void engine::FieldKind<home::ZVKProfileEditView::GenderUIResources>::Remap(
    home::ZVKProfileEditView::GenderUIResources& a_value, const CloneContext& a_context) {
    // Lists the same three references as Read(); one added there has to be added here, so that a
    // cloned screen's entry is remapped as well.
    frame::RemapReferenceRecord(a_context, a_value.m_text, a_value.m_line, a_value.m_button);
}
