#pragma once
// A scroll view: content larger than its viewport, moved by drags and scrolls, with elastic or clamped
// edges, inertia after a fling, optional scrollbars, and its position as 0..1 per axis.
//
//   ScrollRect& list = listObject.AddComponent<ScrollRect>();
//   list.SetContent(&contentRect);  list.SetViewport(&viewportRect);  list.SetHorizontal(false);
//   list.SetVerticalNormalizedPosition(1.0f);             // scrolled to the top
//
// Positions compare the content's bounds with the viewport's in the viewport's space: 0 shows the
// content's left (bottom) edge, 1 its right (top) edge; content smaller than the viewport reads 0 or 1
// by which side sticks out. Dragging moves the content with the pointer (rubber-banded past the edges
// when elastic); after the frame's after-frame steps it springs back (elastic, by SmoothDamp over the
// elasticity), is held inside (clamped) or coasts on its velocity, decelerating by the deceleration
// rate per second, all on the unscaled clock. OnValueChanged carries the normalised position whenever
// the content or the bounds moved. Main thread only.

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;
class Scrollbar;

class ScrollRect : public CopyableComponent<ScrollRect, UiBehaviour>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& a_other);

    // Parts.
    [[nodiscard]] RectTransform* Content() const noexcept { return m_content.Get(); }
    void SetContent(RectTransform* a_content) { m_content = a_content; }
    // The viewport, or the scroll view's own rectangle when none is set.
    [[nodiscard]] RectTransform* Viewport() const noexcept { return m_viewport.Get(); }
    void SetViewport(RectTransform* a_viewport) { m_viewport = a_viewport; }
    [[nodiscard]] Scrollbar* HorizontalScrollbar() const noexcept { return m_horizontalScrollbar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* a_scrollbar);
    [[nodiscard]] Scrollbar* VerticalScrollbar() const noexcept { return m_verticalScrollbar.Get(); }
    void SetVerticalScrollbar(Scrollbar* a_scrollbar);

    // Movement settings.
    [[nodiscard]] bool Horizontal() const noexcept { return m_horizontal; }
    void SetHorizontal(bool a_horizontal) { m_horizontal = a_horizontal; }
    [[nodiscard]] bool Vertical() const noexcept { return m_vertical; }
    void SetVertical(bool a_vertical) { m_vertical = a_vertical; }
    [[nodiscard]] MovementType GetMovementType() const noexcept { return m_movementType; }
    void SetMovementType(MovementType a_type) { m_movementType = a_type; }
    [[nodiscard]] float Elasticity() const noexcept { return m_elasticity; }
    void SetElasticity(float a_seconds) { m_elasticity = a_seconds; }
    [[nodiscard]] bool Inertia() const noexcept { return m_inertia; }
    void SetInertia(bool a_inertia) { m_inertia = a_inertia; }
    // The share of velocity kept after one second.
    [[nodiscard]] float DecelerationRate() const noexcept { return m_decelerationRate; }
    void SetDecelerationRate(float a_rate) { m_decelerationRate = a_rate; }
    [[nodiscard]] float ScrollSensitivity() const noexcept { return m_scrollSensitivity; }
    void SetScrollSensitivity(float a_sensitivity) { m_scrollSensitivity = a_sensitivity; }

    // State.
    [[nodiscard]] Vector2 Velocity() const noexcept { return m_velocity; }
    void SetVelocity(Vector2 a_velocity) { m_velocity = a_velocity; }
    void StopMovement() { m_velocity = Vector2::Zero(); }
    [[nodiscard]] bool IsDragging() const noexcept { return m_dragging; }
    [[nodiscard]] Vector2 NormalizedPosition() const {
        return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 a_position);
    [[nodiscard]] float HorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
    void SetHorizontalNormalizedPosition(float a_position) { SetNormalizedOnAxis(a_position, 0); }
    [[nodiscard]] float VerticalNormalizedPosition() const { return NormalizedOnAxis(1); }
    void SetVerticalNormalizedPosition(float a_position) { SetNormalizedOnAxis(a_position, 1); }
    [[nodiscard]] UiEvent<Vector2>& OnValueChanged() noexcept { return m_onValueChanged; }

    // Handlers.
    void OnInitializePotentialDrag(PointerEventData& a_data) override;
    void OnBeginDrag(PointerEventData& a_data) override;
    void OnDrag(PointerEventData& a_data) override;
    void OnEndDrag(PointerEventData& a_data) override;
    void OnScroll(PointerEventData& a_data) override;

    static auto SerializedFields() {
        return json::FieldList(
            json::Field("m_content", &ScrollRect::m_content), json::Field("m_viewport", &ScrollRect::m_viewport),
            json::Field("m_horizontalScrollbar", &ScrollRect::m_horizontalScrollbar),
            json::Field("m_verticalScrollbar", &ScrollRect::m_verticalScrollbar),
            json::Field("m_horizontal", &ScrollRect::m_horizontal), json::Field("m_vertical", &ScrollRect::m_vertical),
            json::Field("m_movementType", &ScrollRect::m_movementType),
            json::Field("m_elasticity", &ScrollRect::m_elasticity), json::Field("m_inertia", &ScrollRect::m_inertia),
            json::Field("m_decelerationRate", &ScrollRect::m_decelerationRate),
            json::Field("m_scrollSensitivity", &ScrollRect::m_scrollSensitivity));
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;
    void RemapReferences(const CloneContext& a_context) override;

private:
    struct Bounds {
        Rect m_view{};
        Rect m_content{};
    };

    [[nodiscard]] const RectTransform& ViewRect() const;
    [[nodiscard]] Bounds CurrentBounds() const;
    [[nodiscard]] Vector2 CalculateOffset(const Bounds& a_bounds, Vector2 a_delta) const;
    [[nodiscard]] float NormalizedOnAxis(int a_axis) const;
    void SetNormalizedOnAxis(float a_position, int a_axis);
    void SetContentAnchoredPosition(Vector2 a_position);
    void UpdateScrollbars(const Bounds& a_bounds, Vector2 a_offset);
    void AddScrollbarListeners();
    void RemoveScrollbarListeners();
    void EnsureLayoutHasRebuilt() const;
    [[nodiscard]] float UnscaledDeltaTime() const;

    Ref<RectTransform> m_content{};
    Ref<RectTransform> m_viewport{};
    Ref<Scrollbar> m_horizontalScrollbar{};
    Ref<Scrollbar> m_verticalScrollbar{};
    bool m_horizontal{true};
    bool m_vertical{true};
    MovementType m_movementType{MovementType::Elastic};
    float m_elasticity{0.1f};
    bool m_inertia{true};
    float m_decelerationRate{0.135f};
    float m_scrollSensitivity{1.0f};

    Vector2 m_velocity{};
    bool m_dragging{};
    bool m_scrolling{};
    Vector2 m_pointerStartLocalCursor{};
    Vector2 m_contentStartPosition{};
    Vector2 m_prevPosition{};
    Bounds m_prevBounds{};
    UiEvent<Vector2> m_onValueChanged{};
};

} // namespace engine::ui

// The names templates give these values by.
template <> struct engine::EnumNames<engine::ui::ScrollRect::MovementType> {
    static constexpr std::array<std::pair<std::string_view, engine::ui::ScrollRect::MovementType>, 3> VALUES{
        {{"Unrestricted", engine::ui::ScrollRect::MovementType::Unrestricted},
         {"Elastic", engine::ui::ScrollRect::MovementType::Elastic},
         {"Clamped", engine::ui::ScrollRect::MovementType::Clamped}}};
};
