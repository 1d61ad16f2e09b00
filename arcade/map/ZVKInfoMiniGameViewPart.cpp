/*
 * Fills the panel from its model on the first run and then waits for the buttons. The comic and
 * the game's content are created from the per-game lists, while scores and thresholds are written
 * straight away under the comic. Closing the comic reveals the inner content, tells the model's
 * listeners and only then sets the medal circles, which go to their final fill without a tween.
 */
#include "arcade/map/ZVKInfoMiniGameViewPart.h"

#include <optional>
#include <string>

#include "arcade/map/ArcadeGames.h"
#include "arcade/map/MedalFraction.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/utils/StringExtensions.h"

namespace arcade {
namespace {

// The template's text of the label with every score mark replaced by the number.
void ShowInTemplateText(engine::ui::Label* a_label, int a_number) {
    // The label's own text is the template, so this works once per label: after the mark has
    // become 80, a second call finds nothing to replace and 80 stays.
    if (a_label != nullptr)
        a_label->SetText(frame::StringExtensions::Replace(a_label->Text(), "*", std::to_string(a_number)));
}

void ShowNumber(engine::ui::Label* a_label, int a_number) {
    if (a_label != nullptr) a_label->SetText(std::to_string(a_number));
}

// The template of a per-game list, or null when the list has none for the game.
const engine::TemplateRef* TemplateAt(const std::vector<engine::TemplateRef>& a_list, std::size_t a_index) {
    return a_index < a_list.size() && a_list[a_index] ? &a_list[a_index] : nullptr;
}

} // namespace

void ZVKInfoMiniGameViewPart::OnFirstRun() {
    using Self = ZVKInfoMiniGameViewPart;
    const std::optional<std::size_t> index = ArcadeGames::IndexOf(Model().CurrentState());
    if (!index) {
        engine::Log::Error("ZVKInfoMiniGameViewPart: game " + std::to_string(static_cast<int>(Model().CurrentState())) +
                           " is no arcade game; the panel shows its template");
    } else {
        if (engine::ui::Label* title = m_arcadeTitle.Get())
            title->SetText(frame::ZVKLocalizationService::GetTextByKey(ArcadeGames::NAME_KEYS[*index]));
        // The comic becomes a child of the close button, so CloseComic removes both from view by
        // switching off the button alone.
        if (engine::ui::Button* closeComic = m_closeComicBtn.Get())
            if (const engine::TemplateRef* comic = TemplateAt(m_arcadeComic, *index))
                engine::Instantiate(*comic, &closeComic->Object());
        if (const engine::TemplateRef* content = TemplateAt(m_arcadeContent, *index)) {
            engine::SceneObject& created = engine::Instantiate(*content, m_content.Get());
            created.SetAsFirstSibling();
            // The second child is what CloseComic reveals. Content with fewer than two children
            // leaves the reference empty, and that step is skipped.
            if (created.ChildCount() > 1) m_animContent = &created.GetChild(1);
        }
    }
    if (engine::ui::Button* closeComic = m_closeComicBtn.Get())
        closeComic->OnClick().AddListener(engine::Delegate<>::Bind<&Self::CloseComic>(*this));
    if (engine::ui::Button* back = m_backBtn.Get())
        back->OnClick().AddListener(engine::Delegate<>::Bind<&Self::Back>(*this));
    if (engine::ui::Button* start = m_startBtn.Get())
        start->OnClick().AddListener(engine::Delegate<>::Bind<&Self::InitGame>(*this));
    SetPlayerScoreResults();
}

void ZVKInfoMiniGameViewPart::CloseComic() {
    if (engine::ui::Button* closeComic = m_closeComicBtn.Get()) closeComic->Object().SetActive(false);
    // The content is switched on before the event is raised, so a handler that asks for
    // AnimContent finds it active.
    if (engine::SceneObject* content = m_animContent.Get()) content->SetActive(true);
    Model().ComicClosed();
    StartMedalAnimation();
}

void ZVKInfoMiniGameViewPart::Back() {
    engine::Destroy(Object());
}

void ZVKInfoMiniGameViewPart::SetPlayerScoreResults() {
    const ZVKInfoMiniGameViewPartModel& model = Model();
    ShowInTemplateText(m_maxScoreText.Get(), model.CurrentMaxScore());
    ShowNumber(m_scoreToBronze.Get(), model.ScoreToBronze());
    ShowNumber(m_scoreToSilver.Get(), model.ScoreToSilver());
    ShowNumber(m_scoreToOre.Get(), model.ScoreToOre());
    ShowInTemplateText(m_lastScoreText.Get(), model.CurrentLastScore());
}

void ZVKInfoMiniGameViewPart::StartMedalAnimation() {
    const ZVKInfoMiniGameViewPartModel& model = Model();
    // The three ranges are independent here, with no stop at the first medal missed. With
    // thresholds 50, 100 and 200 and a best of 120, bronze and silver are full and gold is partly
    // filled.
    MedalAnimation(0, model.ScoreToBronze(), m_bronzeMedalSlider.Get(), m_bronze.Get());
    MedalAnimation(model.ScoreToBronze(), model.ScoreToSilver(), m_silverMedalSlider.Get(), m_silver.Get());
    MedalAnimation(model.ScoreToSilver(), model.ScoreToOre(), m_oreMedalSlider.Get(), m_ore.Get());
}

void ZVKInfoMiniGameViewPart::MedalAnimation(int a_from, int a_to, engine::ui::Image* a_circle,
                                             engine::ui::Image* a_medal) const {
    const float fill = MedalFraction(a_from, a_to, Model().CurrentMaxScore());
    if (a_circle != nullptr) a_circle->SetFillAmount(fill);
    // Medals are only ever switched on here; one that is not reached keeps the state its template
    // gave it.
    if (fill >= 1.0f && a_medal != nullptr) a_medal->Object().SetActive(true);
}

} // namespace arcade
