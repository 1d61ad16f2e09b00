#pragma once

#include <optional>
#include <string_view>

#include "backend/dto/player/MyProfileDTO.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/json/FieldList.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/itembackground/ItemBackground.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "store/items/detail/ItemDetailModel.h"
#include "store/widgets/ButtonPairs.h"

namespace store::Store {

// The store's accessory detail panel: the accessory's header and bottom pictures, name, description and
// price over a copy of its animated backdrop, arrows that step through the sub-category together with the
// viewer, and a state button: buy, locked with its notice, or in possession.
//
//   auto& panel = *engine::Instantiate(detailTemplate, &canvasScaler).GetComponent<Store::ItemDetail>();
//   panel.Construct(std::make_shared<Store::ItemDetailModel>(model, accessory, viewer));
//
// It wires itself when it first runs and lives until its exit button is pressed or a purchase starts
// from it; both destroy it, which unregisters its colours and lets the viewer go. Main thread only.
class ItemDetail final : public engine::CopyableComponent<ItemDetail, frame::ZVKViewPart<ItemDetailModel>> {
public:
    // How long the pictures may take before their spinner shows.
    static constexpr float PICTURE_SPINNER_DELAY{0.1f};

    ItemDetail() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ItemDetail;
        return engine::json::FieldList(
            Field("m_bottomImage", &Self::m_bottomImage), Field("m_headerImage", &Self::m_headerImage),
            Field("m_currencyImg", &Self::m_currencyImg), Field("m_name", &Self::m_name),
            Field("m_description", &Self::m_description), Field("m_price", &Self::m_price),
            Field("m_button", &Self::m_button), Field("m_left", &Self::m_left), Field("m_right", &Self::m_right),
            Field("m_exitButton", &Self::m_exitButton), Field("m_backgroundAnchor", &Self::m_backgroundAnchor),
            Field("m_imageSpinner", &Self::m_imageSpinner), Field("m_buttonSpinner", &Self::m_buttonSpinner));
    }

protected:
    void OnFirstRun() override;
    void UniqueDisposing() override;

private:
    void OnChangeItem(const ItemDetailModel::DetailStruct& a_record);
    void OnBackground(const engine::Ref<frame::ItemBackground>& a_background);
    void OnChangeProfileData(const std::optional<backend::MyProfileDTO>& a_profile);
    void DrawStateButton();
    void ShowPictures(bool a_shown);
    void Close();
    void Buy();

    engine::Ref<engine::ui::Image> m_bottomImage;
    engine::Ref<engine::ui::Image> m_headerImage;
    engine::Ref<engine::ui::Image> m_currencyImg;
    engine::Ref<engine::ui::Label> m_name;
    engine::Ref<engine::ui::Label> m_description;
    engine::Ref<engine::ui::Label> m_price;
    ButtonPairImageText m_button;
    ButtonPairImage m_left;
    ButtonPairImage m_right;
    engine::Ref<engine::ui::Button> m_exitButton;
    engine::Ref<engine::SceneObject> m_backgroundAnchor;
    engine::Ref<engine::SceneObject> m_imageSpinner;
    engine::Ref<engine::SceneObject> m_buttonSpinner;

    engine::Ref<frame::ItemBackground> m_background{};
    engine::tween::Sequence m_loadingImageSeq{};
};

} // namespace store::Store
