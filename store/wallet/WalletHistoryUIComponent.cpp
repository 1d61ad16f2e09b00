#include "store/wallet/WalletHistoryUIComponent.h"

#include "engine/core/Concatenate.h"
#include "frame/utils/NumberText.h"

namespace store {
namespace {

void Write(const engine::Ref<engine::ui::Label>& a_label, const std::string& a_text) {
    if (engine::ui::Label* label = a_label.Get()) label->SetText(a_text);
}

} // namespace

std::string WalletHistoryUIComponent::RoundedEuros(float a_value) {
    // Adding zero turns a negative zero, the negated nothing of a refund of 0, into the plain 0 it shows as.
    return frame::NumberText::Culture(frame::NumberText::RoundHalfToEven(a_value, 2) + 0.0) + "€";
}

void WalletHistoryUIComponent::SetDescription(const std::string& a_text) {
    Write(m_description, a_text);
}

void WalletHistoryUIComponent::SetDate(const std::string& a_text) {
    Write(m_date, a_text);
}

void WalletHistoryUIComponent::SetTransaction(float a_value) {
    const bool positive = a_value > 0.0f;
    // Joined in one piece: g++ 12 at -O3 takes "+" + … for overlapping copies.
    Write(m_transaction, engine::Concatenate(positive ? "+" : "", RoundedEuros(a_value)));
    if (engine::ui::Label* label = m_transaction.Get()) label->SetColor(positive ? m_positiveValue : m_negativeValue);
}

void WalletHistoryUIComponent::SetBalance(float a_value) {
    Write(m_balance, RoundedEuros(a_value));
}

} // namespace store
