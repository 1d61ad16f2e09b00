#pragma once

#include <optional>
#include <string>
#include <vector>

#include "arcade/map/ZVKInfoMiniGameEndModel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/mvvm/ZVKViewBase.h"

namespace home {
class AppTutorialEnviroment;
}

namespace arcade {

// The arcade result screen ("InfoMinigameEnd"): every arcade game ends here. It reports the game, then
// counts the best and the last score up, shows the Dudid won, fills the three medal circles from the old
// best to the new one and, when the game won a better medal than any before, pops up that medal. Back
// leads to the map; play again opens the same game.
//
//   Navigator().MinigameEnd(1, ZVKMiniGames::Classic, 120);    // the navigator builds the model and the screen
//
// Until the answer the screen shows its template; both buttons work from the start. Main thread only.
class ZVKInfoMiniGameEndView final
    : public engine::CopyableComponent<ZVKInfoMiniGameEndView, frame::ZVKViewBase<ZVKInfoMiniGameEndModel>> {
public:
    static constexpr float COUNT_SECONDS{2.5f};
    static constexpr float GROW_SECONDS{0.5f};
    static constexpr float PUNCH_SECONDS{0.2f};
    static constexpr float PUNCH{0.1f};
    static constexpr int PUNCH_VIBRATO{2};
    static constexpr float FILL_SECONDS{0.5f};
    static constexpr float MEDAL_PUNCH{0.3f};
    static constexpr float MEDAL_PUNCH_SECONDS{0.5f};
    static constexpr int MEDAL_PUNCH_VIBRATO{10};
    static constexpr const char* TUTORIAL_TEXT_KEY{"Tutorial_MedailsExplain"};
    static constexpr float TUTORIAL_FADE_SECONDS{0.5f};

    ZVKInfoMiniGameEndView() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKInfoMiniGameEndView;
        return engine::json::FieldList(
            Field("m_canvas", &Self::m_canvas), Field("m_infoMedalAchieved", &Self::m_infoMedalAchieved),
            Field("m_tutorialTemplate", &Self::m_tutorialTemplate),
            Field("m_backToArcadeMapBtn", &Self::m_backToArcadeMapBtn),
            Field("m_resetMiniGameBtn", &Self::m_resetMiniGameBtn), Field("m_arcadeTitle", &Self::m_arcadeTitle),
            Field("m_maxScoreText", &Self::m_maxScoreText), Field("m_scoreToBronze", &Self::m_scoreToBronze),
            Field("m_scoreToSilver", &Self::m_scoreToSilver), Field("m_scoreToOre", &Self::m_scoreToOre),
            Field("m_lastScoreText", &Self::m_lastScoreText), Field("m_prizeCountText", &Self::m_prizeCountText),
            Field("m_bronze", &Self::m_bronze), Field("m_silver", &Self::m_silver), Field("m_ore", &Self::m_ore),
            Field("m_bronzeMedalSlider", &Self::m_bronzeMedalSlider),
            Field("m_silverMedalSlider", &Self::m_silverMedalSlider),
            Field("m_oreMedalSlider", &Self::m_oreMedalSlider), Field("m_audioSource", &Self::m_audioSource),
            Field("m_medalClip", &Self::m_medalClip), Field("m_arcadeEndContent", &Self::m_arcadeEndContent));
    }

    // The screen base: the AR camera sleeps and the device back key does nothing; the connection-lost
    // overlay may cover the screen.
    [[nodiscard]] std::optional<frame::ARViewConfig> ARView() const override { return std::nullopt; }
    void BackButtonAction() override {}

    // Applying the answer
    void SetEndGameView(const backend::ArcadeLevelCompletedDTO& a_answer);
    void StartTextsAnimation(int a_oldMaxScore, int a_newMaxScore);
    void StartMedalAnimation(int a_toBronze, int a_toSilver, int a_toGold, int a_best, int a_oldBest);
    void ShowMedalAchieved();

    // The buttons' actions.
    void GoArcadeMap() { Model().GoArcadeMap(); }
    void ResetMiniGame() { Model().ResetMiniGame(); }
    // Explains the medals over the tutorial overlay, then leads home. No flow of the screen runs it.
    void MedalAchievedTutorial();

protected:
    void OnFirstRun() override;

private:
    // Fills the circle over [a_from, a_to] from the old best to the best; whether the next medal is animated.
    bool MedalAnimation(engine::tween::Sequence& a_sequence, int a_oldBest, int a_from, int a_to, int a_best,
                        engine::ui::Image* a_circle, engine::ui::Image* a_medal) const;
    // A tween that counts the label's template number from a_from up to a_to.
    [[nodiscard]] engine::tween::Tween CountUp(engine::ui::Label& a_label, const std::string& a_template, int a_from,
                                               int a_to) const;
    void AppendGrowAndPunch(engine::tween::Sequence& a_sequence,
                            const std::vector<engine::Transform*>& a_targets) const;
    void PlaySound(const engine::AssetRef<engine::AudioClip>& a_clip);

    engine::Ref<engine::SceneObject> m_canvas;
    engine::TemplateRef m_infoMedalAchieved;
    engine::TemplateRef m_tutorialTemplate;
    engine::Ref<engine::ui::Button> m_backToArcadeMapBtn;
    engine::Ref<engine::ui::Button> m_resetMiniGameBtn;
    engine::Ref<engine::ui::Label> m_arcadeTitle;
    engine::Ref<engine::ui::Label> m_maxScoreText;
    engine::Ref<engine::ui::Label> m_scoreToBronze;
    engine::Ref<engine::ui::Label> m_scoreToSilver;
    engine::Ref<engine::ui::Label> m_scoreToOre;
    engine::Ref<engine::ui::Label> m_lastScoreText;
    engine::Ref<engine::ui::Label> m_prizeCountText;
    engine::Ref<engine::ui::Image> m_bronze;
    engine::Ref<engine::ui::Image> m_silver;
    engine::Ref<engine::ui::Image> m_ore;
    engine::Ref<engine::ui::Image> m_bronzeMedalSlider;
    engine::Ref<engine::ui::Image> m_silverMedalSlider;
    engine::Ref<engine::ui::Image> m_oreMedalSlider;
    engine::Ref<engine::AudioSource> m_audioSource;
    engine::AssetRef<engine::AudioClip> m_medalClip{};
    std::vector<engine::TemplateRef> m_arcadeEndContent{};

    std::optional<std::size_t> m_indexOfMinigame{};
    engine::Ref<engine::SceneObject> m_content;
    int m_medalIndex{};
    int m_maxMedalIndex{};
    std::string m_maxScoreTemplate{};
    std::string m_lastScoreTemplate{};
    engine::Ref<home::AppTutorialEnviroment> m_appTutorialEnviroment;
};

} // namespace arcade
