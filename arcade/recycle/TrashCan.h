#pragma once

#include <functional>

#include "arcade/recycle/TrashType.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace arcade {

// Whether a bin is in play or on its way out.
enum class TrashCanState : std::int32_t { Active = 0, Deactivating = 1 };

// A bin of the Recycle game in the row at the bottom of the screen: it slides to its slot, tilted while it
// moves, counts its life down on the unscaled clock in its circle, warns once at 80 % and times out at
// 100 %; it opens (highlights) under a dragged piece. Leaving, it flashes green and hops for a right drop,
// or red and shakes for a wrong one or a time-out, then runs the leaving callback.
//
//   bin.Initialize(TrashType::Glass, 10.0f, slotX, offScreenX);
//   bin.SetToDestroy(true, [this, &bin] { Remove(bin); });
//
// A leaving bin no longer moves, counts down or reacts to hovering. Main thread only.
class TrashCan final : public engine::CopyableComponent<TrashCan>,
                       public engine::ui::IPointerEnterHandler,
                       public engine::ui::IPointerExitHandler {
public:
    using Action = std::function<void(TrashCan&)>;

    static constexpr float SPEED = 2000.0f;
    static constexpr float MOVING_TILT_DEGREES = -15.0f;
    static constexpr float UPRIGHT_DEGREES_PER_SECOND = 180.0f;
    static constexpr float RUNNING_OUT = 0.8f;

    static auto SerializedFields() {
        using engine::json::Field;
        using T = TrashCan;
        return engine::json::FieldList(
            Field("m_trashcanImage", &T::m_trashcanImage), Field("m_rectTransform", &T::m_rectTransform),
            Field("m_timeCircle", &T::m_timeCircle), Field("m_timeCircleFill", &T::m_timeCircleFill),
            Field("m_highLight", &T::m_highLight), Field("m_plasticSprite", &T::m_plasticSprite),
            Field("m_bioSprite", &T::m_bioSprite), Field("m_glassSprite", &T::m_glassSprite),
            Field("m_paperSprite", &T::m_paperSprite), Field("m_plasticHighlightColor", &T::m_plasticHighlightColor),
            Field("m_bioHighlightColor", &T::m_bioHighlightColor),
            Field("m_glassHighlightColor", &T::m_glassHighlightColor),
            Field("m_paperHighlightColor", &T::m_paperHighlightColor));
    }

    TrashCan() = default;
    TrashCan(const TrashCan& a_other);

    // Actions, each replacing the one before.
    void SetOnMouseOverTrashCan(Action a_action) { m_onMouseOverTrashCan = std::move(a_action); }
    void SetOnMouseExitTrashCan(Action a_action) { m_onMouseExitTrashCan = std::move(a_action); }
    void SetOnTimeIsRunningOut(Action a_action) { m_onTimeIsRunningOut = std::move(a_action); }
    void SetOnTimeOut(Action a_action) { m_onTimeOut = std::move(a_action); }

    void Initialize(TrashType a_type, float a_duration, float a_destination, float a_origin);
    void ChangeImageToOpening();
    void ChangeImageToClosing();
    [[nodiscard]] bool IsOpened() const;
    [[nodiscard]] float PercentTimePassed() const;
    void SetToDestroy(bool a_correct, std::function<void()> a_callback);
    void SetDestination(float a_destination) noexcept { m_destination = a_destination; }

    [[nodiscard]] engine::ui::RectTransform* RectTransform() const noexcept { return m_rectTransform.Get(); }
    [[nodiscard]] TrashType Type() const noexcept { return m_type; }
    [[nodiscard]] TrashCanState State() const noexcept { return m_state; }
    [[nodiscard]] float TimeStart() const noexcept { return m_timeStart; }
    [[nodiscard]] float Duration() const noexcept { return m_duration; }
    [[nodiscard]] float Destination() const noexcept { return m_destination; }
    [[nodiscard]] bool TimeIsRunningOut() const noexcept { return m_timeIsRunningOut; }

    void OnPointerEnter(engine::ui::PointerEventData& a_data) override;
    void OnPointerExit(engine::ui::PointerEventData& a_data) override;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    [[nodiscard]] std::shared_ptr<engine::Sprite> TypeSprite() const;

    Action m_onMouseOverTrashCan{[](TrashCan&) {}};
    Action m_onMouseExitTrashCan{[](TrashCan&) {}};
    Action m_onTimeIsRunningOut{[](TrashCan&) {}};
    Action m_onTimeOut{[](TrashCan&) {}};
    engine::Ref<engine::ui::Image> m_trashcanImage{};
    engine::Ref<engine::ui::RectTransform> m_rectTransform{};
    engine::Ref<engine::ui::Image> m_timeCircle{};
    engine::Ref<engine::ui::Image> m_timeCircleFill{};
    engine::Ref<engine::ui::Image> m_highLight{};
    engine::AssetRef<engine::Sprite> m_plasticSprite{};
    engine::AssetRef<engine::Sprite> m_bioSprite{};
    engine::AssetRef<engine::Sprite> m_glassSprite{};
    engine::AssetRef<engine::Sprite> m_paperSprite{};
    engine::Color m_plasticHighlightColor{};
    engine::Color m_bioHighlightColor{};
    engine::Color m_glassHighlightColor{};
    engine::Color m_paperHighlightColor{};
    TrashType m_type{TrashType::None};
    TrashCanState m_state{TrashCanState::Active};
    float m_timeStart{};
    float m_duration{};
    float m_destination{};
    bool m_timeIsRunningOut{};
    engine::tween::Sequence m_leaving{};
    engine::Lifetime m_lifetime;
};

} // namespace arcade
