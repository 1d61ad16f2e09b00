#pragma once

#include "backend/dto/fiscal/FiscalDataStatus.h"
#include "engine/json/FieldList.h"

namespace backend {

// The prize wallet as "Player_GetWallet" answers it. Its fields are open, as the wallet screen reads them.
struct WalletDTO {
    WalletDTO() = default;
    WalletDTO(float a_moneyWon, float a_moneyPending, float a_moneyOnHold, float a_minimumMoneyToTransfer,
              bool a_moneyTransferInProcess, store::FiscalDataStatus a_fiscalDataStatus)
        : m_moneyWon(a_moneyWon), m_moneyPending(a_moneyPending), m_moneyOnHold(a_moneyOnHold),
          m_minimumMoneyToTransfer(a_minimumMoneyToTransfer), m_moneyTransferInProcess(a_moneyTransferInProcess),
          m_fiscalDataStatus(a_fiscalDataStatus) {}

    // Whether the claimable balance has reached the smallest amount that can be claimed.
    [[nodiscard]] bool HaveMinum() const { return m_moneyPending >= m_minimumMoneyToTransfer; }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("moneyWon", &WalletDTO::m_moneyWon),
                                       Field("moneyPending", &WalletDTO::m_moneyPending),
                                       Field("moneyOnHold", &WalletDTO::m_moneyOnHold),
                                       Field("minimumMoneyToTransfer", &WalletDTO::m_minimumMoneyToTransfer),
                                       Field("moneyTransferInProcess", &WalletDTO::m_moneyTransferInProcess),
                                       Field("fiscalDataStatus", &WalletDTO::m_fiscalDataStatus));
    }
    bool operator==(const WalletDTO&) const = default;

    float m_moneyWon{};
    float m_moneyPending{};
    float m_moneyOnHold{};
    float m_minimumMoneyToTransfer{};
    bool m_moneyTransferInProcess{};
    store::FiscalDataStatus m_fiscalDataStatus{store::FiscalDataStatus::Unespecified};
};

} // namespace backend
