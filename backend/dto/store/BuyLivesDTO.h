#pragma once

#include <string>
#include <vector>

#include "engine/json/FieldList.h"

namespace backend {

// What the lives panel shows and the lives checker reads: the lives, when the next free one comes, the
// pack prices and the balance that can pay for them.
class BuyLivesDTO {
public:
    // Fields
    [[nodiscard]] float MoneyPending() const { return m_moneyPending; }
    [[nodiscard]] int Lives() const { return m_lives; }
    [[nodiscard]] int ExtraLives() const { return m_extraLives; }
    // A millisecond timestamp (UTC).
    [[nodiscard]] double TimerLives() const { return m_timerLives; }
    [[nodiscard]] const std::vector<float>& LivesPrices() const { return m_livesPrices; }
    [[nodiscard]] const std::string& InvitationCode() const { return m_invitationCode; }

    [[nodiscard]] int TotalLives() const { return m_lives + m_extraLives; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(
            Field("moneyPending", &BuyLivesDTO::m_moneyPending), Field("lives", &BuyLivesDTO::m_lives),
            Field("extraLives", &BuyLivesDTO::m_extraLives), Field("timerLives", &BuyLivesDTO::m_timerLives),
            Field("livesPrices", &BuyLivesDTO::m_livesPrices), Field("invitationCode", &BuyLivesDTO::m_invitationCode));
    }
    bool operator==(const BuyLivesDTO&) const = default;

private:
    float m_moneyPending{};
    int m_lives{};
    int m_extraLives{};
    double m_timerLives{};
    std::vector<float> m_livesPrices;
    std::string m_invitationCode;
};

} // namespace backend
