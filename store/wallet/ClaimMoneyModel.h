#pragma once

#include <functional>
#include <string>

#include "frame/mvvm/ZVKViewPartModel.h"
#include "frame/reactive/ZVKReactiveProperty.h"

namespace store {

// The claim confirmation's model: the amount the player gets, the amount donated, the e-mail address the
// money is paid to, and the action that sends the claim.
//
//   auto confirmation = std::make_shared<ClaimMoneyModel>(10.0f, 2.5f, "ana@example.org", [this] { Send(); });
//   confirmation->OnClickGreat();   // analytics, then the action
//
// Main thread only.
class ClaimMoneyModel final : public frame::ZVKViewPartModel {
public:
    ClaimMoneyModel(float a_money, float a_donated, std::string a_mail, std::function<void()> a_onGreatClick);

    // Data
    [[nodiscard]] frame::ZVKReactiveProperty<float>& Money() noexcept { return m_money; }
    [[nodiscard]] frame::ZVKReactiveProperty<float>& Donated() noexcept { return m_donated; }
    [[nodiscard]] frame::ZVKReactiveProperty<std::string>& Mail() noexcept { return m_mailProperty; }

    // Sends the "Wallet" / "TapBotonOkMoneyEnviado" event, then runs the confirm action.
    void OnClickGreat();

private:
    frame::ZVKReactiveProperty<float> m_money;
    frame::ZVKReactiveProperty<float> m_donated;
    frame::ZVKReactiveProperty<std::string> m_mailProperty;
    std::string m_mail;
    std::function<void()> m_onGreatClick;
};

} // namespace store
