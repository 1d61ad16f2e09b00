/*
 * Turns the strip's pages from button clicks and swipes, both of which end in OnGoLeft or
 * OnGoRight. Those two check the page limits and m_onScrolling, start the slide through Turn and
 * change the page number at once, so CurrentPage already names the target page while the strip is
 * still moving. The page count is taken once, on the first run, so children added to Content later
 * are not counted.
 */
#include "frame/components/StoryComicViewPart.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/EventTrigger.h"

namespace frame {

StoryComicViewPart::StoryComicViewPart(const StoryComicViewPart& a_other)
    : CopyableComponent(a_other), m_content(a_other.m_content), m_leftBtn(a_other.m_leftBtn),
      m_rightBtn(a_other.m_rightBtn) {}

void StoryComicViewPart::OnFirstRun() {
    m_numberOfPages = m_content ? static_cast<int>(m_content->Object().ChildCount()) : 0;
    // A drag that begins on either button switches both off until that drag ends.
    for (engine::ui::Button* button : {m_leftBtn.Get(), m_rightBtn.Get()}) {
        if (button == nullptr) continue;
        auto& trigger = button->Object().AddComponent<engine::ui::EventTrigger>();
        trigger.AddEntry(engine::ui::EventTriggerType::BeginDrag)
            .AddListener(GetLifetime(), [this](engine::ui::BaseEventData&) { SetButtonsInteractable(false); });
        trigger.AddEntry(engine::ui::EventTriggerType::EndDrag)
            .AddListener(GetLifetime(), [this](engine::ui::BaseEventData&) { SetButtonsInteractable(true); });
    }
    if (m_leftBtn) m_leftBtn->OnClick().AddListener(engine::Delegate<>::Bind<&StoryComicViewPart::OnGoLeft>(*this));
    if (m_rightBtn) m_rightBtn->OnClick().AddListener(engine::Delegate<>::Bind<&StoryComicViewPart::OnGoRight>(*this));
}

void StoryComicViewPart::SetButtonsInteractable(bool a_interactable) {
    if (m_leftBtn) m_leftBtn->SetInteractable(a_interactable);
    if (m_rightBtn) m_rightBtn->SetInteractable(a_interactable);
}

// Turning ---------------------------------------------------------------------------------------------------------

void StoryComicViewPart::OnGoLeft() {
    if (m_currentPage <= 1 || m_onScrolling) return;
    Turn(DISPLACEMENT);
    --m_currentPage;
}

void StoryComicViewPart::OnGoRight() {
    if (m_currentPage >= m_numberOfPages || m_onScrolling) return;
    Turn(-DISPLACEMENT);
    ++m_currentPage;
}

void StoryComicViewPart::Turn(float a_displacement) {
    if (!m_content) return;
    // From x 0 on page 1, OnGoRight aims at -750; OnGoLeft from there aims at 0 again. The target
    // is built on the current position, so a turn begun in the middle of another would stop
    // between pages.
    m_newPosition = m_content->AnchoredPosition().x + a_displacement;
    // Raised before the tween starts and lowered by its completion callback. That callback
    // captures this, which is why the tween carries the component's lifetime token.
    m_onScrolling = true;
    // The strip is reached through its handle: it may go before this component does.
    engine::tween::TweenEngine::Shared()
        .To([content = m_content] { return content ? content->AnchoredPosition().x : 0.0f; },
            [content = m_content](float a_x) {
                if (content) content->SetAnchoredPosition({a_x, content->AnchoredPosition().y});
            },
            m_newPosition, TURN_SECONDS)
        .SetEase(engine::tween::Ease::InOutSine)
        .SetLiveness(GetLifetime().Token())
        .OnComplete([this] { m_onScrolling = false; });
}

// Swiping ---------------------------------------------------------------------------------------------------------

void StoryComicViewPart::OnFrame() {
    FollowSwipe();
}

void StoryComicViewPart::FollowSwipe() {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    const auto projected = [camera] {
        const engine::Vector3 pointer = engine::Input::MousePosition();
        return camera->WorldToScreenPoint({pointer.x, pointer.y, 0.0f});
    };
    // An x of 0 stands for "no press stored", so a press kept from a short swipe is not
    // overwritten by the next one.
    if (engine::Input::GetMouseButtonDown(0) && m_initT.x == 0.0f) m_initT = projected();
    if (!engine::Input::GetMouseButtonUp(0)) return;
    m_endT = projected();
    // A difference of exactly 25000 already counts. A press at projected x 40000 released at 10000
    // differs by 30000 and goes right.
    if (std::fabs(m_initT.x - m_endT.x) < SWIPE_THRESHOLD) return;
    if (m_endT.x > m_initT.x)
        OnGoLeft();
    else
        OnGoRight();
    // Cleared even when the page limit or a running turn refused the swipe, so the next one starts
    // from its own press.
    m_initT = {};
}

} // namespace frame
