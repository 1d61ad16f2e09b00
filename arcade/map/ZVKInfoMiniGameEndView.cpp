/*
 * Runs the result screen in two stages: the first run prepares labels, content and buttons and has
 * the model report the game, and the answer then drives the rest. SetEndGameView writes the plain
 * numbers and starts separate tween sequences, one for the texts, prize and buttons, one for the
 * medal circles. The text sequence also decides, from the medal indices kept in the view, whether
 * the medal panel opens. The tweens carry the view's liveness token, since they outlast the calls
 * that build them.
 */
#include "arcade/map/ZVKInfoMiniGameEndView.h"

#include <algorithm>
#include <cmath>

#include "arcade/map/ArcadeGames.h"
#include "arcade/map/InfoMedalAchievedViewPart.h"
#include "arcade/map/MedalFraction.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/navigation/INavigator.h"
#include "frame/navigation/NavigateFrom.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "frame/utils/StringExtensions.h"
#include "home/tutorial/AppTutorialEnviroment.h"
#include "home/tutorial/TutorialScript.h"

namespace arcade {
namespace {

using engine::tween::TweenEngine;

// Volume and pitch are drawn separately from this range, so each lands within a tenth of 1.
constexpr float MIN_SOUND_VARIATION{0.9f};
constexpr float MAX_SOUND_VARIATION{1.1f};

std::string WithNumber(const std::string& a_template, int a_number) {
    return frame::StringExtensions::Replace(a_template, "*", std::to_string(a_number));
}

void ShowNumber(engine::ui::Label* a_label, int a_number) {
    if (a_label != nullptr) a_label->SetText(std::to_string(a_number));
}

} // namespace

void ZVKInfoMiniGameEndView::OnFirstRun() {
    using Self = ZVKInfoMiniGameEndView;
    if (engine::SceneObject* canvasObject = m_canvas.Get())
        if (auto* canvas = canvasObject->GetComponent<engine::ui::Canvas>())
            canvas->SetWorldCamera(engine::Camera::Main());
    // The templates must be read before anything counts: once a number has replaced the mark, the
    // label's text can no longer serve as one.
    if (engine::ui::Label* best = m_maxScoreText.Get()) m_maxScoreTemplate = best->Text();
    if (engine::ui::Label* last = m_lastScoreText.Get()) m_lastScoreTemplate = last->Text();

    m_indexOfMinigame = ArcadeGames::IndexOf(Model().CurrentGame());
    if (!m_indexOfMinigame) {
        // Only the title and the game's content are skipped; the buttons, the subscription and the
        // report below still run, so the player can still leave for the map.
        engine::Log::Error("ZVKInfoMiniGameEndView: game " + std::to_string(static_cast<int>(Model().CurrentGame())) +
                           " is no arcade game; the screen shows its template");
    } else {
        if (engine::ui::Label* title = m_arcadeTitle.Get())
            title->SetText(frame::ZVKLocalizationService::GetTextByKey(ArcadeGames::NAME_KEYS[*m_indexOfMinigame]));
        if (engine::SceneObject* canvas = m_canvas.Get(); canvas != nullptr && canvas->ChildCount() > 0) {
            // ShowMedalAchieved hides this child while the medal panel is up. It is set only for a
            // known game; otherwise the reference stays empty and nothing is hidden.
            m_content = &canvas->GetChild(0);
            if (*m_indexOfMinigame < m_arcadeEndContent.size() && m_arcadeEndContent[*m_indexOfMinigame])
                engine::Instantiate(m_arcadeEndContent[*m_indexOfMinigame], m_content.Get()).SetAsFirstSibling();
        }
    }
    if (engine::ui::Button* back = m_backToArcadeMapBtn.Get())
        back->OnClick().AddListener(engine::Delegate<>::Bind<&Self::GoArcadeMap>(*this));
    if (engine::ui::Button* again = m_resetMiniGameBtn.Get())
        again->OnClick().AddListener(engine::Delegate<>::Bind<&Self::ResetMiniGame>(*this));

    // Subscribing comes before the report, so an answer delivered during that call already finds
    // its listener.
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().ArcadeLevelCompletedDTO().Subscribe(
            frame::Listener<backend::ArcadeLevelCompletedDTO>::Bind<&Self::SetEndGameView>(*this)),
        Disposables());
    Model().GetMyEndGameArcadeProfile();
}

void ZVKInfoMiniGameEndView::SetEndGameView(const backend::ArcadeLevelCompletedDTO& a_answer) {
    // The index is tested before it is used: with three entries, index 3 gives no thresholds
    // instead of reading past the end. Scores, prize and medal indices are applied either way.
    const std::optional<backend::Medals> thresholds =
        m_indexOfMinigame && *m_indexOfMinigame < a_answer.TapsToMedal().size()
            ? std::optional(a_answer.TapsToMedal()[*m_indexOfMinigame])
            : std::nullopt;
    if (!thresholds)
        engine::Log::Error("ZVKInfoMiniGameEndView: the answer has no thresholds for game " +
                           std::to_string(static_cast<int>(Model().CurrentGame())) + "; the circles stay as they are");
    if (thresholds) {
        ShowNumber(m_scoreToBronze.Get(), thresholds->Bronze());
        ShowNumber(m_scoreToSilver.Get(), thresholds->Silver());
        ShowNumber(m_scoreToOre.Get(), thresholds->Gold());
    }
    ShowNumber(m_prizeCountText.Get(), a_answer.Dudid());
    StartTextsAnimation(a_answer.OldMaxScore(), a_answer.NewMaxScore());
    // The callback queued by StartTextsAnimation reads these fields when it runs, not when it is
    // queued, so they may be set after that call.
    m_medalIndex = static_cast<int>(a_answer.MedalType());
    m_maxMedalIndex = static_cast<int>(a_answer.MaxMedalType());
    // The circles fill to the higher of the two scores, so with 80 before and 50 now they still
    // end at 80.
    if (thresholds)
        StartMedalAnimation(thresholds->Bronze(), thresholds->Silver(), thresholds->Gold(),
                            std::max(a_answer.OldMaxScore(), a_answer.NewMaxScore()), a_answer.OldMaxScore());
}

engine::tween::Tween ZVKInfoMiniGameEndView::CountUp(engine::ui::Label& a_label, const std::string& a_template,
                                                     int a_from, int a_to) const {
    // The running number is shared by both closures because the tween steps after this method has
    // returned. It starts at a_from, where the getter picks it up, and each step stores the new
    // value.
    auto shown = std::make_shared<int>(a_from);
    return TweenEngine::Shared()
        .To([shown] { return *shown; },
            [shown, label = engine::Ref<engine::ui::Label>(&a_label), a_template](int a_value) {
                *shown = a_value;
                if (label) label->SetText(WithNumber(a_template, a_value));
            },
            a_to, COUNT_SECONDS)
        .SetLiveness(GetLifetime().Token());
}

void ZVKInfoMiniGameEndView::StartTextsAnimation(int a_oldMaxScore, int a_newMaxScore) {
    if (engine::ui::Label* best = m_maxScoreText.Get()) {
        // Only a raised best counts up: 80 to 120 climbs from 80, while 120 to 80 shows 120 at
        // once.
        if (a_newMaxScore > a_oldMaxScore) {
            // The old best replaces the mark before the first tween step. This count is not
            // appended to the sequence below, so it does not delay the last score's count.
            best->SetText(WithNumber(m_maxScoreTemplate, a_oldMaxScore));
            (void)CountUp(*best, m_maxScoreTemplate, a_oldMaxScore, a_newMaxScore);
        } else {
            best->SetText(WithNumber(m_maxScoreTemplate, a_oldMaxScore));
        }
    }

    // The steps follow one another: the last score counts for 2.5 s, the prize box grows for 0.5
    // and punches for 0.2, so the medal check comes at 3.2 s, and then the buttons get the same
    // grow and punch. A missing label just drops its step.
    engine::tween::Sequence sequence = TweenEngine::Shared().NewSequence().SetLiveness(GetLifetime().Token());
    if (engine::ui::Label* last = m_lastScoreText.Get())
        sequence.Append(CountUp(*last, m_lastScoreTemplate, 0, Model().CurrentScore()));
    std::vector<engine::Transform*> prizeBox;
    if (engine::ui::Label* prize = m_prizeCountText.Get(); prize != nullptr && prize->Object().Parent() != nullptr)
        prizeBox.push_back(&prize->Object().Parent()->GetTransform());
    AppendGrowAndPunch(sequence, prizeBox);
    // The medals are compared as numbers, so the enum must rise with a medal's worth. An equal
    // medal opens no panel.
    sequence.AppendCallback([this] {
        if (m_maxMedalIndex < m_medalIndex) ShowMedalAchieved();
    });
    std::vector<engine::Transform*> buttons;
    for (const engine::Ref<engine::ui::Button>* button : {&m_backToArcadeMapBtn, &m_resetMiniGameBtn})
        if (engine::ui::Button* control = button->Get()) buttons.push_back(&control->GetTransform());
    AppendGrowAndPunch(sequence, buttons);
}

void ZVKInfoMiniGameEndView::AppendGrowAndPunch(engine::tween::Sequence& a_sequence,
                                                const std::vector<engine::Transform*>& a_targets) const {
    TweenEngine& tweens = TweenEngine::Shared();
    for (std::size_t index = 0; index < a_targets.size(); ++index) {
        const engine::tween::Tween grow = engine::tween::Scale(tweens, *a_targets[index], 1.0f, GROW_SECONDS);
        if (index == 0)
            a_sequence.Append(grow);
        else
            a_sequence.Join(grow);
    }
    const engine::tween::PunchOptions options{PUNCH_VIBRATO, 1.0f};
    // Punching needs its own loop, after every grow has been added. In a single loop the second
    // target's grow would join the first one's punch instead of its grow. Two buttons thus take
    // 0.7 s together, and an empty list adds nothing.
    for (std::size_t index = 0; index < a_targets.size(); ++index) {
        const engine::tween::Tween punch =
            engine::tween::PunchScale(tweens, *a_targets[index], {PUNCH, PUNCH, PUNCH}, PUNCH_SECONDS, options);
        if (index == 0)
            a_sequence.Append(punch);
        else
            a_sequence.Join(punch);
    }
}

void ZVKInfoMiniGameEndView::StartMedalAnimation(int a_toBronze, int a_toSilver, int a_toGold, int a_best,
                                                 int a_oldBest) {
    engine::tween::Sequence sequence = TweenEngine::Shared().NewSequence().SetLiveness(GetLifetime().Token());
    // Each threshold is the start of the next range, and the && stops at the first medal not
    // reached. With thresholds 50, 100 and 200, a best of 120 animates all three circles; a best
    // of 40 animates bronze alone, and the other two keep their template fill.
    if (MedalAnimation(sequence, a_oldBest, 0, a_toBronze, a_best, m_bronzeMedalSlider.Get(), m_bronze.Get()) &&
        MedalAnimation(sequence, a_oldBest, a_toBronze, a_toSilver, a_best, m_silverMedalSlider.Get(), m_silver.Get()))
        MedalAnimation(sequence, a_oldBest, a_toSilver, a_toGold, a_best, m_oreMedalSlider.Get(), m_ore.Get());
}

bool ZVKInfoMiniGameEndView::MedalAnimation(engine::tween::Sequence& a_sequence, int a_oldBest, int a_from, int a_to,
                                            int a_best, engine::ui::Image* a_circle, engine::ui::Image* a_medal) const {
    if (a_circle != nullptr) {
        const float before = MedalFraction(a_from, a_to, a_oldBest);
        // This happens while the sequence is being built, so a later circle already shows the old
        // best while an earlier one is still filling.
        a_circle->SetFillAmount(before);
        // A medal the old best had already earned is visible from the start; it still punches when
        // its turn comes.
        if (before >= 1.0f && a_medal != nullptr) a_medal->Object().SetActive(true);
        a_sequence.Append(
            engine::tween::Fill(TweenEngine::Shared(), *a_circle, MedalFraction(a_from, a_to, a_best), FILL_SECONDS));
    }
    // A best exactly on the threshold has won this medal: it shows and punches, and the next range animates
    // (its circle stays empty).
    if (a_to > a_best) return false;
    if (a_medal == nullptr) return true;
    // The medal appears only after its circle has filled. The object is held through a Ref and
    // tested, as it may be gone by then.
    a_sequence.AppendCallback([medal = engine::Ref<engine::SceneObject>(&a_medal->Object())] {
        if (medal) medal->SetActive(true);
    });
    a_sequence.Append(engine::tween::PunchScale(TweenEngine::Shared(), a_medal->GetTransform(),
                                                {MEDAL_PUNCH, MEDAL_PUNCH, MEDAL_PUNCH}, MEDAL_PUNCH_SECONDS,
                                                engine::tween::PunchOptions{MEDAL_PUNCH_VIBRATO, 1.0f}));
    return true;
}

void ZVKInfoMiniGameEndView::ShowMedalAchieved() {
    if (engine::SceneObject* content = m_content.Get()) content->SetActive(false);
    PlaySound(m_medalClip);
    if (!m_infoMedalAchieved) {
        engine::Log::Error("ZVKInfoMiniGameEndView: no medal panel template; the screen's template must name it");
        return;
    }
    // The panel hangs from the canvas, not from the content that was just switched off, so it
    // stays visible.
    engine::SceneObject& popUp = engine::Instantiate(m_infoMedalAchieved, m_canvas.Get());
    // The close callback holds references instead of this and tests both objects when it runs,
    // since either may be gone by then.
    if (auto* medal = popUp.GetComponent<InfoMedalAchievedViewPart>())
        medal->Init(
            [popUp = engine::Ref<engine::SceneObject>(&popUp), content = m_content] {
                if (popUp) engine::Destroy(*popUp);
                if (content) content->SetActive(true);
            },
            m_medalIndex);
}

void ZVKInfoMiniGameEndView::PlaySound(const engine::AssetRef<engine::AudioClip>& a_clip) {
    engine::AudioSource* source = m_audioSource.Get();
    if (source == nullptr || !a_clip) return;
    engine::Random& random = engine::Random::Shared();
    source->SetVolume(random.Range(MIN_SOUND_VARIATION, MAX_SOUND_VARIATION));
    source->SetPitch(random.Range(MIN_SOUND_VARIATION, MAX_SOUND_VARIATION));
    source->PlayOneShot(a_clip.Shared());
}

void ZVKInfoMiniGameEndView::MedalAchievedTutorial() {
    if (!m_tutorialTemplate) {
        engine::Log::Error("ZVKInfoMiniGameEndView: no tutorial overlay template; the screen's template must name it");
        return;
    }
    auto* overlay = engine::Instantiate(m_tutorialTemplate, &Object()).GetComponent<home::AppTutorialEnviroment>();
    if (overlay == nullptr) return;
    m_appTutorialEnviroment = overlay;
    overlay->GetTransform().SetLocalPosition({99999.0f, 0.0f, 0.0f});
    home::TutorialScript script(*overlay);
    script.ShowTextUp(frame::ZVKLocalizationService::GetTextByKey(TUTORIAL_TEXT_KEY));
    // Going home does not wait for the fade, and it happens even when the overlay is already gone.
    // The lifetime binding covers the captured this.
    script.OnEnd(
        engine::BindToLifetime(GetLifetime(), [this, overlay = engine::Ref<home::AppTutorialEnviroment>(overlay)] {
            if (overlay && overlay->CanvasGroup() != nullptr)
                engine::tween::Fade(TweenEngine::Shared(), *overlay->CanvasGroup(), 0.0f, TUTORIAL_FADE_SECONDS);
            Model().GoHome();
        }));
}

} // namespace arcade
