#pragma once

#include <string>
#include <string_view>

#include "backend/dto/fiscal/FiscalDataDTO.h"
#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "store/fiscaldata/FiscalResumeViewPartModel.h"

namespace store {

// The fiscal-data summary shown before a save: name, surnames, the document's expiry, the address and the
// PayPal account, with correct (saves, once), close, and a way to write to support.
//
//   auto& summary = *engine::Instantiate(summaryTemplate, canvas).GetComponent<FiscalResumeViewpart>();
//   summary.Construct(form.ModelViewPart());
//   summary.Init();
//
// The expiry reads "..." when none was given (year 9999). Main thread only.
class FiscalResumeViewpart final
    : public engine::CopyableComponent<FiscalResumeViewpart, frame::ZVKViewPart<FiscalResumeViewPartModel>> {
public:
    // The support address the contact button writes to, a setting.
    static constexpr std::string_view SUPPORT_CONTACT{"contact@pimbo.example"};

    struct Settings {
        engine::Ref<engine::ui::Label> Name;
        engine::Ref<engine::ui::Label> Surnames;
        engine::Ref<engine::ui::Label> Fecha;
        engine::Ref<engine::ui::Label> FiscalDirection;
        engine::Ref<engine::ui::Label> AccountPaypal;
        engine::Ref<engine::ui::Button> CorrectBtn;
        engine::Ref<engine::ui::Button> CloseBtn;
        engine::Ref<engine::ui::Button> Contact;
    };

    FiscalResumeViewpart() = default;

    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_settings", &FiscalResumeViewpart::m_settings));
    }

    // Fills the labels from the model's data.
    void Init();
    // The expiry as the summary writes it, in the given pattern, or "..." for year 9999.
    [[nodiscard]] static std::string ExpiryText(const backend::FiscalDataDTO& a_data, std::string_view a_pattern);

protected:
    void OnConstruct() override;

private:
    void Fill(const backend::FiscalDataDTO& a_data, std::string_view a_datePattern);
    void OnDataChanged(const backend::FiscalDataDTO& a_data);
    void OnCorrect();
    void OnContact();

    Settings m_settings;
};

} // namespace store

// Templates give the settings as {"Name": path, "Surnames": path, "Fecha": path, "FiscalDirection": path,
// "AccountPaypal": path, "CorrectBtn": path, "CloseBtn": path, "Contact": path}.
template <> struct engine::FieldKind<store::FiscalResumeViewpart::Settings> {
    static void Read(const Json& a_json, store::FiscalResumeViewpart::Settings& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(store::FiscalResumeViewpart::Settings& a_value, const CloneContext& a_context);
};
