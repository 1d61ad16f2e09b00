/*
 * Moves a content rectangle inside a view rectangle and reports where it stands. The drag and
 * scroll handlers set the content's anchored position straight away; OnAfterFrame then springs,
 * coasts or clamps it, and during a drag derives the fling velocity from the distance moved since
 * the last recorded position. Both paths measure with CurrentBounds and correct with
 * CalculateOffset, in the view's local space. When the outcome differs from the recorded one, the
 * scrollbars are updated first and the listeners told after. Scrollbars feed back through
 * SetNormalizedOnAxis, whose small tolerance ends that loop.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneContext.h"
#include "engine/core/Delegate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

// Content pulled past an edge by a_overStretching moves less and less the further it goes.
[[nodiscard]] float RubberDelta(float a_overStretching, float a_viewSize) {
    // The result nears a_viewSize but never reaches it: in a 400 wide view a pull of 100 shows as
    // about 48. The sign of the pull is kept.
    return (1.0f - 1.0f / (std::fabs(a_overStretching) * 0.55f / a_viewSize + 1.0f)) * a_viewSize *
           Mathf::Sign(a_overStretching);
}

[[nodiscard]] bool IsLeft(const PointerEventData& a_data) {
    return a_data.m_button == PointerButton::Left;
}

} // namespace

// Copies references and settings only; velocity, drag state, recorded bounds and the listeners of
// m_onValueChanged start fresh. A new setting must be added here by hand, or copies get its
// default.
ScrollRect::ScrollRect(const ScrollRect& a_other)
    : CopyableComponent(a_other), m_content(a_other.m_content), m_viewport(a_other.m_viewport),
      m_horizontalScrollbar(a_other.m_horizontalScrollbar), m_verticalScrollbar(a_other.m_verticalScrollbar),
      m_horizontal(a_other.m_horizontal), m_vertical(a_other.m_vertical), m_movementType(a_other.m_movementType),
      m_elasticity(a_other.m_elasticity), m_inertia(a_other.m_inertia), m_decelerationRate(a_other.m_decelerationRate),
      m_scrollSensitivity(a_other.m_scrollSensitivity) {}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* a_scrollbar) {
    // Must come before the reference changes, since removal finds the bar through it; otherwise
    // the old bar would go on moving this view. Both bars are unhooked and both hooked again, so
    // the other one is not registered twice.
    RemoveScrollbarListeners();
    m_horizontalScrollbar = a_scrollbar;
    // While inactive nothing is hooked up; OnEnable does it later.
    if (IsActive()) AddScrollbarListeners();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* a_scrollbar) {
    RemoveScrollbarListeners();
    m_verticalScrollbar = a_scrollbar;
    if (IsActive()) AddScrollbarListeners();
}

void ScrollRect::SetNormalizedPosition(Vector2 a_position) {
    SetNormalizedOnAxis(a_position.x, 0);
    SetNormalizedOnAxis(a_position.y, 1);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& a_data) {
    // Stops coasting content before any drag has begun.
    if (IsLeft(a_data)) m_velocity = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& a_data) {
    if (!IsLeft(a_data) || !IsActive() || m_content == nullptr) return;
    // The start cursor and start position stay fixed for the whole drag, and OnDrag works from
    // them, so rounding does not build up from event to event.
    m_pointerStartLocalCursor = RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), a_data.m_position)
                                    .value_or(Vector2::Zero());
    m_contentStartPosition = m_content->AnchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& a_data) {
    if (!m_dragging || !IsLeft(a_data) || !IsActive() || m_content == nullptr) return;
    const std::optional<Vector2> cursor =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), a_data.m_position);
    // Without a point on the view's plane the content stays where the last event put it.
    if (!cursor) return;
    const Bounds bounds = CurrentBounds();
    Vector2 position = m_contentStartPosition + (*cursor - m_pointerStartLocalCursor);
    // The bounds were measured with the content where it is now, so the delta is the move from
    // there, not from the start of the drag.
    const Vector2 offset = CalculateOffset(bounds, position - m_content->AnchoredPosition());
    // This puts the content exactly on the edge; the elastic case then lets part of the pull back
    // out. With a 400 wide view and content dragged 100 past its left edge, offset.x is -100,
    // position.x drops from 100 to 0, and subtracting about -48 leaves it at 48.
    position += offset;
    if (m_movementType == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, bounds.m_view.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, bounds.m_view.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& a_data) {
    // The velocity is kept, so the content flies on from OnAfterFrame.
    if (IsLeft(a_data)) m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& a_data) {
    if (!IsActive() || m_content == nullptr) return;
    EnsureLayoutHasRebuilt();
    Vector2 delta = a_data.m_scrollDelta;
    // Scroll wheels count downwards; a view that moves on one axis takes the stronger of the two.
    delta.y *= -1.0f;
    if (m_vertical && !m_horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (m_horizontal && !m_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    // Softens the spring in the next OnAfterFrame, which clears the flag again.
    if (a_data.IsScrolling()) m_scrolling = true;
    Vector2 position = m_content->AnchoredPosition() + delta * m_scrollSensitivity;
    // Only the clamped type is corrected here; elastic content may overshoot and is sprung back
    // after the frame.
    if (m_movementType == MovementType::Clamped)
        position += CalculateOffset(CurrentBounds(), position - m_content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEnable() {
    AddScrollbarListeners();
}

void ScrollRect::OnDisable() {
    RemoveScrollbarListeners();
    m_dragging = false;
    m_scrolling = false;
    m_velocity = Vector2::Zero();
}

void ScrollRect::OnAfterFrame() {
    RectTransform* content = m_content.Get();
    if (content == nullptr) return;
    EnsureLayoutHasRebuilt();
    const Bounds bounds = CurrentBounds();
    const float deltaTime = UnscaledDeltaTime();
    // With no delta this is how far the content is out of bounds right now, zero when inside.
    Vector2 offset = CalculateOffset(bounds, Vector2::Zero());
    // A zero delta time skips all movement, and with it the division below, but changes of bounds
    // are still reported.
    if (deltaTime > 0.0f) {
        const Vector2 anchored = content->AnchoredPosition();
        if (!m_dragging && (offset != Vector2::Zero() || m_velocity != Vector2::Zero())) {
            Vector2 position = anchored;
            for (int axis = 0; axis < 2; ++axis) {
                if (m_movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                    // Out of bounds: spring back, three times slower while a scroll wheel pushes.
                    float speed = m_velocity[axis];
                    const float smoothTime = m_scrolling ? m_elasticity * 3.0f : m_elasticity;
                    position[axis] = Mathf::SmoothDamp(anchored[axis], anchored[axis] + offset[axis], speed, smoothTime,
                                                       Mathf::Infinity, deltaTime);
                    // Below one unit per second the speed drops to zero, so the movement comes to
                    // rest instead of creeping on.
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                    m_velocity[axis] = speed;
                } else if (m_inertia) {
                    // The power makes the slowdown independent of the frame rate: at a rate of
                    // 0.135, a speed of 1000 is about 367 after half a second, however many frames
                    // that took.
                    m_velocity[axis] *= std::pow(m_decelerationRate, deltaTime);
                    if (std::fabs(m_velocity[axis]) < 1.0f) m_velocity[axis] = 0.0f;
                    position[axis] += m_velocity[axis] * deltaTime;
                } else {
                    m_velocity[axis] = 0.0f;
                }
            }
            if (m_movementType == MovementType::Clamped) {
                // Measured again for the new position; this value also goes on to the scrollbars
                // below.
                offset = CalculateOffset(bounds, position - anchored);
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (m_dragging && m_inertia) {
            // Taken from the content's real movement, so rubber-banding is included. It needs
            // m_prevPosition from before this frame's update further down. The blend evens out
            // jerky input: at a delta time of 0.02 the velocity goes a fifth of the way to the new
            // one.
            const Vector2 newVelocity = (content->AnchoredPosition() - m_prevPosition) / deltaTime;
            m_velocity = Vector2::Lerp(m_velocity, newVelocity, deltaTime * 10.0f);
        }
    }
    // Measured afresh, because the content may have moved since the first measurement.
    const Bounds moved = CurrentBounds();
    const Vector2 position = content->AnchoredPosition();
    if (moved.m_view != m_prevBounds.m_view || moved.m_content != m_prevBounds.m_content ||
        !(position == m_prevPosition)) {
        UpdateScrollbars(moved, offset);
        m_onValueChanged.Invoke(NormalizedPosition());
        // Stores the position read before the listeners ran, so a move made by a listener counts
        // as a change next frame.
        m_prevPosition = position;
        m_prevBounds = moved;
    }
    m_scrolling = false;
}

void ScrollRect::RemapReferences(const CloneContext& a_context) {
    // The copy constructor took these from the source object. A new reference field needs a line
    // here too.
    a_context.Remap(m_content);
    a_context.Remap(m_viewport);
    a_context.Remap(m_horizontalScrollbar);
    a_context.Remap(m_verticalScrollbar);
}

const RectTransform& ScrollRect::ViewRect() const {
    if (const RectTransform* viewport = m_viewport.Get()) return *viewport;
    // Without a viewport the object must have a RectTransform of its own.
    return *GetRectTransform();
}

ScrollRect::Bounds ScrollRect::CurrentBounds() const {
    Bounds bounds;
    const RectTransform& view = ViewRect();
    bounds.m_view = view.GetRect();
    const RectTransform* content = m_content.Get();
    if (content == nullptr) return bounds;
    // Going through world corners takes in the content's scale and rotation; a rotated content
    // counts as its enclosing upright box.
    const Matrix4x4 toView = view.WorldToLocalMatrix();
    Vector2 low{Mathf::Infinity, Mathf::Infinity};
    Vector2 high{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    for (const Vector3& corner : content->GetWorldCorners()) {
        const Vector3 local = toView.MultiplyPoint3x4(corner);
        low = Vector2::Min(low, {local.x, local.y});
        high = Vector2::Max(high, {local.x, local.y});
    }
    Vector2 size = high - low;
    Vector2 centre = (low + high) * 0.5f;
    // Content smaller than the view counts as filling it, grown around the content's pivot.
    const Vector2 excess = bounds.m_view.Size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] <= 0.0f) continue;
        // Keeps the pivot's side in place: content 0..300 in a 400 wide view becomes 0..400 with
        // pivot 0, and -100..300 with pivot 1.
        centre[axis] -= excess[axis] * (content->Pivot()[axis] - 0.5f);
        size[axis] = bounds.m_view.Size()[axis];
    }
    bounds.m_content = Rect{centre - size * 0.5f, size};
    return bounds;
}

// Returns the shift that brings the content back to the edge once it has moved by a_delta. For a
// view 0..400 and content 0..1000 moved by -650, the right edge lands at 350 and the offset is 50.
// An axis that is switched off gives 0, and the 0.001 margins keep rounding errors from counting
// as overshoot.
Vector2 ScrollRect::CalculateOffset(const Bounds& a_bounds, Vector2 a_delta) const {
    Vector2 offset = Vector2::Zero();
    if (m_movementType == MovementType::Unrestricted) return offset;
    const Vector2 low = a_bounds.m_content.Min() + a_delta;
    const Vector2 high = a_bounds.m_content.Max() + a_delta;
    if (m_horizontal) {
        const float maxOffset = a_bounds.m_view.XMax() - high.x;
        const float minOffset = a_bounds.m_view.XMin() - low.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (m_vertical) {
        const float maxOffset = a_bounds.m_view.YMax() - high.y;
        const float minOffset = a_bounds.m_view.YMin() - low.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

float ScrollRect::NormalizedOnAxis(int a_axis) const {
    const Bounds bounds = CurrentBounds();
    const float contentSize = bounds.m_content.Size()[a_axis];
    const float viewSize = bounds.m_view.Size()[a_axis];
    const float viewMin = bounds.m_view.Min()[a_axis];
    const float contentMin = bounds.m_content.Min()[a_axis];
    // Nothing is hidden, so there is no range to divide by.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
        return viewMin > contentMin ? 1.0f : 0.0f;
    // View 0..400 and content -150..850 give 150 / 600 = 0.25.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

// The inverse of NormalizedOnAxis: 0.25 with 600 hidden puts the content's low edge 150 below the
// view's. The position is not clamped, and the axis moves even when dragging along it is switched
// off.
void ScrollRect::SetNormalizedOnAxis(float a_position, int a_axis) {
    RectTransform* content = m_content.Get();
    if (content == nullptr) return;
    EnsureLayoutHasRebuilt();
    const Bounds bounds = CurrentBounds();
    const float hidden = bounds.m_content.Size()[a_axis] - bounds.m_view.Size()[a_axis];
    const float wantedMin = bounds.m_view.Min()[a_axis] - a_position * hidden;
    Vector3 local = content->LocalPosition();
    const float wanted = local[a_axis] + wantedMin - bounds.m_content.Min()[a_axis];
    // UpdateScrollbars sets a bar, whose event calls back here with the position just read.
    // Returning early ends that loop and spares the velocity, which would otherwise be zeroed
    // while coasting.
    if (std::fabs(local[a_axis] - wanted) <= 0.01f) return;
    local[a_axis] = wanted;
    content->SetLocalPosition(local);
    m_velocity[a_axis] = 0.0f;
}

// Needs a content; the callers check for it. A switched-off axis keeps its present coordinate.
void ScrollRect::SetContentAnchoredPosition(Vector2 a_position) {
    RectTransform& content = *m_content;
    const Vector2 anchored = content.AnchoredPosition();
    if (!m_horizontal) a_position.x = anchored.x;
    if (!m_vertical) a_position.y = anchored.y;
    if (!(a_position == anchored)) content.SetAnchoredPosition(a_position);
}

void ScrollRect::UpdateScrollbars(const Bounds& a_bounds, Vector2 a_offset) {
    const auto update = [&](Scrollbar* a_scrollbar, int a_axis) {
        if (a_scrollbar == nullptr) return;
        const float contentSize = a_bounds.m_content.Size()[a_axis];
        const float viewSize = a_bounds.m_view.Size()[a_axis];
        // The handle shrinks while the content is past an edge: a view of 400 over content of 1000
        // gives 0.4, and 0.3 when 100 out.
        a_scrollbar->SetSize(contentSize > 0.0f ? Mathf::Clamp01((viewSize - std::fabs(a_offset[a_axis])) / contentSize)
                                                : 1.0f);
        a_scrollbar->SetValue(NormalizedOnAxis(a_axis));
    };
    update(m_horizontalScrollbar.Get(), 0);
    update(m_verticalScrollbar.Get(), 1);
}

void ScrollRect::AddScrollbarListeners() {
    if (Scrollbar* bar = m_horizontalScrollbar.Get())
        bar->OnValueChanged().AddListener(Delegate<float>::Bind<&ScrollRect::SetHorizontalNormalizedPosition>(*this));
    if (Scrollbar* bar = m_verticalScrollbar.Get())
        bar->OnValueChanged().AddListener(Delegate<float>::Bind<&ScrollRect::SetVerticalNormalizedPosition>(*this));
}

void ScrollRect::RemoveScrollbarListeners() {
    if (Scrollbar* bar = m_horizontalScrollbar.Get())
        bar->OnValueChanged().RemoveListener(
            Delegate<float>::Bind<&ScrollRect::SetHorizontalNormalizedPosition>(*this));
    if (Scrollbar* bar = m_verticalScrollbar.Get())
        bar->OnValueChanged().RemoveListener(Delegate<float>::Bind<&ScrollRect::SetVerticalNormalizedPosition>(*this));
}

void ScrollRect::EnsureLayoutHasRebuilt() const {
    // Pending layout changes must be applied before bounds are measured, but a call from within a
    // rebuild must not start another.
    if (LayoutRebuilder::IsRebuilding()) return;
    if (UiSystem* system = UiSystem::Of(Object())) system->UpdateCanvases();
}

float ScrollRect::UnscaledDeltaTime() const {
    const Scene* scene = Object().GetScene();
    // Without a scene the time is 0, which makes OnAfterFrame skip movement.
    return scene != nullptr ? static_cast<float>(scene->GetRuntime().GetClock().UnscaledDeltaTime()) : 0.0f;
}

} // namespace engine::ui
