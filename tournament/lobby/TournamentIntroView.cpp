/*
 * Runs the lobby screen: it wires the buttons, fills labels, tickets, reward panels and pyramid
 * from the model's data, and moves between the two pages. The first run subscribes to the model's
 * values before it sends the requests, so the answers come back through those subscriptions to the
 * methods that fill the screen. Paging and Start read the latest lobby data straight from the
 * model and do nothing while it is empty. A tap on Start goes through a power-up check, possibly a
 * confirmation, and then a shake that ends in the attack set-up or the lives panel. While that
 * panel is open, swipes are not read.
 */
#include "tournament/lobby/TournamentIntroView.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Objects.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/EventTrigger.h"
#include "frame/analytics/MyAnalytics.h"
#include "frame/localization/ZVKLocalizationService.h"
#include "frame/reactive/Listener.h"
#include "frame/utils/StringExtensions.h"
#include "store/lives/LivesViewpart.h"
#include "tournament/lobby/TournamentPopUps.h"
#include "tournament/lobby/DifficultyTiers.h"
#include "tournament/lobby/LeagueProgress.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tournament/lobby/ShownPimbo.h"
#include "tournament/lobby/TicketBoxes.h"

namespace tournament {
namespace {

// The offset for the Pimbo runs along this fixed world axis, so the capturing camera's rotation
// plays no part in it.
constexpr engine::Vector3 WORLD_FORWARD{0.0f, 0.0f, 1.0f};
constexpr float PIMBO_DISTANCE{8.0f};
constexpr float SHAKE_STRENGTH{50.0f};
constexpr int SHAKE_VIBRATO{500};

std::string Text(std::string_view a_key) {
    return frame::ZVKLocalizationService::GetTextByKey(a_key);
}

// A reference that resolves to null is skipped, so callers can pass scene objects that may be
// absent without a check of their own.
void SetShown(const engine::Ref<engine::SceneObject>& a_object, bool a_shown) {
    if (engine::SceneObject* object = a_object.Get()) object->SetActive(a_shown);
}

// Sends one tournament analytics event for the given action.
void Torneo(frame::TorneoAction a_action) {
    frame::MyAnalytics::Torneo()[a_action].Send();
}

} // namespace

// ---- Opening

void TournamentIntroView::OnCreate() {
    // The attack page is the one in view.
    if (engine::ui::RectTransform* content = m_content.Get())
        content->SetAnchoredPosition({-PageWidth(), content->AnchoredPosition().y});
}

// Nothing here can run without a model, hence the early return. The order matters after that:
// subscriptions and callbacks first, then the requests, so that an answer that comes back at once
// still finds its receiver.
void TournamentIntroView::OnFirstRun() {
    if (!IsConstructed()) return;
    TournamentIntroViewModel& model = Model();
    if (m_audioSourcesTemplate) {
        engine::SceneObject& sources = engine::Instantiate(m_audioSourcesTemplate, &Object());
        if (auto* audio = sources.GetComponent<frame::GenericAudioSources>()) {
            // Kept for the Start flow, which plays the life-loss clip on these same sources. The
            // music begins at the time handed to the model when it was built.
            m_audioSources = *audio;
            if (m_mainClip) audio->PlayMusic(m_mainClip.Shared(), model.MusicTime());
        }
    }
    ShowInfo();
    // Each newly published set of lobby data runs through InitIntroInfo, so that method must cope
    // with being called more than once.
    Disposables().Add(model.IntroDTO().Subscribe(
        frame::Listener<std::optional<backend::PimboInfoAttackDefenseDTO>>::Bind<&TournamentIntroView::InitIntroInfo>(
            *this)));
    Disposables().Add(model.CurrentAccessories().Subscribe(
        frame::Listener<std::optional<std::vector<backend::StoreItemIdentifier>>>::Bind<
            &TournamentIntroView::InstatiatePimbo>(*this)));
    // This replaces a no-op in the model, so it has to be set before the first-death-time check
    // below; otherwise an early answer would go to the no-op and no pop-up would appear.
    model.OnTapperIsInFirstDeathTime = engine::BindToLifetime(GetLifetime(), [this] { OnTapperIsInFirstDeathTime(); });
    // A free life or a confirmed purchase changes the life count, so both ask for the lobby data
    // again. The answer is published on IntroDTO and refreshes the labels through the subscription
    // above.
    const auto reread = engine::BindToLifetime(GetLifetime(), [this] { Model().GetIntroInfo(); });
    model.OnAddNewFreeLive = reread;
    model.OnBuyConfirmed = reread;
    model.CheckIfTapperInFirstDeathTime();
    model.GetIntroInfo();
    model.GetCurrentAccessories();
    model.GetMyPowerUps();
    WireButtons();
    if (engine::SceneObject* slider = m_sliderPanel.Get()) {
        // A trigger already on the slider is reused; one is added only when there is none.
        engine::ui::EventTrigger& trigger = slider->GetComponent<engine::ui::EventTrigger>() != nullptr
                                                ? *slider->GetComponent<engine::ui::EventTrigger>()
                                                : slider->AddComponent<engine::ui::EventTrigger>();
        // The page and action buttons are disabled from the start of a drag until its end, so they
        // do not react while the pages are being dragged.
        trigger.AddEntry(engine::ui::EventTriggerType::BeginDrag)
            .AddListener(GetLifetime(), [this](engine::ui::BaseEventData&) { SetPageButtonsInteractable(false); });
        trigger.AddEntry(engine::ui::EventTriggerType::EndDrag)
            .AddListener(GetLifetime(), [this](engine::ui::BaseEventData&) { SetPageButtonsInteractable(true); });
    }
    if (m_vortex) m_vortexInstance = engine::Instantiate(m_vortex, &Object());
}

// Connects a button to a method of this view that takes no arguments. A missing button is skipped,
// and the listener is tied to the view's lifetime because it calls through this.
void TournamentIntroView::OnClick(const engine::Ref<engine::ui::Button>& a_button,
                                  void (TournamentIntroView::*a_action)()) {
    if (engine::ui::Button* button = a_button.Get())
        button->OnClick().AddListener(GetLifetime(), [this, a_action] { (this->*a_action)(); });
}

void TournamentIntroView::WireButtons() {
    using Self = TournamentIntroView;
    if (engine::ui::Button* shop = m_shopBtn.Get())
        shop->OnClick().AddListener(GetLifetime(), [this] { Model().Store(); });
    if (engine::ui::Button* go = m_continueBtn.Get())
        go->OnClick().AddListener(GetLifetime(), [this] {
            // The confirmation goes first: that brings the main group back to full alpha, so the
            // shake of the life count that follows can be seen.
            ShowConfirmation(false);
            StartButtonAction();
        });
    if (engine::ui::Button* close = m_closeBtn.Get())
        close->OnClick().AddListener(GetLifetime(), [this] { ShowConfirmation(false); });
    if (engine::ui::Button* attack = m_defenseToAttackBtn.Get())
        attack->OnClick().AddListener(GetLifetime(), [this] { ScrollIntro(ATTACK_PAGE); });
    if (engine::ui::Button* defense = m_attackToDefenseBtn.Get())
        defense->OnClick().AddListener(GetLifetime(), [this] { ScrollIntro(DEFENSE_PAGE); });
    OnClick(m_infoLivesBtn, &Self::OpenLivesViewpart);
    // The panel is taken by reference and looked up at the moment of the click. Pass a field of
    // the view here, never a local reference, because the listener keeps referring to it after
    // this method returns.
    const auto shows = [this](const engine::Ref<engine::ui::Button>& a_button,
                              engine::Ref<engine::SceneObject>& a_panel, bool a_shown) {
        if (engine::ui::Button* button = a_button.Get())
            button->OnClick().AddListener(GetLifetime(), [&a_panel, a_shown] { SetShown(a_panel, a_shown); });
    };
    shows(m_ticketsInfoBtn2, m_infoTickets, true);
    shows(m_closeTicketsInfoBtn, m_infoTickets, false);
    shows(m_pyramidBtn, m_infoPyramid, true);
    shows(m_closePyramidInfoBtn, m_infoPyramid, false);
    for (engine::Ref<frame::InfoGenericViewPanelUIComponent>* info : {&m_viewInfoAtk, &m_viewInfoDef}) {
        // The callback hides the panel it is given to. It holds its own reference and tests it
        // first, so it does not depend on the loop variable, which is gone by the time it runs.
        if (frame::InfoGenericViewPanelUIComponent* panel = info->Get())
            panel->Init([panel = engine::Ref<frame::InfoGenericViewPanelUIComponent>(*panel)] {
                if (panel) panel->Object().SetActive(false);
            });
    }
    // Same pattern as the lambda above, for the info panels: they are components, so it is their
    // scene object that gets switched on.
    const auto opens = [this](const engine::Ref<engine::ui::Button>& a_button,
                              engine::Ref<frame::InfoGenericViewPanelUIComponent>& a_panel) {
        if (engine::ui::Button* button = a_button.Get())
            button->OnClick().AddListener(GetLifetime(), [&a_panel] {
                if (frame::InfoGenericViewPanelUIComponent* panel = a_panel.Get()) panel->Object().SetActive(true);
            });
    };
    opens(m_infoBtnAtk, m_viewInfoAtk);
    opens(m_infoBtnDef, m_viewInfoDef);
    // Start goes through the power-up check and not straight to StartButtonAction, which the
    // continue button of the confirmation calls.
    OnClick(m_startBtn, &Self::CheckPowerUps);
    OnClick(m_backBtn, &Self::BackButtonAction);
}

// Shows the attack page's info panel on the first INFO_SHOWINGS openings. The stored count goes 0,
// 1, 2, 3, 4 on the five openings that show it and is 5 from then on, which hides it.
void TournamentIntroView::ShowInfo() {
    const int shown = engine::Preferences::GetInt(INFO_SHOWN_KEY, 0);
    frame::InfoGenericViewPanelUIComponent* info = m_viewInfoAtk.Get();
    if (shown >= INFO_SHOWINGS) {
        if (info != nullptr) info->Object().SetActive(false);
        return;
    }
    if (info != nullptr) info->Object().SetActive(true);
    engine::Preferences::SetInt(INFO_SHOWN_KEY, shown + 1);
}

void TournamentIntroView::BackButtonAction() {
    Model().Back();
}

// ---- Pages

float TournamentIntroView::PageWidth() const {
    return m_pageWidth;
}

// Slides the content so that the wanted page is in view. With a page width of 1080, page 1 ends at
// x = -1080 and page 0 at x = 0. The lobby data are needed because the defence list is also
// scrolled to a position worked out from the player's difficulty.
void TournamentIntroView::ScrollIntro(int a_page) {
    const std::optional<backend::PimboInfoAttackDefenseDTO>& info = Model().IntroDTO().Value();
    if (!info) return;
    if (engine::ui::RectTransform* content = m_content.Get()) {
        engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
        engine::tween::MoveAnchoredAxis(tweens, *content, engine::tween::Axis::X,
                                        -PageWidth() * static_cast<float>(a_page), PAGE_TIME)
            .SetLiveness(GetLifetime().Token());
    }
    if (engine::ui::ScrollRect* list = m_defenseScrollRect.Get())
        list->SetVerticalNormalizedPosition(DefenseScrollPosition(info->Difficulty()));
}

void TournamentIntroView::ExtendedOnFrame() {
    if (m_currentLivesViewpart) return;
    Swipe();
}

// Turns a press and release into a page change. The distance is measured between those two points
// alone. On a screen 1000 wide the threshold is 200: a press at x = 300 and a release at 600
// travel 300 and turn the page, while a release at 400 is dropped.
void TournamentIntroView::Swipe() {
    // An x of zero means that no press is recorded, so a press is stored only after the previous
    // one has been cleared.
    if (engine::Input::GetMouseButtonDown(0) && m_initT.x == 0.0f) m_initT = engine::Input::MousePosition();
    if (!engine::Input::GetMouseButtonUp(0)) return;
    m_endT = engine::Input::MousePosition();
    const float threshold = SWIPE_SHARE * static_cast<float>(engine::Screen::Width());
    if (std::abs(m_endT.x - m_initT.x) < threshold) {
        m_initT = {};
        m_endT = {};
        return;
    }
    // A drag to the right shows the defence page.
    ScrollIntro(m_endT.x > m_initT.x ? DEFENSE_PAGE : ATTACK_PAGE);
    // Clearing x is enough to let the next press be recorded, since the test above looks at x
    // alone; m_endT is overwritten on the next release.
    m_initT.x = 0.0f;
}

// Covers the six buttons in the list below. The shop, confirmation and panel buttons keep their
// state during a drag.
void TournamentIntroView::SetPageButtonsInteractable(bool a_interactable) {
    for (const engine::Ref<engine::ui::Button>* button :
         {&m_defenseToAttackBtn, &m_attackToDefenseBtn, &m_startBtn, &m_backBtn, &m_infoBtnAtk, &m_infoBtnDef})
        if (engine::ui::Button* shown = button->Get()) shown->SetInteractable(a_interactable);
}

// ---- The lobby data

void TournamentIntroView::InitIntroInfo(const std::optional<backend::PimboInfoAttackDefenseDTO>& a_dto) {
    // The value is an empty optional until the first answer arrives, and the loading spinners must
    // stay until then.
    if (!a_dto) return;
    for (const engine::Ref<engine::SceneObject>& spinner : m_loadingSpinners)
        SetShown(spinner, false);
    if (engine::ui::Label* prize = m_prizeText.Get()) {
        // The prize comes from the shared game state and not from the lobby data. Without a state
        // or a current game it is shown as 0.
        const std::optional<backend::HomeViewDTO> state = Model().CurrentState();
        const int amount = state && state->IsThereCurrentGame() ? state->CurrentTapper().Prize() : 0;
        prize->SetText(std::to_string(amount) + Text("Prize_Symbol"));
    }
    if (engine::ui::Label* lives = m_livesText.Get()) {
        lives->SetText(std::to_string(a_dto->TotalLives()));
        lives->Object().SetActive(true);
    }
    SetMainTickets(*a_dto);
    SetDefenseSection(*a_dto);
    SetPyramid(static_cast<int>(a_dto->League()), a_dto->Skill(), a_dto->MaxSkill());
}

void TournamentIntroView::SetMainTickets(const backend::PimboInfoAttackDefenseDTO& a_dto) {
    // The view's own list is handed over on each refresh, so the extra ticket boxes are tracked in
    // one place between calls.
    TicketBoxes::Show(a_dto.TicketsNumber(), a_dto.League(), TicketCounts::Order::DiamondFirst,
                      {m_ticketText.Get(), m_firstTicketImage.Get(), m_extraTicketsBox.Get(), &m_ticketsSprites},
                      m_extraTicketsList);
}

void TournamentIntroView::SetDefenseSection(const backend::PimboInfoAttackDefenseDTO& a_dto) {
    // The panels are built once. The lobby data arrive again after a free life or a purchase, and
    // without this flag each arrival would add another set of copies.
    if (m_defenseSeted) return;
    m_defenseSeted = true;
    const RewardPanel* panelTemplate = m_rewardPanelTemplate.Get();
    if (panelTemplate == nullptr) return;
    // The difficulty is mapped to a tier and then to the index of the one panel that is
    // highlighted.
    const int highlighted = SwitchInt(DifficultyTier(a_dto.Difficulty()));
    const std::vector<int>& dudid = a_dto.DudidByDifficulty();
    engine::SceneObject* parent = panelTemplate->Object().Parent();
    for (int panel = 0; panel < REWARD_PANEL_COUNT; ++panel) {
        RewardPanel& copy = engine::Instantiate(*panelTemplate, parent);
        // Panels run in the opposite order to the tiers in the data. With five panels, panel 0
        // reads entry 4 and panel 4 reads entry 0. An entry missing from a shorter list is shown
        // as 0.
        const auto tier = static_cast<std::size_t>(REWARD_PANEL_COUNT - 1 - panel);
        // Text keys count from 1, so panel 0 uses the keys that end in 01.
        copy.Initialize(Text("Tournament_DefenseSection_TitleTopBox_0" + std::to_string(panel + 1)),
                        Text("Tournament_DefenseSection_Reward_0" + std::to_string(panel + 1)),
                        tier < dudid.size() ? dudid[tier] : 0, panel == highlighted);
        // Switched on explicitly, so the copy shows even if the template itself is kept inactive.
        copy.Object().SetActive(true);
    }
}

void TournamentIntroView::SetPyramid(int a_league, int a_skill, int a_maxSkill) {
    if (engine::ui::Label* eye = m_eyePercent.Get())
        eye->SetText(std::to_string(LeagueProgress::LobbyPercent(a_league, a_skill, a_maxSkill)) + "%");
    // The title text holds a "*" where the league's name belongs. Leagues count from 0 and their
    // keys from 1, so league 0 reads the key ending in Ligue01.
    const std::string name =
        frame::StringExtensions::Replace(Text("Tournament_AttackSection_TitlePosition"), "*",
                                         Text("Tournament_AttackSection_Ligue0" + std::to_string(a_league + 1)));
    for (const engine::Ref<engine::ui::Label>& text : m_leagueNameTexts)
        if (engine::ui::Label* label = text.Get()) label->SetText(name);
    // The loading object and the pyramid swap places here, once there are values to show.
    SetShown(m_pyramidLoading, false);
    SetShown(m_pyramid, true);
}

// ---- The player's Pimbo

void TournamentIntroView::InstatiatePimbo(
    const std::optional<std::vector<backend::StoreItemIdentifier>>& a_accessories) {
    if (!a_accessories) return;
    const engine::Camera* camera = m_capturingCamera.Get();
    // The Pimbo stands 8 units along world Z from the camera: a camera at (1, 2, 0) puts it at (1,
    // 2, 8). Without a camera the offset starts from a default vector.
    const engine::Vector3 at =
        (camera != nullptr ? camera->GetTransform().Position() : engine::Vector3{}) + WORLD_FORWARD * PIMBO_DISTANCE;
    tapgame::IDressingManager& dressing = Model().DressingManager();
    tapgame::Pimbo* pimbo = ShownPimbo::Make(m_pimboTemplate, Object(), at, dressing);
    // With no Pimbo made there is nothing to dress, and m_pimbo keeps its value.
    if (pimbo == nullptr) return;
    m_pimbo = pimbo->Object();
    ShownPimbo::Dress(dressing, ShownPimbo::SlotsOf(*a_accessories), *pimbo);
}

// ---- Pop-ups and Start

void TournamentIntroView::OnTapperIsInFirstDeathTime() {
    ShowFirstDeathTimePopUp(m_notificationTemplate, m_canvas.Get());
}

void TournamentIntroView::CheckPowerUps() {
    // Start reads the lobby data: before they arrive it does nothing.
    if (!Model().IntroDTO().Value()) return;
    // Owning 4 power-ups starts at once; owning 3 asks for confirmation first. Power-ups that have
    // not arrived yet count as too few, so the player is asked then as well.
    const auto& owned = Model().PowerUps().Value();
    if (owned && static_cast<int>(owned->size()) >= MIN_POWER_UPS_TO_START) {
        StartButtonAction();
        return;
    }
    ShowConfirmation(true);
}

// The main group is hidden through its alpha and stays active, while the pyramid is switched off
// and on as an object of its own.
void TournamentIntroView::ShowConfirmation(bool a_shown) {
    if (engine::ui::CanvasGroup* group = m_mainGroup.Get()) group->SetAlpha(a_shown ? 0.0f : 1.0f);
    SetShown(m_confirmationTemplate, a_shown);
    SetShown(m_pyramid, !a_shown);
}

void TournamentIntroView::StartButtonAction() {
    const std::optional<backend::PimboInfoAttackDefenseDTO>& info = Model().IntroDTO().Value();
    if (!info) return;
    // Sent for each start that has lobby data, including one that ends at the lives panel because
    // no lives are left.
    Torneo(frame::TorneoAction::BotonEmpezarTorneoAtaque);
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    // The sequence callbacks hold their own copy of this reference and test it, because the button
    // may be gone when they run. It is disabled while the sequence plays, so a second tap cannot
    // begin another start.
    const engine::Ref<engine::ui::Button> start = m_startBtn;
    engine::tween::Sequence sequence = tweens.NewSequence()
                                           .OnStart([start] {
                                               if (start) start->SetInteractable(false);
                                           })
                                           .OnComplete([start] {
                                               if (start) start->SetInteractable(true);
                                           })
                                           .SetLiveness(GetLifetime().Token());
    // The label's parent is what shakes. If there is no label or parent, an empty interval of the
    // same length takes its place, so the step that follows comes at the same moment either way.
    engine::ui::Label* lives = m_livesText.Get();
    if (lives != nullptr && lives->GetTransform().Parent() != nullptr)
        sequence.Append(engine::tween::ShakePosition(tweens, *lives->GetTransform().Parent(), SHAKE_TIME,
                                                     engine::Vector3{SHAKE_STRENGTH, SHAKE_STRENGTH, SHAKE_STRENGTH},
                                                     {.m_vibrato = SHAKE_VIBRATO}));
    else
        sequence.AppendInterval(SHAKE_TIME);
    if (info->TotalLives() <= 0) {
        // Appended after the shake, so the count turns black and the panel opens only when the
        // shake has ended.
        sequence.AppendCallback(engine::BindToLifetime(GetLifetime(), [this] {
            if (engine::ui::Label* count = m_livesText.Get()) count->SetColor(engine::Color::Black());
            OpenLivesViewpart();
        }));
        return;
    }
    if (frame::GenericAudioSources* audio = m_audioSources.Get(); audio != nullptr && m_substractLivesClip)
        audio->PlaySound(m_substractLivesClip.Shared());
    // Changes the shown number alone: with 3 lives the label reads 2 at once, while the model's
    // data still say 3.
    if (lives != nullptr) lives->SetText(std::to_string(info->TotalLives() - 1));
    SetShown(m_heartAnim, true);
    // The move to the attack set-up waits for the shake, which leaves the sound and the heart
    // animation time to be noticed.
    sequence.AppendCallback(engine::BindToLifetime(GetLifetime(), [this] { Model().GoToTournamentAttack(); }));
}

// Reached from the lives button and from a start without lives. The event is sent before the
// check, so a tap counts even if the panel is already open; the check then keeps a second panel
// from being made.
void TournamentIntroView::OpenLivesViewpart() {
    Torneo(frame::TorneoAction::CorazonVidasTorneo);
    if (!m_livesViewpart || m_currentLivesViewpart) return;
    engine::SceneObject& panel = engine::Instantiate(m_livesViewpart, m_canvas.Get());
    m_currentLivesViewpart = panel;
    // The panel gets a model built on this lobby's managers, whose callbacks lead back to the
    // reread set up in OnFirstRun.
    if (auto* lives = panel.GetComponent<store::LivesViewpart>()) lives->Construct(Model().LivesModel());
}

} // namespace tournament
