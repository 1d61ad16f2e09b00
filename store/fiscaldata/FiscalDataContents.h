#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frame/photo/SimpleTexureField.h"
#include "store/fiscaldata/SimpleTextField.h"

namespace store {

// The step panels of the fiscal-data form, one per step, made from their templates under the form's
// body and destroyed when the step changes. The text panels deactivate their native boxes as they go,
// so no edit box outlives its panel.
//
//   auto& names = *engine::Instantiate(nameTemplate, body).GetComponent<FiscalDataContentNameUIComponent>();
//   names.NameTextField()->Initalize();
//
// Fields the template leaves out read as null. Main thread only.

// The names step: first name and surnames.
class FiscalDataContentNameUIComponent final : public engine::CopyableComponent<FiscalDataContentNameUIComponent> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        using Self = FiscalDataContentNameUIComponent;
        return engine::json::FieldList(Field("m_nameTextField", &Self::m_nameTextField),
                                       Field("m_surnameTextField", &Self::m_surnameTextField));
    }

    [[nodiscard]] SimpleTextField* NameTextField() const noexcept { return m_nameTextField.Get(); }
    [[nodiscard]] SimpleTextField* SurnameTextField() const noexcept { return m_surnameTextField.Get(); }

protected:
    void OnDestroy() override;

private:
    engine::Ref<SimpleTextField> m_nameTextField;
    engine::Ref<SimpleTextField> m_surnameTextField;
};

// The photos step: the front and back of the identity document.
class FiscalDataContentDniUIComponent final : public engine::CopyableComponent<FiscalDataContentDniUIComponent> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        using Self = FiscalDataContentDniUIComponent;
        return engine::json::FieldList(
            Field("m_dniFrontField", &Self::m_dniFrontField), Field("m_dniBackField", &Self::m_dniBackField),
            Field("m_placeholderDniFront", &Self::m_placeholderDniFront),
            Field("m_placeholderDniBack", &Self::m_placeholderDniBack), Field("m_dniFrontBtn", &Self::m_dniFrontBtn),
            Field("m_dniBackBtn", &Self::m_dniBackBtn));
    }

    [[nodiscard]] frame::SimpleTexureField* DniFrontField() const noexcept { return m_dniFrontField.Get(); }
    [[nodiscard]] frame::SimpleTexureField* DniBackField() const noexcept { return m_dniBackField.Get(); }
    [[nodiscard]] engine::ui::Label* PlaceholderDniFront() const noexcept { return m_placeholderDniFront.Get(); }
    [[nodiscard]] engine::ui::Label* PlaceholderDniBack() const noexcept { return m_placeholderDniBack.Get(); }
    [[nodiscard]] engine::ui::Button* DniFrontBtn() const noexcept { return m_dniFrontBtn.Get(); }
    [[nodiscard]] engine::ui::Button* DniBackBtn() const noexcept { return m_dniBackBtn.Get(); }

private:
    engine::Ref<frame::SimpleTexureField> m_dniFrontField;
    engine::Ref<frame::SimpleTexureField> m_dniBackField;
    engine::Ref<engine::ui::Label> m_placeholderDniFront;
    engine::Ref<engine::ui::Label> m_placeholderDniBack;
    engine::Ref<engine::ui::Button> m_dniFrontBtn;
    engine::Ref<engine::ui::Button> m_dniBackBtn;
};

// The address step: the fiscal address and the PayPal account, with the PayPal link and error label.
class FiscalDataContentPaypalUIComponent final : public engine::CopyableComponent<FiscalDataContentPaypalUIComponent> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        using Self = FiscalDataContentPaypalUIComponent;
        return engine::json::FieldList(Field("m_fiscalAdressTextField", &Self::m_fiscalAdressTextField),
                                       Field("m_accountPaypalTextField", &Self::m_accountPaypalTextField),
                                       Field("m_paypalErrorField", &Self::m_paypalErrorField),
                                       Field("m_paypalBtn", &Self::m_paypalBtn));
    }

    [[nodiscard]] SimpleTextField* FiscalAdressTextField() const noexcept { return m_fiscalAdressTextField.Get(); }
    [[nodiscard]] SimpleTextField* AccountPaypalTextField() const noexcept { return m_accountPaypalTextField.Get(); }
    [[nodiscard]] engine::ui::Label* PaypalErrorField() const noexcept { return m_paypalErrorField.Get(); }
    [[nodiscard]] engine::ui::Button* PaypalBtn() const noexcept { return m_paypalBtn.Get(); }

protected:
    void OnDestroy() override;

private:
    engine::Ref<SimpleTextField> m_fiscalAdressTextField;
    engine::Ref<SimpleTextField> m_accountPaypalTextField;
    engine::Ref<engine::ui::Label> m_paypalErrorField;
    engine::Ref<engine::ui::Button> m_paypalBtn;
};

// The closing step: the thanks, written when the panel first runs.
class FiscalDataContentEndUIComponent final : public engine::CopyableComponent<FiscalDataContentEndUIComponent> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        using Self = FiscalDataContentEndUIComponent;
        return engine::json::FieldList(Field("m_title", &Self::m_title), Field("m_description", &Self::m_description));
    }

protected:
    void OnFirstRun() override;

private:
    engine::Ref<engine::ui::Label> m_title;
    engine::Ref<engine::ui::Label> m_description;
};

} // namespace store
