#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "home/carousel/BGColor.h"
#include "home/carousel/ZVKHomeViewModel.h"
#include "home/items/HomeItems.h"
#include "home/items/TournamentItemHome.h"
#include "home/widgets/AvatarUIComponent.h"

namespace engine {
class Material;
}

namespace home {

class InfoDudidViewPart;

// The live home ("Home"): the tournament card, the arcade, the store and the merchandise shop as a ring
// of 3D items that the player swipes through a capture camera, the main and extra buttons acting on the
// focused item, page dots, the avatar and profile card, the pending money, settings, rankings and the AR
// switch. On first show it asks for the home state and the profile, shows the first-run introduction and,
// when the terms changed, the terms pop-up.
//
// The carousel takes swipes only while no scroll runs (0.4 s), no Dudid panel is open and the lives panel
// holds its own lock, so that a panel opened during a scroll cannot leave swipes locked after it closes.
// A view added without a model (tests that only need its type) does nothing. Main thread only.
class ZVKHomeView final : public engine::CopyableComponent<ZVKHomeView, frame::ZVKViewBase<ZVKHomeViewModel>> {
public:
    static constexpr float SCROLL_TIME{0.4f};
    static constexpr float ITEM_SPACING{1000.0f};
    static constexpr std::string_view WALL_DARK_PROPERTY{"_Color"};
    static constexpr std::string_view WALL_LIGHT_PROPERTY{"_Color2"};

    ZVKHomeView() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKHomeView;
        return engine::json::FieldList(
            Field("MyCanvas", &Self::m_myCanvas), Field("cameraPermissionTemplate", &Self::m_cameraPermissionTemplate),
            Field("GameIntroductionUIComponent", &Self::m_gameIntroductionTemplate),
            Field("PublicProfile", &Self::m_publicProfileTemplate),
            Field("InfoDudidTemplate", &Self::m_infoDudidTemplate), Field("ArcadeItem", &Self::m_arcadeItemTemplate),
            Field("TournamentItem", &Self::m_tournamentItemTemplate), Field("StoreItem", &Self::m_storeItemTemplate),
            Field("DonationsItem", &Self::m_donationsItemTemplate), Field("MerchanItem", &Self::m_merchanItemTemplate),
            Field("ItemsParent", &Self::m_itemsParent), Field("MainButton", &Self::m_mainButton),
            Field("ExtraButton", &Self::m_extraButton), Field("wallImage", &Self::m_wallImage),
            Field("groundImage", &Self::m_groundImage), Field("MoneyText", &Self::m_moneyText),
            Field("MoneyLoading", &Self::m_moneyLoading), Field("MoneyButton", &Self::m_moneyButton),
            Field("BottomDots", &Self::m_bottomDots), Field("ARButton", &Self::m_arButton),
            Field("ARSlider", &Self::m_arSlider), Field("SliderOff", &Self::m_sliderOff),
            Field("SliderOn", &Self::m_sliderOn), Field("SettingsButton", &Self::m_settingsButton),
            Field("RankingButton", &Self::m_rankingButton), Field("AvatarComponent", &Self::m_avatarComponent),
            Field("ProfileButton", &Self::m_profileButton), Field("RawImage", &Self::m_rawImage),
            Field("m_capturingCamera", &Self::m_capturingCamera), Field("m_musicSource", &Self::m_musicSource),
            Field("m_mainMusic", &Self::m_mainMusic), Field("m_notificationTemplate", &Self::m_notificationTemplate),
            Field("bgColors", &Self::m_bgColors), Field("TournamentColors", &Self::m_tournamentColors));
    }

    // The home sets no AR camera settings of its own: a config with every flag false.
    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return frame::ARViewConfig{}; }
    void BackButtonAction() override;

    // The carousel
    [[nodiscard]] std::size_t Focus() const noexcept { return m_focus; }
    [[nodiscard]] std::size_t First() const noexcept { return m_first; }
    [[nodiscard]] std::size_t Last() const noexcept { return m_last; }
    [[nodiscard]] std::size_t ItemCount() const noexcept { return m_items.size(); }
    // The item at a carousel index, or null once it is gone.
    [[nodiscard]] IViewItemMenu* Item(std::size_t a_index) const;
    [[nodiscard]] bool Interactuable() const noexcept { return m_interactuable && !m_livesPanelLock; }
    void ScrollTo(std::size_t a_target);
    // Whether a tournament runs, by the card.
    [[nodiscard]] bool CheckTimeOutGame() const;

    // The items, null before the carousel is built.
    [[nodiscard]] TournamentItemHome* TournamentItem() const { return m_tournamentItem.Get(); }
    [[nodiscard]] ArcadeItemHome* ArcadeItem() const { return m_arcadeItem.Get(); }
    [[nodiscard]] StoreItemHome* StoreItem() const { return m_storeItem.Get(); }
    [[nodiscard]] MerchanItemHome* MerchanItem() const { return m_merchanItem.Get(); }
    [[nodiscard]] DonationsItemHome* DonationsItem() const { return m_donationsItem.Get(); }
    [[nodiscard]] InfoDudidViewPart* InfoDudidView() const;

    // Items built on their own, for the screens that show them apart.
    void GenerateDonationsItem(bool a_animation);

protected:
    void OnCreate() override;
    void OnFirstRun() override;
    void ExtendedOnFrame() override;
    // The terms pop-up belongs to the home: leaving it unanswered closes it, and the next home asks again.
    void ExtendedDispose() override;

private:
    struct CarouselItem {
        engine::Ref<engine::Component> m_component;
        IViewItemMenu* m_item{};
    };

    // Building the carousel
    void InitializeItems();
    void GenerateTournamentItem(bool a_animation);
    void GenerateArcadeItem(bool a_animation);
    void GenerateStoreItem(bool a_animation);
    void GenerateMerchanItem(bool a_animation);
    template <typename TItem> TItem* Generate(engine::Ref<TItem>& a_field, const engine::TemplateRef& a_template);
    template <typename TItem> void AppendItem(TItem& a_item);
    void FrameItem(engine::SceneObject& a_object, const std::vector<frame::StoreViewerBounds*>& a_bounds);
    [[nodiscard]] static engine::Bounds CalculateAdditiveBounds(const std::vector<frame::StoreViewerBounds*>& a_bounds);
    void PlaceRing();

    // Swiping and scrolling
    void Swipe();
    void SetItemPosition(bool a_right);
    void ColorLerping();
    [[nodiscard]] float ItemX(std::size_t a_index) const;
    [[nodiscard]] std::size_t Next(std::size_t a_index) const;
    [[nodiscard]] std::size_t Previous(std::size_t a_index) const;
    void SetDotHighlight(std::size_t a_index, bool a_on);
    void ShowRankingButton(bool a_shown, bool a_animated, engine::tween::Sequence* a_sequence);
    void ApplyColors(const BGColor& a_colors);
    void TweenColors(engine::tween::Sequence& a_sequence, const BGColor& a_colors);
    [[nodiscard]] const BGColor* ColorsOf(std::size_t a_index) const;

    // Buttons
    void SetItemButtons();
    void DragLockAction();
    void ARButtonAction();
    void OnMainButton();
    void OnExtraButton();
    void OnSettings();
    void OnRanking();
    void OnDot(std::size_t a_index);
    void InteractuableHome();
    void OnStateChangeColor(int a_state);
    void OpenInfoDudid();
    void OnInfoDudidClosed();
    void SetMoreDudidData();

    // The player
    void LoadProfileData(const std::optional<backend::MyProfileDTO>& a_profile);
    void OpenPublicProfile();
    void OnNotUpToDateTermsOfService();
    void OnTermsAccepted();

    // Serialised
    engine::Ref<engine::SceneObject> m_myCanvas;
    engine::TemplateRef m_cameraPermissionTemplate;
    engine::TemplateRef m_gameIntroductionTemplate;
    engine::TemplateRef m_publicProfileTemplate;
    engine::TemplateRef m_infoDudidTemplate;
    engine::TemplateRef m_arcadeItemTemplate;
    engine::TemplateRef m_tournamentItemTemplate;
    engine::TemplateRef m_storeItemTemplate;
    engine::TemplateRef m_donationsItemTemplate;
    engine::TemplateRef m_merchanItemTemplate;
    engine::Ref<engine::SceneObject> m_itemsParent;
    engine::Ref<engine::ui::Button> m_mainButton;
    engine::Ref<engine::ui::Button> m_extraButton;
    engine::Ref<engine::ui::Image> m_wallImage;
    engine::Ref<engine::ui::Image> m_groundImage;
    engine::Ref<engine::ui::Label> m_moneyText;
    engine::Ref<engine::ui::Image> m_moneyLoading;
    engine::Ref<engine::ui::Button> m_moneyButton;
    std::vector<engine::Ref<engine::ui::Button>> m_bottomDots{};
    engine::Ref<engine::ui::Button> m_arButton;
    engine::Ref<engine::ui::Image> m_arSlider;
    std::shared_ptr<engine::Sprite> m_sliderOff{};
    std::shared_ptr<engine::Sprite> m_sliderOn{};
    engine::Ref<engine::ui::Button> m_settingsButton;
    engine::Ref<engine::ui::Button> m_rankingButton;
    engine::Ref<AvatarUIComponent> m_avatarComponent;
    engine::Ref<engine::ui::Button> m_profileButton;
    engine::Ref<engine::ui::RawImage> m_rawImage;
    engine::Ref<engine::Camera> m_capturingCamera;
    engine::Ref<engine::AudioSource> m_musicSource;
    std::shared_ptr<engine::AudioClip> m_mainMusic{};
    engine::TemplateRef m_notificationTemplate;
    std::vector<BGColor> m_bgColors{};
    std::vector<BGColor> m_tournamentColors{};

    // Built
    engine::Ref<ArcadeItemHome> m_arcadeItem;
    engine::Ref<TournamentItemHome> m_tournamentItem;
    engine::Ref<StoreItemHome> m_storeItem;
    engine::Ref<DonationsItemHome> m_donationsItem;
    engine::Ref<MerchanItemHome> m_merchanItem;
    engine::Ref<engine::SceneObject> m_infoDudidView;
    std::shared_ptr<InfoDudidViewPartModel> m_infoDudidModel{};
    engine::Ref<engine::SceneObject> m_termsPopUp;
    std::shared_ptr<engine::RenderTexture> m_renderTexture{};
    // The wall's own copy of its material, so that recolouring it changes no other screen.
    std::shared_ptr<engine::Material> m_wallMaterial{};

    // The carousel's state
    bool m_beginScroll{};
    engine::Vector3 m_initPosMouse{};
    engine::Vector3 m_currentPosMouse1{};
    engine::Vector3 m_currentPosMouse2{};
    engine::Vector3 m_endPosMouse{};
    std::size_t m_focus{};
    std::size_t m_first{};
    std::size_t m_last{};
    bool m_interactuable{true};
    // Held while the lives panel is open.
    bool m_livesPanelLock{};
    std::vector<CarouselItem> m_items{};
    std::optional<backend::MyProfileDTO> m_profile{};
};

} // namespace home
