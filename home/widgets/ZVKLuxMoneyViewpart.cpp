/*
 * Subscribes to the model at the first run and, at each update, writes both values and puts them
 * in place of the loading icons. A separate one-shot timer makes the money button interactable.
 * OnFirstRun itself writes no text, and disposal undoes both the subscription and the timer.
 */
#include "home/widgets/ZVKLuxMoneyViewpart.h"

#include "engine/core/Delegate.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenEngine.h"
#include "frame/utils/NumberText.h"

namespace home {
namespace {

// A counter's text is shown and its loading icon hidden once it has a value.
void ShowValue(const engine::Ref<engine::ui::Label>& a_text, const std::string& a_value,
               const engine::Ref<engine::ui::Image>& a_loadingIcon) {
    if (engine::ui::Label* text = a_text.Get()) {
        // Set before activation, so a hidden label appears with its value already in place.
        text->SetText(a_value);
        text->Object().SetActive(true);
    }
    if (engine::ui::Image* loading = a_loadingIcon.Get()) loading->Object().SetActive(false);
}

} // namespace

// 0.125 is an exact midpoint and goes to the even cent, 0.12; 2.675f is stored slightly below its
// midpoint and gives 2.67.
std::string ZVKLuxMoneyViewpart::MoneyText(float a_money) {
    return frame::NumberText::Culture(frame::NumberText::RoundHalfToEven(a_money, 2)) + "€";
}

void ZVKLuxMoneyViewpart::OnFirstRun() {
    Model().OnUpdateInfo().Add(engine::Delegate<>::Bind<&ZVKLuxMoneyViewpart::SetLuxMoneyData>(*this));
    // The callback captures this, so the sequence is tied to the part's lifetime token.
    m_walletTimer = engine::tween::TweenEngine::Shared()
                        .NewSequence()
                        .AppendInterval(WALLET_BUTTON_DELAY)
                        .AppendCallback([this] { EnableWalletButton(); })
                        .SetLiveness(GetLifetime().Token());
}

void ZVKLuxMoneyViewpart::UniqueDisposing() {
    m_walletTimer.Kill();
    // The part may be disposed without ever having been given a model. Removal needs the same
    // binding that OnFirstRun added.
    if (HasModel())
        Model().OnUpdateInfo().Remove(engine::Delegate<>::Bind<&ZVKLuxMoneyViewpart::SetLuxMoneyData>(*this));
}

void ZVKLuxMoneyViewpart::SetLuxMoneyData() {
    const ZVKLuxMoneyViewpartModel& model = Model();
    ShowValue(m_dudid, std::to_string(model.Dudid()), m_dudidLoadingIcon);
    ShowValue(m_money, MoneyText(model.Money()), m_moneyLoadingIcon);
}

void ZVKLuxMoneyViewpart::EnableWalletButton() {
    if (engine::ui::Button* money = m_moneyBtn.Get()) money->SetInteractable(true);
}

} // namespace home
