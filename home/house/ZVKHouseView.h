#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "home/house/HouseItems.h"
#include "home/house/ZVKHouseViewModel.h"
#include "home/widgets/LuxMoneyDisplay.h"
#include "tapgame/pimbo/Pimbo.h"

namespace home {

// The mascot's house in the AR scene: the house mesh around the player, and ahead of the player's heading
// at entry the profile item, the diploma with the donated money and the wallet item; the dressed mascot
// stands behind and follows the player's heading, and the Dudid and money display sits on screen. No
// route opens it; back leads home.
//
// Without the camera permission the permission panel shows, the house is laid out from heading 0 and the
// mascot gets no follower. Main thread only.
class ZVKHouseView final : public engine::CopyableComponent<ZVKHouseView, frame::ZVKViewBase<ZVKHouseViewModel>> {
public:
    static constexpr float ITEM_DISTANCE{1000.0f};
    static constexpr float DIPLOMA_OFFSET{32.0f};
    static constexpr float WALLET_OFFSET{-32.0f};
    static constexpr float MESH_OFFSET{-107.0f};
    static constexpr float PIMBO_DISTANCE{1350.0f};
    static constexpr float PIMBO_DROP{222.0f};
    static constexpr float PIMBO_SCALE{125.0f};
    static constexpr float PIMBO_TURN_ONE{10.0f};
    static constexpr float PIMBO_TURN_TWO{-7.0f};

    ZVKHouseView() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKHouseView;
        return engine::json::FieldList(
            Field("Anchor", &Self::m_anchor), Field("ExitHouseBtn", &Self::m_exitHouseBtn),
            Field("PimboCustom", &Self::m_pimboTemplate), Field("LuxMoneyViewpart", &Self::m_luxMoneyTemplate),
            Field("InfoDudidViewPart", &Self::m_infoDudidTemplate),
            Field("NoCameraPermision", &Self::m_noCameraTemplate), Field("ProfileItemHouse", &Self::m_profileTemplate),
            Field("PowerUpsItemHouse", &Self::m_powerUpsTemplate), Field("ClosetItemHouse", &Self::m_closetTemplate),
            Field("WalletItemHouse", &Self::m_walletTemplate),
            Field("ArchievementsItemHouse", &Self::m_archievementsTemplate),
            Field("DiplomaItemHouse", &Self::m_diplomaTemplate),
            Field("InfoMoveUIComponent", &Self::m_infoMoveTemplate), Field("HouseMesh", &Self::m_houseMesh));
    }

    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override;
    void BackButtonAction() override { Model().NavigateBack(); }

    // What the screen placed.
    [[nodiscard]] ProfileItemHouse* ProfileItem() const { return m_profileItemHouse.Get(); }
    [[nodiscard]] DiplomaItemHouse* DiplomaItem() const { return m_diplomaItemHouse.Get(); }
    [[nodiscard]] WalletItemHouse* WalletItem() const { return m_walletItemHouse.Get(); }
    [[nodiscard]] tapgame::Pimbo* PlacedPimbo() const { return m_pimbo.Get(); }
    [[nodiscard]] ZVKLuxMoneyViewpart* LuxMoneyView() const { return m_display.View(); }
    [[nodiscard]] InfoDudidViewPart* InfoDudidView() const { return m_display.DudidPanel(); }

protected:
    void OnFirstRun() override;

private:
    void InitializeStates();
    template <typename TItem, typename TModel>
    TItem* PlaceItem(engine::Ref<TItem>& a_field, const engine::TemplateRef& a_template, float a_offset,
                     std::shared_ptr<TModel> a_model, void (ZVKHouseViewModel::*a_tap)());
    [[nodiscard]] engine::SceneObject* Anchor() const;
    void InitializeHUD();
    void OpenInfoDudid();
    void SetPimboDress(const ZVKHouseViewModel::Dress& a_dress);

    // Serialised
    engine::Ref<engine::ui::RectTransform> m_anchor;
    engine::Ref<engine::ui::Button> m_exitHouseBtn;
    engine::TemplateRef m_pimboTemplate;
    engine::TemplateRef m_luxMoneyTemplate;
    engine::TemplateRef m_infoDudidTemplate;
    engine::TemplateRef m_noCameraTemplate;
    engine::TemplateRef m_profileTemplate;
    engine::TemplateRef m_powerUpsTemplate;
    engine::TemplateRef m_closetTemplate;
    engine::TemplateRef m_walletTemplate;
    engine::TemplateRef m_archievementsTemplate;
    engine::TemplateRef m_diplomaTemplate;
    engine::TemplateRef m_infoMoveTemplate;
    engine::Ref<engine::Transform> m_houseMesh;

    // Built
    engine::Ref<tapgame::Pimbo> m_pimbo;
    engine::Ref<ProfileItemHouse> m_profileItemHouse;
    engine::Ref<DiplomaItemHouse> m_diplomaItemHouse;
    engine::Ref<WalletItemHouse> m_walletItemHouse;
    LuxMoneyDisplay m_display{"ZVKHouseView"};
    engine::Ref<engine::Camera> m_camera;
    // The camera's heading when the house was laid out, in degrees.
    float m_heading{};
};

} // namespace home
