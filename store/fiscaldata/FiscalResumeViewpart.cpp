/*
 * Binds the summary's labels and buttons to its model. OnConstruct wires the three buttons,
 * subscribes to the fiscal data and installs the close action in the model; it needs the model in
 * place, as Init does. Init and each reported data change both go through Fill, which writes the
 * labels and lets ExpiryText turn the date into text. The close button and the model's Close end
 * the same way, by destroying the part's scene object. The two FieldKind functions at the end read
 * the settings' references from a template and remap them when a part is cloned.
 */
#include "store/fiscaldata/FiscalResumeViewpart.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "frame/ui/ReferenceRecordKind.h"
#include "frame/utils/InvariantDateFormat.h"
#include "platform/nativeplugins/NativeEmailComposer.h"

namespace store {
namespace {

constexpr int NO_EXPIRY_YEAR{9999};

void SetText(const engine::Ref<engine::ui::Label>& a_label, const std::string& a_text) {
    if (engine::ui::Label* label = a_label.Get()) label->SetText(a_text);
}

} // namespace

// Both the year 9999 and a date that cannot be represented end as "...", so callers need no
// handling of their own for a missing expiry. The conversion sits inside the try block because it
// can throw for such a date.
std::string FiscalResumeViewpart::ExpiryText(const backend::FiscalDataDTO& a_data, std::string_view a_pattern) {
    try {
        const frame::DateTime expiry = a_data.ExpirationDataDniDateTime();
        if (expiry.Year() == NO_EXPIRY_YEAR) return "...";
        return frame::InvariantDateFormat::Format(expiry, a_pattern);
    } catch (const std::out_of_range&) {
        // A date past the calendar's end reads as none.
        return "...";
    }
}

void FiscalResumeViewpart::OnConstruct() {
    if (engine::ui::Button* close = m_settings.CloseBtn.Get())
        close->OnClick().AddListener(GetLifetime(), [this] { engine::Destroy(Object()); });
    if (engine::ui::Button* correct = m_settings.CorrectBtn.Get())
        correct->OnClick().AddListener(GetLifetime(), [this] { OnCorrect(); });
    if (engine::ui::Button* contact = m_settings.Contact.Get())
        contact->OnClick().AddListener(GetLifetime(), [this] { OnContact(); });
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().FiscalDataDTO().Subscribe(
            frame::Listener<backend::FiscalDataDTO>::Bind<&FiscalResumeViewpart::OnDataChanged>(*this)),
        Disposables());
    // The model is handed in from outside and may be held longer than this part, so the action it
    // keeps is bound to the part's lifetime and does not reach a destroyed object.
    Model().SetOnClose(engine::BindToLifetime(GetLifetime(), [this] { engine::Destroy(Object()); }));
}

void FiscalResumeViewpart::Init() {
    Fill(Model().FiscalDataDTO().Value(), "dd/MM/yyyy");
}

void FiscalResumeViewpart::OnDataChanged(const backend::FiscalDataDTO& a_data) {
    Fill(a_data, "dd/M/yyyy");
}

// The pattern is a parameter because the two callers differ in the month: for 5 March 2030, Init's
// pattern gives 05/03/2030 and OnDataChanged's gives 05/3/2030. A label the template leaves out is
// skipped by SetText.
void FiscalResumeViewpart::Fill(const backend::FiscalDataDTO& a_data, std::string_view a_datePattern) {
    SetText(m_settings.Name, a_data.Name());
    SetText(m_settings.Surnames, a_data.LastName());
    SetText(m_settings.FiscalDirection, a_data.FiscalAdress());
    SetText(m_settings.AccountPaypal, a_data.PaypalEmail());
    SetText(m_settings.Fecha, ExpiryText(a_data, a_datePattern));
}

// Nothing in this class shows the button again, so one summary serves one press of it; a further
// save needs a new summary.
void FiscalResumeViewpart::OnCorrect() {
    // Hidden before the save runs, so that a second tap cannot start another.
    if (engine::ui::Button* correct = m_settings.CorrectBtn.Get()) correct->Object().SetActive(false);
    Model().OnClickCorrect();
}

void FiscalResumeViewpart::OnContact() {
    // The completion callback captures nothing, so it can still run after the summary has been
    // destroyed.
    platform::nativeplugins::NativeEmailComposer().SetText(" ").SetSubject(" ").AddRecipient(SUPPORT_CONTACT).Share([] {
        engine::Log::Message("Sharing flow is finished, User has retured to the app");
    });
}

} // namespace store

void engine::FieldKind<store::FiscalResumeViewpart::Settings>::Read(const Json& a_json,
                                                                    store::FiscalResumeViewpart::Settings& a_value,
                                                                    const JsonPath& a_path,
                                                                    FieldReadContext& a_context) {
    using frame::ReferenceMember;
    // The quoted names are the keys that templates use, so renaming one here breaks the templates
    // that carry it. A reference added to Settings has to be listed both here and in Remap.
    frame::ReadReferenceRecord(a_json, a_path, a_context, "the fiscal-data summary's settings",
                               ReferenceMember<ui::Label>{"Name", a_value.Name},
                               ReferenceMember<ui::Label>{"Surnames", a_value.Surnames},
                               ReferenceMember<ui::Label>{"Fecha", a_value.Fecha},
                               ReferenceMember<ui::Label>{"FiscalDirection", a_value.FiscalDirection},
                               ReferenceMember<ui::Label>{"AccountPaypal", a_value.AccountPaypal},
                               ReferenceMember<ui::Button>{"CorrectBtn", a_value.CorrectBtn},
                               ReferenceMember<ui::Button>{"CloseBtn", a_value.CloseBtn},
                               ReferenceMember<ui::Button>{"Contact", a_value.Contact});
}

void engine::FieldKind<store::FiscalResumeViewpart::Settings>::Remap(store::FiscalResumeViewpart::Settings& a_value,
                                                                     const CloneContext& a_context) {
    // A reference left out of this list would not be remapped, and a cloned summary could go on
    // pointing at the labels or buttons of the one it was cloned from.
    frame::RemapReferenceRecord(a_context, a_value.Name, a_value.Surnames, a_value.Fecha, a_value.FiscalDirection,
                                a_value.AccountPaypal, a_value.CorrectBtn, a_value.CloseBtn, a_value.Contact);
}
