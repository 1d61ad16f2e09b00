#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/ui/Label.h"

namespace store {

// One movement of the wallet's history: what it was, when, the signed amount and the balance after it.
//
//   row.SetTransaction(-5.0f);   // "-5€" in the negative colour
//   row.SetBalance(12.5f);       // "12.5€"
//
// Amounts are rounded to cents, a midpoint to its even neighbour, and written in the device's culture
// without trailing zeros. Labels the template leaves out are skipped. Main thread only.
class WalletHistoryUIComponent final : public engine::CopyableComponent<WalletHistoryUIComponent> {
public:
    WalletHistoryUIComponent() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = WalletHistoryUIComponent;
        return engine::json::FieldList(
            Field("m_description", &Self::m_description), Field("m_date", &Self::m_date),
            Field("m_transaction", &Self::m_transaction), Field("m_balance", &Self::m_balance),
            Field("m_positiveValue", &Self::m_positiveValue), Field("m_negativeValue", &Self::m_negativeValue));
    }

    // Texts
    void SetDescription(const std::string& a_text);
    void SetDate(const std::string& a_text);
    // Above zero with a plus sign in the positive colour; zero and below in the negative colour.
    void SetTransaction(float a_value);
    void SetBalance(float a_value);

    // The money text of a history row: a_value rounded to cents and "€" ("0.12€" for 0.125).
    [[nodiscard]] static std::string RoundedEuros(float a_value);

private:
    engine::Ref<engine::ui::Label> m_description;
    engine::Ref<engine::ui::Label> m_date;
    engine::Ref<engine::ui::Label> m_transaction;
    engine::Ref<engine::ui::Label> m_balance;
    engine::Color m_positiveValue{engine::Color::Green()};
    engine::Color m_negativeValue{engine::Color::Red()};
};

} // namespace store
