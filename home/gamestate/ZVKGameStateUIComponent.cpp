/*
 * Switches the panel between subviews and keeps the mini character in step with the game state.
 * The component passes a view change to its model, which hides the old subview and shows the new
 * one over the shared header, and then tells the character. Each frame goes through the model to
 * the shown subview.
 */
#include "home/gamestate/ZVKGameStateUIComponent.h"

#include "engine/core/Delegate.h"
#include "engine/math/Vector2.h"

namespace home {

void ZVKGameStateUIComponentModel::ChangeView(ZVKGameStateSubview& a_subview, const backend::HomeViewDTO& a_dto) {
    // Showing the current subview again skips the hide, so it refreshes without being switched off
    // and on.
    if (ZVKGameStateSubview* shown = m_actualSubview.Get(); shown != nullptr && shown != &a_subview) shown->Hide();
    m_actualSubview = a_subview;
    a_subview.Show(a_dto, m_header);
}

void ZVKGameStateUIComponentModel::Step() {
    if (ZVKGameStateSubview* shown = m_actualSubview.Get()) shown->SubviewStep();
}

void ZVKGameStateUIComponent::OnConstruct() {
    if (ZVKMinipimboHome* minipimbo = m_minipimboHome.Get())
        minipimbo->Construct(std::make_shared<ZVKMinipimboHomeModel>());
}

void ZVKGameStateUIComponent::OnFirstRun() {
    m_header.InitialValues();
    if (engine::ui::Button* button = m_minipimboButton.Get())
        button->OnClick().AddListener(engine::Delegate<>::Bind<&ZVKGameStateUIComponent::OnMiniPimboButton>(*this));
    if (ZVKMinipimboHome* minipimbo = m_minipimboHome.Get()) minipimbo->SetTexture(m_coinTexture);
}

void ZVKGameStateUIComponent::OnFrame() {
    // Frames may come before Construct has supplied a model.
    if (HasModel()) Model().Step();
}

void ZVKGameStateUIComponent::OnMiniPimboButton() {
    // The owner's action runs first, then the character spins even when no action is set.
    if (OnMiniPimboButtonClick) OnMiniPimboButtonClick();
    if (ZVKMinipimboHome* minipimbo = m_minipimboHome.Get()) minipimbo->ForceSpinning();
}

void ZVKGameStateUIComponent::ChangeView(ZVKGameState a_state, ZVKGameStateSubview& a_subview,
                                         const backend::HomeViewDTO& a_dto) {
    // Needs the model, so Construct has to come before the first view change.
    Model().ChangeView(a_subview, a_dto);
    if (ZVKMinipimboHome* minipimbo = m_minipimboHome.Get()) minipimbo->ChangeState(a_state);
}

void ZVKGameStateUIComponent::SetBottomMargin(float a_margin) {
    // Only the lower edge moves; the left offset is written back unchanged.
    if (engine::ui::RectTransform* body = m_body.Get()) body->SetOffsetMin({body->OffsetMin().x, a_margin});
}

float ZVKGameStateUIComponent::GetCoinOpacity() const {
    const engine::ui::CanvasGroup* coin = m_coinCanvasGroup.Get();
    return coin != nullptr ? coin->Alpha() : 0.0f;
}

void ZVKGameStateUIComponent::SetCoinOpacity(float a_alpha) {
    if (engine::ui::CanvasGroup* coin = m_coinCanvasGroup.Get()) coin->SetAlpha(a_alpha);
}

} // namespace home
