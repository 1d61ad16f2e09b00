#pragma once

#include <optional>
#include <vector>

#include "arcade/map/ArcadeMapRecords.h"
#include "arcade/map/ZVKArcadeMapModel.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "frame/mvvm/ZVKViewBase.h"

namespace frame {
class GenericAudioSources;
}

namespace home {
class AppTutorialEnviroment;
}

namespace arcade {

// The arcade map ("ArcadeMap"): the worlds of its template turned by the backend's progress into playable
// and locked levels, medals per level, counters per medal kind and a chest that opens once every level
// holds gold. A level the backend has just unlocked is revealed once per user behind a two-second block of
// the map's buttons. A playable level opens the pre-game panel, whose start launches the game; a locked
// level or the chest opens a panel of the medals still needed. Back leads home.
//
//   Navigator().ArcadeMap();        // the navigator builds the model and opens the template
//
// The profile is asked once per visit, so the progress is applied and the level handlers attached once; an
// answer beyond the template (more worlds or levels, higher numbers) applies what fits and logs the rest.
// Main thread only.
class ZVKArcadeMapView final
    : public engine::CopyableComponent<ZVKArcadeMapView, frame::ZVKViewBase<ZVKArcadeMapModel>> {
public:
    using ArcadeWorld = arcade::ArcadeWorld;
    using ArcadeLevel = arcade::ArcadeLevel;
    using CurrentMedalsTexts = arcade::CurrentMedalsTexts;

    static constexpr float REVEAL_SECONDS{2.0f};
    static constexpr const char* UNLOCK_TRIGGER{"Unlock"};
    static constexpr const char* UNLOCKED_TRIGGER{"Unlocked"};
    static constexpr const char* TUTORIAL_TEXT_KEY{"Tutorial_1_ArcadeClassic_Previous"};
    static constexpr float TUTORIAL_FADE_SECONDS{0.5f};

    // The panels, the canvas they open on and the two buttons outside the levels, set in the template.
    struct Settings {
        engine::TemplateRef InfoViewPart;
        engine::TemplateRef InfoBlockedLevelViewPart;
        engine::TemplateRef InfoBlockedUnexistentLevelViewPart;
        engine::TemplateRef InfoMiniGameViewPart;
        engine::TemplateRef InfoChestAchievedViewPart;
        // The new-level panels, by level index.
        std::vector<engine::TemplateRef> InfoLevelAchievedViewPart{};
        engine::Ref<engine::SceneObject> CanvasView;
        engine::Ref<engine::ui::Button> BackBtn;
        engine::Ref<engine::ui::Button> Info;
    };

    ZVKArcadeMapView() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKArcadeMapView;
        return engine::json::FieldList(
            Field("m_settings", &Self::m_settings), Field("worlds", &Self::worlds),
            Field("m_audioSourcesTemplate", &Self::m_audioSourcesTemplate), Field("m_mainClip", &Self::m_mainClip),
            Field("m_levelUnlockMap", &Self::m_levelUnlockMap), Field("m_levelUnlock", &Self::m_levelUnlock),
            Field("m_chestAchieved", &Self::m_chestAchieved), Field("m_tutorialTemplate", &Self::m_tutorialTemplate));
    }

    // The screen base: the connection-lost overlay never covers the map, the AR camera sleeps and the
    // device back key does nothing.
    [[nodiscard]] bool ShowLostConection() const override { return false; }
    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return std::nullopt; }
    void BackButtonAction() override {}

    // Applies the backend's progress.
    void SetArcadeMapView(const backend::MyArcadeProfileDTO& a_profile);

    // Panels, each created under the canvas
    void InfoArcadeMap();
    void InfoMiniGame(tapgame::ZVKMiniGames a_game, const ArcadeLevel& a_level);
    void InfoBlockedElement(tapgame::ZVKMiniGames a_game, int a_bronze, int a_silver, int a_gold, bool a_isTheChest);
    void InfoBlockedUnexistentLevel();
    // Blocks the buttons for two seconds, then opens the new-level panel of the index.
    void ShowNewLevelUnlocked(int a_levelIndex);
    void ShowNewChestUnlocked();
    // Runs the classic game's briefing tutorial over the overlay, which it creates on first use.
    void TutorialMiniGameView();

    // What the screen holds, for its tests
    [[nodiscard]] const std::vector<ArcadeWorld>& Worlds() const noexcept { return worlds; }
    [[nodiscard]] bool ButtonsDelay() const noexcept { return m_buttonsDelay; }

protected:
    void OnFirstRun() override;
    void ExtendedDispose() override;

private:
    void ApplyWorld(const backend::ArcadeProfileWorld& a_server, ArcadeWorld& a_map, int a_worldCount,
                    int a_lastWorldRecords);
    void ApplyNewestLevel(const backend::ArcadeProfileWorld& a_server, ArcadeWorld& a_map, int a_worldCount,
                          int a_lastWorldRecords);
    void ShowMedals(const backend::ArcadeProfileLevel& a_record, ArcadeWorld& a_map, ArcadeLevel& a_level) const;
    void ShowCountersAndChest(ArcadeWorld& a_map);
    void AttachClickHandlers();
    void OnStartGame(tapgame::ZVKMiniGames a_game) { Model().StartGame(a_game); }
    void OnInfo();
    void OnBack() { Model().ReturnHome(); }
    void PlaySound(const engine::AssetRef<engine::AudioClip>& a_clip);
    // The panel made from the template under the canvas, or null without a template.
    [[nodiscard]] engine::SceneObject* CreatePanel(const engine::TemplateRef& a_template);

    Settings m_settings{};
    std::vector<ArcadeWorld> worlds{};
    engine::TemplateRef m_audioSourcesTemplate;
    engine::AssetRef<engine::AudioClip> m_mainClip{};
    engine::AssetRef<engine::AudioClip> m_levelUnlockMap{};
    engine::AssetRef<engine::AudioClip> m_levelUnlock{};
    engine::AssetRef<engine::AudioClip> m_chestAchieved{};
    engine::TemplateRef m_tutorialTemplate;

    engine::Ref<frame::GenericAudioSources> m_audioSources;
    engine::Ref<home::AppTutorialEnviroment> m_appTutorialEnviroment;
    engine::tween::Sequence m_revealTimer{};
    bool m_buttonsDelay{};
};

} // namespace arcade

// Templates give the settings as {"InfoViewPart": template path, …, "CanvasView": path, "BackBtn": path, …}.
template <> struct engine::FieldKind<arcade::ZVKArcadeMapView::Settings> {
    static void Read(const Json& a_json, arcade::ZVKArcadeMapView::Settings& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(arcade::ZVKArcadeMapView::Settings& a_value, const CloneContext& a_context);
};
