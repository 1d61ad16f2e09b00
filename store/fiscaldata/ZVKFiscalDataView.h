/*
 * Declares the view side of the form: scene references read from data, handles to the step panels,
 * and handlers whose signatures match the hooks and properties of ZVKFiscalDataViewModel. The
 * steps, the checks and the saving belong to the model; this class holds the widgets, the panel
 * references and the photo state. The members fall into two groups: those listed in
 * SerializedFields, and those that start empty and exist only while the form runs.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/dto/fiscal/ErrorFields.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/components/ActivableChangingColorResource.h"
#include "frame/components/ActivableChangingImageResource.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "store/fiscaldata/FiscalDataContents.h"
#include "store/fiscaldata/ZVKFiscalDataViewModel.h"

namespace engine {
// A forward declaration is enough here, because std::shared_ptr can hold an incomplete type; code
// that calls into the texture needs the full header.
class Texture2D;
}

namespace store {

// The fiscal-data form ("FiscalData"): a welcome, then one panel per step (names, document photos, address
// and PayPal account), a summary to confirm, the upload and the thanks.
//
//   Navigator().FiscalData(FiscalDataNavigateFrom::Wallet);
//
// The next button is on when the shown step is complete and none of its fields is in the Error style.
// Rejections of the server are marked field by field as the player reaches each step, until the field is
// edited or a new photo is chosen. Back goes one step back, and from the welcome to where the form came
// from. Main thread only.
class ZVKFiscalDataView final
    : public engine::CopyableComponent<ZVKFiscalDataView, frame::ZVKViewBase<ZVKFiscalDataViewModel>> {
public:
    using Content = ZVKFiscalDataViewModel::Content;

    static constexpr float NEXT_BUTTON_DELAY_SECONDS{0.1f};
    static constexpr float SAVED_NOTICE_SECONDS{1.5f};

    ZVKFiscalDataView() = default;

    // Pairs each key with the member it fills. Every key equals the member's name, so renaming a
    // member here also changes the key under which its data are looked up. The list runs from
    // m_backBtn to m_fiscalTemplate; the members declared after those are runtime state and stay
    // out of it.
    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKFiscalDataView;
        return engine::json::FieldList(
            Field("m_backBtn", &Self::m_backBtn), Field("m_fiscalDataWelcomeOkBtn", &Self::m_fiscalDataWelcomeOkBtn),
            Field("m_fiscalDataNextBtn", &Self::m_fiscalDataNextBtn),
            Field("m_nextButtonText", &Self::m_nextButtonText), Field("m_canvas", &Self::m_canvas),
            Field("m_container", &Self::m_container), Field("m_fiscalDataWelcome", &Self::m_fiscalDataWelcome),
            Field("m_top", &Self::m_top), Field("m_body", &Self::m_body), Field("m_mailInfo", &Self::m_mailInfo),
            Field("m_info", &Self::m_info), Field("m_mail", &Self::m_mail),
            Field("m_progressBar", &Self::m_progressBar), Field("m_progressBarSprites", &Self::m_progressBarSprites),
            Field("m_textSelected", &Self::m_textSelected), Field("m_takePhoto", &Self::m_takePhoto),
            Field("m_contentNameTemplate", &Self::m_contentNameTemplate),
            Field("m_contentDNITemplate", &Self::m_contentDNITemplate),
            Field("m_contentPaypalTemplate", &Self::m_contentPaypalTemplate),
            Field("m_contentEndTemplate", &Self::m_contentEndTemplate),
            Field("m_fiscalTemplate", &Self::m_fiscalTemplate));
    }

    // The empty optional means that this form supplies no AR configuration.
    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return std::nullopt; }
    // The model decides from its current step: Photos returns to Name, Welcome closes the form,
    // and End ignores the request.
    void BackButtonAction() override { Model().Back(); }

protected:
    void OnCreate() override;
    void OnConstruct() override;

private:
    // Steps
    void ShowContent(const Content& a_content);
    void DestroyPanels();
    void MakeNamePanel();
    void MakePhotoPanel();
    void MakeAdressPanel();
    void CheckStep();
    [[nodiscard]] bool NextShowsActive() const;
    void EnableFiscalDataNavigation();

    // Fields
    void WireTextField(const engine::Ref<SimpleTextField>& a_field, frame::ZVKReactiveProperty<std::string>& a_text,
                       bool ZVKFiscalDataViewModel::RejectedData::*a_dealtWith,
                       void (ZVKFiscalDataView::*a_alsoOnEdit)() = nullptr);
    // Takes no arguments and returns nothing, so it fits the a_alsoOnEdit parameter of
    // WireTextField, which is null for fields that need no extra work.
    void OnPaypalEdit();
    void NextButtonState(const bool& a_valid);
    void ApplyNextButtonState(bool a_valid);
    void CheckPaypal(const bool& a_free);
    void MarkPaypalError(std::string_view a_key);
    // Has the parameter of the model's OnDetectErrorsFields hook. In the reports of the model's
    // own checks a true flag means the field failed: a missing surname alone arrives as false,
    // true, then five times false.
    void SetFieldsError(const backend::ErrorFields& a_errors);
    void CheckRejectedData();

    // Photos
    void OnclickButtonLoadDni(bool a_front);
    void OnPhotoChosen(std::shared_ptr<engine::Texture2D> a_photo);
    void ShowContainer(bool a_shown);

    // Saving
    void OnShowFiscalData();
    // The model's uploading hook runs after its saving flag is set and before the gateway receives
    // photos or data.
    void OnUploading();
    // The model's success hook runs last in a save, when the current step is already End and the
    // summary has been told to close.
    void OnSaveSuccess();

    // From here to m_fiscalTemplate the members are filled through SerializedFields; a new scene
    // reference must be added there as well, or no data will reach it.
    engine::Ref<engine::ui::Button> m_backBtn;
    engine::Ref<engine::ui::Button> m_fiscalDataWelcomeOkBtn;
    engine::Ref<engine::ui::Button> m_fiscalDataNextBtn;
    engine::Ref<engine::ui::Label> m_nextButtonText;
    engine::Ref<engine::SceneObject> m_canvas;
    engine::Ref<engine::SceneObject> m_container;
    engine::Ref<engine::SceneObject> m_fiscalDataWelcome;
    engine::Ref<engine::SceneObject> m_top;
    engine::Ref<engine::SceneObject> m_body;
    engine::Ref<engine::SceneObject> m_mailInfo;
    engine::Ref<engine::ui::Label> m_info;
    engine::Ref<engine::ui::Label> m_mail;
    engine::Ref<engine::ui::Image> m_progressBar;
    // The length comes from the data; the type does not tie it to the number of steps in Content.
    std::vector<engine::AssetRef<engine::Sprite>> m_progressBarSprites;
    engine::Color m_textSelected{engine::Color::White()};
    engine::TemplateRef m_takePhoto;
    engine::TemplateRef m_contentNameTemplate;
    engine::TemplateRef m_contentDNITemplate;
    engine::TemplateRef m_contentPaypalTemplate;
    engine::TemplateRef m_contentEndTemplate;
    engine::TemplateRef m_fiscalTemplate;

    // From here on nothing is serialized: the references, photos and flag start empty, null or
    // false.
    engine::Ref<frame::ActivableChangingImageResource> m_fiscalDataNextBtnImg{};
    engine::Ref<frame::ActivableChangingColorResource> m_fiscalDataNextBtnText{};
    engine::Ref<FiscalDataContentNameUIComponent> m_contentName{};
    engine::Ref<FiscalDataContentDniUIComponent> m_contentDNI{};
    engine::Ref<FiscalDataContentPaypalUIComponent> m_contentPaypal{};
    engine::Ref<FiscalDataContentEndUIComponent> m_contentEnd{};
    std::shared_ptr<engine::Texture2D> m_frontalDni{};
    std::shared_ptr<engine::Texture2D> m_backDni{};
    // OnPhotoChosen receives a texture without its side, while OnclickButtonLoadDni is told the
    // side, so the side has to be remembered between the two.
    bool m_photoFromFront{};
};

} // namespace store
