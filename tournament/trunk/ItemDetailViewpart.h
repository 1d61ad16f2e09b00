#pragma once

#include <memory>
#include <string_view>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/itembackground/ItemBackground.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "tournament/trunk/ItemDetailModel.h"

namespace services {
class AssetBundleAudioClipLoader;
}

namespace tournament::TournamentViewParts {

// The large detail of a power-up or accessory of the trunk, or of a rival's accessory: name,
// description, owned amount, header and bottom pictures and an animated backdrop, with arrows that walk
// through the list and, in trunk mode, an equip or unequip button acting on the picker's slots.
//
//   auto& detail = *engine::Instantiate(*engine::Resources::Load(ItemDetailViewpart::TEMPLATE_PATH), canvas)
//                       .GetComponent<ItemDetailViewpart>();
//   detail.Construct(std::make_shared<ItemDetailModel>(assets, picker.ItemPool(), picker.Slots(), position));
//
// The exit cross, an equip or an unequip destroys it. Walking changes the focus and shows the item again;
// the arrows stop at a hidden pool entry. Main thread only.
class ItemDetailViewpart final
    : public engine::CopyableComponent<ItemDetailViewpart, frame::ZVKViewPart<ItemDetailModel>> {
public:
    static constexpr std::string_view TEMPLATE_PATH{"Presentation/Components/ItemDetailViewpart"};

    ItemDetailViewpart() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ItemDetailViewpart;
        return engine::json::FieldList(
            Field("m_backgroundAnchor", &Self::m_backgroundAnchor), Field("m_title", &Self::m_title),
            Field("m_amount", &Self::m_amount), Field("m_desc", &Self::m_desc),
            Field("m_iconSpirte", &Self::m_iconSpirte), Field("m_loadingIcon", &Self::m_loadingIcon),
            Field("m_bottomSpirte", &Self::m_bottomSpirte), Field("m_loadingBottom", &Self::m_loadingBottom),
            Field("m_prevBtnImage", &Self::m_prevBtnImage), Field("m_nextBtnImage", &Self::m_nextBtnImage),
            Field("m_equipButton", &Self::m_equipButton), Field("m_prevButton", &Self::m_prevButton),
            Field("m_nextButton", &Self::m_nextButton), Field("m_exitCrossButton", &Self::m_exitCrossButton),
            Field("m_equipSprite", &Self::m_equipSprite), Field("m_unequipSprite", &Self::m_unequipSprite),
            Field("m_equipColor", &Self::m_equipColor), Field("m_unequipColor", &Self::m_unequipColor));
    }

    void Initialize();
    void SetFront(int a_amount, int a_categoryId, int a_subcategoryId, int a_itemId);
    void CheckNavigationButtons(int a_count, bool a_trunk);
    void CheckNavigationButtonsTrunk();
    void CheckEquipButton();
    void NextDetail();
    void PrevDetail();

    // The backdrop shown now, or null.
    [[nodiscard]] frame::ItemBackground* Background() const noexcept { return m_background.Get(); }

protected:
    void OnFirstRun() override;

private:
    void ShowHeader(const std::shared_ptr<engine::Sprite>& a_header);
    void ShowBottom(const std::shared_ptr<engine::Sprite>& a_bottom);
    void ShowBackdrop(const std::shared_ptr<const engine::Template>& a_backdrop, const std::string& a_audioBundle);
    void SetEquipLook(bool a_unequip);
    void Close();

    engine::Ref<engine::SceneObject> m_backgroundAnchor;
    engine::Ref<engine::ui::Label> m_title;
    engine::Ref<engine::ui::Label> m_amount;
    engine::Ref<engine::ui::Label> m_desc;
    engine::Ref<engine::ui::Image> m_iconSpirte;
    engine::Ref<engine::SceneObject> m_loadingIcon;
    engine::Ref<engine::ui::Image> m_bottomSpirte;
    engine::Ref<engine::SceneObject> m_loadingBottom;
    engine::Ref<engine::ui::Image> m_prevBtnImage;
    engine::Ref<engine::ui::Image> m_nextBtnImage;
    engine::Ref<engine::ui::Button> m_equipButton;
    engine::Ref<engine::ui::Button> m_prevButton;
    engine::Ref<engine::ui::Button> m_nextButton;
    engine::Ref<engine::ui::Button> m_exitCrossButton;
    engine::AssetRef<engine::Sprite> m_equipSprite;
    engine::AssetRef<engine::Sprite> m_unequipSprite;
    engine::Color m_equipColor{engine::Color::White()};
    engine::Color m_unequipColor{engine::Color::White()};

    engine::Ref<frame::ItemBackground> m_background{};
    std::shared_ptr<services::AssetBundleAudioClipLoader> m_audioLoader{};
    engine::Lifetime m_lifetime;
};

} // namespace tournament::TournamentViewParts
