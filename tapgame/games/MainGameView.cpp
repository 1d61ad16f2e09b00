/*
 * Turns the model's states, hooks and match result into what the player sees and hears. OnStart()
 * creates the doors and the power-up canvas, then binds the hooks, the try-out exit and the report
 * panel. State changes choose the music, and the intro callbacks open the doors and show the
 * canvas. When the result arrives, a new character carries an end animation whose callbacks burst
 * the tickets and close the doors, and the model's EndGame() follows the closing. Lambdas that
 * capture the view are tied to its lifetime.
 */
#include "tapgame/games/MainGameView.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "backend/dto/tapper/FinishedParticipationDTO.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/tween/AudioTweens.h"
#include "engine/tween/ShakePlugin.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/reactive/Listener.h"
#include "tapgame/games/EndAnimationBehaviour.h"
#include "tapgame/games/IMainGameModeManager.h"
#include "tapgame/games/SluiceManager.h"
#include "tapgame/pimbo/MainGamePimboModel.h"
#include "tapgame/powerups/PowerUpCanvas.h"
#if PIMBO_DEBUG_TOOLS
#include "tapgame/debug/MainGameDebuggerPanel.h"
#endif

namespace tapgame {
namespace {

// The panel's parts may be absent, so the null test lives here and callers pass pointers
// unchecked.
void SetActive(engine::SceneObject* a_object, bool a_active) {
    if (a_object != nullptr) a_object->SetActive(a_active);
}

void SetText(engine::ui::Label* a_label, std::string a_text) {
    if (a_label != nullptr) a_label->SetText(std::move(a_text));
}

// A button's caption: the first label under it.
void SetCaption(engine::ui::Button* a_button, std::string_view a_key) {
    if (a_button == nullptr) return;
    SetText(a_button->Object().GetComponentInChildren<engine::ui::Label>(),
            frame::ZVKLocalizationService::GetTextByKey(a_key));
}

} // namespace

void MainGameView::OnStart() {
    MainGameModel& model = Model();
    if (m_sluiceUIComponent) {
        SluiceManager& doors = InstantiateWith<SluiceManager>(m_sluiceUIComponent, Object(), "doors");
        doors.SetState(false);
        m_goSluice = doors;
    }
    if (m_powerUpCanvasTemplate) {
        PowerUpCanvas& canvas = InstantiateWith<PowerUpCanvas>(m_powerUpCanvasTemplate, Object(), "power-up canvas");
        canvas.Object().SetActive(false);
        // Initialize() takes references, so both managers must exist; with either one null the
        // canvas is kept without being initialised.
        if (model.PowerUpManager() != nullptr && model.AssetBundleManager() != nullptr)
            canvas.Initialize(*model.PowerUpManager(), *model.AssetBundleManager());
        m_powerUpCanvas = canvas;
    }
    // Subscribed after the doors are made, because EndParticipation() can reach CloseSluice(),
    // which without doors calls EndGame() at once.
    Disposables().Add(model.FinishedDTO().Subscribe(
        frame::Listener<backend::FinishedParticipationDTO>::Bind<&MainGameView::EndParticipation>(*this)));
    BindModelHooks();
    ShowTryCanvas();
    BindReportPanel();
#if PIMBO_DEBUG_TOOLS
    (void)MainGameDebuggerPanel::Create(Object(), model);
#endif
}

void MainGameView::BindModelHooks() {
    MainGameModel& model = Model();
    const engine::Lifetime& lifetime = GetLifetime();
    model.ChangeMusicVolume().Bind(lifetime,
                                   [this](float a_volume, float a_seconds) { ChangeMusicVolume(a_volume, a_seconds); });
    model.ScreenShake().Bind(lifetime, [this](float a_seconds, engine::Vector2 a_strength, int a_vibrato) {
        ScreenShake(a_seconds, a_strength, a_vibrato);
    });
    model.PauseMusic().Bind(lifetime, [this](float a_seconds) { PauseMusic(a_seconds); });
}

// A try-out can be left at any moment, without its closing show.
void MainGameView::ShowTryCanvas() {
    const IMainGameModeManager* mode = Model().Manager();
    // A model without a mode counts as no try-out: the canvas is switched off and no click
    // listener is added.
    const bool show = mode != nullptr && mode->ShowTryCanvas();
    if (engine::ui::Canvas* canvas = m_buttonExitTryCanvas.Get()) canvas->Object().SetActive(show);
    if (engine::ui::Button* exit = m_exitTryButton.Get(); show && exit != nullptr)
        (void)exit->OnClick().AddListener(GetLifetime(), [this] { Model().EndGame(); });
}

void MainGameView::BindReportPanel() {
    MainGameBottom* bottom = m_mainGameBottom.Get();
    if (bottom == nullptr) return;
    const engine::Lifetime& lifetime = GetLifetime();
    // Clicks are bound once here instead of at each failure; otherwise a second failure would add
    // a second listener and one click would ask for two retries.
    if (engine::ui::Button* retry = bottom->RetryButton())
        (void)retry->OnClick().AddListener(lifetime, [this] { Model().RetryParticipationReport(); });
    if (engine::ui::Button* exit = bottom->ExitButton())
        (void)exit->OnClick().AddListener(lifetime, [this] { Model().LeaveWithoutResult(); });
    // NotifyOnSubscribe::Yes applies the current state at once: at NotSent both parts of the panel
    // are switched off.
    Disposables().Add(Model().ReportState().Subscribe(
        frame::Listener<ParticipationReportState>::Bind<&MainGameView::OnReportState>(*this),
        frame::NotifyOnSubscribe::Yes));
}

void MainGameView::OnReportState(const ParticipationReportState& a_state) {
    if (!m_mainGameBottom) return;
    MainGameBottom& bottom = *m_mainGameBottom;
    // At most one of the two flags is true, so a retry that goes from Failed to Sending hides the
    // failure part and shows the waiting part. NotSent and Delivered hide both.
    const bool sending = a_state == ParticipationReportState::Sending;
    const bool failed = a_state == ParticipationReportState::Failed;
    SetActive(bottom.WaitingForResults(), sending);
    SetActive(bottom.BottomInfoEndGame(), failed);
    if (sending)
        SetText(bottom.WaitingForResultsText(), frame::ZVKLocalizationService::GetTextByKey(REPORT_SENDING_KEY));
    if (failed) {
        SetText(bottom.Title(), frame::ZVKLocalizationService::GetTextByKey(REPORT_FAILED_KEY));
        // A failed report brings no result to read, so the points come from the model's own score.
        SetText(bottom.PointsIndex(), std::to_string(Model().Score().Value()));
        SetCaption(bottom.RetryButton(), REPORT_RETRY_KEY);
        SetCaption(bottom.ExitButton(), REPORT_EXIT_KEY);
    }
}

void MainGameView::BackButtonAction() {
    if (IsConstructed() && Model().ReportState().Value() == ParticipationReportState::Failed)
        Model().LeaveWithoutResult();
}

void MainGameView::OnStartIntroAnimation() {
    if (SluiceManager* doors = m_goSluice.Get()) doors->Open();
}

void MainGameView::OnEndIntroAnimation() {
    PowerUpCanvas* canvas = m_powerUpCanvas.Get();
    if (canvas == nullptr) return;
    canvas->Object().SetActive(true);
    // Between the intro and the match the canvas is drawn through the intro camera; the Game state
    // switches it to a plain screen overlay.
    if (engine::ui::Canvas* overlay = canvas->Canvas()) {
        overlay->SetRenderMode(engine::ui::RenderMode::ScreenSpaceCamera);
        overlay->SetWorldCamera(IntroCamera());
    }
}

void MainGameView::OnCustomChangeGameState(MainGameState a_state) {
    switch (a_state) {
    case MainGameState::Preloading:
        OnInitTournament();
        return;
    case MainGameState::Intro:
        if (m_mainMusicCollection) m_mainMusic = Model().PlayMusic()(m_mainMusicCollection->BriefingTheme());
        return;
    // The briefing theme is left alone while waiting, and the closing show is started by
    // FinishedDTO, not by End, since the report has to be answered first.
    case MainGameState::WaitingForStart:
    case MainGameState::End:
        return;
    case MainGameState::Game:
        // Stopped before m_mainMusic is overwritten below, as the view would then have no handle
        // left to the briefing theme.
        if (engine::AudioSource* briefing = m_mainMusic.Get()) briefing->Stop();
        if (m_mainMusicCollection) {
            m_mainMusic = Model().PlayMusic()(m_mainMusicCollection->MusicMain90Sec());
            // The match lasts GAME_TIME, 90000 ms or 90 seconds, so the theme needs to play just
            // once; looped, it could start over behind the closing show.
            if (engine::AudioSource* music = m_mainMusic.Get()) music->SetLoop(false);
        }
        if (PowerUpCanvas* canvas = m_powerUpCanvas.Get(); canvas != nullptr && canvas->Canvas() != nullptr)
            canvas->Canvas()->SetRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
        return;
    }
    // Each case above returns, so this is reached by a value without a case; a state added to the
    // enum needs one here, or entering it throws.
    throw std::out_of_range("a_state");
}

// The characters of the match are gone by now; a new one comes for the show.
void MainGameView::EndParticipation(const backend::FinishedParticipationDTO& a_result) {
    (void)Model().GeneratePimbo()();
    // With the earlier characters gone, the first one is the one just generated.
    MainGamePimboModel* pimbo = FirstPimbo();
    if (pimbo == nullptr) {
        // No character to carry the show: the game is left at once.
        CloseSluice();
        return;
    }
    const engine::Lifetime& lifetime = GetLifetime();
    const int league = static_cast<int>(a_result.TournamentLeague());
    // The behaviour is handed to the character as well, so BindToLifetime keeps a late callback
    // from touching a view that has gone.
    m_endAnimation = std::make_shared<EndAnimationBehaviour>(
        engine::BindToLifetime(lifetime, [this, league] { BurstTickets(league); }),
        engine::BindToLifetime(lifetime, [this] { OnEndTournament(); }),
        engine::BindToLifetime(lifetime, [this] { CloseSluice(); }), &Model().ARManager());
    pimbo->AddBehaviour(m_endAnimation);
}

void MainGameView::BurstTickets(int a_league) {
    MainGamePimboModel* pimbo = FirstPimbo();
    engine::Transform* hit = pimbo != nullptr ? pimbo->Transform() : nullptr;
    if (!m_explosionParticles || hit == nullptr) return;
    engine::SceneObject& burst = engine::Instantiate(m_explosionParticles, &hit->Object());
    // The renderer is expected on the first child of the first child; both counts are checked
    // before GetChild(0), and a template of another shape is left as it is.
    if (burst.ChildCount() == 0 || burst.GetChild(0).ChildCount() == 0) return;
    auto* renderer = burst.GetChild(0).GetChild(0).GetComponent<engine::ParticleSystemRenderer>();
    if (renderer == nullptr) return;
    // The league comes from the server: one the table does not know keeps the template's material.
    if (a_league < 0 || static_cast<std::size_t>(a_league) >= m_ticketMaterials.size()) {
        engine::Log::Warning("MainGameView: no ticket material for league " + std::to_string(a_league) +
                             "; the burst keeps its own");
        return;
    }
    // The league is the index: with four materials, leagues 0 to 3 each take their own, while 4 or
    // -1 ends in the warning above.
    renderer->SetSharedMaterial(m_ticketMaterials[static_cast<std::size_t>(a_league)].Shared());
}

void MainGameView::CloseSluice() {
    SluiceManager* doors = m_goSluice.Get();
    // EndGame() must be reached with or without doors, or the player would be stuck on a finished
    // match.
    if (doors == nullptr) {
        Model().EndGame();
        return;
    }
    doors->Close(engine::BindToLifetime(GetLifetime(), [this] { Model().EndGame(); }));
}

void MainGameView::ChangeMusicVolume(float a_volume, float a_seconds) {
    engine::AudioSource* music = m_mainMusic.Get();
    if (music == nullptr) return;
    // A fade still running on this source is killed first; otherwise two tweens would write its
    // volume in the same frames.
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    (void)tweens.KillTarget(music);
    (void)engine::tween::FadeVolume(tweens, *music, a_volume, a_seconds);
}

void MainGameView::ScreenShake(float a_seconds, engine::Vector2 a_strength, int a_vibrato) {
    engine::ui::RectTransform* container = GetGameCommonGUI()->CanvasMainContainer();
    if (container == nullptr) return;
    engine::tween::ShakeOptions options;
    options.m_vibrato = a_vibrato;
    options.m_randomness = SHAKE_RANDOMNESS;
    options.m_snapping = engine::tween::Snapping::Off;
    options.m_fade = engine::tween::ShakeFade::FadeOut;
    (void)engine::tween::ShakeAnchored(engine::tween::TweenEngine::Shared(), *container, a_seconds, a_strength,
                                       options);
}

void MainGameView::PauseMusic(float a_seconds) {
    // PauseMusic(2.0f) pauses as the sequence starts and resumes two seconds later. Each callback
    // looks the source up anew, so one that has gone in between is skipped.
    const engine::Lifetime& lifetime = GetLifetime();
    (void)engine::tween::TweenEngine::Shared()
        .NewSequence()
        .AppendCallback(engine::BindToLifetime(lifetime,
                                               [this] {
                                                   if (engine::AudioSource* music = m_mainMusic.Get()) music->Pause();
                                               }))
        .AppendInterval(a_seconds)
        .AppendCallback(engine::BindToLifetime(lifetime, [this] {
            if (engine::AudioSource* music = m_mainMusic.Get()) music->UnPause();
        }));
}

void MainGameView::ExtendedDispose() {
    TapperView<MainGameModel>::ExtendedDispose();
    // Drops the view's share of the end animation; the object lives on for as long as another
    // holder keeps it.
    m_endAnimation.reset();
}

} // namespace tapgame
