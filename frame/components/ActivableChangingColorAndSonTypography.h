#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/components/Activation.h"

namespace frame {

// A two-state toggle for a button with a caption: it colours the image on its own object and colours and
// sets the font of the first label on that object or below it, both taken when the component is created.
//
//   tab.Change(Activation::Active);   // image colour, caption colour and caption font become the active ones
//
// A part that is missing is left alone. Main thread only.
class ActivableChangingColorAndSonTypography final
    : public engine::CopyableComponent<ActivableChangingColorAndSonTypography> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ActivableChangingColorAndSonTypography;
        return engine::json::FieldList(
            Field("m_activeColor", &Self::m_activeColor), Field("m_inactiveColor", &Self::m_inactiveColor),
            Field("m_activeSonColor", &Self::m_activeSonColor), Field("m_inactiveSonColor", &Self::m_inactiveSonColor),
            Field("m_activeFont", &Self::m_activeFont), Field("m_inactiveFont", &Self::m_inactiveFont));
    }

    void Change(Activation a_activation);

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::ui::Image> m_image{};
    engine::Ref<engine::ui::Label> m_text{};
    engine::Color m_activeColor{engine::Color::White()};
    engine::Color m_inactiveColor{engine::Color::White()};
    engine::Color m_activeSonColor{engine::Color::White()};
    engine::Color m_inactiveSonColor{engine::Color::White()};
    engine::AssetRef<engine::ui::Font> m_activeFont{};
    engine::AssetRef<engine::ui::Font> m_inactiveFont{};
};

} // namespace frame
