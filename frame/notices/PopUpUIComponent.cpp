/*
 * Runs a notice as a small state machine on the game clock. Init fills in the texts, look, size
 * and first deadline; after that each frame pulls the body back, sets the alpha and changes phase
 * once the deadline is reached. The fade and the phase change share the begin and end times of the
 * current phase. Frames do nothing before Init or after the end.
 */
#include "frame/notices/PopUpUIComponent.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/ui/LayoutRebuilder.h"
#include "frame/utils/HexConverter.h"

namespace frame {
namespace {

constexpr engine::Color BOMB_TEXT_COLOUR = engine::Color32{20, 22, 29, 255}.ToColor();
constexpr int BOMB_RIGHT_PADDING{60};
// The notice's own height is its body's plus this margin.
constexpr float HEIGHT_MARGIN{60.0f};

} // namespace

void PopUpUIComponent::Init(TypeOfPopup a_type, const std::string& a_title, const std::string& a_description,
                            float a_stableTime, const std::function<void()>& /*a_onClick*/,
                            EndedFadeHandler a_onEndedFade) {
    m_title->SetText(a_title);
    engine::Log::Message(a_description + "-----------------------!!!!!!!!!!!!!!!!!!!!!!!!!!");
    if (a_description.empty())
        m_desc->Object().SetActive(false);
    else
        m_desc->SetText(a_description);

    m_onEndedFadeHandler = std::move(a_onEndedFade);
    m_stableTime = a_stableTime;
    m_state = PopupState::appearing;
    m_stateBegin = engine::Time::TimeAsDouble();
    m_stateEnd = m_stateBegin + fadeTime;
    // Transparent from the start, so the notice does not flash up before the first frame sets its
    // alpha.
    m_canvasGroup->SetAlpha(0.0f);
    ApplyLook(a_type);

    // The height read below depends on the texts and padding just set, so the layout has to be
    // rebuilt now and ApplyLook has to come before it. A body 140 high then gives a notice 200
    // high.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*m_popUpRT);
    if (auto* own = dynamic_cast<engine::ui::RectTransform*>(&Object().GetTransform()))
        own->SetSizeDelta({0.0f, m_popUpRT->GetRect().height + HEIGHT_MARGIN});
    m_popUpRT->SetLocalPosition({0.0f, -marginBox, 0.0f});
    m_initialised = true;
    m_ended = false;
}

void PopUpUIComponent::ApplyLook(TypeOfPopup a_type) {
    switch (a_type) {
    case TypeOfPopup::regular:
        m_bomb->SetActive(false);
        m_body->SetColor(HexConverter::HexToColor(REGULAR_BODY_HEX));
        m_title->SetColor(engine::Color::White());
        m_desc->SetColor(engine::Color::White());
        return;
    case TypeOfPopup::pimboBomb: {
        m_bomb->SetActive(true);
        m_body->SetColor(engine::Color::White());
        m_title->SetColor(BOMB_TEXT_COLOUR);
        m_desc->SetColor(BOMB_TEXT_COLOUR);
        // The padding is read, changed on one side and written back, which keeps the template's
        // other three sides.
        engine::ui::RectOffset padding = m_horizontalLayout->Padding();
        padding.m_right = BOMB_RIGHT_PADDING;
        m_horizontalLayout->SetPadding(padding);
        return;
    }
    }
}

void PopUpUIComponent::OnFrame() {
    if (!m_initialised || m_ended) return;
    PullBack();
    const double now = engine::Time::TimeAsDouble();
    // Fading comes before the phase change so that the last frame of a fade still sets the full
    // end value, 1 or 0; in the stable phase Fade no longer touches the alpha.
    Fade(now);
    if (now >= m_stateEnd) ChangePhase();
}

void PopUpUIComponent::PullBack() {
    if (m_holdingSlider) return;
    const engine::Vector3 position = m_popUpRT->LocalPosition();
    const engine::Vector3 rest{0.0f, -marginBox, 0.0f};
    // The step is per frame, not per second, and stops at the rest position: from y = -100 the
    // body goes to -80, -60, -40 and then -30. Only y decides whether a pull is needed.
    if (position.y != rest.y)
        m_popUpRT->SetLocalPosition(engine::Vector3::MoveTowards(position, rest, PULL_BACK_PER_FRAME));
}

void PopUpUIComponent::Fade(double a_now) {
    if (m_state == PopupState::stable) return;
    const double length = m_stateEnd - m_stateBegin;
    // With 0.1 s of a 0.25 s fade gone, t is 0.4: alpha 0.4 when appearing, 0.6 when disappearing.
    // The clamp covers a frame that comes after the deadline, and a phase without length counts as
    // finished.
    const float t = length > 0.0 ? static_cast<float>(std::clamp((a_now - m_stateBegin) / length, 0.0, 1.0)) : 1.0f;
    m_canvasGroup->SetAlpha(m_state == PopupState::appearing ? t : 1.0f - t);
}

void PopUpUIComponent::ChangePhase() {
    // The next phase begins at the old deadline, not at the current time, so late frames do not
    // lengthen the notice. Started at 10.0 with a stable time of 2, it has deadlines at 10.25,
    // 12.25 and 12.5. One call moves on by one phase only.
    m_stateBegin = m_stateEnd;
    switch (m_state) {
    case PopupState::appearing:
        m_state = PopupState::stable;
        m_stateEnd += m_stableTime;
        return;
    case PopupState::stable:
        m_state = PopupState::disappearing;
        m_stateEnd += fadeTime;
        return;
    case PopupState::disappearing:
        Disappear();
        return;
    }
}

void PopUpUIComponent::Disappear() {
    if (m_ended) return;
    // Set before the handler runs, so a handler that calls Disappear again returns at once.
    m_ended = true;
    if (m_onEndedFadeHandler) {
        // Moved out first: the handler destroys the notice that holds it.
        const EndedFadeHandler handler = std::move(m_onEndedFadeHandler);
        handler(*this);
        // The notice may be gone by now, so no member may be used after the handler.
        return;
    }
    engine::Destroy(Object());
}

} // namespace frame
