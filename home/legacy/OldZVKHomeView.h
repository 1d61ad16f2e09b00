#pragma once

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
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "frame/mvvm/ZVKViewBase.h"
#include "home/items/HomeItems.h"
#include "home/items/TournamentItemHome.h"
#include "home/legacy/LegacyHomeItems.h"
#include "home/legacy/OldZVKHomeViewModel.h"
#include "home/widgets/LuxMoneyDisplay.h"
#include "tapgame/games/ParticleFlipper.h"
#include "tapgame/pimbo/Pimbo.h"

namespace tournament {
class ZVKSelectedChestAchievedViewPart;
}

namespace home {

class AppTutorialEnviroment;
class TutorialHomeBehaviour;

// The older home: the menu items stand on a circle around the player in the AR scene and are found by
// turning the phone; the Dudid and money display, the dressed mascot that follows the player's view, the
// forest ambience, the consolation prize of a lost tournament and the first-run introduction complete it.
// No route opens it; the tutorial behaviour drives its hooks.
//
// Without the camera permission the permission panel shows, the items and the display are still placed,
// and the mascot gets no follower, since there is no camera to follow. Main thread only.
class OldZVKHomeView final : public engine::CopyableComponent<OldZVKHomeView, frame::ZVKViewBase<OldZVKHomeViewModel>> {
public:
    static constexpr float DISTANCE_TO_CAMERA{1800.0f};
    static constexpr float ANGLE{185.0f};
    static constexpr float ANGLE_BETWEEN_OBJECTS{46.25f};
    // Where each item stands, in degrees about the vertical from straight ahead.
    static constexpr float HISTORY_ANGLE{187.3125f};
    static constexpr float HISTORY_DISTANCE{DISTANCE_TO_CAMERA / 1.5f};
    static constexpr float HOUSE_ANGLE{-97.5875f};
    static constexpr float ARCADE_ANGLE{54.575f};
    static constexpr float TOURNAMENT_ANGLE{-0.0875f};
    static constexpr float PODIUM_ANGLE{93.8875f};
    static constexpr float STORE_ANGLE{-46.3375f};
    // The mascot's place and size.
    static constexpr float PIMBO_ANGLE{-181.3f};
    static constexpr float PIMBO_DISTANCE{857.1429f};
    static constexpr float PIMBO_DROP{300.0f};
    static constexpr float PIMBO_SCALE{125.0f};
    static constexpr float PIMBO_TURN_LEFT{-7.0f};
    static constexpr float PIMBO_TURN_RIGHT{10.0f};
    // The consolation prize's panel.
    static constexpr float PRIZE_LIGHT_INTENSITY{0.35f};
    // The ambience sounds every few seconds.
    static constexpr float MIN_SOUND_SECONDS{2.0f};
    static constexpr float MAX_SOUND_SECONDS{6.0f};
    // Far off the scene, so that the overlay's camera films only the tutorial.
    static constexpr engine::Vector3 TUTORIAL_POSITION{99999.0f, 0.0f, 0.0f};

    OldZVKHomeView() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = OldZVKHomeView;
        return engine::json::FieldList(
            Field("Anchor", &Self::m_anchor), Field("MyCanvas", &Self::m_myCanvas),
            Field("PimboCustom", &Self::m_pimboTemplate), Field("NoCameraPermision", &Self::m_noCameraTemplate),
            Field("GameIntroductionUIComponent", &Self::m_gameIntroductionTemplate),
            Field("SelectedChestViewPart", &Self::m_selectedChestTemplate),
            Field("InfoDudidViewPart", &Self::m_infoDudidTemplate),
            Field("LuxMoneyViewpart", &Self::m_luxMoneyTemplate), Field("PodiumItem", &Self::m_podiumTemplate),
            Field("ArcadeItem", &Self::m_arcadeTemplate), Field("TournamentItem", &Self::m_tournamentTemplate),
            Field("HouseItem", &Self::m_houseTemplate), Field("StoreItem", &Self::m_storeTemplate),
            Field("HistoryItem", &Self::m_historyTemplate), Field("m_particleFlipper", &Self::m_particleFlipper),
            Field("m_musicSource", &Self::m_musicSource), Field("m_soundSources", &Self::m_soundSources),
            Field("m_mainMusic", &Self::m_mainMusic), Field("m_forestAmbience", &Self::m_forestAmbience),
            Field("m_appTutorialEnviroment", &Self::m_tutorialTemplate),
            Field("m_tutorial3DMarker", &Self::m_tutorial3DMarker),
            Field("m_tutorial2DMarker", &Self::m_tutorial2DMarker));
    }

    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override;
    // Back on the home quits the app.
    void BackButtonAction() override;

    // What the tutorial behaviour drives.
    [[nodiscard]] home::AppTutorialEnviroment* AppTutorialEnviroment();
    [[nodiscard]] const engine::TemplateRef& Marker3D() const noexcept { return m_tutorial3DMarker; }
    [[nodiscard]] const engine::TemplateRef& Marker2D() const noexcept { return m_tutorial2DMarker; }
    [[nodiscard]] bool AbleToMoveView() const noexcept { return m_ableToMoveView; }
    void SetAbleToMoveView(bool a_able);
    void CanSwipeCamera(bool a_able) { SetAbleToMoveView(a_able); }
    [[nodiscard]] engine::Camera* Camera() const { return m_camera.Get(); }
    [[nodiscard]] ZVKLuxMoneyViewpart* LuxMoneyView() const { return m_display.View(); }
    [[nodiscard]] ArcadeItemHome* ArcadeItem() const { return m_arcadeItem.Get(); }
    [[nodiscard]] TournamentItemHome* TournamentItem() const { return m_tournamentItem.Get(); }
    [[nodiscard]] StoreItemHome* StoreItem() const { return m_storeItem.Get(); }
    [[nodiscard]] HouseItemHome* HouseItem() const { return m_houseItem.Get(); }
    [[nodiscard]] PodiumItemHome* PodiumItem() const { return m_podiumItem.Get(); }
    [[nodiscard]] HistoryItemHome* HistoryItem() const { return m_historyItem.Get(); }
    [[nodiscard]] tapgame::Pimbo* PlacedPimbo() const { return m_pimbo.Get(); }
    [[nodiscard]] InfoDudidViewPart* InfoDudidView() const { return m_display.DudidPanel(); }
    [[nodiscard]] tournament::ZVKSelectedChestAchievedViewPart* LoserPrizeNotification() const;
    [[nodiscard]] TutorialHomeBehaviour* GetTutorialHomeBehaviour() const { return m_tutorialHomeBehaviour.get(); }
    void GenerateArcadeItem(bool a_animate);
    void GenerateRankedItem(bool a_animate);
    [[nodiscard]] bool CheckTimeOutGame() const;
    // When the next ambience sound is due, on the game clock.
    [[nodiscard]] float NextSoundTime() const noexcept { return m_nextSoundTime; }

protected:
    void OnFirstRun() override;
    void ExtendedOnFrame() override;

private:
    // Placing the items
    void InitializeItems(bool a_lookAtTarget);
    template <typename TItem>
    TItem* Generate(engine::Ref<TItem>& a_field, const engine::TemplateRef& a_template, float a_angle,
                    float a_distance);
    template <typename TItem> static void BindTap(TItem& a_item, std::function<void()> a_tap);
    void GenerateHistoryItem();
    void GenerateHouseItem();
    void GeneratePodiumItem();
    void GenerateStoreItem();
    [[nodiscard]] engine::Transform* LookAtTarget() const;

    // The display and the Dudid panel
    [[nodiscard]] engine::SceneObject* Anchor() const;
    void InitializeHUD();
    void OpenInfoDudid();

    // The mascot, the prize and the ambience
    void SetPimboDress(const OldZVKHomeViewModel::Dress& a_dress);
    void ShowLoserPrize(const std::optional<backend::LoserPrizeNotificationDTO>& a_prize);
    void PlayAmbience();

    // Serialised
    engine::Ref<engine::ui::RectTransform> m_anchor;
    engine::Ref<engine::SceneObject> m_myCanvas;
    engine::TemplateRef m_pimboTemplate;
    engine::TemplateRef m_noCameraTemplate;
    engine::TemplateRef m_gameIntroductionTemplate;
    engine::TemplateRef m_selectedChestTemplate;
    engine::TemplateRef m_infoDudidTemplate;
    engine::TemplateRef m_luxMoneyTemplate;
    engine::TemplateRef m_podiumTemplate;
    engine::TemplateRef m_arcadeTemplate;
    engine::TemplateRef m_tournamentTemplate;
    engine::TemplateRef m_houseTemplate;
    engine::TemplateRef m_storeTemplate;
    engine::TemplateRef m_historyTemplate;
    engine::Ref<tapgame::ParticleFlipper> m_particleFlipper;
    engine::Ref<engine::AudioSource> m_musicSource;
    std::vector<engine::Ref<engine::AudioSource>> m_soundSources{};
    std::shared_ptr<engine::AudioClip> m_mainMusic{};
    std::vector<std::shared_ptr<engine::AudioClip>> m_forestAmbience{};
    engine::TemplateRef m_tutorialTemplate;
    engine::TemplateRef m_tutorial3DMarker;
    engine::TemplateRef m_tutorial2DMarker;

    // Built
    engine::Ref<ArcadeItemHome> m_arcadeItem;
    engine::Ref<TournamentItemHome> m_tournamentItem;
    engine::Ref<StoreItemHome> m_storeItem;
    engine::Ref<HistoryItemHome> m_historyItem;
    engine::Ref<PodiumItemHome> m_podiumItem;
    engine::Ref<HouseItemHome> m_houseItem;
    engine::Ref<tapgame::Pimbo> m_pimbo;
    std::shared_ptr<TutorialHomeBehaviour> m_tutorialHomeBehaviour{};
    engine::Ref<home::AppTutorialEnviroment> m_appTutorialEnviroment;
    bool m_ableToMoveView{};
    float m_nextSoundTime{};
    engine::Ref<engine::SceneObject> m_loserPrizeNotification;
    engine::Ref<engine::Camera> m_camera;
    LuxMoneyDisplay m_display{"OldZVKHomeView"};
};

} // namespace home
