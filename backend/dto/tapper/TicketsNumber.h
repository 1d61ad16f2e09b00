/*
 * Keeps five separate ticket counts, one for each league, for the ranking rows, results and player
 * profile that embed it. The counts start at 0 and are independent: nothing here adds them up or
 * moves tickets between leagues.
 */
#pragma once

#include "engine/json/FieldList.h"

namespace backend {

// Tickets per league.
class TicketsNumber {
public:
    // Fields
    [[nodiscard]] int Bronze() const { return m_bronze; }
    [[nodiscard]] int Silver() const { return m_silver; }
    [[nodiscard]] int Gold() const { return m_gold; }
    [[nodiscard]] int Platinum() const { return m_platinum; }
    [[nodiscard]] int Diamond() const { return m_diamond; }

    // Replaces the count and does not add to it: after 3 and then 2 the value is 2. The setters
    // check no range.
    void SetBronze(int a_tickets) { m_bronze = a_tickets; }
    void SetSilver(int a_tickets) { m_silver = a_tickets; }
    void SetGold(int a_tickets) { m_gold = a_tickets; }
    void SetPlatinum(int a_tickets) { m_platinum = a_tickets; }
    void SetDiamond(int a_tickets) { m_diamond = a_tickets; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("bronze", &TicketsNumber::m_bronze),
                                       Field("silver", &TicketsNumber::m_silver), Field("gold", &TicketsNumber::m_gold),
                                       Field("platinum", &TicketsNumber::m_platinum),
                                       Field("diamond", &TicketsNumber::m_diamond));
    }
    // Equal only if all five counts match; the same total spread differently is unequal.
    bool operator==(const TicketsNumber&) const = default;

private:
    int m_bronze{};
    int m_silver{};
    int m_gold{};
    int m_platinum{};
    int m_diamond{};
};

} // namespace backend
