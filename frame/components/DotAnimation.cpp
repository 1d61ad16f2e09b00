/*
 * Builds three texts once, then lets an endless linear tween drive m_value and picks the text from
 * it on each update.
 */
#include "frame/components/DotAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/tween/TweenEngine.h"
#include "frame/utils/ColorToHex.h"

namespace frame {

void DotAnimation::OnFirstRun() {
    m_text = Object().GetComponent<engine::ui::Label>();
    if (!m_text) return;
    const std::string hidden = ColorToHex::ToColorHtmlTag(engine::Color{0.0f, 0.0f, 0.0f, 0.0f}, ".");
    // The label's colour is read once here, so a later change of it does not reach these texts.
    const std::string shown = ColorToHex::ToColorHtmlTag(m_text->GetColor(), ".");
    m_oneDot = shown + hidden + hidden;
    m_twoDots = shown + shown + hidden;
    m_threeDots = shown + shown + shown;

    // The callbacks capture this, so the liveness token must end the tween with the component.
    m_cycle = engine::tween::TweenEngine::Shared()
                  .To([this] { return m_value; }, [this](float a_value) { m_value = a_value; }, 1.0f, CYCLE_SECONDS)
                  .SetEase(engine::tween::Ease::Linear)
                  .SetLoops(-1, engine::tween::LoopType::Restart)
                  .SetLiveness(GetLifetime().Token())
                  .OnUpdate([this] { ShowDots(); });
}

// The text is written only when the number of dots changes.
void DotAnimation::ShowDots() {
    if (!m_text) return;
    // Each third of the cycle shows one more dot: 0.2 gives one, 0.5 two and 0.9 three.
    const std::string& dots = m_value < 1.0f / 3.0f ? m_oneDot : m_value < 2.0f / 3.0f ? m_twoDots : m_threeDots;
    if (m_text->Text() != dots) m_text->SetText(dots);
}

} // namespace frame
