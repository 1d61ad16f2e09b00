#pragma once

#include "engine/json/FieldList.h"

namespace backend {

// The answer of a money claim. The backend's keys carry the "m_" prefix.
class MoneyClaimedDTO {
public:
    // Fields
    [[nodiscard]] float MoneyClaimed() const { return m_moneyClaimed; }
    [[nodiscard]] float MoneyDonated() const { return m_moneyDonated; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("m_moneyClaimed", &MoneyClaimedDTO::m_moneyClaimed),
                                       Field("m_moneyDonated", &MoneyClaimedDTO::m_moneyDonated));
    }
    bool operator==(const MoneyClaimedDTO&) const = default;

private:
    float m_moneyClaimed{};
    float m_moneyDonated{};
};

} // namespace backend
