#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "frame/components/Activation.h"

namespace frame {

// A two-state toggle that colours the graphic on its own object, taken when the component is created.
//
//   toggle.Change(Activation::Active);   // the graphic takes m_activeColor
//   if (toggle.isActive()) …
//
// Without a graphic on its object it changes nothing and reads inactive. Main thread only.
class ActivableChangingColorResource final : public engine::CopyableComponent<ActivableChangingColorResource> {
public:
    static auto SerializedFields() {
        return engine::json::FieldList(
            engine::json::Field("m_activeColor", &ActivableChangingColorResource::m_activeColor),
            engine::json::Field("m_inactiveColor", &ActivableChangingColorResource::m_inactiveColor));
    }

    void Change(Activation a_activation);
    // True when the graphic shows the active colour.
    [[nodiscard]] bool isActive() const;

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::ui::Graphic> m_component{};
    engine::Color m_activeColor{engine::Color::White()};
    engine::Color m_inactiveColor{engine::Color::White()};
};

} // namespace frame
