/*
 * Drives the fiscal-data form step by step. The model announces the step to show, and ShowContent
 * destroys the old panel, builds the new one from its template and wires its fields to the model's
 * properties. An edit or a chosen photo updates the model and then runs CheckStep, whose outcome
 * comes back through CanSave and settles the next button after a short delay. Fields rejected by
 * the server are tracked by flags in the model, which outlast the panels, so a rebuilt step can be
 * marked again. Before a save, the PayPal account is checked and a summary is opened for
 * confirmation.
 */
#include "store/fiscaldata/ZVKFiscalDataView.h"

#include <array>
#include <string>
#include <utility>

#include "account/nativeinput/ZVKNativeInputFieldBus.h"
#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/RectTransform.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/notices/PopUp.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "home/photo/GalleryUIComponent.h"
#include "store/fiscaldata/FiscalResumeViewpart.h"

namespace store {
namespace {

using account::ZVKFormStateStyle;
using Rejected = ZVKFiscalDataViewModel::RejectedData;

std::string Text(std::string_view a_key) {
    return frame::ZVKLocalizationService::GetTextByKey(a_key);
}

void SetText(const engine::Ref<engine::ui::Label>& a_label, const std::string& a_text) {
    if (engine::ui::Label* label = a_label.Get()) label->SetText(a_text);
}

void SetActive(const engine::Ref<engine::SceneObject>& a_object, bool a_active) {
    if (engine::SceneObject* object = a_object.Get()) object->SetActive(a_active);
}

// Gives null for an empty template as well as for an instance without the wanted component, so
// callers test the result before they use it.
template <typename T> T* Make(const engine::TemplateRef& a_template, engine::SceneObject* a_parent) {
    if (!a_template) return nullptr;
    return engine::Instantiate(a_template, a_parent).GetComponent<T>();
}

// A field that is absent counts as having no error, so a panel without it does not hold back the
// next button.
bool InError(const SimpleTextField* a_field) {
    return a_field != nullptr && a_field->ActualStyle() == ZVKFormStateStyle::Error;
}

bool InError(const frame::SimpleTexureField* a_field) {
    return a_field != nullptr && a_field->GetActualStyle() == ZVKFormStateStyle::Error;
}

void MarkError(SimpleTextField* a_field) {
    if (a_field != nullptr) a_field->SetErrorStyle();
}

void MarkError(frame::SimpleTexureField* a_field) {
    if (a_field != nullptr) a_field->SetErrorStyle();
}

} // namespace

// Start -------------------------------------------------------------------------------------------------------

void ZVKFiscalDataView::OnCreate() {
    // The two components that change the button's look are looked up once and kept.
    // NextShowsActive later reads the image one to tell whether the button is on, so it matters
    // beyond appearance.
    if (engine::ui::Button* next = m_fiscalDataNextBtn.Get())
        if (auto* image = next->Object().GetComponent<frame::ActivableChangingImageResource>())
            m_fiscalDataNextBtnImg = image;
    if (engine::ui::Label* label = m_nextButtonText.Get()) {
        if (auto* colour = label->Object().GetComponent<frame::ActivableChangingColorResource>())
            m_fiscalDataNextBtnText = colour;
        label->SetText(Text("Common_Next"));
    }
}

void ZVKFiscalDataView::OnConstruct() {
    using Self = ZVKFiscalDataView;
    ZVKFiscalDataViewModel& model = Model();
    if (engine::ui::Button* back = m_backBtn.Get())
        back->OnClick().AddListener(engine::Delegate<>::Bind<&Self::BackButtonAction>(*this));
    using Extensions = frame::ZVKReactivePropertyExtensions;
    Extensions::AddTo(model.ShowContent().Subscribe(frame::Listener<Content>::Bind<&Self::ShowContent>(*this)),
                      Disposables());
    Extensions::AddTo(model.CanSave().Subscribe(frame::Listener<bool>::Bind<&Self::NextButtonState>(*this)),
                      Disposables());
    Extensions::AddTo(model.CheckPaypalAccount().Subscribe(frame::Listener<bool>::Bind<&Self::CheckPaypal>(*this)),
                      Disposables());
    const engine::Lifetime& lifetime = GetLifetime();
    // The model keeps these actions, so each is bound to the view's lifetime and does not run on a
    // view that is gone.
    model.SetOnLoadedData(engine::BindToLifetime(lifetime, [this] { EnableFiscalDataNavigation(); }));
    model.SetOnDetectErrorsFields(
        engine::BindToLifetime(lifetime, [this](const backend::ErrorFields& a_errors) { SetFieldsError(a_errors); }));
    model.SetOnShowFiscalDatAction(engine::BindToLifetime(lifetime, [this] { OnShowFiscalData(); }));
    model.SetOnUploading(engine::BindToLifetime(lifetime, [this] { OnUploading(); }));
    model.SetOnSaveSucess(engine::BindToLifetime(lifetime, [this] { OnSaveSuccess(); }));
    SetText(m_mail, model.GetEmail());
    // Comes last so that data delivered during the call itself find the subscriptions and actions
    // already in place.
    model.GetData();
}

void ZVKFiscalDataView::EnableFiscalDataNavigation() {
    // Runs from the model's loaded-data action, so neither button advances the form before the
    // data are there. Listeners are added rather than replaced: a second run would make one tap
    // call Next twice.
    for (const engine::Ref<engine::ui::Button>& button : {m_fiscalDataWelcomeOkBtn, m_fiscalDataNextBtn})
        if (engine::ui::Button* wired = button.Get())
            wired->OnClick().AddListener(GetLifetime(), [this] { Model().Next(); });
}

// Steps -------------------------------------------------------------------------------------------------------

void ZVKFiscalDataView::DestroyPanels() {
    // Resetting the reference right away makes the code that reads fields treat the panel as
    // absent, even if the engine removes its object later in the frame. A reference that is
    // already empty passes through unharmed, so this can run before the first step.
    const auto destroy = [](auto& a_panel) {
        if (auto* panel = a_panel.Get()) engine::Destroy(panel->Object());
        a_panel.Reset();
    };
    destroy(m_contentName);
    destroy(m_contentDNI);
    destroy(m_contentPaypal);
    destroy(m_contentEnd);
}

void ZVKFiscalDataView::ShowContent(const Content& a_content) {
    // Each step starts from the same base: no panel, welcome and mail info hidden, next button
    // shown. A case below then states just what differs from it.
    DestroyPanels();
    SetActive(m_fiscalDataWelcome, false);
    if (engine::ui::Button* next = m_fiscalDataNextBtn.Get()) next->Object().SetActive(true);
    SetActive(m_mailInfo, false);
    const auto progress = [this](std::size_t a_sprite) {
        engine::ui::Image* bar = m_progressBar.Get();
        // An index past the end of the sprite list leaves the bar as it was. With three sprites,
        // for example, the End step's progress(3) changes nothing.
        if (bar == nullptr || a_sprite >= m_progressBarSprites.size()) return;
        bar->SetSprite(m_progressBarSprites[a_sprite].Shared());
    };
    // Name and Photos place the bar; the other steps leave it where it last stood.
    const auto place = [this](engine::Vector2 a_position) {
        if (engine::ui::Image* bar = m_progressBar.Get())
            if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&bar->Object().GetTransform()))
                rect->SetAnchoredPosition(a_position);
    };
    switch (a_content) {
    case Content::Welcome:
        // Welcome hides the top and Name shows it again. The later steps do not touch it, so they
        // keep the state that an earlier step left.
        SetActive(m_top, false);
        if (engine::ui::Button* next = m_fiscalDataNextBtn.Get()) next->Object().SetActive(false);
        SetActive(m_fiscalDataWelcome, true);
        break;
    case Content::Name:
        SetActive(m_top, true);
        MakeNamePanel();
        progress(0);
        place({0.0f, 40.0f});
        break;
    case Content::Photos:
        MakePhotoPanel();
        progress(1);
        place({5.35f, 40.0f});
        break;
    case Content::Adress:
        MakeAdressPanel();
        progress(2);
        break;
    case Content::End:
        // Hides the back button's parent, and with it whatever else sits under that parent, so the
        // last step offers no way back.
        if (engine::ui::Button* back = m_backBtn.Get())
            if (engine::SceneObject* parent = back->Object().Parent()) parent->SetActive(false);
        if (engine::ui::Label* info = m_info.Get()) info->Object().SetActive(false);
        SetActive(m_mailInfo, true);
        SetText(m_nextButtonText, Text("ClaimMoney_GreatBtn"));
        m_contentEnd = Make<FiscalDataContentEndUIComponent>(m_contentEndTemplate, m_body.Get());
        progress(3);
        // The thanks' button closes the form.
        NextButtonState(true);
        break;
    }
    const ZVKFiscalDataViewModel& model = Model();
    // Runs after the switch because the marks go onto the panel just built. The test of
    // DetectedErrors also guards CheckRejectedData, which dereferences it without a check of its
    // own. NoErrors ends these visits once all rejections are dealt with.
    if (model.FiscalDataState() == store::FiscalDataStatus::Error && Model().InitErrors().DetectedErrors &&
        !Model().InitErrors().NoErrors)
        CheckRejectedData();
}

// Ties one field to one model property and one rejection flag, the flag being named by a pointer
// to member. The listener keeps a reference to a_text, so the property must outlive the field; the
// callers pass properties of the model. a_alsoOnEdit may be null.
void ZVKFiscalDataView::WireTextField(const engine::Ref<SimpleTextField>& a_field,
                                      frame::ZVKReactiveProperty<std::string>& a_text, bool Rejected::*a_dealtWith,
                                      void (ZVKFiscalDataView::*a_alsoOnEdit)()) {
    SimpleTextField* field = a_field.Get();
    if (field == nullptr) return;
    field->Initalize();
    // The stored text is put back without counting as an edit, which would clear a rejection unseen.
    if (engine::ui::InputField* input = field->Input()) input->SetTextWithoutNotify(a_text.Value());
    account::ZVKNativeInputFieldBus* native = field->FieldNative();
    if (native == nullptr) return;
    native->OnTextChanged().AddListener(
        field->GetLifetime(), [this, field, &a_text, a_dealtWith, a_alsoOnEdit](const std::string& a_newText) {
            // Restyles first, which clears an error mark, and runs CheckStep last, so that the
            // model judges the new text with the rejection flag already set.
            field->Onchange();
            a_text.SetValue(a_newText);
            if (a_alsoOnEdit != nullptr) (this->*a_alsoOnEdit)();
            Model().InitErrors().*a_dealtWith = true;
            CheckStep();
        });
}

void ZVKFiscalDataView::MakeNamePanel() {
    m_contentName = Make<FiscalDataContentNameUIComponent>(m_contentNameTemplate, m_body.Get());
    FiscalDataContentNameUIComponent* panel = m_contentName.Get();
    if (panel == nullptr) return;
    WireTextField(engine::Ref<SimpleTextField>(panel->NameTextField()), Model().Name(), &Rejected::Name);
    WireTextField(engine::Ref<SimpleTextField>(panel->SurnameTextField()), Model().Surname(), &Rejected::Surname);
    CheckStep();
}

void ZVKFiscalDataView::MakePhotoPanel() {
    m_contentDNI = Make<FiscalDataContentDniUIComponent>(m_contentDNITemplate, m_body.Get());
    FiscalDataContentDniUIComponent* panel = m_contentDNI.Get();
    if (panel == nullptr) return;
    if (engine::ui::Button* front = panel->DniFrontBtn())
        front->OnClick().AddListener(GetLifetime(), [this] { OnclickButtonLoadDni(true); });
    if (engine::ui::Button* back = panel->DniBackBtn())
        back->OnClick().AddListener(GetLifetime(), [this] { OnclickButtonLoadDni(false); });
    // The chosen photos are held by the view, not the panel, so a photo step that is rebuilt after
    // going back or forward treats its fields as filled.
    if (m_frontalDni && panel->DniFrontField()) panel->DniFrontField()->SetFillImage();
    if (m_backDni && panel->DniBackField()) panel->DniBackField()->SetFillImage();
    CheckStep();
}

void ZVKFiscalDataView::MakeAdressPanel() {
    m_contentPaypal = Make<FiscalDataContentPaypalUIComponent>(m_contentPaypalTemplate, m_body.Get());
    FiscalDataContentPaypalUIComponent* panel = m_contentPaypal.Get();
    if (panel == nullptr) return;
    WireTextField(engine::Ref<SimpleTextField>(panel->FiscalAdressTextField()), Model().FiscalAdress(),
                  &Rejected::Adress);
    // The account field needs an extra action on edit: besides its style, it has an error text to
    // clear and a link to bring back.
    WireTextField(engine::Ref<SimpleTextField>(panel->AccountPaypalTextField()), Model().AccountPaypal(),
                  &Rejected::Paypal, &ZVKFiscalDataView::OnPaypalEdit);
    if (engine::ui::Button* link = panel->PaypalBtn())
        link->OnClick().AddListener(GetLifetime(), [this] { Model().OpenPaypal(); });
    CheckStep();
}

void ZVKFiscalDataView::CheckStep() {
    // The button takes every change of the step's completeness; missing fields are marked only while it is
    // off, so that a player who has not finished is told what is missing.
    Model().CheckIfCanBeSaved(!NextShowsActive());
}

// Without the image component the button counts as off, so CheckStep then asks for missing fields
// to be marked each time.
bool ZVKFiscalDataView::NextShowsActive() const {
    const frame::ActivableChangingImageResource* image = m_fiscalDataNextBtnImg.Get();
    return image != nullptr && image->isActive();
}

// Fields ------------------------------------------------------------------------------------------------------

void ZVKFiscalDataView::OnPaypalEdit() {
    // Undoes the message and the hidden link left by MarkPaypalError, but not the field's Error
    // style. On a real edit, Onchange has already restyled the field before this runs.
    FiscalDataContentPaypalUIComponent* panel = m_contentPaypal.Get();
    if (panel == nullptr) return;
    if (engine::ui::Label* error = panel->PaypalErrorField()) error->SetText("");
    if (engine::ui::Button* link = panel->PaypalBtn()) link->Object().SetActive(true);
}

void ZVKFiscalDataView::NextButtonState(const bool& a_valid) {
    // Later, so that panels destroyed in this frame are gone when the fields are read.
    (void)engine::tween::TweenEngine::Shared()
        .NewSequence()
        .AppendInterval(NEXT_BUTTON_DELAY_SECONDS)
        .AppendCallback([this, valid = a_valid] { ApplyNextButtonState(valid); })
        .SetLiveness(GetLifetime().Token());
}

// For example, a complete name step whose surname is in Error gives false, so the button turns
// inactive and stops taking taps. On the End step the three panel references are empty, so the
// value passed in decides alone.
void ZVKFiscalDataView::ApplyNextButtonState(bool a_valid) {
    // A complete step whose fields show no error: a panel without marks does not make an unfinished step
    // look finished.
    bool outcome = a_valid;
    if (const FiscalDataContentNameUIComponent* names = m_contentName.Get())
        outcome = outcome && !InError(names->NameTextField()) && !InError(names->SurnameTextField());
    if (const FiscalDataContentDniUIComponent* photos = m_contentDNI.Get())
        outcome = outcome && !InError(photos->DniFrontField()) && !InError(photos->DniBackField());
    if (const FiscalDataContentPaypalUIComponent* adress = m_contentPaypal.Get())
        outcome = outcome && !InError(adress->FiscalAdressTextField()) && !InError(adress->AccountPaypalTextField());
    const frame::Activation look = outcome ? frame::Activation::Active : frame::Activation::Inactive;
    if (frame::ActivableChangingImageResource* image = m_fiscalDataNextBtnImg.Get()) image->Change(look);
    if (frame::ActivableChangingColorResource* colour = m_fiscalDataNextBtnText.Get()) colour->Change(look);
    if (engine::ui::Button* next = m_fiscalDataNextBtn.Get()) next->SetInteractable(outcome);
}

// When the account is not free, the step is held back here as well as marked. When it is free, the
// message goes and the link returns, but the next button is left to the other checks.
void ZVKFiscalDataView::CheckPaypal(const bool& a_free) {
    FiscalDataContentPaypalUIComponent* panel = m_contentPaypal.Get();
    if (panel == nullptr) return;
    if (a_free) {
        OnPaypalEdit();
        return;
    }
    MarkPaypalError("FiscalData_PaypalError2");
    NextButtonState(false);
}

// The link and the error text take turns: this hides one and writes the other, and OnPaypalEdit
// reverses both. The key selects the message, since an account that is not free and one reported
// as wrong read differently.
void ZVKFiscalDataView::MarkPaypalError(std::string_view a_key) {
    FiscalDataContentPaypalUIComponent* panel = m_contentPaypal.Get();
    if (panel == nullptr) return;
    MarkError(panel->AccountPaypalTextField());
    if (engine::ui::Button* link = panel->PaypalBtn()) link->Object().SetActive(false);
    if (engine::ui::Label* error = panel->PaypalErrorField()) error->SetText(Text(a_key));
}

void ZVKFiscalDataView::SetFieldsError(const backend::ErrorFields& a_errors) {
    // Marks fields on the panel that is up at the moment; errors that belong to another step are
    // passed over. The next button is not touched here.
    if (FiscalDataContentNameUIComponent* names = m_contentName.Get()) {
        if (a_errors.Name()) MarkError(names->NameTextField());
        if (a_errors.LastName()) MarkError(names->SurnameTextField());
    }
    if (FiscalDataContentDniUIComponent* photos = m_contentDNI.Get()) {
        if (a_errors.UploadDniFront()) MarkError(photos->DniFrontField());
        if (a_errors.UploadDniBack()) MarkError(photos->DniBackField());
    }
    if (FiscalDataContentPaypalUIComponent* adress = m_contentPaypal.Get()) {
        if (a_errors.FiscalAdress()) MarkError(adress->FiscalAdressTextField());
        if (a_errors.PaypalEmail()) MarkPaypalError("FiscalData_PaypalError");
    }
}

void ZVKFiscalDataView::CheckRejectedData() {
    Rejected& marks = Model().InitErrors();
    const backend::ErrorFields& rejected = *marks.DetectedErrors;
    // Tested before the flags are updated below, so the call that sets the last flag does not set
    // NoErrors. If Paypal is the last one, NoErrors becomes true on the next step shown.
    if (marks.Name && marks.Surname && marks.DNIFront && marks.DNIBack && marks.Adress && marks.Paypal) {
        marks.NoErrors = true;
        return;
    }
    // A rejected field is marked until the player deals with it; one the server took is dealt with.
    const auto check = [this](bool& a_dealtWith, bool a_rejected, auto* a_field) {
        // With Name accepted and Surname rejected, the first visit sets Name's flag and marks the
        // surname in red. Later visits skip Name and mark the surname again until an edit sets its
        // flag.
        if (a_dealtWith) return;
        if (!a_rejected) {
            a_dealtWith = true;
            return;
        }
        MarkError(a_field);
        NextButtonState(false);
    };
    if (FiscalDataContentNameUIComponent* names = m_contentName.Get()) {
        check(marks.Name, rejected.Name(), names->NameTextField());
        check(marks.Surname, rejected.LastName(), names->SurnameTextField());
    }
    if (FiscalDataContentDniUIComponent* photos = m_contentDNI.Get()) {
        const auto photo = [this](bool& a_dealtWith, bool a_rejected, bool a_chosen,
                                  frame::SimpleTexureField* a_field) {
            if (a_dealtWith || !a_rejected) return;
            // A photo already chosen in this view stands in for the rejected one, so the field is
            // not marked again.
            if (a_chosen) {
                a_dealtWith = true;
                return;
            }
            MarkError(a_field);
            NextButtonState(false);
        };
        photo(marks.DNIFront, rejected.UploadDniFront(), m_frontalDni != nullptr, photos->DniFrontField());
        photo(marks.DNIBack, rejected.UploadDniBack(), m_backDni != nullptr, photos->DniBackField());
    }
    FiscalDataContentPaypalUIComponent* adress = m_contentPaypal.Get();
    if (adress == nullptr) return;
    check(marks.Adress, rejected.FiscalAdress(), adress->FiscalAdressTextField());
    // Handled apart from check because a rejected account also needs its message shown and its
    // link hidden, which MarkPaypalError does.
    if (marks.Paypal) return;
    if (rejected.PaypalEmail()) {
        MarkPaypalError("FiscalData_PaypalError");
        NextButtonState(false);
        return;
    }
    marks.Paypal = true;
}

// Photos ------------------------------------------------------------------------------------------------------

void ZVKFiscalDataView::OnclickButtonLoadDni(bool a_front) {
    // The gallery hands back a photo without saying which side it was for, so the side is
    // remembered here until OnPhotoChosen reads it.
    m_photoFromFront = a_front;
    auto* gallery = Make<home::GalleryUIComponent>(m_takePhoto, m_canvas.Get());
    if (gallery == nullptr) return;
    gallery->Init(
        engine::BindToLifetime(
            GetLifetime(), [this](std::shared_ptr<engine::Texture2D> a_photo) { OnPhotoChosen(std::move(a_photo)); }),
        [this, lifetime = GetLifetime().Token()](engine::SceneObject& a_gallery) {
            // The gallery is destroyed even if the form has gone in the meantime, so this action
            // is not bound to the lifetime as a whole. The token is tested just before the one
            // call that needs the view.
            engine::Destroy(a_gallery);
            if (!lifetime.expired()) ShowContainer(true);
        },
        home::GalleryUIComponent::Confirm::With);
    // Hidden only once the gallery exists; if none could be made, the early return above leaves
    // the form on screen.
    ShowContainer(false);
}

void ZVKFiscalDataView::OnPhotoChosen(std::shared_ptr<engine::Texture2D> a_photo) {
    FiscalDataContentDniUIComponent* panel = m_contentDNI.Get();
    Rejected& marks = Model().InitErrors();
    if (m_photoFromFront) {
        // The view takes its own share of the photo before the model's property receives the
        // pointer by move further down; the other way round, the view would keep an empty pointer.
        // The photo is stored even when the panel is gone, and only the restyling is skipped.
        m_frontalDni = a_photo;
        if (panel != nullptr && panel->DniFrontField()) panel->DniFrontField()->SetStyle(ZVKFormStateStyle::Selected);
        if (panel != nullptr && panel->PlaceholderDniFront()) panel->PlaceholderDniFront()->SetColor(m_textSelected);
        Model().FrontDni().SetValue(std::move(a_photo));
        marks.DNIFront = true;
    } else {
        m_backDni = a_photo;
        if (panel != nullptr && panel->DniBackField()) panel->DniBackField()->SetStyle(ZVKFormStateStyle::Selected);
        if (panel != nullptr && panel->PlaceholderDniBack()) panel->PlaceholderDniBack()->SetColor(m_textSelected);
        Model().BackDni().SetValue(std::move(a_photo));
        marks.DNIBack = true;
    }
    // Comes after the photo and its flag are stored, so that the step is judged with the new photo
    // counted.
    CheckStep();
    ShowContainer(true);
}

void ZVKFiscalDataView::ShowContainer(bool a_shown) {
    SetActive(m_container, a_shown);
}

// Saving ------------------------------------------------------------------------------------------------------

void ZVKFiscalDataView::OnShowFiscalData() {
    FiscalDataContentPaypalUIComponent* panel = m_contentPaypal.Get();
    SimpleTextField* paypal = panel != nullptr ? panel->AccountPaypalTextField() : nullptr;
    const engine::ui::InputField* input = paypal != nullptr ? paypal->Input() : nullptr;
    // Takes the account as it stands in the field on screen, and falls back on the model's value
    // when the panel or its input is missing.
    const std::string account = input != nullptr ? input->Text() : Model().AccountPaypal().Value();
    Model().CheckPaypal(account, engine::BindToLifetime(GetLifetime(), [this](bool a_free) {
                            if (!a_free) return;
                            auto* summary = Make<FiscalResumeViewpart>(m_fiscalTemplate, m_canvas.Get());
                            if (summary == nullptr) return;
                            // Construct hands over the model that Init reads to fill the labels,
                            // so the order cannot be swapped.
                            summary->Construct(Model().ModelViewPart());
                            summary->Init();
                        }));
}

void ZVKFiscalDataView::OnUploading() {
    // The button is switched off after NextButtonState's delay, while the label below changes at
    // once.
    NextButtonState(false);
    SetText(m_nextButtonText, Text("Common_GoingUpFiscalData"));
}

void ZVKFiscalDataView::OnSaveSuccess() {
    (void)frame::PopUp::CreatePopup(frame::PopUpUIComponent::TypeOfPopup::regular, Text("ProfileEdit_Saved"),
                                    Text("FiscalData_Updated"), SAVED_NOTICE_SECONDS, {}, nullptr, nullptr);
}

} // namespace store
