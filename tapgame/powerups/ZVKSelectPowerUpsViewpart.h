#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "tapgame/powerups/ZVKSelectPowerUpsViewpartModel.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {
class Image;
}

namespace tapgame {

class ZVKItemSelectPowerUpViewPart;

// The power-up selection panel: a spinner while there is no list of owned power-ups, then the two
// counters (Frosty, sub-category 1, and Silver, sub-category 2) on new counter models.
//
//   panel.Construct(panelModel);
//   panelModel->ChangePowerUps(owned);
//
// Main thread only.
class ZVKSelectPowerUpsViewpart final
    : public engine::CopyableComponent<ZVKSelectPowerUpsViewpart, frame::ZVKViewPart<ZVKSelectPowerUpsViewpartModel>> {
public:
    static constexpr std::string_view TEMPLATE_PATH{"Presentation/Components/ZVKSelectPowerUpsViewpart"};

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKSelectPowerUpsViewpart;
        return engine::json::FieldList(Field("Frosty", &Self::m_frosty), Field("Silver", &Self::m_silver),
                                       Field("spinner", &Self::m_spinner), Field("content", &Self::m_content));
    }

    [[nodiscard]] ZVKItemSelectPowerUpViewPart* Frosty() const noexcept { return m_frosty.Get(); }
    [[nodiscard]] ZVKItemSelectPowerUpViewPart* Silver() const noexcept { return m_silver.Get(); }

protected:
    void OnConstruct() override;

private:
    void OnPowerUps(const ZVKSelectPowerUpsViewpartModel::PowerUpList& a_powerUps);

    engine::Ref<ZVKItemSelectPowerUpViewPart> m_frosty{};
    engine::Ref<ZVKItemSelectPowerUpViewPart> m_silver{};
    engine::Ref<engine::ui::Image> m_spinner{};
    engine::Ref<engine::SceneObject> m_content{};
};

} // namespace tapgame
