#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/dto/player/MyProfileDTO.h"
#include "backend/dto/store/StoreItem.h"
#include "engine/core/Ref.h"
#include "frame/itembackground/ItemBackground.h"
#include "frame/mvvm/ZVKViewPartModel.h"
#include "frame/reactive/ZVKReactiveProperty.h"
#include "store/items/viewer/ColorChanger.h"

namespace engine {
class Sprite;
}

namespace services {
class IAssetBundleManager;
}

namespace store {

class StoreItemViewer;
class StoreViewModel;

namespace Store {

// The model of the store's accessory detail panel: the accessory on show with its texts and its two
// detail pictures, which follows the viewer as the player steps through the sub-category.
//
//   auto detail = std::make_shared<Store::ItemDetailModel>(model, accessory, viewer);   // the viewer follows it
//   detail->OnClickRight();             // the next accessory, in the viewer and in the panel
//
// Pictures that arrive for an accessory the panel has left are dropped. The store model and the viewer
// outlive the panel. Main thread only.
class ItemDetailModel final : public frame::ZVKViewPartModel {
public:
    // What the panel shows of one accessory; a picture is null until it has arrived.
    struct DetailStruct {
        std::shared_ptr<engine::Sprite> BottomImage{};
        std::shared_ptr<engine::Sprite> HeaderImage{};
        std::shared_ptr<engine::Sprite> CurrencyImg{};
        std::string Name{};
        std::string Description{};
        std::string Price{};
    };
    using ProfileProperty = frame::ZVKReactiveProperty<std::optional<backend::MyProfileDTO>>;
    using BackgroundProperty = frame::ZVKReactiveProperty<engine::Ref<frame::ItemBackground>>;

    static constexpr const char* HEADER_ASSET{"header"};
    static constexpr const char* BOTTOM_IMAGE_ASSET{"bottomImage"};

    ItemDetailModel(StoreViewModel& a_viewModel, std::shared_ptr<backend::StoreItemAccessory> a_accessory,
                    StoreItemViewer& a_viewer);

    // The viewer calls it whenever the accessory on show changes while the panel is open.
    void ChangeAccessory(const std::shared_ptr<backend::StoreItemAccessory>& a_accessory);
    // Steps through the sub-category; the viewer then moves the panel along.
    void OnCLickLeft();
    void OnClickRight();
    // The state button's first action, which the first drawing replaces.
    void OnClickButton() {}

    [[nodiscard]] StoreItemViewer& Viewer() const noexcept { return m_viewer; }
    [[nodiscard]] StoreViewModel& ViewModel() const noexcept { return m_viewModel; }
    [[nodiscard]] ProfileProperty& ProfileData() const noexcept { return m_profileData; }
    [[nodiscard]] BackgroundProperty& BackgroundRP() const noexcept { return m_backgroundRP; }
    [[nodiscard]] services::IAssetBundleManager& AssetBundleManager() const;
    [[nodiscard]] const std::shared_ptr<backend::StoreItemAccessory>& ActualAccessory() const noexcept {
        return m_actualAccessory;
    }
    [[nodiscard]] frame::ZVKReactiveProperty<DetailStruct>& Info() noexcept { return m_info; }
    // The viewer's colour changing, for the panel's own texts and arrows.
    [[nodiscard]] std::vector<std::shared_ptr<ColorChanger>>
    SubscribeToColorChanging(const std::vector<ColorChangerEntry>& a_entries) const;

    // Whether the accessory is owned: bought or worn.
    [[nodiscard]] static bool IsOwned(const backend::StoreItemAccessory& a_accessory);

protected:
    void UniqueDisposing() override;

private:
    StoreViewModel& m_viewModel;
    StoreItemViewer& m_viewer;
    ProfileProperty& m_profileData;
    BackgroundProperty& m_backgroundRP;
    std::weak_ptr<const void> m_viewerAlive{};
    std::shared_ptr<backend::StoreItemAccessory> m_actualAccessory{};
    frame::ZVKReactiveProperty<DetailStruct> m_info{};
};

} // namespace Store
} // namespace store
