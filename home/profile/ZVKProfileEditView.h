/*
 * Ties the widgets of the profile screen to the record kept by the view model. The template's keys
 * fill the members listed in SerializedFields, while the avatar, the camera, the wheels, the
 * connections and the first-frame flag are run-time state outside that list. The direct button
 * actions hold no saving or navigation logic: they forward to the view model, which decides
 * whether a click counts, raises the notice of unsaved changes and navigates. The gender buttons
 * go through SetGender instead, and a picture comes in as a texture from the gallery or the camera
 * before it is cropped.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "frame/ui/NotificationStyle.h"
#include "home/profile/BirthdayWheels.h"
#include "home/profile/ZVKProfileEditViewModel.h"
#include "platform/uiextensions/VerticalScrollSnap.h"

namespace engine {
// A forward declaration is enough because the header only passes textures as shared_ptr
// parameters, which may name an incomplete type.
class Texture2D;
}

namespace home {

// Held here only through engine::Ref and a returned pointer, so the widget headers stay out of
// this one.
class AvatarUIComponent;
class TakePhotoUIComponent;

// The profile edit screen ("ProfileEdit"): user name and e-mail read-only, the birthday wheels, the
// gender, the photo (gallery or camera, then crop) and Save; the ways to the e-mail and password
// screens, the settings, the fiscal-data form, log-out and account removal.
//
//   Navigator().ProfileEdit(std::nullopt);   // the logged player's record
//
// While there are unsaved changes the on-screen back, e-mail, password and settings buttons ask first;
// the device back key leaves at once with the notice of unsaved changes. The first frame's own writes
// (the gender and the birthday the wheels read) do not count as changes. Main thread only.
class ZVKProfileEditView final
    : public engine::CopyableComponent<ZVKProfileEditView, frame::ZVKViewBase<ZVKProfileEditViewModel>> {
public:
    using Gender = ZVKProfileEditViewModel::ProfileEditGender;

    // One gender entry: its label and underline, coloured alike, and its button.
    struct GenderUIResources {
        engine::Ref<engine::ui::Label> m_text;
        engine::Ref<engine::ui::Image> m_line;
        engine::Ref<engine::ui::Button> m_button;

        // Hands out a plain pointer for wiring clicks; the caller does not own the button.
        [[nodiscard]] engine::ui::Button* Button() const noexcept { return m_button.Get(); }
        // Const because the Refs themselves stay as they are; the colour goes to the label and the
        // line they point to.
        void SetColors(engine::Color a_color) const;
    };

    static constexpr float TOAST_SECONDS{1.5f};
    static constexpr float MIN_VOICE{0.9f};
    static constexpr float MAX_VOICE{1.1f};

    ZVKProfileEditView();
    // A copy is a new screen: the template's settings, nothing built.
    ZVKProfileEditView(const ZVKProfileEditView& a_other);
    ~ZVKProfileEditView() override;

    // Pairs each template key with the member it fills. The keys are the contract with the
    // templates: a member can be renamed freely, but a key has to stay exactly as spelled,
    // "AncorProfile" and "FiscalDataUnespecified" included. A new serialized member needs an entry
    // here, and run-time state such as m_wheels must stay out.
    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKProfileEditView;
        return engine::json::FieldList(
            Field("Container", &Self::m_container), Field("MyCanvas", &Self::m_myCanvas),
            Field("AudioSource", &Self::m_audioSource), Field("MenuTemplate", &Self::m_menuTemplate),
            Field("NotificationPanel", &Self::m_notificationPanelTemplate),
            Field("AvatarTemplate", &Self::m_avatarTemplate), Field("AncorProfile", &Self::m_ancorProfile),
            Field("BtnAvatar", &Self::m_btnAvatar), Field("TakePhotoComponent", &Self::m_takePhotoComponent),
            Field("GalleryPhotoComponent", &Self::m_galleryPhotoComponent),
            Field("CropPhotoComponent", &Self::m_cropPhotoComponent), Field("TakePhotoClip", &Self::m_takePhotoClip),
            Field("TextName", &Self::m_textName), Field("TextMail", &Self::m_textMail),
            Field("ScrollElement", &Self::m_scrollElement), Field("DaysSelection", &Self::m_daysSelection),
            Field("MonthsSelection", &Self::m_monthsSelection), Field("YearsSelection", &Self::m_yearsSelection),
            Field("GenderMale", &Self::m_genderMale), Field("GenderFemale", &Self::m_genderFemale),
            Field("GenderOther", &Self::m_genderOther), Field("ColorGenderActive", &Self::m_colorGenderActive),
            Field("ColorGenderUnactive", &Self::m_colorGenderUnactive), Field("BtnChangePass", &Self::m_btnChangePass),
            Field("BtnChangeEmail", &Self::m_btnChangeEmail), Field("BtnSave", &Self::m_btnSave),
            Field("BtnSettings", &Self::m_btnSettings), Field("BtnBack", &Self::m_btnBack),
            Field("BtnFiscalData", &Self::m_btnFiscalData), Field("BtnLogout", &Self::m_btnLogout),
            Field("BtnDelete", &Self::m_btnDelete), Field("FiscalDataUnespecified", &Self::m_fiscalDataUnespecified),
            Field("FiscalDataValidated", &Self::m_fiscalDataValidated),
            Field("FiscalDataInProcess", &Self::m_fiscalDataInProcess),
            Field("FiscalDataError", &Self::m_fiscalDataError), Field("TextFiscal", &Self::m_textFiscal),
            Field("TextChange", &Self::m_textChange), Field("FiscalData", &Self::m_fiscalData));
    }

    // The optional holds a default configuration, which is not the same answer to the caller as an
    // empty optional.
    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return frame::ARViewConfig{}; }
    // Asks no question. BackToHome itself checks for unsaved changes and raises the notice before
    // it navigates.
    void BackButtonAction() override { Model().BackToHome(); }

    // The avatar made for the screen; null before construction.
    [[nodiscard]] AvatarUIComponent* Avatar() const noexcept { return m_avatar.Get(); }

protected:
    void OnConstruct() override;
    void OnAfterFrame() override;

private:
    // Start-up and state
    void InitializeDateScroller();
    void OnWheelPage(std::size_t a_page);
    void ScrollUpdated();
    void SetGender(Gender a_gender);
    // Takes an optional because the fiscal data comes by a later callback of the view model, or
    // not at all when the request fails, so the screen has to be able to show that there is none.
    void SetStatus(const std::optional<backend::FiscalDataDTO>& a_dto);
    // The const reference matches the shape of the reactive handlers, as in the view model's
    // OnGenderChanged.
    void SetButtonEnabled(const bool& a_able);
    void ShowContainer(bool a_shown);

    // Notices and consults
    void ShowSaved();
    void ShowNotSaved();
    void OnRemovePhoto();
    void OnChangePhoto(const std::shared_ptr<engine::Sprite>& a_sprite);
    // The action is a pointer to a member taking no arguments, so OnBack, OnChangeEmail,
    // OnChangePassword and OnSettings all fit, and the same method can serve with or without the
    // question.
    void AddConsult(engine::ui::Button& a_button, void (ZVKProfileEditView::*a_action)());
    // The texts are views and must be copied if they are needed after the call; a_yes is a
    // std::function held by value, so it can outlive the caller's own variables.
    void OpenConsult(std::string_view a_title, std::string_view a_text1, std::string_view a_text2,
                     frame::ConsultStyle a_style, std::function<void()> a_yes);
    void OpenLogoutConsult();
    void OpenDeleteConsult();

    // Photo
    void OpenPhotoMenu();
    void RemovePhoto();
    void CancelMenu();
    void OpenGallery();
    void OpenCamera();
    void CloseComponent(engine::SceneObject& a_component);
    void OnGalleryPicture(std::shared_ptr<engine::Texture2D> a_picture);
    void OnCameraPicture(std::shared_ptr<engine::Texture2D> a_picture);
    void PlayShutter();
    // The picture is shared by value, so it stays alive for the crop step even after the component
    // that supplied it has closed.
    void GoToCropPhoto(std::shared_ptr<engine::Texture2D> a_picture);
    void SetCanvasEnabled(bool a_enabled);

    // Direct actions of the four buttons that ask first while there are unsaved changes
    void OnBack() { BackButtonAction(); }
    // Going direct skips the question but not the notice: the view model still raises it when
    // changes are pending.
    void OnChangeEmail() { Model().GotoChangeEmail(); }
    void OnChangePassword() { Model().GoToChangePassword(); }
    void OnSettings() { Model().OnClickSettings(); }
    void OnSave() { Model().OnClickSave(); }
    // Needs no check here, since the view model ignores the click unless the fiscal status is
    // Validated or Error.
    void OnFiscalData() { Model().OnClickChangeFiscalData(); }
    // The three buttons share SetGender. None of them passes Unespecified, so once a gender is
    // picked these buttons offer no way back to it.
    void OnMale() { SetGender(Gender::Male); }
    void OnFemale() { SetGender(Gender::Female); }
    void OnOther() { SetGender(Gender::Other); }

    // The members from here to m_fiscalData are filled from the template by SerializedFields.
    engine::Ref<engine::SceneObject> m_container;
    engine::Ref<engine::ui::Canvas> m_myCanvas;
    engine::Ref<engine::AudioSource> m_audioSource;
    engine::TemplateRef m_menuTemplate;
    engine::TemplateRef m_notificationPanelTemplate;
    // The source from which m_avatar is made.
    engine::TemplateRef m_avatarTemplate;
    engine::Ref<engine::SceneObject> m_ancorProfile;
    engine::Ref<engine::ui::Button> m_btnAvatar;
    engine::TemplateRef m_takePhotoComponent;
    engine::TemplateRef m_galleryPhotoComponent;
    engine::TemplateRef m_cropPhotoComponent;
    // A list rather than one clip; it stays empty when the template names none.
    std::vector<std::shared_ptr<engine::AudioClip>> m_takePhotoClip{};
    engine::Ref<engine::ui::Label> m_textName;
    engine::Ref<engine::ui::Label> m_textMail;
    engine::TemplateRef m_scrollElement;
    engine::Ref<uiextensions::VerticalScrollSnap> m_daysSelection;
    engine::Ref<uiextensions::VerticalScrollSnap> m_monthsSelection;
    engine::Ref<uiextensions::VerticalScrollSnap> m_yearsSelection;
    GenderUIResources m_genderMale;
    GenderUIResources m_genderFemale;
    GenderUIResources m_genderOther;
    // The two colours a gender entry can take through SetColors: one for the chosen gender, the
    // other for the rest.
    engine::Color m_colorGenderActive{};
    engine::Color m_colorGenderUnactive{};
    engine::Ref<engine::ui::Button> m_btnChangePass;
    engine::Ref<engine::ui::Button> m_btnChangeEmail;
    engine::Ref<engine::ui::Button> m_btnSave;
    engine::Ref<engine::ui::Button> m_btnSettings;
    engine::Ref<engine::ui::Button> m_btnBack;
    engine::Ref<engine::ui::Button> m_btnFiscalData;
    engine::Ref<engine::ui::Button> m_btnLogout;
    engine::Ref<engine::ui::Button> m_btnDelete;
    // One colour per fiscal status. Only the Validated and Error statuses also let the fiscal-data
    // button open its form.
    engine::Color m_fiscalDataUnespecified{};
    engine::Color m_fiscalDataValidated{};
    engine::Color m_fiscalDataInProcess{};
    engine::Color m_fiscalDataError{};
    engine::Ref<engine::ui::Label> m_textFiscal;
    engine::Ref<engine::ui::Label> m_textChange;
    engine::Ref<engine::SceneObject> m_fiscalData;

    // A Ref does not keep its object alive, so the pointer has to be checked again in anything
    // that runs later, as the view model does when the photo arrives.
    engine::Ref<AvatarUIComponent> m_avatar;
    engine::Ref<TakePhotoUIComponent> m_camera;
    // Null until the wheels are built. A unique_ptr cannot be copied, which is one reason the copy
    // constructor is written by hand.
    std::unique_ptr<BirthdayWheels> m_wheels{};
    std::vector<engine::Connection> m_connections{};
    // Starts true on a new screen, whose first frame writes the gender and the birthday by itself.
    bool m_firstUpdate{true};
};

} // namespace home

// Templates give a gender entry as {"m_text": path, "m_line": path, "m_button": path}.
template <> struct engine::FieldKind<home::ZVKProfileEditView::GenderUIResources> {
    // Reads the three references of one gender entry. This specialisation has to be declared
    // before any code that would otherwise instantiate the general FieldKind for the type.
    static void Read(const Json& a_json, home::ZVKProfileEditView::GenderUIResources& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    // Serves cloning: the three references of a copied entry have to lead to the clone's own
    // widgets and not to the template's.
    static void Remap(home::ZVKProfileEditView::GenderUIResources& a_value, const CloneContext& a_context);
};
