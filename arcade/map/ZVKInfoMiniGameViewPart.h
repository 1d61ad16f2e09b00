#pragma once

#include <vector>

#include "arcade/map/ZVKInfoMiniGameViewPartModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/mvvm/ZVKViewPart.h"

namespace arcade {

// The pre-game panel over the arcade map: the game's comic covers it until the player taps it away; then
// the title, the best and last score, the three thresholds and a circle per medal filled by how far the
// best score came from the last threshold to this one. Start hands the game back to the map; back closes
// the panel.
//
//   auto& panel = *engine::Instantiate(panelTemplate, canvas).GetComponent<ZVKInfoMiniGameViewPart>();
//   panel.Construct(std::make_shared<ZVKInfoMiniGameViewPartModel>(ZVKMiniGames::Classic, level));
//
// The panel fills itself on its first frame; the per-game lists are indexed by game number minus one.
// Main thread only.
class ZVKInfoMiniGameViewPart final
    : public engine::CopyableComponent<ZVKInfoMiniGameViewPart, frame::ZVKViewPart<ZVKInfoMiniGameViewPartModel>> {
public:
    static constexpr char SCORE_MARK{'*'};

    ZVKInfoMiniGameViewPart() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKInfoMiniGameViewPart;
        return engine::json::FieldList(
            Field("m_closeComicBtn", &Self::m_closeComicBtn), Field("m_backBtn", &Self::m_backBtn),
            Field("m_startBtn", &Self::m_startBtn), Field("m_arcadeTitle", &Self::m_arcadeTitle),
            Field("m_maxScoreText", &Self::m_maxScoreText), Field("m_scoreToBronze", &Self::m_scoreToBronze),
            Field("m_scoreToSilver", &Self::m_scoreToSilver), Field("m_scoreToOre", &Self::m_scoreToOre),
            Field("m_lastScoreText", &Self::m_lastScoreText), Field("m_bronze", &Self::m_bronze),
            Field("m_silver", &Self::m_silver), Field("m_ore", &Self::m_ore),
            Field("m_bronzeMedalSlider", &Self::m_bronzeMedalSlider),
            Field("m_silverMedalSlider", &Self::m_silverMedalSlider),
            Field("m_oreMedalSlider", &Self::m_oreMedalSlider), Field("m_content", &Self::m_content),
            Field("m_arcadeComic", &Self::m_arcadeComic), Field("m_arcadeContent", &Self::m_arcadeContent));
    }

    // The start button's action: the model raises OnStart with its game.
    void InitGame() { Model().Init(); }
    // The scores and thresholds, and the medal circles.
    void SetPlayerScoreResults();
    void StartMedalAnimation();

    // The part of the content revealed when the comic closes; null before.
    [[nodiscard]] engine::SceneObject* AnimContent() const { return m_animContent.Get(); }

protected:
    void OnFirstRun() override;

private:
    void CloseComic();
    void Back();
    // Fills the circle by how far the best score came from a_from to a_to, and shows the medal once full.
    void MedalAnimation(int a_from, int a_to, engine::ui::Image* a_circle, engine::ui::Image* a_medal) const;

    engine::Ref<engine::ui::Button> m_closeComicBtn;
    engine::Ref<engine::ui::Button> m_backBtn;
    engine::Ref<engine::ui::Button> m_startBtn;
    engine::Ref<engine::ui::Label> m_arcadeTitle;
    engine::Ref<engine::ui::Label> m_maxScoreText;
    engine::Ref<engine::ui::Label> m_scoreToBronze;
    engine::Ref<engine::ui::Label> m_scoreToSilver;
    engine::Ref<engine::ui::Label> m_scoreToOre;
    engine::Ref<engine::ui::Label> m_lastScoreText;
    engine::Ref<engine::ui::Image> m_bronze;
    engine::Ref<engine::ui::Image> m_silver;
    engine::Ref<engine::ui::Image> m_ore;
    engine::Ref<engine::ui::Image> m_bronzeMedalSlider;
    engine::Ref<engine::ui::Image> m_silverMedalSlider;
    engine::Ref<engine::ui::Image> m_oreMedalSlider;
    engine::Ref<engine::SceneObject> m_content;
    std::vector<engine::TemplateRef> m_arcadeComic{};
    std::vector<engine::TemplateRef> m_arcadeContent{};

    engine::Ref<engine::SceneObject> m_animContent;
};

} // namespace arcade
