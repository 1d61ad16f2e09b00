#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tapgame/frame/Pooling.h"

namespace arcade {

// The warning at the screen's edge that shows where an off-screen Shooter enemy is: an image, and an
// arrow beside it that points at the enemy. The Shooter's view pools copies of its template.
//
//   MeteorMarker& marker = MeteorMarker::TakeFree(m_meteoriteMarkerPool, *m_meteorMarkerBase);
//   MeteorMarkerPair pair{enemy, marker};       // held by the pair until Terminate
//
// Enabled while its object is active. Main thread only.
class MeteorMarker final : public engine::CopyableComponent<MeteorMarker> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("m_rectTransform", &MeteorMarker::m_rectTransform),
                                       Field("m_image", &MeteorMarker::m_image),
                                       Field("m_arrow", &MeteorMarker::m_arrow));
    }

    MeteorMarker() = default;
    // A copy is free, whoever held the original.
    MeteorMarker(const MeteorMarker& a_other);

    // A marker no live pair holds, or a new copy of a_base. A hidden marker may still be its pair's, so
    // hiding is no sign of being free.
    [[nodiscard]] static MeteorMarker& TakeFree(tapgame::Pooling::ComponentPool<MeteorMarker>& a_pool,
                                                const MeteorMarker& a_base);

    void Enable() { Object().SetActive(true); }
    void Disable() { Object().SetActive(false); }
    [[nodiscard]] bool IsEnabled() const { return Object().ActiveSelf(); }
    void SetColor(engine::Color a_color);

    [[nodiscard]] engine::ui::RectTransform* RectTransform() const noexcept { return m_rectTransform.Get(); }
    [[nodiscard]] engine::ui::Image* MainImage() const noexcept { return m_image.Get(); }
    [[nodiscard]] engine::ui::Image* Arrow() const noexcept { return m_arrow.Get(); }

    // Held by a pair from its making until its Terminate.
    [[nodiscard]] bool IsHeld() const noexcept { return m_held; }
    void SetHeld(bool a_held) noexcept { m_held = a_held; }

private:
    engine::Ref<engine::ui::RectTransform> m_rectTransform{};
    engine::Ref<engine::ui::Image> m_image{};
    engine::Ref<engine::ui::Image> m_arrow{};
    bool m_held{};
};

} // namespace arcade
