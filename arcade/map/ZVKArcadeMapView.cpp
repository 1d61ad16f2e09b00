/*
 * Turns the backend's profile into the state of the map screen and answers its buttons. OnFirstRun
 * creates the audio, subscribes to the profile and asks for it; a published profile runs through
 * SetArcadeMapView, which updates the worlds and then attaches the click handlers that depend on
 * the result. Those handlers open panels made from templates, and the pre-game panel's start comes
 * back to the model. While a newly unlocked level waits for its panel, m_buttonsDelay makes the
 * level, chest and info handlers ignore clicks; Back stays usable.
 */
#include "arcade/map/ZVKArcadeMapView.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "arcade/map/InfoArcadeMapAchievementViewPart.h"
#include "arcade/map/InfoArcadeMapBlockedLevelPanelUIComponent.h"
#include "arcade/map/ZVKInfoMiniGameViewPart.h"
#include "engine/animation/Animator.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/audio/GenericAudioSources.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "frame/ui/InfoGenericViewPanelUIComponent.h"
#include "frame/ui/ReferenceRecordKind.h"
#include "home/tutorial/AppTutorialEnviroment.h"
#include "home/tutorial/TutorialScript.h"
#include "tapgame/frame/ZVKMiniGames.h"

namespace arcade {

using tapgame::ZVKMiniGames;

namespace {

// The levels an answer reaches: one past the fifth level's number still points at the fifth.
constexpr int LAST_LEVEL_NUMBER{5};
// A level's best medal includes the lower ones, so a level with gold adds three to the world's
// counts.
constexpr int MEDAL_KINDS{3};

// References in the template may be unset; showing or hiding is then a quiet no-op.
void SetShown(engine::SceneObject* a_object, bool a_shown) {
    if (a_object != nullptr) a_object->SetActive(a_shown);
}

// The action that destroys a panel, if it still stands.
std::function<void()> DestroyAction(engine::SceneObject& a_panel) {
    return [panel = engine::Ref<engine::SceneObject>(&a_panel)] {
        if (panel) engine::Destroy(*panel);
    };
}

// The flag matters as much as the button: AttachClickHandlers reads blockedLevelButton to choose
// between the pre-game panel and the panel of missing medals, so this has to run before it.
void MakePlayable(ArcadeLevel& a_level) {
    if (engine::ui::Button* button = a_level.levelButton.Get()) button->SetInteractable(true);
    a_level.blockedLevelButton = false;
}

// The animator is looked up on the button's parent, not on the button. If the button, parent or
// animator is missing, the level goes without its animation and the rest of its update continues.
void Trigger(const ArcadeLevel& a_level, const char* a_trigger) {
    const engine::ui::Button* button = a_level.levelButton.Get();
    if (button == nullptr) return;
    engine::SceneObject* parent = button->Object().Parent();
    if (engine::Animator* animator = parent != nullptr ? parent->GetComponent<engine::Animator>() : nullptr)
        animator->SetTrigger(a_trigger);
}

void CopyScores(const backend::ArcadeProfileLevel& a_record, ArcadeLevel& a_level) {
    a_level.maxScore = a_record.Score();
    a_level.lastScore = a_record.LastScore();
}

// Thresholds are matched by position, so index 0 belongs to the first level. When the entry is
// missing, the level keeps the values it already had. The gold threshold goes into scoreToOre.
void SetThresholds(const backend::ArcadeProfileWorld& a_server, std::size_t a_index, ArcadeLevel& a_level) {
    if (a_index >= a_server.TapsToMedal().size()) {
        engine::Log::Error("ZVKArcadeMapView: the answer has no thresholds for level " + std::to_string(a_index + 1) +
                           " of world " + std::to_string(a_server.World()));
        return;
    }
    const backend::Medals& thresholds = a_server.TapsToMedal()[a_index];
    a_level.scoreToBronze = thresholds.Bronze();
    a_level.scoreToSilver = thresholds.Silver();
    a_level.scoreToOre = thresholds.Gold();
}

void HidePrizes(const ArcadeLevel& a_level) {
    for (const engine::Ref<engine::SceneObject>& prize : a_level.prizesUnlockedByLevel)
        SetShown(prize.Get(), false);
}

void LogBeyondTemplate(const std::string& a_what) {
    engine::Log::Error("ZVKArcadeMapView: " + a_what + " lies beyond the map's template and is not shown");
}

} // namespace

void ZVKArcadeMapView::OnFirstRun() {
    using Self = ZVKArcadeMapView;
    // The audio comes first because applying a profile may play the unlock sound, and PlaySound
    // stays silent until m_audioSources is set.
    if (m_audioSourcesTemplate) {
        if (auto* audio =
                engine::Instantiate(m_audioSourcesTemplate, &Object()).GetComponent<frame::GenericAudioSources>()) {
            m_audioSources = audio;
            if (m_mainClip) audio->PlayMusic(m_mainClip.Shared(), 0.0f);
        }
    }
    // Subscribing before the request means that an answer coming back at once still finds its
    // listener. Adding it to Disposables ties the subscription to the view's disposal.
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().ArcadeProfileDTO().Subscribe(
            frame::Listener<backend::MyArcadeProfileDTO>::Bind<&Self::SetArcadeMapView>(*this)),
        Disposables());
    Model().GetMyArcadeProfile();
    // On the first visit the info panel opens unasked; after that the Info button opens it.
    if (!Model().InfoArcadeHasBeenWatched()) {
        InfoArcadeMap();
        Model().SetArcadeAsWatched();
    }
    if (engine::ui::Button* info = m_settings.Info.Get())
        info->OnClick().AddListener(engine::Delegate<>::Bind<&Self::OnInfo>(*this));
    if (engine::ui::Button* back = m_settings.BackBtn.Get())
        back->OnClick().AddListener(engine::Delegate<>::Bind<&Self::OnBack>(*this));
}

// A reveal still waiting would otherwise call back into a view that is being disposed.
void ZVKArcadeMapView::ExtendedDispose() {
    if (m_revealTimer.IsActive()) m_revealTimer.Kill();
}

void ZVKArcadeMapView::OnInfo() {
    if (!m_buttonsDelay) InfoArcadeMap();
}

// Worlds are paired with the template by position, and ApplyWorld then checks their number. The
// record count of the answer's last world is worked out once here and handed to each world, where
// it helps decide on the reveal and forms part of its seen key. An empty answer applies no world,
// but the handlers are still attached.
void ZVKArcadeMapView::SetArcadeMapView(const backend::MyArcadeProfileDTO& a_profile) {
    const std::vector<backend::ArcadeProfileWorld>& answer = a_profile.Worlds();
    const int worldCount = static_cast<int>(answer.size());
    const int lastWorldRecords = answer.empty() ? 0 : static_cast<int>(answer.back().Levels().size());
    for (std::size_t index = 0; index < answer.size(); ++index) {
        if (index >= worlds.size()) {
            LogBeyondTemplate("world " + std::to_string(answer[index].World()));
            continue;
        }
        ApplyWorld(answer[index], worlds[index], worldCount, lastWorldRecords);
    }
    // Has to follow the loop: the handlers choose their action from blockedLevelButton and copy
    // medalsToAccess, and ApplyWorld sets both.
    AttachClickHandlers();
    if (engine::SceneObject* canvasView = m_settings.CanvasView.Get())
        if (auto* canvas = canvasView->GetComponent<engine::ui::Canvas>())
            canvas->SetWorldCamera(engine::Camera::Main());
}

// Apart from a template world without levels, there are three cases: one level open and no record,
// one level open and one record, and the rest, where the records are applied one by one and the
// newest open level is handled separately. The first two cases skip ApplyNewestLevel, so they
// involve neither a reveal panel nor a seen flag.
void ZVKArcadeMapView::ApplyWorld(const backend::ArcadeProfileWorld& a_server, ArcadeWorld& a_map, int a_worldCount,
                                  int a_lastWorldRecords) {
    // A world with an unexpected number is skipped whole, so its counters and chest stay as the
    // template has them.
    if (a_server.World() != a_map.worldIndex) return;
    a_map.medalsToAccess = a_server.MedalsToAccess();
    const int unlocked = a_server.LevelUnlocked();
    const std::vector<backend::ArcadeProfileLevel>& records = a_server.Levels();
    if (a_map.levels.empty()) {
        LogBeyondTemplate("every level of world " + std::to_string(a_server.World()));
    } else if (unlocked == 1 && records.empty()) {
        // A player who never played: the first level opens on every visit until a record exists.
        ArcadeLevel& first = a_map.levels.front();
        // The Unlock trigger goes with a sound and marks a level that is just opening; Unlocked is
        // for a level that was already open.
        MakePlayable(first);
        PlaySound(m_levelUnlockMap);
        Trigger(first, UNLOCK_TRIGGER);
        SetThresholds(a_server, 0, first);
    } else if (unlocked == 1 && records.size() == 1) {
        ArcadeLevel& first = a_map.levels.front();
        if (records.front().Level() == first.levelId) {
            MakePlayable(first);
            Trigger(first, UNLOCKED_TRIGGER);
            CopyScores(records.front(), first);
            SetThresholds(a_server, 0, first);
        }
    } else {
        for (std::size_t index = 0; index < records.size(); ++index) {
            if (index >= a_map.levels.size()) {
                LogBeyondTemplate("the record of level " + std::to_string(records[index].Level()));
                continue;
            }
            ArcadeLevel& level = a_map.levels[index];
            // The record must sit at the level's position and also carry its id before scores are
            // copied. Otherwise the level stays as it was, unless ApplyNewestLevel opens it.
            if (records[index].Level() == level.levelId) {
                MakePlayable(level);
                Trigger(level, UNLOCKED_TRIGGER);
                CopyScores(records[index], level);
                SetThresholds(a_server, index, level);
            }
            ShowMedals(records[index], a_map, level);
            HidePrizes(level);
        }
        // The newest level may have no record yet, so the loop can miss it: with LevelUnlocked 3
        // and two records, the loop handles indices 0 and 1 and this call handles index 2.
        ApplyNewestLevel(a_server, a_map, a_worldCount, a_lastWorldRecords);
    }
    // Comes last because the counters and the chest check read the counts that ShowMedals adds up.
    ShowCountersAndChest(a_map);
}

// Medal number 2 shows the level's first two medals and adds one to each of the world's first two
// counts; 0 shows nothing. The counts grow from what is already there and are not reset, so a
// profile has to be applied just once per view.
void ZVKArcadeMapView::ShowMedals(const backend::ArcadeProfileLevel& a_record, ArcadeWorld& a_map,
                                  ArcadeLevel& a_level) const {
    const int achieved = static_cast<int>(a_record.MedalAchieved());
    if (achieved > MEDAL_KINDS || achieved > static_cast<int>(a_level.levelMedals.size()))
        LogBeyondTemplate("medal " + std::to_string(achieved) + " of level " + std::to_string(a_record.Level()));
    // The smallest of the three limits keeps the index inside levelMedals. A higher number has
    // been logged above, and the medals that fit are still shown.
    const int shown = std::min({achieved, MEDAL_KINDS, static_cast<int>(a_level.levelMedals.size())});
    for (int medal = 0; medal < shown; ++medal) {
        SetShown(a_level.levelMedals[static_cast<std::size_t>(medal)].Get(), true);
        ++a_level.levelMedalsId;
        if (static_cast<std::size_t>(medal) < a_map.medalsCount.size())
            ++a_map.medalsCount[static_cast<std::size_t>(medal)];
    }
}

// Opens the furthest level the player has reached, whether or not it has been played. An unplayed
// one is revealed with sound and panel the first time and shown as plainly open afterwards.
void ZVKArcadeMapView::ApplyNewestLevel(const backend::ArcadeProfileWorld& a_server, ArcadeWorld& a_map,
                                        int a_worldCount, int a_lastWorldRecords) {
    // LevelUnlocked counts from 1 and newest from 0: 3 gives 2, 5 gives 4, and 6 also gives 4.
    const int unlocked = a_server.LevelUnlocked();
    // Once all five levels are open the backend counts one past the last: the newest is still the fifth.
    const int newest = unlocked - 1 >= LAST_LEVEL_NUMBER ? unlocked - 2 : unlocked - 1;
    // LevelUnlocked 0 gives -1, and 7 gives 5, which a five-level world does not have. The check
    // must precede the cast to std::size_t, which would turn -1 into a huge index.
    if (newest < 0 || newest >= static_cast<int>(a_map.levels.size())) {
        LogBeyondTemplate("unlocked level " + std::to_string(unlocked) + " of world " +
                          std::to_string(a_server.World()));
        return;
    }
    const auto index = static_cast<std::size_t>(newest);
    ArcadeLevel& level = a_map.levels[index];
    HidePrizes(level);
    // Fewer records than open levels means that the newest has not been played. In a one-world
    // answer with LevelUnlocked 3 and two records, 2 < 3 enters this block; with three records the
    // loop in ApplyWorld has already dealt with the level.
    if (a_lastWorldRecords < newest + 1) {
        // The flag is looked up and saved under the same pair, the world count and the record
        // count, such as 1 and 2. Different numbers in the two calls would replay the reveal on
        // later visits.
        if (Model().LevelUnlockedHasBeenWatched(a_worldCount, a_lastWorldRecords)) {
            MakePlayable(level);
            Trigger(level, UNLOCKED_TRIGGER);
        } else {
            ShowNewLevelUnlocked(a_lastWorldRecords);
            Model().SetLevelUnlockedAsWatched(a_worldCount, a_lastWorldRecords);
            MakePlayable(level);
            PlaySound(m_levelUnlockMap);
            Trigger(level, UNLOCK_TRIGGER);
        }
    }
    // An unplayed level has no record and keeps its scores from the template, yet its thresholds
    // still come from the answer.
    if (index < a_server.Levels().size()) CopyScores(a_server.Levels()[index], level);
    SetThresholds(a_server, index, level);
}

void ZVKArcadeMapView::ShowCountersAndChest(ArcadeWorld& a_map) {
    // The size of medalsToAccess serves as the level count: with five entries and two bronze
    // medals the label reads "2/5". A label without a matching count shows 0.
    const std::string levels = std::to_string(a_map.medalsToAccess.size());
    for (std::size_t kind = 0; kind < a_map.currentMedalsText.size(); ++kind)
        if (engine::ui::Label* text = a_map.currentMedalsText[kind].medalsText.Get())
            text->SetText(std::to_string(kind < a_map.medalsCount.size() ? a_map.medalsCount[kind] : 0) + "/" + levels);

    const int medals = std::accumulate(a_map.medalsCount.begin(), a_map.medalsCount.end(), 0);
    // A level adds at most one medal per kind, so with five levels the sum reaches 3 * 5 = 15 when
    // each of them holds gold. Without the empty check, a world with no levels would pass as 0 ==
    // 0 and open its chest.
    const bool allGold =
        !a_map.medalsToAccess.empty() && medals == MEDAL_KINDS * static_cast<int>(a_map.medalsToAccess.size());
    engine::ui::Button* chest = a_map.chestButton.Get();
    if (!allGold || chest == nullptr) return;
    // An opened chest stops taking clicks, so the panel of missing medals no longer opens from it.
    chest->SetInteractable(false);
    engine::SceneObject& chestObject = chest->Object();
    // The first child gives way to the second. The count is checked first because GetChild(1)
    // needs two children; a chest with fewer keeps its look.
    if (chestObject.ChildCount() > 1) {
        chestObject.GetChild(0).SetActive(false);
        chestObject.GetChild(1).SetActive(true);
    }
    // The chest is redrawn as open on each visit, but its panel appears once, guarded by the flag
    // for this world.
    if (!Model().ChestUnlockedHasBeenWatched(a_map.worldIndex)) {
        ShowNewChestUnlocked();
        Model().SetChestUnlockedAsWatched(a_map.worldIndex);
    }
}

// Handlers go to the first world's levels and chest. The game follows from the position, index 0
// being game number 1 and index 4 number 5, so the order of levels in the template decides what a
// button starts. Listeners are added without removing earlier ones, so this has to run once per
// view.
void ZVKArcadeMapView::AttachClickHandlers() {
    if (worlds.empty()) return;
    ArcadeWorld& first = worlds.front();
    for (std::size_t index = 0; index < first.levels.size(); ++index) {
        engine::ui::Button* button = first.levels[index].levelButton.Get();
        if (button == nullptr) continue;
        const auto game = static_cast<ZVKMiniGames>(static_cast<int>(index) + 1);
        if (first.levels[index].blockedLevelButton) {
            // The lambda keeps its own copy of the needed medals. A level without an entry falls
            // back to a default Medals.
            const backend::Medals needed =
                index < first.medalsToAccess.size() ? first.medalsToAccess[index] : backend::Medals{};
            button->OnClick().AddListener(GetLifetime(), [this, game, needed] {
                if (!m_buttonsDelay) InfoBlockedElement(game, needed.Bronze(), needed.Silver(), needed.Gold(), false);
            });
        } else {
            // The index is captured, not the level, so a click reads the level as it stands at
            // that moment. The first world must keep at least as many levels as it has now.
            button->OnClick().AddListener(GetLifetime(), [this, game, index] {
                if (!m_buttonsDelay) InfoMiniGame(game, worlds.front().levels[index]);
            });
        }
    }
    if (engine::ui::Button* chest = first.chestButton.Get()) {
        // The chest asks for one medal of each kind per level: five levels give 5 bronze, 5 silver
        // and 5 gold. Empty is passed because no single game is meant.
        const int levels = static_cast<int>(first.medalsToAccess.size());
        chest->OnClick().AddListener(GetLifetime(), [this, levels] {
            if (!m_buttonsDelay) InfoBlockedElement(ZVKMiniGames::Empty, levels, levels, levels, true);
        });
    }
}

// Callers take null as nothing to open and return quietly, since the missing template is logged
// here.
engine::SceneObject* ZVKArcadeMapView::CreatePanel(const engine::TemplateRef& a_template) {
    if (!a_template) {
        engine::Log::Error("ZVKArcadeMapView: a panel has no template; the map's template must name it");
        return nullptr;
    }
    return &engine::Instantiate(a_template, m_settings.CanvasView.Get());
}

void ZVKArcadeMapView::InfoArcadeMap() {
    engine::SceneObject* panel = CreatePanel(m_settings.InfoViewPart);
    if (panel == nullptr) return;
    if (auto* info = panel->GetComponent<frame::InfoGenericViewPanelUIComponent>()) info->Init(DestroyAction(*panel));
}

void ZVKArcadeMapView::InfoMiniGame(ZVKMiniGames a_game, const ArcadeLevel& a_level) {
    engine::SceneObject* panel = CreatePanel(m_settings.InfoMiniGameViewPart);
    auto* part = panel != nullptr ? panel->GetComponent<ZVKInfoMiniGameViewPart>() : nullptr;
    if (part == nullptr) return;
    auto model = std::make_shared<ZVKInfoMiniGameViewPartModel>(a_game, a_level);
    // The start listener is added before Construct takes the model, because the local pointer is
    // empty after std::move. Unlike the other panels, this one is not handed a DestroyAction.
    model->OnStart().Add(engine::Delegate<ZVKMiniGames>::Bind<&ZVKArcadeMapView::OnStartGame>(*this));
    part->Construct(std::move(model));
}

// Serves both locked levels and the chest; a_isTheChest tells the panel which of them it
// describes.
void ZVKArcadeMapView::InfoBlockedElement(ZVKMiniGames a_game, int a_bronze, int a_silver, int a_gold,
                                          bool a_isTheChest) {
    engine::SceneObject* panel = CreatePanel(m_settings.InfoBlockedLevelViewPart);
    auto* blocked = panel != nullptr ? panel->GetComponent<InfoArcadeMapBlockedLevelPanelUIComponent>() : nullptr;
    if (blocked == nullptr) return;
    blocked->Init(DestroyAction(*panel));
    blocked->SetMedalsToAccess(a_game, a_bronze, a_silver, a_gold, a_isTheChest);
}

void ZVKArcadeMapView::InfoBlockedUnexistentLevel() {
    engine::SceneObject* panel = CreatePanel(m_settings.InfoBlockedUnexistentLevelViewPart);
    if (panel == nullptr) return;
    if (auto* info = panel->GetComponent<frame::InfoGenericViewPanelUIComponent>()) info->Init(DestroyAction(*panel));
}

void ZVKArcadeMapView::ShowNewLevelUnlocked(int a_levelIndex) {
    m_buttonsDelay = true;
    // A second reveal replaces the first: an old timer left running would lift the button block
    // before the new wait is over.
    if (m_revealTimer.IsActive()) m_revealTimer.Kill();
    // The callback captures this, so the sequence carries the lifetime token as well as being
    // killed in ExtendedDispose.
    m_revealTimer =
        engine::tween::TweenEngine::Shared()
            .NewSequence()
            .AppendInterval(REVEAL_SECONDS)
            .AppendCallback([this, a_levelIndex] {
                PlaySound(m_levelUnlock);
                const auto& panels = m_settings.InfoLevelAchievedViewPart;
                // ApplyNewestLevel passes the number of recorded levels, so 2 picks the third
                // panel, the one for the level after the two already played.
                if (a_levelIndex >= 0 && static_cast<std::size_t>(a_levelIndex) < panels.size()) {
                    if (engine::SceneObject* panel = CreatePanel(panels[static_cast<std::size_t>(a_levelIndex)]))
                        if (auto* achieved = panel->GetComponent<InfoArcadeMapAchievementViewPart>())
                            achieved->CallNewLevelAchieved(DestroyAction(*panel));
                } else {
                    LogBeyondTemplate("the new-level panel " + std::to_string(a_levelIndex));
                }
                // Reached with or without a panel, so a missing template or an index out of range
                // cannot leave the buttons blocked.
                m_buttonsDelay = false;
            })
            .SetLiveness(GetLifetime().Token());
}

// Opens at once, with neither the delay nor the button block of a new level.
void ZVKArcadeMapView::ShowNewChestUnlocked() {
    PlaySound(m_chestAchieved);
    engine::SceneObject* panel = CreatePanel(m_settings.InfoChestAchievedViewPart);
    if (panel == nullptr) return;
    if (auto* achieved = panel->GetComponent<InfoArcadeMapAchievementViewPart>())
        achieved->CallNewChestAchieved(DestroyAction(*panel));
}

void ZVKArcadeMapView::TutorialMiniGameView() {
    // The overlay is created under the view on first use and reused as long as it exists.
    if (!m_appTutorialEnviroment && m_tutorialTemplate)
        m_appTutorialEnviroment =
            engine::Instantiate(m_tutorialTemplate, &Object()).GetComponent<home::AppTutorialEnviroment>();
    home::AppTutorialEnviroment* overlay = m_appTutorialEnviroment.Get();
    if (overlay == nullptr || overlay->CanvasGroup() == nullptr) {
        engine::Log::Error("ZVKArcadeMapView: the tutorial has no overlay; the map's template must name it");
        return;
    }
    // Switched on before the fade-in starts and off once the fade-out completes, so the block
    // spans the whole tutorial, both fades included.
    overlay->BlockRaycast(true);
    engine::tween::Fade(engine::tween::TweenEngine::Shared(), *overlay->CanvasGroup(), 1.0f, TUTORIAL_FADE_SECONDS);
    home::TutorialScript script(*overlay);
    script.ShowTextUp(frame::ZVKLocalizationService::GetTextByKey(TUTORIAL_TEXT_KEY));
    // The script may end long after this method has returned, so the action holds a Ref and tests
    // it before fading, and once more when the fade is over.
    script.OnEnd([overlay = engine::Ref<home::AppTutorialEnviroment>(overlay)] {
        if (!overlay || overlay->CanvasGroup() == nullptr) return;
        engine::tween::Fade(engine::tween::TweenEngine::Shared(), *overlay->CanvasGroup(), 0.0f, TUTORIAL_FADE_SECONDS)
            .OnComplete([overlay] {
                if (overlay) overlay->BlockRaycast(false);
            });
    });
}

// Without an audio source or a clip the call does nothing, so sounds are optional in the template.
void ZVKArcadeMapView::PlaySound(const engine::AssetRef<engine::AudioClip>& a_clip) {
    if (frame::GenericAudioSources* audio = m_audioSources.Get(); audio != nullptr && a_clip)
        audio->PlaySound(a_clip.Shared());
}

} // namespace arcade

void engine::FieldKind<arcade::ZVKArcadeMapView::Settings>::Read(const Json& a_json,
                                                                 arcade::ZVKArcadeMapView::Settings& a_value,
                                                                 const JsonPath& a_path, FieldReadContext& a_context) {
    using frame::ReferenceMember;
    using frame::ValueMember;
    // Panel templates are read as values, while the canvas and the two buttons are read as
    // references to objects in the scene. The quoted names are the keys a template must use.
    frame::ReadReferenceRecord(
        a_json, a_path, a_context, "the arcade map's settings",
        ValueMember<TemplateRef>{"InfoViewPart", a_value.InfoViewPart},
        ValueMember<TemplateRef>{"InfoBlockedLevelViewPart", a_value.InfoBlockedLevelViewPart},
        ValueMember<TemplateRef>{"InfoBlockedUnexistentLevelViewPart", a_value.InfoBlockedUnexistentLevelViewPart},
        ValueMember<TemplateRef>{"InfoMiniGameViewPart", a_value.InfoMiniGameViewPart},
        ValueMember<TemplateRef>{"InfoChestAchievedViewPart", a_value.InfoChestAchievedViewPart},
        ValueMember<std::vector<TemplateRef>>{"InfoLevelAchievedViewPart", a_value.InfoLevelAchievedViewPart},
        ReferenceMember<SceneObject>{"CanvasView", a_value.CanvasView},
        ReferenceMember<ui::Button>{"BackBtn", a_value.BackBtn}, ReferenceMember<ui::Button>{"Info", a_value.Info});
}

void engine::FieldKind<arcade::ZVKArcadeMapView::Settings>::Remap(arcade::ZVKArcadeMapView::Settings& a_value,
                                                                  const CloneContext& a_context) {
    // The three members that Read takes as references are the ones remapped for a copy; the
    // template members stay as they are. A new reference member has to be added in both places.
    frame::RemapReferenceRecord(a_context, a_value.CanvasView, a_value.BackBtn, a_value.Info);
}
