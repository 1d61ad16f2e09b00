/*
 * Plays the after-game summary as a chain of timed steps. The first run closes the doors, locks
 * the exit and retry buttons and fills the fields; opening the doors leads to LoadFace, then
 * Torbellino_OUT shrinks the score away and Torbellino_IN brings the tickets back in its place.
 * Only the end of that chain unlocks the buttons and checks the streak, so a step that fails to
 * start the next one would leave the player locked in. Callbacks and sequences are tied to the
 * view's lifetime.
 */
#include "tournament/results/FinishedParticipationView.h"

#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/core/Objects.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Image.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/device/MobileUtilities.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/utils/StringExtensions.h"
#include "tournament/lobby/LeagueProgress.h"
#include "tournament/results/DailyParticipationPrizeViewpart.h"
#include "tournament/results/DailyParticipationPrizeViewpartModel.h"

namespace tournament {
namespace {

constexpr engine::Vector3 WORLD_FORWARD{0.0f, 0.0f, 1.0f};

std::string Text(std::string_view a_key) {
    return frame::ZVKLocalizationService::GetTextByKey(a_key);
}

} // namespace

void FinishedParticipationView::OnFirstRun() {
    // Everything below reads Model(), which is there only once the view has been constructed.
    if (!IsConstructed()) return;
    if (m_SluiceUIComponent)
        if (auto* doors = engine::Instantiate(m_SluiceUIComponent, &Object()).GetComponent<tapgame::SluiceManager>()) {
            go_Sluice = *doors;
            doors->Close();
            if (engine::SceneObject* loading = m_Loading.Get();
                loading != nullptr && doors->Object().ChildCount() > 0) {
                // The loading object moves under the doors' first child, so it follows that
                // child's movement.
                loading->SetParent(&doors->Object().GetChild(0));
                loading->SetActive(true);
            }
        }
    if (engine::ui::Button* exit = m_exitBtn.Get())
        exit->OnClick().AddListener(GetLifetime(), [this] { Model().Exit(); });
    if (engine::ui::Button* retry = m_retryBtn.Get())
        retry->OnClick().AddListener(GetLifetime(), [this] { Model().Retry(); });
    if (engine::ui::Button* invite = m_inviteFriends.Get())
        invite->OnClick().AddListener(GetLifetime(), [this] { OnInviteButtonClicked(); });
    if (engine::ui::Label* description = m_TicketsDescription.Get())
        description->SetText(Text("Tournament_ResumePoints_Title"));
    // Locked before the chain starts; the last callback of Torbellino_IN unlocks them.
    Load_Buttons(false);
    InitFields(Model().EndGameDTO());
}

void FinishedParticipationView::ExtendedOnDisable() {
    if (engine::SceneObject* ticket = go_Ticket3D.Get()) engine::Destroy(*ticket);
}

void FinishedParticipationView::Load_Buttons(bool a_enabled) {
    for (const engine::Ref<engine::ui::Button>* each : {&m_exitBtn, &m_retryBtn}) {
        engine::ui::Button* button = each->Get();
        if (button == nullptr) continue;
        if (auto* image = button->Object().GetComponent<engine::ui::Image>()) image->SetEnabled(a_enabled);
        button->SetInteractable(a_enabled);
        // The button's first child is switched too, as disabling the image alone would leave it
        // visible.
        if (button->Object().ChildCount() > 0) button->Object().GetChild(0).SetActive(a_enabled);
    }
    // Runs on unlocking only, so the streak pop-up cannot cover the animation.
    if (a_enabled) CheckStreak();
}

void FinishedParticipationView::InitFields(const backend::FinishedParticipationDTO& a_dto) {
    m_username = a_dto.UserName();
    if (engine::SceneObject* loading = m_Loading.Get()) loading->SetActive(false);
    if (m_vortex) (void)engine::Instantiate(m_vortex, &Object());
    // This label carries the score first; Torbellino_IN changes it to the tickets won.
    if (engine::ui::Label* score = m_Tickets.Get()) score->SetText(std::to_string(Model().Score()));
    // Leagues count from 0 but the text keys from 1: league 2 reads the key ending in "Ligue03".
    const int league = static_cast<int>(a_dto.TournamentLeague());
    if (engine::ui::Label* title = m_leagueTitle.Get())
        title->SetText(
            frame::StringExtensions::Replace(Text("Tournament_Resume_Title_2"), "*",
                                             Text("Tournament_AttackSection_Ligue0" + std::to_string(league + 1))));
    if (engine::ui::Label* level = m_leagueLevel.Get())
        level->SetText(std::to_string(LeagueProgress::SummaryPercent(league, a_dto.Skill(), a_dto.MaxSkill())) + "%");
    if (engine::ui::Slider* slider = m_SliderProgression.Get())
        slider->SetValue(LeagueProgress::SliderValue(a_dto.Skill(), a_dto.MaxSkill()));
    // The face waits for the doors to finish opening. Without doors the chain starts at once.
    if (tapgame::SluiceManager* doors = go_Sluice.Get())
        doors->Open(engine::BindToLifetime(GetLifetime(), [this] { LoadFace(); }));
    else
        LoadFace();
}

// The point lies along the world's z axis from the camera, whichever way the camera is turned;
// with no camera it is measured from the origin.
engine::Vector3 FinishedParticipationView::ItemPoint() const {
    const engine::Camera* camera = m_capturingCamera.Get();
    return (camera != nullptr ? camera->GetTransform().Position() : engine::Vector3{}) + WORLD_FORWARD * ITEM_DISTANCE;
}

void FinishedParticipationView::LoadFace() {
    // A second call while the face exists would start a second chain, so it ends here.
    if (go_Cara3D) return;
    if (m_Cara3D) {
        engine::SceneObject& face = engine::Instantiate(m_Cara3D, &Object());
        face.GetTransform().SetPosition(ItemPoint());
        go_Cara3D = face;
    }
    // Started even when there is no face template, because the later steps hang on this sequence.
    engine::tween::TweenEngine::Shared()
        .NewSequence()
        .AppendInterval(FACE_TIME)
        .AppendCallback(engine::BindToLifetime(GetLifetime(), [this] { Torbellino_OUT(); }))
        .SetLiveness(GetLifetime().Token());
}

void FinishedParticipationView::Torbellino_OUT() {
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    engine::tween::Sequence sequence = tweens.NewSequence().SetLiveness(GetLifetime().Token());
    sequence.AppendInterval(WHIRLWIND_DELAY);
    if (engine::SceneObject* tickets = go_Tickets.Get()) {
        engine::Transform& transform = tickets->GetTransform();
        sequence.Append(
            engine::tween::Scale(tweens, transform, 0.01f, WHIRLWIND_TIME).SetEase(engine::tween::Ease::OutSine));
        // Joined to the scaling, so both run together. 750 degrees is two full turns and 30 more.
        sequence.Join(engine::tween::Rotate(tweens, transform, {0.0f, 0.0f, 750.0f}, WHIRLWIND_TIME,
                                            engine::tween::RotateMode::FastBeyond360));
    } else {
        // Keeps the timing the same when there is nothing to animate, and still reaches the
        // callback.
        sequence.AppendInterval(WHIRLWIND_TIME);
    }
    sequence.AppendCallback(engine::BindToLifetime(GetLifetime(), [this] { Torbellino_IN(); }));
}

void FinishedParticipationView::Torbellino_IN() {
    // Once the ticket exists, a repeated call must not make another or restart the animation.
    if (go_Ticket3D) return;
    if (engine::SceneObject* face = go_Cara3D.Get()) engine::Destroy(*face);
    const backend::FinishedParticipationDTO& dto = Model().EndGameDTO();
    if (engine::ui::Label* description = m_TicketsDescription.Get())
        description->SetText(Text("Tournament_Resume_Title_1"));
    // Changed while the group is scaled down to 0.01, so the switch from score to tickets is
    // hardly seen.
    if (engine::ui::Label* tickets = m_Tickets.Get()) tickets->SetText(std::to_string(dto.TicketsNumberWin()));
    const auto league = static_cast<std::size_t>(dto.TournamentLeague());
    // A league beyond the list, or one with an empty entry, gets no 3D ticket; the label and the
    // animation go on.
    if (league < m_Tickets3D.size() && m_Tickets3D[league]) {
        engine::SceneObject& ticket = engine::Instantiate(m_Tickets3D[league], &Object());
        ticket.GetTransform().SetPosition(ItemPoint());
        go_Ticket3D = ticket;
    }
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    engine::tween::Sequence sequence = tweens.NewSequence().SetLiveness(GetLifetime().Token());
    if (engine::SceneObject* tickets = go_Tickets.Get()) {
        engine::Transform& transform = tickets->GetTransform();
        // Runs when the sequence starts, not here, so it holds its own reference and tests it
        // again in case the object has gone.
        sequence.OnStart([shown = go_Tickets] {
            if (shown) shown->GetTransform().SetLocalScale({0.1f, 0.1f, 0.1f});
        });
        sequence.Append(
            engine::tween::Scale(tweens, transform, 1.0f, WHIRLWIND_TIME).SetEase(engine::tween::Ease::OutSine));
        sequence.Join(engine::tween::Rotate(tweens, transform, {0.0f, 0.0f, 720.0f}, WHIRLWIND_TIME,
                                            engine::tween::RotateMode::FastBeyond360));
    } else {
        sequence.AppendInterval(WHIRLWIND_TIME);
    }
    // The end of the chain: both buttons are unlocked, which also triggers the streak check.
    sequence.OnComplete(engine::BindToLifetime(GetLifetime(), [this] { Load_Buttons(true); }));
}

void FinishedParticipationView::OnInviteButtonClicked() {
    frame::MyAnalytics::Torneo()[frame::TorneoAction::FinalPartidaTorneoInvitar].Send();
    frame::MobileUtilities::Share(m_username);
}

void FinishedParticipationView::CheckStreak() {
    const int days = Model().EndGameDTO().GetDailyParticipationPrize().DaysInARowPlaying();
    // Shows a streak only when it differs from the last one stored. With 2 stored, an answer of 3
    // stores 3 and opens the pop-up; the next game with 3 stops here, and a streak fallen back to
    // 1 shows again. A missing entry counts as 0.
    if (days == engine::Preferences::GetInt(DAILY_PARTICIPATION_KEY, 0)) return;
    engine::Preferences::SetInt(DAILY_PARTICIPATION_KEY, days);
    if (!m_dailyParticipationPrize) return;
    // The pop-up gets its model right after it is made, since its first run reads the prize from
    // it.
    if (auto* prize = engine::Instantiate(m_dailyParticipationPrize, m_canvas.Get())
                          .GetComponent<DailyParticipationPrizeViewpart>())
        prize->Construct(Model().DailyParticipationModel());
}

} // namespace tournament
