/*
 * Builds the screen in two steps: OnConstruct makes the game-state panel and its subview from
 * templates and keeps references to both, and OnFirstRun wires the subview's buttons through those
 * references. The login button goes straight to the model, while the register button first puts up
 * an age question whose yes button leads on to the model. A template that is not set or a part
 * that cannot be made ends its step early, so later code checks the references for null.
 */
#include "account/welcome/ZVKWelcomeView.h"

#include <memory>

#include "account/common/ScreenButtons.h"
#include "engine/core/InstantiatePart.h"
#include "engine/core/Log.h"
#include "backend/dto/tapper/HomeViewDTO.h"
#include "backend/dto/tapper/ZVKGameState.h"
#include "engine/core/Objects.h"
#include "frame/ui/ZVKNoCameraPermision.h"

namespace account {

namespace {

constexpr const char* PANEL_NAME = "GameStatePanel";
constexpr const char* SUBVIEW_NAME = "Subview";

} // namespace

void ZVKWelcomeView::OnConstruct() {
    if (!m_gameStatePanelTemplate || !m_welcomeSubviewTemplate) {
        engine::Log::Error("ZVKWelcomeView: the game-state panel's templates are not set; set them in the template");
        return;
    }
    auto* panel = engine::InstantiatePart<home::ZVKGameStateUIComponent>(*m_gameStatePanelTemplate, &Object(),
                                                                         "ZVKWelcomeView", "game-state panel");
    if (panel == nullptr) return;
    panel->Object().SetName(PANEL_NAME);
    // Stored before the subview is made, so GameStatePanel() returns the panel even if
    // m_welcomeSubview stays null.
    m_gameStatePanel = *panel;
    panel->Construct(std::make_shared<home::ZVKGameStateUIComponentModel>(panel->Header()));
    // Both callbacks get an empty body, so invoking them on this screen has no effect.
    panel->OnMiniPimboButtonClick = [] {};
    panel->OnDetailsButtonClick = [] {};
    if (home::ZVKWelcomeSubview* welcome =
            panel->InstanciateSubView<home::ZVKWelcomeSubview>(*m_welcomeSubviewTemplate)) {
        welcome->Object().SetName(SUBVIEW_NAME);
        m_welcomeSubview = *welcome;
        // Shown at once, so that its buttons work from the screen's first frame.
        panel->ChangeView(home::ZVKGameState::ActiveUnplayed, *welcome, backend::HomeViewDTO());
    }
}

void ZVKWelcomeView::OnFirstRun() {
    frame::ZVKNoCameraPermision::ShowIfPermissionMissing(m_cameraPermissionTemplate, Object());
    home::ZVKGameStateUIComponent* panel = m_gameStatePanel.Get();
    home::ZVKWelcomeSubview* welcome = m_welcomeSubview.Get();
    // Null when OnConstruct stopped early; the buttons then stay unwired, though the camera check
    // above has already run.
    if (panel == nullptr || welcome == nullptr) return;
    panel->SetBottomMargin(0.0f);
    WireClick<&ZVKWelcomeView::BtnLogin>(welcome->ButtonLogin(), *this);
    WireClick<&ZVKWelcomeView::BtnRegister>(welcome->ButtonRegister(), *this);
}

void ZVKWelcomeView::BtnRegister() {
    if (!m_preRegisterAgeValidationViewpart) {
        engine::Log::Error("ZVKWelcomeView: m_preRegisterAgeValidationViewpart is not set; set it in the template");
        return;
    }
    home::ZVKGameStateUIComponent* panel = m_gameStatePanel.Get();
    // Falls back to this view's own object as the parent when the panel or its canvas is not
    // there.
    engine::SceneObject* parent = panel != nullptr && panel->Canvas() != nullptr ? &panel->Canvas()->Object() : nullptr;
    auto* part = engine::InstantiatePart<PreRegisterAgeValidationViewpart>(
        *m_preRegisterAgeValidationViewpart, parent ? parent : &Object(), "ZVKWelcomeView", "age question");
    if (part == nullptr) return;
    m_ageValidationViewpart = *part;
    part->Construct(std::make_shared<PreRegisterAgeValidationViewpartModel>());
    // Only the yes answer is wired here, since it alone leads on to registration.
    WireClick<&ZVKWelcomeView::OnOldEnough>(engine::Ref<engine::ui::Button>(part->YesBtn()), *this);
}

} // namespace account
