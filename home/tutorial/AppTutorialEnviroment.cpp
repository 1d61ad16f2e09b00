/*
 * Prepares the tutorial overlay on creation by hiding the questions, routing its camera into a
 * texture it shows, and emptying both texts. Parts that are not set are skipped.
 */
#include "home/tutorial/AppTutorialEnviroment.h"

#include <algorithm>

#include "engine/device/Screen.h"
#include "engine/tween/TweenEngine.h"

namespace home {

void AppTutorialEnviroment::BlockRaycast(bool a_block) const {
    if (engine::ui::CanvasGroup* group = m_canvasGroup.Get()) group->SetBlocksRaycasts(a_block);
}

void AppTutorialEnviroment::OnCreate() {
    if (engine::ui::CanvasGroup* questions = m_questionButtons.Get()) {
        // Alpha 0 gives the later fade-in its starting point, and that fade also reactivates the
        // object.
        questions->SetAlpha(0.0f);
        questions->Object().SetActive(false);
    }
    // A screen size of 0 by 0 still yields a 1 by 1 texture.
    m_renderTexture = std::make_shared<engine::RenderTexture>(std::max(1, engine::Screen::Width()),
                                                              std::max(1, engine::Screen::Height()), 24);
    if (engine::Camera* camera = m_camera.Get()) camera->SetTargetTexture(m_renderTexture.get());
    if (engine::ui::RawImage* picture = m_tutorialRenderTexture.Get()) picture->SetTexture(m_renderTexture);
    if (engine::ui::Label* up = m_textUp.Get()) up->SetText({});
    if (engine::ui::Label* down = m_textDown.Get()) down->SetText({});
}

void AppTutorialEnviroment::OnDestroy() {
    (void)engine::tween::TweenEngine::Shared().KillTarget(this);
}

} // namespace home
